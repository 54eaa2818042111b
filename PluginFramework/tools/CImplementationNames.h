#pragma once

// Finds the names a C implementation defines for itself by asking each
// compiler, in C99 mode as the generated sources are built:
//   - its predefined macros (-dM), under the options a build may add;
//   - the macros and typedef names of each standard header the generated
//     sources include, with the header that brings them;
//   - its keywords: every candidate that cannot be declared in a block;
//   - the names it declares (built-in functions and types): every candidate
//     that cannot be declared at file scope, warnings as errors.
// The candidates are the reserved names ("__x", "_X") in the compiler's own
// program files and in what its headers and macros expand to, and the words
// later C standards and GNU C make keywords.
//
// Header only, shared by the generator of PluginFramework/ZoltCImplementationNames.cpp
// (scripts/c-implementation-names.sh) and the test that re-derives the
// names with the compilers installed and checks the roles refuse each.

#include "PluginFramework/ZoltCImplementationNames.h"
#include "PluginFramework/ZoltCLexis.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace cimpl {

namespace fs = std::filesystem;

struct Entry {
    ZoltCNameKind kind = ZoltCNameKind::kConstant;
    int parameters = 0;
    std::string origin; // the standard header; "" for the compiler
};
using Table = std::map<std::string, Entry>;

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteAll(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Runs command with sh in folder: its exit status; its standard output and
// error into out and err.
inline int Run(const std::string& folder, const std::string& command, std::string* out = nullptr,
               std::string* err = nullptr) {
    const std::string o = folder + "/run.out";
    const std::string e = folder + "/run.err";
    const int status =
        std::system(("cd '" + folder + "' && { " + command + " ; } > '" + o + "' 2> '" + e + "'").c_str());
    if (out)
        *out = ReadAll(o);
    if (err)
        *err = ReadAll(e);
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline constexpr auto IsLetter = ZoltIsCLetter;
inline constexpr auto IsWordChar = ZoltIsCWordChar;

// "__x" or "_X".
inline bool IsReserved(const std::string& name) {
    return name.size() >= 2 && name[0] == '_' && (name[1] == '_' || (name[1] >= 'A' && name[1] <= 'Z'));
}

// Words that C11, C23 or GNU C make keywords, reserved or not: candidates
// whatever the compiler's files hold. __int128 is put together at run time.
inline const std::vector<std::string>& SeedCandidates() {
    static const std::vector<std::string> words = {
        "alignas",       "alignof",      "asm",  "bool",   "constexpr",     "false",   "nullptr",
        "static_assert", "thread_local", "true", "typeof", "typeof_unqual", "__int128"};
    return words;
}

// C's tokens as far as naming goes: identifiers, numbers, literals, and each
// other character alone.
inline std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> tokens;
    ZoltCLexeme kind{};
    for (size_t i = 0, end = 0; i < text.size(); i = end) {
        end = ZoltCLexemeAt(text, i, kind);
        if (kind != ZoltCLexeme::kBlank)
            tokens.push_back(text.substr(i, end - i));
    }
    return tokens;
}

struct Macro {
    bool function = false;
    int parameters = 0;
    std::vector<std::string> body;
};

// The macros of a -dM listing.
inline std::map<std::string, Macro> Macros(const std::string& listing) {
    std::map<std::string, Macro> macros;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, 8, "#define ") != 0)
            continue;
        size_t at = 8;
        const size_t start = at;
        while (at < line.size() && IsWordChar(line[at]))
            ++at;
        if (at == start)
            continue;
        Macro macro;
        const std::string name = line.substr(start, at - start);
        if (at < line.size() && line[at] == '(') {
            const size_t close = line.find(')', at);
            if (close == std::string::npos)
                continue;
            const std::string list = line.substr(at + 1, close - at - 1);
            macro.function = true;
            macro.parameters = list.find_first_not_of(" ") == std::string::npos
                                   ? 0
                                   : int(std::count(list.begin(), list.end(), ',')) + 1;
            at = close + 1;
        }
        macro.body = Tokens(line.substr(at));
        macros.emplace(name, macro);
    }
    return macros;
}

