#pragma once

// The names the generated files' own headers already define, so that no ID,
// function or variable name of a project takes one: the types and macros of
// the kernel's headers (read from the installed headers the description
// copies, and the standard headers they include, whose names the
// framework's table of the C implementation gives), the names the kernel's
// generated files define for themselves, and the C library's functions,
// which a compiler knows as built-ins. The compiler's own names come from
// the same table, for what an expression makes of them.

#include "PluginFramework/ZoltCSeenNames.h"
#include "PluginFramework/ZoltNameIndex.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a defined name is, as far as C around it is concerned.
enum class KernelStdNameKind {
    kType,          // a typedef name (or a macro that stands for a type)
    kConstant,      // an object-like macro with a value
    kNullPointer,   // NULL: a constant, but an address
    kEmpty,         // an object-like macro without a value (an include guard)
    kFunctionMacro, // a function-like macro, with its number of parameters
    kNoValue,       // a keyword, built-in or macro that stands for no value (an attribute)
    kKernel,        // a name the kernel's generated files define for themselves
    kDeclared,      // a variable or function a header declares
};

struct KernelStdDefinedName {
    KernelStdNameKind kind = KernelStdNameKind::kConstant;
    int parameters = 0; // a function-like macro's
    std::string origin; // the file that defines it: "kernel_types.h", "stdint.h", "kernel_cfg.h";
                        // "" for the compiler
    std::string type;   // a typedef name's type as declared ("int32_t", "void *"); "" for a struct
};

class CKernelStdNames {
public:
    // The names the kernel's generated files define; no header read yet.
    CKernelStdNames();

    // Takes in the names a header defines: its macros and typedef names, and
    // those of the standard headers and of the headers beside it that it
    // includes. False when the file cannot be read (nothing taken).
    bool ReadHeader(const std::string& path);
    // Back to the generated files' names alone, then ReadHeader of each of
    // the installation's headers in turn. What they give is kept in the
    // user's cache, and taken from there while every file the reading
    // looked at is as it was.
    void ReadInstalledHeaders(const std::vector<std::string>& paths);
    // Back to the generated files' names alone.
    void Clear();

    // Whether a header was read: without one, what the sources include is unknown.
    bool HeadersRead() const { return m_headersRead; }
    // Whether every file the headers read include was read too (or is a
    // standard header the framework's table describes).
    bool IncludesRead() const { return m_seen.IncludesRead(); }
    // Whether a struct, union or enum ("struct kuvo_devctl") is incomplete
    // in a file that includes the headers read and nothing else: they were
    // read whole, and none gives it a body.
    bool IsIncomplete(std::string_view tagged) const;

    // The definition of name, or null; it stands until the next header is
    // read or the names are cleared.
    const KernelStdDefinedName* Find(std::string_view name) const;
    // What a typedef name stands for, as declared; "" when it is none. For
    // "struct tag" or "union tag", the members of its body; "" when none was seen.
    std::string TypeOf(std::string_view name) const;
    // Any name the headers read hold, defined or only used there (a tag, a
    // member, a parameter), with its file: a macro of kernel_id.h, which the
    // stack's files include before kernel_types.h, cannot take one. Null
    // when none.
    const CZoltCSeenNames::Name* FindSeen(std::string_view name) const;

private:
    bool ReadHeader(const std::string& path, CZoltKeptReading* looked);
    // The header's ordinary names, beneath those already defined.
    void AddSeen();
    // A definition of name, unless one stands; seen: the name's place in the
    // headers' names, from 1 (0: a kernel name, a literal).
    void Add(std::string_view name, std::uint32_t seen, KernelStdNameKind kind, const std::string& origin,
             int parameters = 0, const std::string& type = {});

    // The definitions, the first of each name, in one vector with an open
    // table of their places: the hundreds a header gives cost no node each.
    // Each names itself by its place among the headers' names, which stay
    // where they are (and come along when the names are copied), or by a
    // literal.
    struct Entry {
        std::uint32_t seen = 0;
        const char* literal = nullptr;
        KernelStdDefinedName definition;
    };
    std::string_view NameOf(const Entry& entry) const {
        return entry.seen ? std::string_view(m_seen.All()[entry.seen - 1].first) : std::string_view(entry.literal);
    }
    // The place of name's definition among m_names, from 1; 0: none.
    std::uint32_t PlaceOf(std::string_view name) const;

    std::vector<Entry> m_names;
    CZoltNameIndex m_index;
    CZoltCSeenNames m_seen;    // the headers read
    bool m_headersRead = false;
};
