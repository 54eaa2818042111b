#include "KernelStdNames.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "PluginFramework/ZoltCImplementationNames.h"
#include "PluginFramework/ZoltProjectFile.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unordered_set>

using Kind = KernelStdNameKind;

namespace {

bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsWordChar(char c) {
    return IsLetter(c) || std::isdigit(static_cast<unsigned char>(c));
}

// What the kernel's generated files define for themselves, with the file:
// kernel_cfg.h's settings and counts (TMIN_, TMAX_, TNUM_, TIC_, TSZ_,
// KUVO_), kernel_cfg.c's tables, stacks and memory areas (_kernel_), and
// both headers' include guards.
const std::pair<const char*, const char*> kKernelPrefixes[] = {
    {"TMAX_", "kernel_cfg.h"}, {"TNUM_", "kernel_cfg.h"},    {"TSZ_", "kernel_cfg.h"},
    {"KUVO_", "kernel_cfg.h"}, {"_kernel_", "kernel_cfg.c"},
};
const std::pair<const char*, const char*> kKernelNames[] = {
    {"TMIN_TPRI", "kernel_cfg.h"},    {"TIC_NUME", "kernel_cfg.h"},   {"TIC_DENO", "kernel_cfg.h"},
    {"KERNEL_CFG_H", "kernel_cfg.h"}, {"KERNEL_ID_H", "kernel_id.h"},
};

KernelStdNameKind KindOf(ZoltCNameKind kind) {
    switch (kind) {
    case ZoltCNameKind::kType:
        return Kind::kType;
    case ZoltCNameKind::kConstant:
        return Kind::kConstant;
    case ZoltCNameKind::kNullPointer:
        return Kind::kNullPointer;
    case ZoltCNameKind::kEmpty:
        return Kind::kEmpty;
    case ZoltCNameKind::kFunctionMacro:
        return Kind::kFunctionMacro;
    case ZoltCNameKind::kKeyword:
    case ZoltCNameKind::kDeclared:
    case ZoltCNameKind::kNoValue:
        break;
    }
    return Kind::kNoValue;
}

// The compiler's own names, as an expression meets them.
const std::unordered_map<std::string_view, KernelStdDefinedName>& CompilerNames() {
    static const std::unordered_map<std::string_view, KernelStdDefinedName> names = [] {
        std::unordered_map<std::string_view, KernelStdDefinedName> all;
        for (const ZoltCImplementationName& name : ZoltCImplementationNames())
            if (!name.origin)
                all.emplace(name.name, KernelStdDefinedName{KindOf(name.kind), name.parameters, "", ""});
        return all;
    }();
    return names;
}

// The C library's functions (C99, clause 7): a compiler knows them as
// built-ins, and a declaration of another type fails to compile. Those of
// <complex.h> and <math.h> come with the suffixes f and l too.
const char* const kComplexAndMathFunctions = R"(
    cacos casin catan ccos csin ctan cacosh casinh catanh ccosh csinh ctanh cexp clog cabs cpow csqrt
    carg cimag conj cproj creal
    acos asin atan atan2 cos sin tan acosh asinh atanh cosh sinh tanh exp exp2 expm1 frexp ilogb ldexp
    log log10 log1p log2 logb modf scalbn scalbln cbrt fabs hypot pow sqrt erf erfc lgamma tgamma ceil
    floor nearbyint rint lrint llrint round lround llround trunc fmod remainder remquo copysign nan
    nextafter nexttoward fdim fmax fmin fma
)";
const char* const kOtherLibraryFunctions = R"(
    isalnum isalpha isblank iscntrl isdigit isgraph islower isprint ispunct isspace isupper isxdigit
    tolower toupper
    feclearexcept fegetexceptflag feraiseexcept fesetexceptflag fetestexcept fegetround fesetround
    fegetenv feholdexcept fesetenv feupdateenv
    imaxabs imaxdiv strtoimax strtoumax wcstoimax wcstoumax
    setlocale localeconv longjmp signal raise
    remove rename tmpfile tmpnam fclose fflush fopen freopen setbuf setvbuf fprintf fscanf printf scanf
    snprintf sprintf sscanf vfprintf vfscanf vprintf vscanf vsnprintf vsprintf vsscanf fgetc fgets fputc
    fputs getc getchar gets putc putchar puts ungetc fread fwrite fgetpos fseek fsetpos ftell rewind
    clearerr feof ferror perror
    atof atoi atol atoll strtod strtof strtold strtol strtoll strtoul strtoull rand srand calloc free
    malloc realloc abort atexit exit _Exit getenv system bsearch qsort abs labs llabs div ldiv lldiv
    mblen mbtowc wctomb mbstowcs wcstombs
    memcpy memmove strcpy strncpy strcat strncat memcmp strcmp strcoll strncmp strxfrm memchr strchr
    strcspn strpbrk strrchr strspn strstr strtok memset strerror strlen
    clock difftime mktime time asctime ctime gmtime localtime strftime
    fwprintf fwscanf swprintf swscanf vfwprintf vfwscanf vswprintf vswscanf vwprintf vwscanf wprintf
    wscanf fgetwc fgetws fputwc fputws fwide getwc getwchar putwc putwchar ungetwc wcstod wcstof wcstold
    wcstol wcstoll wcstoul wcstoull wcscpy wcsncpy wmemcpy wmemmove wcscat wcsncat wcscmp wcscoll
    wcsncmp wcsxfrm wmemcmp wcschr wcscspn wcspbrk wcsrchr wcsspn wcsstr wcstok wmemchr wcslen wmemset
    wcsftime btowc wctob mbsinit mbrlen mbrtowc wcrtomb mbsrtowcs wcsrtombs
    iswalnum iswalpha iswblank iswcntrl iswdigit iswgraph iswlower iswprint iswpunct iswspace iswupper
    iswxdigit iswctype wctype towlower towupper towctrans wctrans
)";