// The names preprocessed declarations give with typedef: "(*NAME)" of a
// function pointer, else the last name of each declarator; brace blocks,
// brackets and attributes aside.
inline std::set<std::string> TypedefNames(const std::string& text) {
    const std::vector<std::string> tokens = Tokens(text);
    std::set<std::string> names;
    int braces = 0;
    size_t start = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i] == "{")
            ++braces;
        else if (tokens[i] == "}")
            --braces;
        if (tokens[i] != ";" || braces != 0)
            continue;
        const std::vector<std::string> statement(tokens.begin() + long(start), tokens.begin() + long(i));
        start = i + 1;
        if (statement.empty() || statement[0] != "typedef")
            continue;
        std::vector<std::string> flat; // brace blocks and attributes left out
        int depth = 0;
        for (size_t t = 1; t < statement.size(); ++t) {
            const std::string& token = statement[t];
            if (token == "__attribute__" || token == "__attribute") {
                int parens = 0;
                for (++t; t < statement.size(); ++t) {
                    parens += statement[t] == "(" ? 1 : statement[t] == ")" ? -1 : 0;
                    if (parens == 0)
                        break;
                }
                continue;
            }
            depth += token == "{" ? 1 : token == "}" ? -1 : 0;
            if (depth == 0 && token != "}")
                flat.push_back(token);
        }
        std::vector<std::string> declarator;
        int parens = 0;
        for (size_t t = 0; t <= flat.size(); ++t) {
            if (t == flat.size() || (flat[t] == "," && parens == 0)) {
                std::string name;
                for (size_t d = 0; d + 2 < declarator.size() && name.empty(); ++d)
                    if (declarator[d] == "(" && declarator[d + 1] == "*" && IsLetter(declarator[d + 2][0]))
                        name = declarator[d + 2];
                for (size_t d = 0; d < declarator.size() && name.empty(); ++d) {
                    if (declarator[d] == "[" || declarator[d] == "(")
                        break;
                    if (IsLetter(declarator[d][0]) &&
                        (d + 1 == declarator.size() || declarator[d + 1] == "[" || declarator[d + 1] == "("))
                        name = declarator[d];
                }
                if (!name.empty())
                    names.insert(name);
                declarator.clear();
                continue;
            }
            parens += flat[t] == "(" || flat[t] == "[" ? 1 : flat[t] == ")" || flat[t] == "]" ? -1 : 0;
            declarator.push_back(flat[t]);
        }
    }
    return names;
}

// The reserved names a program file holds: its runs of identifier bytes.
inline void AddReservedWords(const std::string& path, std::set<std::string>& words) {
    const std::string bytes = ReadAll(path);
    for (size_t i = 0; i < bytes.size();) {
        if (!IsWordChar(bytes[i])) {
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < bytes.size() && IsWordChar(bytes[i]))
            ++i;
        if (i - start <= 64 && IsLetter(bytes[start])) {
            const std::string word = bytes.substr(start, i - start);
            if (IsReserved(word))
                words.insert(word);
            // A library built-in's own name is the tail of its "__builtin_" name.
            const std::string tail = word.substr(0, 10) == "__builtin_" ? word.substr(10) : "";
            if (IsReserved(tail))
                words.insert(tail);
        }
    }
}

inline std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.erase(0, 1);
    return text;
}

// The compiler's program files: GCC's compiler proper, or the driver that is
// the compiler itself (clang) and its clang libraries.
inline std::vector<std::string> ProgramFiles(const std::string& folder, const std::string& compiler) {
    std::string out;
    Run(folder, compiler + " -print-prog-name=cc1", &out);
    out = Trimmed(out);
    if (!out.empty() && out[0] == '/' && fs::is_regular_file(out))
        return {out};
    const std::string driver = compiler.substr(0, compiler.find(' '));
    Run(folder,
        "p=$(command -v " + driver +
            ") && p=$(readlink -f \"$p\") && echo \"$p\" && "
            "{ ldd \"$p\" 2>/dev/null | awk '/libclang/ { print $3 }'; }",
        &out);
    std::vector<std::string> files;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '/' && fs::is_regular_file(line))
            files.push_back(line);
    return files;
}

// The options that lift error limits (clang stops at 20 errors).
inline std::string NoErrorLimit(const std::string& folder, const std::string& compiler) {
    std::string out;
    Run(folder, compiler + " --version", &out);
    return out.find("clang") != std::string::npos ? " -ferror-limit=0" : " -fmax-errors=0";
}

