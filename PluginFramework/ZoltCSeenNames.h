#pragma once

// The names a generated C file sees: what the headers it includes (the
// installed templates, the generated headers, the standard headers they
// name) and its own text define, declare or merely use, each with the file
// it first appears in. A name a generated file makes a macro (an ID of
// kernel_id.h or lirra_cfg.h) must be none of them: every later use would
// be replaced. A name it declares (a function, a variable) must be none of
// the macros and ordinary names: a member, tag or parameter may share it.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CZoltCSeenNames {
public:
    enum class Kind : uint8_t {
        kType,          // a typedef name, or a macro that stands for a type
        kConstant,      // an object-like macro with a value
        kNullPointer,   // NULL: a constant, but an address
        kEmpty,         // an object-like macro without a value (an include guard)
        kFunctionMacro, // a function-like macro, with its number of parameters
        kNoValue,       // a macro or built-in that stands for no value (an attribute)
        kDeclared,      // a function, object or enumeration constant declared at file scope
        kWord,          // any other identifier: a tag, member or parameter, or a name used
    };
    struct Name {
        Kind kind = Kind::kWord;
        int parameters = 0; // a function-like macro's
        std::string origin; // the file: "kernel_types.h", "stdint.h"; "" for the compiler
        std::string type;   // a typedef name's type as declared ("int32_t", "void *"); "" for a
                            // function or array type

        // Whether the name is in C's ordinary name space or a macro: a
        // function or variable of that name clashes with it.
        bool IsOrdinary() const { return kind != Kind::kWord; }
    };

    // Takes in a header and those it includes: "name" beside it, else in
    // folders in turn; <name> from the implementation's table. False when
    // the file cannot be read (nothing taken).
    bool ReadFile(const std::string& path, const std::vector<std::string>& folders = {});
    // The same for text held in memory, named origin, whose "name" includes
    // are looked for in folders.
    void ReadText(const std::string& text, const std::string& origin,
                  const std::vector<std::string>& folders = {});
    // The names the implementation's table gives a standard header.
    void AddStandardHeader(const std::string& header);
    // One name; a definition stands over a word, else the first stands, as
    // the compiler's would.
    void Add(const std::string& name, Kind kind, const std::string& origin, int parameters = 0);
    void Clear();

    // The name's entry, or null.
    const Name* Find(std::string_view name) const;
    const std::unordered_map<std::string, Name>& All() const { return m_names; }

private:
    void Read(const std::string& text, const std::string& origin, const std::string& folder,
              const std::vector<std::string>& folders, int depth);

    std::unordered_map<std::string, Name> m_names;
    std::vector<std::string> m_read; // the files read, each once
};

// "<origin> が定義する名前です。" / "a name <origin> defines.", or the
// compiler's for an empty origin, in the plug-in's UI language.
std::string ZoltCDefinedNameProblem(const std::string& origin);
// The same for a name a file sees; "a name <origin> uses." for a word.
std::string ZoltCSeenNameProblem(const CZoltCSeenNames::Name& name);

// Whether name is a function of the C library (C99, clause 7): a compiler
// knows it as a built-in, and a declaration or a variable of another type
// fails to compile.
bool ZoltIsCLibraryFunction(std::string_view name);
// Why a function or variable a generated file declares cannot be named
// name: a function of the C library, or main, whose type a hosted compiler
// fixes. "" when neither.
std::string ZoltCDeclarationNameProblem(std::string_view name);

// The parameter names of a prototype's text ("void %s(ID tskid, VP_INT exinf)"):
// the words of the file that declares it.
std::vector<std::string> ZoltCPrototypeParameters(std::string_view prototype);