const std::unordered_set<std::string>& LibraryFunctions() {
    static const std::unordered_set<std::string> names = [] {
        std::unordered_set<std::string> all;
        std::string word;
        for (std::istringstream words(kComplexAndMathFunctions); words >> word;)
            for (const char* suffix : {"", "f", "l"})
                all.insert(word + suffix);
        for (std::istringstream words(kOtherLibraryFunctions); words >> word;)
            all.insert(word);
        return all;
    }();
    return names;
}

// A header's text with its comments and line continuations gone (line breaks kept).
std::string WithoutComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? text.size() : end + 2;
            for (size_t j = i; j < stop; ++j)
                if (text[j] == '\n')
                    out += '\n';
            out += ' ';
            i = stop - 1;
        } else if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n')
                ++i;
            if (i < text.size())
                out += '\n';
        } else if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        } else if (text[i] != '\r') {
            out += text[i];
        }
    }
    return out;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::string_view Word(std::string_view& text) {
    text = Trimmed(text);
    size_t length = 0;
    while (length < text.size() && IsWordChar(text[length]))
        ++length;
    const std::string_view word = text.substr(0, length);
    text.remove_prefix(length);
    return word;
}

// The identifiers and punctuators of declarations, brace blocks left out.
std::vector<std::string> Tokens(std::string_view statement) {
    std::vector<std::string> tokens;
    int braces = 0;
    for (size_t i = 0; i < statement.size();) {
        const char c = statement[i];
        if (IsLetter(c)) {
            size_t end = i;
            while (end < statement.size() && IsWordChar(statement[end]))
                ++end;
            if (braces == 0)
                tokens.emplace_back(statement.substr(i, end - i));
            i = end;
            continue;
        }
        if (c == '{')
            ++braces;
        else if (c == '}')
            braces = braces > 0 ? braces - 1 : 0;
        else if (braces == 0 && !std::isspace(static_cast<unsigned char>(c)))
            tokens.emplace_back(1, c);
        ++i;
    }
    return tokens;
}

// The name a typedef's declarator declares: "(*NAME)" of a function pointer,
// else the last identifier before any array bounds.
std::string Declared(const std::vector<std::string>& declarator) {
    for (size_t i = 0; i + 2 < declarator.size(); ++i)
        if (declarator[i] == "(" && declarator[i + 1] == "*" && IsLetter(declarator[i + 2][0]))
            return declarator[i + 2];
    std::string name;
    for (const std::string& token : declarator) {
        if (token == "[" || token == "(")
            break;
        if (IsLetter(token[0]))
            name = token;
    }
    return name;
}


bool IsTagWord(const std::string& word) {
    return word == "struct" || word == "union" || word == "enum";
}

// What a typedef's first declarator makes its name stand for: the words
// around the name ("int32_t", "void *", "struct t_msg"); "" for a function
// or array type.
std::string TypeText(const std::vector<std::string>& declarator, const std::string& name) {
    std::string text;
    for (const std::string& token : declarator) {
        if (token == "(" || token == "[")
            return {};
        if (token == name)
            continue;
        text += (text.empty() ? "" : " ") + token;
    }
    return text;
}

} // namespace