// The files of names (folder/<name>.c, each of text(name)) that compile
// with errors: one run over all of them, each file a unit of its own.
template <class Text>
std::set<std::string> FailingAlone(const std::string& folder, const std::string& compile,
                                   const std::string& sub, const std::set<std::string>& names, Text text,
                                   std::string* out = nullptr) {
    fs::create_directories(folder + "/" + sub);
    std::string files;
    for (const std::string& name : names) {
        WriteAll(folder + "/" + sub + "/" + name + ".c", text(name));
        files += " " + sub + "/" + name + ".c";
    }
    std::string err;
    Run(folder, "LC_ALL=C " + compile + files, out, &err);
    std::set<std::string> failing;
    const std::regex error("^" + sub + R"(/([A-Za-z0-9_]+)\.c:[0-9]+:[0-9]+: (fatal )?error:)");
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_search(line, match, error) && names.count(match[1]))
            failing.insert(match[1]);
    }
    return failing;
}

// The lines of file (as compile names it) that compile with errors.
inline std::set<size_t> ErrorLines(const std::string& file, const std::string& err) {
    std::set<size_t> lines;
    const std::regex error("^" + file + R"(:([0-9]+):[0-9]+: (fatal )?error:)");
    std::istringstream texts(err);
    for (std::string text; std::getline(texts, text);) {
        std::smatch match;
        if (std::regex_search(text, match, error))
            lines.insert(size_t(std::stoul(match[1])));
    }
    return lines;
}

// The candidates whose line fails, all in one file, each followed by a
// definition that compiles only at file scope: a candidate's error counts
// when the definition before it compiled, for then no error of the lines
// before reached it; the others are tried again in a file each. line makes
// a candidate's line.
template <class Line>
std::set<std::string> Failing(const std::string& folder, const std::string& sub, const std::string& compile,
                              const std::vector<std::string>& candidates, const std::string& prelude,
                              Line line, std::string& problem) {
    std::string all = prelude;
    const size_t first = size_t(std::count(prelude.begin(), prelude.end(), '\n')) + 1;
    for (size_t i = 0; i < candidates.size(); ++i)
        all += line(candidates[i], i) + "\nvoid " + sub + "_sentinel" + std::to_string(i) + "(void) {}\n";
    WriteAll(folder + "/" + sub + ".c", all);
    std::string err;
    const int status = Run(folder, "LC_ALL=C " + compile + " " + sub + ".c", nullptr, &err);
    const std::set<size_t> lines = ErrorLines(sub + "\\.c", err);
    std::set<std::string> failing;
    std::set<std::string> unsure;
    for (size_t number : lines) {
        if (number < first) {
            problem = "the probe's own lines fail: " + err.substr(0, 400);
            return {};
        }
        const size_t at = (number - first) / 2;
        if ((number - first) % 2 != 0 || at >= candidates.size())
            continue;
        if (at == 0 || !lines.count(number - 1))
            failing.insert(candidates[at]);
        else
            unsure.insert(candidates[at]);
    }
    if (status != 0 && lines.empty())
        problem = "the probe fails without naming a line: " + err.substr(0, 400);
    if (!unsure.empty())
        for (const std::string& name :
             FailingAlone(folder, compile, sub, unsure,
                          [&](const std::string& name) { return prelude + line(name, 0) + "\n"; }))
            failing.insert(name);
    if (std::getenv("CIMPL_TRACE"))
        std::fprintf(stderr, "%zu candidates, %zu failing, %zu tried alone\n", candidates.size(),
                     failing.size(), unsure.size());
    return failing;
}

// The options a build may add that define more macros; those a compiler
// refuses are left out.
inline const std::vector<std::string>& MacroVariants() {
    static const std::vector<std::string> variants = {"",
                                                      "-O2",
                                                      "-Os",
                                                      "-fPIC",
                                                      "-fPIE",
                                                      "-ffast-math",
                                                      "-funsigned-char",
                                                      "-fstack-protector-strong",
                                                      "-mthumb",
                                                      "-mfloat-abi=hard -mfpu=neon",
                                                      "-mbig-endian"};
    return variants;
}

