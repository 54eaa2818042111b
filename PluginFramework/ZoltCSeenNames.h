#pragma once

// The names a generated C file sees: what the headers it includes (the
// installed templates, the generated headers, the standard headers they
// name) and its own text define, declare or merely use, each with the file
// it first appears in. A name a generated file makes a macro (an ID of
// kernel_id.h or lirra_cfg.h) must be none of them: every later use would
// be replaced. A name it declares (a function, a variable) must be none of
// the macros and ordinary names: a member, tag or parameter may share it.

#include "PluginFramework/ZoltNameIndex.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class CZoltKeptReading;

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
        std::string type;   // a typedef name's type as declared ("int32_t", "void *", "struct t_msg",
                            // "struct { int a [ 3 ] ; }"); "" for a function or array type

        // Whether the name is in C's ordinary name space or a macro: a
        // function or variable of that name clashes with it.
        bool IsOrdinary() const { return kind != Kind::kWord; }
    };

    // Takes in a header and those it includes: "name" beside it, else in
    // folders in turn; <name> from the implementation's table. False when
    // the file cannot be read (nothing taken).
    // Each file read or looked for is told to looked first, when given.
    bool ReadFile(const std::string& path, const std::vector<std::string>& folders = {},
                  CZoltKeptReading* looked = nullptr);
    // The same for text held in memory, named origin, whose "name" includes
    // are looked for in folders.
    void ReadText(const std::string& text, const std::string& origin,
                  const std::vector<std::string>& folders = {});
    // A header the build makes or copies beside the generated file ("kernel_id.h"),
    // whose names the caller knows: an #include of it that finds no file
    // here counts as read.
    void Provide(const std::string& header);
    // The names the implementation's table gives a standard header; false
    // when it gives none.
    bool AddStandardHeader(const std::string& header);
    // One name; a definition stands over a word, else the first stands, as
    // the compiler's would.
    void Add(std::string_view name, Kind kind, const std::string& origin, int parameters = 0);
    void Clear();

    // The name's entry, or null.
    const Name* Find(std::string_view name) const;
    // The members of a struct or union defined at file scope ("struct t_msg"
    // gives "struct t_msg * msgque ;"), or null when no body was seen.
    const std::string* Body(std::string_view tagged) const;
    // Whether a struct, union or enum of the tag ("struct kuvo_devctl") is
    // given a body anywhere in the files read: at file scope, within another
    // body, or in a group the compiler may skip (a build may define its
    // condition). One that is not is incomplete where the files are all.
    bool Defined(std::string_view tagged) const;
    // Whether every #include the files read name was read, or is a standard
    // header the implementation's table describes: else a name or a body
    // may come from a file unseen.
    bool IncludesRead() const { return m_includesRead; }
    // Every name with its entry, each once, in the order they came; an entry
    // stays in place as more come (a found one holds until Clear).
    using Entry = std::pair<std::string, Name>;
    const std::deque<Entry>& All() const { return m_names; }

    // Everything taken in, as it can be kept (the same text for the same
    // names, in whatever order they came), and taken back in place of what
    // the reader holds; false when the text is not one Kept wrote (the
    // reader is then cleared).
    std::string Kept() const;
    bool Restore(std::string_view kept);

private:
    void Read(const std::string& text, const std::string& origin, const std::string& folder,
              const std::vector<std::string>& folders, int depth);
    // Reads the file an #include names ("name" or <name>) from the file in
    // folder; false when it is none the reader can see.
    bool Include(std::string_view named, const std::string& folder, const std::vector<std::string>& folders,
                 int depth);

    // The entry of name, made (an empty word) when it is new.
    Name& EntryOf(std::string_view name, bool& made);
    Name* Found(std::string_view name) const;
    // Room for names in all, without moving the slots again.
    void Reserve(std::size_t names);

    // The names in one deque, indexed by name.
    std::deque<Entry> m_names;
    CZoltNameIndex m_index;
    std::unordered_map<std::string, std::string> m_bodies; // "struct tag" to its members
    std::unordered_set<std::string> m_defined;             // "struct tag", "enum tag" with a body
    bool m_includesRead = true;
    std::vector<std::string> m_read; // the files read, each once
    std::vector<std::string> m_provided;
    CZoltKeptReading* m_lookedBy = nullptr; // while ReadFile is given one
};

// A set of words: those of texts (each run of letters, digits and '_'),
// kept as views of the texts, which it holds, and words given one by one.
class CZoltCWords {
public:
    bool Has(std::string_view word) const;
    void Add(std::string word);
    // A word whose characters outlive the set (a table's).
    void AddLasting(std::string_view word) { Insert(word); }
    // The text, as kept.
    const std::string& AddWordsOf(std::string text);
    // The files whose words are in, by a key of their own.
    bool HasFile(const std::string& key) const;
    void AddFile(std::string key) { m_files.push_back(std::move(key)); }
    const std::vector<std::string>& Files() const { return m_files; }
    // Every word, one space after each, in byte order: what AddWordsOf
    // takes back into a set of the same words.
    std::string Joined() const;
    void Clear();

private:
    // The words are views, in one vector with an index: a text of
    // thousands of words (a kept reading's) costs no allocation per word,
    // to make or to free.
    void Insert(std::string_view word);
    void Insert(std::string_view word, std::uint32_t hash); // hash: ZoltNameHash(word)

    std::deque<std::string> m_texts; // not moved as more come
    std::vector<std::string_view> m_words;
    CZoltNameIndex m_index;
    std::vector<std::string> m_files;
};

// Every word ReadFile(path, folders) could take in as a name, added to
// words: those of the file and of each file a quoted #include names (found
// where ReadFile looks), whichever conditional group the line lies in, and
// the implementation's names of the standard headers included. A name not
// among them is none the reading would give. False when path cannot be read.
// Each file read or looked for is told to looked first, when given.
bool ZoltCHeaderWords(const std::string& path, const std::vector<std::string>& folders, CZoltCWords& words,
                      CZoltKeptReading* looked = nullptr);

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