// The constants of the enumerations a statement defines: enum [tag] { A, B = 2 }.
void CKernelStdNames::AddEnumerators(std::string_view statement, const std::string& origin) {
    for (size_t at = statement.find("enum"); at != std::string_view::npos; at = statement.find("enum", at + 4)) {
        if ((at > 0 && IsWordChar(statement[at - 1])) ||
            (at + 4 < statement.size() && IsWordChar(statement[at + 4])))
            continue;
        size_t open = at + 4;
        while (open < statement.size() && (IsWordChar(statement[open]) || std::isspace(static_cast<unsigned char>(statement[open]))))
            ++open;
        if (open >= statement.size() || statement[open] != '{')
            continue;
        const size_t close = statement.find('}', open);
        std::string_view body = statement.substr(open + 1, close == std::string_view::npos ? std::string_view::npos
                                                                                          : close - open - 1);
        while (!body.empty()) {
            const size_t comma = body.find(',');
            std::string_view item = body.substr(0, comma);
            const std::string_view name = Word(item);
            if (!name.empty() && IsLetter(name[0]))
                Add(std::string(name), Kind::kConstant, origin);
            if (comma == std::string_view::npos)
                break;
            body.remove_prefix(comma + 1);
        }
    }
}

namespace {
} // namespace

CKernelStdNames::CKernelStdNames() {
    Clear();
}

void CKernelStdNames::Clear() {
    m_names.clear();
    m_read.clear();
    for (const auto& [name, file] : kKernelNames)
        Add(name, Kind::kKernel, file);
}

void CKernelStdNames::Add(std::string name, KernelStdNameKind kind, const std::string& origin,
                          int parameters, std::string type) {
    // The first definition stands, as the compiler's would.
    m_names.emplace(std::move(name), KernelStdDefinedName{kind, parameters, origin, std::move(type)});
}

std::string CKernelStdNames::TypeOf(std::string_view name) const {
    const auto found = m_names.find(std::string(name));
    return found != m_names.end() && found->second.kind == Kind::kType ? found->second.type : std::string();
}

const KernelStdDefinedName* CKernelStdNames::Find(std::string_view name) const {
    static const std::vector<KernelStdDefinedName> kernel = [] {
        std::vector<KernelStdDefinedName> all;
        for (const auto& [prefix, file] : kKernelPrefixes)
            all.push_back({Kind::kKernel, 0, file, ""});
        return all;
    }();
    const auto found = m_names.find(std::string(name));
    if (found != m_names.end())
        return &found->second;
    for (size_t i = 0; i < std::size(kKernelPrefixes); ++i)
        if (name.substr(0, std::char_traits<char>::length(kKernelPrefixes[i].first)) ==
            kKernelPrefixes[i].first)
            return &kernel[i];
    const auto compiler = CompilerNames().find(name);
    return compiler != CompilerNames().end() ? &compiler->second : nullptr;
}

bool CKernelStdNames::IsLibraryFunction(std::string_view name) {
    return LibraryFunctions().count(std::string(name)) != 0;
}

void CKernelStdNames::AddStandardHeader(const std::string& header) {
    for (const ZoltCImplementationName& name : ZoltCImplementationNames())
        if (name.origin && header == name.origin)
            Add(name.name, KindOf(name.kind), header, name.parameters);
}

bool CKernelStdNames::ReadHeader(const std::string& path) {
    // A header a project names too: a regular file of a bounded size.
    std::string text, cause;
    if (!ZoltReadProjectFile(path, text, cause))
        return false;
    ReadText(text, GetFileName(path), GetDirectoryName(path), 0);
    return true;
}