// Merges an entry: the compiler's own name stays the compiler's and a
// keyword stays one, whoever says so; otherwise the first entry stands.
// C99's keywords are C's own, not the implementation's.
inline void Merge(Table& table, const std::string& name, const Entry& entry) {
    if (ZoltIsC99Keyword(name))
        return;
    const auto [it, inserted] = table.emplace(name, entry);
    if (inserted)
        return;
    if (entry.origin.empty())
        it->second.origin.clear();
    if (entry.kind == ZoltCNameKind::kKeyword)
        it->second = {ZoltCNameKind::kKeyword, 0, ""};
}

class CDerivation {
public:
    CDerivation(std::string folder, std::string compiler)
        : m_folder(std::move(folder)), m_compiler(std::move(compiler)) {}

    // The names of the compiler and of headers (in the order the generated
    // sources include them: a name two define is the first's); false with a
    // problem when the compiler fails where it must not.
    bool Derive(const std::vector<std::string>& headers, Table& table, std::string& problem) {
        fs::create_directories(m_folder);
        const std::string c99 = m_compiler + " -std=c99";
        WriteAll(m_folder + "/empty.c", "");
        std::string out;
        for (const std::string& variant : MacroVariants()) {
            if (Run(m_folder, c99 + " " + variant + " -E -dM empty.c", &out) != 0) {
                if (variant.empty()) {
                    problem = m_compiler + " cannot preprocess an empty file";
                    return false;
                }
                continue;
            }
            for (auto& [name, macro] : Macros(out))
                if (m_macros.emplace(name, macro).second)
                    m_origins[name] = "";
        }
        std::set<std::string> candidates(SeedCandidates().begin(), SeedCandidates().end());
        std::map<std::string, std::string> headerWords; // every word of a header, with the first that has it
        std::string prelude;
        for (const std::string& header : headers) {
            WriteAll(m_folder + "/header.c", "#include <" + header + ">\n");
            if (Run(m_folder, c99 + " -E -dM header.c", &out) != 0) {
                problem = m_compiler + " cannot include <" + header + ">";
                return false;
            }
            for (auto& [name, macro] : Macros(out))
                if (m_macros.emplace(name, macro).second)
                    m_origins[name] = header;
            Run(m_folder, c99 + " -E -P header.c", &out);
            for (const std::string& name : TypedefNames(out))
                if (!m_macros.count(name) && m_typedefs.emplace(name, header).second)
                    m_origins[name] = header;
            for (const std::string& token : Tokens(out))
                if (IsLetter(token[0])) {
                    headerWords.emplace(token, header);
                    if (IsReserved(token))
                        candidates.insert(token);
                }
            prelude += "#include <" + header + ">\n";
        }
        for (const auto& [name, macro] : m_macros)
            for (const std::string& token : macro.body)
                if (IsReserved(token))
                    candidates.insert(token);
        for (const std::string& file : ProgramFiles(m_folder, m_compiler))
            AddReservedWords(file, candidates);
        const auto known = [&](const std::string& name) {
            return m_macros.count(name) || m_typedefs.count(name) || ZoltIsC99Keyword(name);
        };
        std::vector<std::string> probed;
        for (const std::string& name : candidates)
            if (!known(name))
                probed.push_back(name);

        // Keywords: no declaration in a block (no -Werror: a block may hide
        // a built-in); then what the preprocessor makes of each (__LINE__
        // is a macro it works out as it goes).
        const std::string syntax =
            c99 + " -pedantic-errors -fsyntax-only" + NoErrorLimit(m_folder, m_compiler);
        const std::set<std::string> keywords = Failing(
            m_folder, "keywords", syntax, probed, "",
            [](const std::string& name, size_t i) {
                return "void f" + std::to_string(i) + "(void) { int " + name + " = 0; (void)" + name + "; }";
            },
            problem);
        if (!problem.empty())
            return false;
        // A built-in family is the compiler's whole.
        std::vector<std::string> rest;
        for (const std::string& name : probed)
            if (!keywords.count(name) && !ZoltIsCBuiltinFamily(name))
                rest.push_back(name);
        // Declared names: no declaration at file scope, by the compiler
        // alone, then by the headers (which can declare only their own words).
        const std::string strict = syntax + " -Wall -Wextra -Werror";
        const auto declaration = [](const std::string& name, size_t) { return "int " + name + ";"; };
        const std::set<std::string> declared =
            Failing(m_folder, "declared", strict, rest, "", declaration, problem);
        if (!problem.empty())
            return false;
        std::vector<std::string> words;
        for (const auto& [word, header] : headerWords)
            if (!known(word) && !keywords.count(word) && !declared.count(word) && !ZoltIsCTypeWord(word))
                words.push_back(word);
        const std::set<std::string> inHeaders =
            Failing(m_folder, "headers", strict, words, prelude, declaration, problem);
        if (!problem.empty())
            return false;

        for (const auto& [name, macro] : m_macros) {
            int parameters = 0;
            const ZoltCNameKind kind = KindOf(name, keywords, parameters, 0);
            Add(table, name, {kind, parameters, m_origins[name]});
        }
        for (const auto& [name, header] : m_typedefs)
            Add(table, name, {ZoltCNameKind::kType, 0, header});
        const std::set<std::string> dynamic = Preprocessed(keywords);
        for (const std::string& name : keywords)
            Add(table, name,
                {dynamic.count(name) ? ZoltCNameKind::kConstant : ZoltCNameKind::kKeyword, 0, ""});
        for (const std::string& name : declared)
            Add(table, name, {ZoltCNameKind::kDeclared, 0, ""});
        for (const std::string& name : inHeaders)
            Add(table, name, {ZoltCNameKind::kDeclared, 0, headerWords[name]});
        return true;
    }

private:
    static void Add(Table& table, const std::string& name, const Entry& entry) { Merge(table, name, entry); }

    // The names the preprocessor makes something else of (a macro it
    // defines as it goes, such as __LINE__): operands like a constant. A
    // name it refuses alone (_Pragma) is no operand.
    std::set<std::string> Preprocessed(const std::set<std::string>& names) const {
        const std::vector<std::string> list(names.begin(), names.end());
        std::string text;
        for (const std::string& name : list)
            text += "@ " + name + " @\n";
        WriteAll(m_folder + "/pp.c", text);
        std::string out, err;
        Run(m_folder, "LC_ALL=C " + m_compiler + " -std=c99 -pedantic-errors -E pp.c", &out, &err);
        const std::set<size_t> refused = ErrorLines("pp\\.c", err);
        // The output's lines, placed by its line markers.
        std::map<size_t, std::string> placed;
        const std::regex marker(R"re(^# ([0-9]+) "([^"]*)")re");
        size_t number = 0;
        bool ours = false;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            std::smatch match;
            if (std::regex_search(line, match, marker)) {
                number = size_t(std::stoul(match[1]));
                ours = match[2] == "pp.c";
                continue;
            }
            if (ours)
                placed[number] += line;
            ++number;
        }
        std::set<std::string> macros;
        for (size_t i = 0; i < list.size(); ++i)
            if (!refused.count(i + 1) && Tokens(placed[i + 1]) != std::vector<std::string>{"@", list[i], "@"})
                macros.insert(list[i]);
        return macros;
    }

    // What a macro stands for, from its body: a type when every word is one.
    ZoltCNameKind KindOf(const std::string& name, const std::set<std::string>& keywords, int& parameters,
                         int depth) const {
        const Macro& macro = m_macros.at(name);
        if (macro.function) {
            parameters = macro.parameters;
            return ZoltCNameKind::kFunctionMacro;
        }
        const std::vector<std::string>& body = macro.body;
        if (body.empty())
            return ZoltCNameKind::kEmpty;
        std::string bare;
        for (const std::string& token : body)
            if (token != "(" && token != ")")
                bare += token + " ";
        if (bare == "void * 0 " || bare == "__null ")
            return ZoltCNameKind::kNullPointer;
        bool types = true;
        bool value = true;
        bool tag = false;
        int brackets = 0; // a comma inside separates arguments
        for (const std::string& token : body) {
            brackets += token == "(" ? 1 : token == ")" ? -1 : 0;
            const bool wasTag = tag;
            tag = token == "struct" || token == "union" || token == "enum";
            if (tag || wasTag || ZoltIsCTypeWord(token) || m_typedefs.count(token) || token == "*")
                continue;
            if (m_macros.count(token) && token != name && depth < 16) {
                int inner = 0;
                const ZoltCNameKind kind = KindOf(token, keywords, inner, depth + 1);
                if (kind == ZoltCNameKind::kType || kind == ZoltCNameKind::kEmpty)
                    continue;
                if (kind == ZoltCNameKind::kFunctionMacro && body.size() == 1) {
                    parameters = inner;
                    return kind;
                }
                types = false;
                value = value && kind != ZoltCNameKind::kNoValue && kind != ZoltCNameKind::kKeyword;
                continue;
            }
            types = false;
            if (keywords.count(token) || (ZoltIsC99Keyword(token) && token != "sizeof") || token == ";" ||
                token == "{" || token == "}" || token == "#" || token == "=" ||
                (token == "," && brackets == 0))
                value = false;
        }
        if (types)
            return ZoltCNameKind::kType;
        return value ? ZoltCNameKind::kConstant : ZoltCNameKind::kNoValue;
    }

    std::string m_folder;
    std::string m_compiler;
    std::map<std::string, Macro> m_macros;
    std::map<std::string, std::string> m_typedefs; // name -> header
    std::map<std::string, std::string> m_origins;
};

// The standard headers the shipped templates and scripts include (#include <...>).
inline std::vector<std::string> StandardHeaders(const std::string& sourceRoot) {
    std::set<std::string> headers;
    const std::regex include(R"(#\s*include\s*<([^>]+)>)");
    for (const auto& plugin : fs::directory_iterator(sourceRoot + "/Plugins")) {
        if (!plugin.is_directory())
            continue;
        for (const auto& kind : fs::directory_iterator(plugin.path())) {
            if (!fs::is_directory(kind.path() / "data"))
                continue;
            for (const auto& file : fs::recursive_directory_iterator(kind.path() / "data")) {
                const std::string text = file.is_regular_file() ? ReadAll(file.path().string()) : "";
                for (auto it = std::sregex_iterator(text.begin(), text.end(), include);
                     it != std::sregex_iterator(); ++it)
                    headers.insert((*it)[1]);
            }
        }
    }
    // The order the kernel's header includes them in.
    std::vector<std::string> ordered;
    for (const char* first : {"stddef.h", "stdint.h"})
        if (headers.erase(first))
            ordered.push_back(first);
    ordered.insert(ordered.end(), headers.begin(), headers.end());
    return ordered;
}

inline bool Installed(const std::string& program) {
    return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

// The compilers the generated sources are built with, as far as installed:
// the host's GCC, clang for the Cortex-A9, and the target's GCC with its C
// library and without (as the target compile of the tests runs it).
inline std::vector<std::string> InstalledCompilers() {
    std::vector<std::string> compilers;
    if (Installed("gcc"))
        compilers.push_back("gcc");
    if (Installed("arm-none-eabi-gcc")) {
        compilers.push_back("arm-none-eabi-gcc -mcpu=cortex-a9");
        compilers.push_back("arm-none-eabi-gcc -mcpu=cortex-a9 -ffreestanding");
    }
    if (Installed("clang"))
        compilers.push_back("clang --target=armv7a-none-eabi -mcpu=cortex-a9 -ffreestanding");
    return compilers;
}

// Every compiler's names, merged; false with a problem when one fails.
inline bool DeriveAll(const std::vector<std::string>& compilers, const std::vector<std::string>& headers,
                      Table& table, std::string& problem) {
    char pattern[] = "/tmp/cimpl-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (!folder) {
        problem = "no temporary folder";
        return false;
    }
    // Side by side; merged in the compilers' order.
    std::vector<std::future<std::pair<Table, std::string>>> runs;
    for (size_t i = 0; i < compilers.size(); ++i)
        runs.push_back(std::async(std::launch::async, [&, i] {
            Table own;
            std::string why;
            if (!CDerivation(std::string(folder) + "/" + std::to_string(i), compilers[i])
                     .Derive(headers, own, why))
                why = compilers[i] + ": " + why;
            return std::make_pair(std::move(own), why);
        }));
    bool fine = true;
    for (auto& run : runs) {
        const auto [own, why] = run.get();
        if (!why.empty() && fine) {
            problem = why;
            fine = false;
        }
        for (const auto& [name, entry] : own)
            Merge(table, name, entry);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return fine;
}

} // namespace cimpl