void CKernelStdNames::ReadText(const std::string& text, const std::string& origin, const std::string& folder,
                               int depth) {
    for (const std::string& read : m_read)
        if (read == folder + "/" + origin)
            return;
    m_read.push_back(folder + "/" + origin);
    std::string code;
    std::istringstream lines(WithoutComments(text));
    std::string line;
    // The conditional groups as a C compiler takes them: __cplusplus and
    // whatever the header has not defined are not defined; an #if is taken.
    struct Group {
        bool active; // the group's current branch is read
        bool taken;  // a branch of the group was
    };
    std::vector<Group> groups;
    const auto reading = [&] { return groups.empty() || groups.back().active; };
    const auto open = [&](bool condition) {
        const bool outer = reading();
        groups.push_back({outer && condition, condition});
    };
    while (std::getline(lines, line)) {
        std::string_view rest = Trimmed(line);
        if (rest.empty() || rest.front() != '#') {
            if (reading())
                code.append(line).append("\n");
            continue;
        }
        rest.remove_prefix(1);
        const std::string_view directive = Word(rest);
        if (directive == "ifdef" || directive == "ifndef") {
            const bool defined = m_names.count(std::string(Word(rest))) != 0;
            open(directive == "ifdef" ? defined : !defined);
            continue;
        }
        if (directive == "if") {
            open(true);
            continue;
        }
        if ((directive == "else" || directive == "elif") && !groups.empty()) {
            Group& group = groups.back();
            const bool outer = groups.size() < 2 || groups[groups.size() - 2].active;
            group.active = outer && !group.taken;
            group.taken = true;
            continue;
        }
        if (directive == "endif") {
            if (!groups.empty())
                groups.pop_back();
            continue;
        }
        if (!reading())
            continue;
        if (directive == "define") {
            const std::string_view name = Word(rest);
            if (name.empty())
                continue;
            if (!rest.empty() && rest.front() == '(') {
                const size_t close = rest.find(')');
                const std::string_view list =
                    Trimmed(rest.substr(1, close == std::string_view::npos ? 0 : close - 1));
                int parameters = list.empty() ? 0 : 1;
                for (char c : list)
                    parameters += c == ',' ? 1 : 0;
                Add(std::string(name), Kind::kFunctionMacro, origin, parameters);
            } else {
                Add(std::string(name), Trimmed(rest).empty() ? Kind::kEmpty : Kind::kConstant, origin);
            }
        } else if (directive == "include") {
            rest = Trimmed(rest);
            if (rest.size() < 2)
                continue;
            const char close = rest.front() == '<' ? '>' : rest.front() == '"' ? '"' : '\0';
            const size_t end = close ? rest.find(close, 1) : std::string_view::npos;
            if (end == std::string_view::npos)
                continue;
            const std::string header(rest.substr(1, end - 1));
            if (close == '>') {
                AddStandardHeader(header);
            } else if (depth < 8) {
                // A header beside it, as the compiler finds it first.
                const std::string path = JoinPath(folder, header);
                std::string included, cause;
                if (ZoltReadProjectFile(path, included, cause))
                    ReadText(included, GetFileName(path), GetDirectoryName(path), depth + 1);
            }
        }
    }
    // The declarations: each typedef's names.
    size_t start = 0;
    int braces = 0;
    for (size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '{')
            ++braces;
        else if (code[i] == '}')
            braces = braces > 0 ? braces - 1 : 0;
        if (code[i] != ';' || braces != 0)
            continue;
        const std::string_view statement = std::string_view(code).substr(start, i - start);
        const std::vector<std::string> tokens = Tokens(statement);
        start = i + 1;
        AddEnumerators(statement, origin);
        if (tokens.empty())
            continue;
        const bool isTypedef = tokens.front() == "typedef";
        // A tag alone ("struct t_msg { ... }") declares nothing else.
        if (!isTypedef && tokens.size() == 2 && IsTagWord(tokens[0]))
            continue;
        // Declarators are separated by commas outside brackets.
        std::vector<std::string> declarator;
        int depthInside = 0;
        bool first = true;
        for (size_t t = isTypedef ? 1 : 0; t <= tokens.size(); ++t) {
            if (t == tokens.size() || (tokens[t] == "," && depthInside == 0)) {
                const std::string name = Declared(declarator);
                // "struct s v": v; a typedef's "struct T" (its braces left out): T.
                if (!name.empty() && (isTypedef || !(declarator.size() >= 2 &&
                                                     IsTagWord(declarator[declarator.size() - 2]) &&
                                                     declarator.back() == name)))
                    Add(name, isTypedef ? Kind::kType : Kind::kDeclared, origin, 0,
                        isTypedef && first ? TypeText(declarator, name) : std::string());
                declarator.clear();
                first = false;
                continue;
            }
            if (!isTypedef && tokens[t] == "=" && depthInside == 0) {
                // An initialiser: skipped up to the next declarator.
                while (t + 1 < tokens.size() && tokens[t + 1] != ",")
                    ++t;
                continue;
            }
            if (tokens[t] == "(" || tokens[t] == "[")
                ++depthInside;
            else if (tokens[t] == ")" || tokens[t] == "]")
                --depthInside;
            declarator.push_back(tokens[t]);
        }
    }
}
