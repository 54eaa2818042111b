/*
 * Finds the names C text brings into scope: macros, typedefs, declarations, enumeration constants
 * and the other words it uses. ReadFile and ReadText lead to Read, which strips comments, notes
 * tags that have bodies, follows conditional groups and includes line by line, then splits the
 * remaining code into declarations. What it finds goes through Add, where a definition outranks a
 * mere word and the first definition stands. Headers to count as provided must be named before
 * reading, since Include consults that list. Kept and Restore write and read the result in one
 * fixed order; ZoltCHeaderWords is a coarser path that gathers words alone.
 */
#include "PluginFramework/ZoltCSeenNames.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "PluginFramework/ZoltCImplementationNames.h"
#include "PluginFramework/ZoltCLexis.h"
#include "PluginFramework/ZoltCRole.h"
#include "PluginFramework/ZoltKeptReading.h"
#include "PluginFramework/ZoltSettingReading.h"
#include "Platform/FileCache.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <tuple>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using Kind = CZoltCSeenNames::Kind;

namespace {

constexpr auto IsKeyword = ZoltIsCKeyword;

// A file's text with its comments and line continuations gone (line breaks kept).
std::string WithoutComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        // The run up to the next character that may start something to leave out.
        size_t run = i;
        // Only these three characters can begin a comment, a continuation or a carriage return, so
        // everything between them is copied in one piece.
        while (run < size && text[run] != '/' && text[run] != '\\' && text[run] != '\r')
            ++run;
        out.append(text, i, run - i);
        i = run;
        if (i >= size)
            break;
        if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            // A comment that is never closed runs to the end of the text.
            const size_t stop = end == std::string::npos ? size : end + 2;
            for (size_t j = i; j < stop; ++j)
                if (text[j] == '\n')
                    out += '\n';
            out += ' ';
            i = stop;
        } else if (text.compare(i, 2, "//") == 0) {
            while (i < size && text[i] != '\n')
                ++i;
            if (i < size)
                out += '\n';
            ++i;
        } else if (text[i] == '\\' && i + 1 < size && text[i + 1] == '\n') {
            // Backslash and line break both go, which makes a directive spread over several lines
            // one line for NextLine.
            i += 2;
        } else {
            // A lone '/' or backslash is ordinary text and stays. Carriage returns go, so the
            // later steps meet '\n' alone at a line's end.
            if (text[i] != '\r')
                out += text[i];
            ++i;
        }
    }
    return out;
}

std::string_view Trimmed(std::string_view text) {
    // The casts matter: isspace is undefined for a negative char, which a byte outside ASCII is
    // where char is signed.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Takes the word at the front of text and leaves text right behind it, blanks included. From "
// F(x) x" it returns "F" and leaves "(x) x"; Read depends on this to see whether a '(' touches a
// macro's name.
std::string_view Word(std::string_view& text) {
    text = Trimmed(text);
    const size_t length = ZoltCWordEnd(text, 0);
    const std::string_view word = text.substr(0, length);
    text.remove_prefix(length);
    return word;
}

// A token of C text: an identifier, a number, or one character of anything
// else (a literal stands as one "0").
struct Token {
    // A view into the text given to Tokens (or the constant "0"), so that text has to outlive the
    // tokens.
    std::string_view text;
    bool identifier = false;
    int braces = 0; // the depth of braces it lies in
};

// Cuts text into tokens and counts braces as it goes. The two braces of a pair carry the same
// depth, that of the code around them: in "struct { int a; }" both braces have 0 and the member's
// tokens have 1. Read relies on this to find the end of a body.
std::vector<Token> Tokens(std::string_view text) {
    std::vector<Token> tokens;
    int braces = 0;
    ZoltCLexeme kind{};
    for (size_t i = 0, end = 0; i < text.size(); i = end) {
        end = ZoltCLexemeAt(text, i, kind);
        switch (kind) {
        case ZoltCLexeme::kWord:
        case ZoltCLexeme::kNumber:
            tokens.push_back({text.substr(i, end - i), kind == ZoltCLexeme::kWord, braces});
            break;
        case ZoltCLexeme::kQuoted:
            tokens.push_back({"0", false, braces});
            break;
        case ZoltCLexeme::kBlank:
            break;
        case ZoltCLexeme::kOther:
            // The depth drops before a closing brace is stored and rises after an opening one is.
            // A stray '}' leaves it at 0 rather than below.
            if (text[i] == '}')
                braces = braces > 0 ? braces - 1 : 0;
            tokens.push_back({text.substr(i, 1), false, braces});
            if (text[i] == '{')
                ++braces;
            break;
        }
    }
    return tokens;
}

// The name a declarator declares: "(*NAME)" of a function pointer, else the
// last identifier before any brackets that is no keyword and no tag.
std::string_view Declared(const std::vector<Token>& declarator) {
    // The function pointer is looked for first, because the loop below stops at the first '(' and
    // would never reach the name: "void (*handler)(void)" gives "handler".
    for (size_t i = 0; i + 2 < declarator.size(); ++i)
        if (declarator[i].text == "(" && declarator[i + 1].text == "*" && declarator[i + 2].identifier)
            return declarator[i + 2].text;
    // Each fitting identifier replaces the one before, so the last wins: "T *p" gives "p", "int
    // f(int a)" gives "f", and "struct t_msg *queue" gives "queue". A bare "struct t_msg" declares
    // nothing and gives an empty name.
    std::string_view name;
    for (size_t i = 0; i < declarator.size(); ++i) {
        const Token& token = declarator[i];
        if (token.text == "[" || token.text == "(" || token.text == "=")
            break;
        const bool tag = i > 0 && (declarator[i - 1].text == "struct" || declarator[i - 1].text == "union" ||
                                   declarator[i - 1].text == "enum");
        if (token.identifier && !tag && !IsKeyword(token.text))
            name = token.text;
    }
    return name;
}

bool IsStructOrUnion(std::string_view word) {
    return word == "struct" || word == "union";
}

// The tokens from from up to but not including to, with one blank between them.
std::string Joined(const std::vector<Token>& tokens, size_t from, size_t to) {
    std::string text;
    for (size_t i = from; i < to; ++i)
        text.append(text.empty() ? "" : " ").append(tokens[i].text);
    return text;
}

// What a typedef's declarator makes its name stand for: the words around
// the name ("int32_t", "void *", "struct t_msg", "void ( * ) ( void )"; a
// struct or union whose body it defines without a tag as "struct { members
// }"); "" for a function or array type.
std::string TypeText(const std::vector<Token>& declarator, std::string_view name, const std::string& body) {
    // Gathers the declarator's words except the name. For "struct { int a; } T" the tokens at file
    // scope are "struct", "}" and "T", and the closing brace is where body goes back in: "struct {
    // int a ; }". For "struct t_msg { ... } T_MSG" the tag suffices and the result is "struct
    // t_msg".
    std::string text;
    for (size_t i = 0; i < declarator.size(); ++i) {
        const Token& token = declarator[i];
        // A function or array type; a pointer to a function is one to anything.
        const bool pointerToFunction = token.text == "(" && i + 3 < declarator.size() &&
                                       declarator[i + 1].text == "*" && declarator[i + 2].text == name &&
                                       declarator[i + 3].text == ")";
        if ((token.text == "(" && !pointerToFunction) || token.text == "[")
            return {};
        // Everything after "(*NAME)" is the parameter list: "void (*F)(void)" has "void" in text
        // so far and returns "void ( * ) ( void )".
        if (pointerToFunction)
            return text + " ( * ) " + Joined(declarator, i + 4, declarator.size());
        if (token.text == name)
            continue;
        if (token.text == "}") {
            // The body closes here; a tag names it, else it goes in place.
            if (!(i >= 2 && IsStructOrUnion(declarator[i - 2].text)))
                text.append(" { ").append(body).append(" }");
            continue;
        }
        text.append(text.empty() ? "" : " ").append(token.text);
    }
    return text;
}

// C99, clause 7, in byte order: looked up by a binary search, with nothing
// built at run time (every run that validates asks). Those of <complex.h>
// and <math.h> come with the suffixes f and l too.
constexpr std::string_view kComplexAndMathFunctions[] = {
    "acos", "acosh", "asin", "asinh", "atan", "atan2", "atanh", "cabs", "cacos", "cacosh", "carg", "casin",
    "casinh", "catan", "catanh", "cbrt", "ccos", "ccosh", "ceil", "cexp", "cimag", "clog", "conj", "copysign",
    "cos", "cosh", "cpow", "cproj", "creal", "csin", "csinh", "csqrt", "ctan", "ctanh", "erf", "erfc", "exp",
    "exp2", "expm1", "fabs", "fdim", "floor", "fma", "fmax", "fmin", "fmod", "frexp", "hypot", "ilogb",
    "ldexp", "lgamma", "llrint", "llround", "log", "log10", "log1p", "log2", "logb", "lrint", "lround", "modf",
    "nan", "nearbyint", "nextafter", "nexttoward", "pow", "remainder", "remquo", "rint", "round", "scalbln",
    "scalbn", "sin", "sinh", "sqrt", "tan", "tanh", "tgamma", "trunc",
};
// Matched exactly, with no suffixed forms. Byte order puts "_Exit" first, as '_' comes before the
// lower-case letters.
constexpr std::string_view kOtherLibraryFunctions[] = {
    "_Exit", "abort", "abs", "asctime", "atexit", "atof", "atoi", "atol", "atoll", "bsearch", "btowc",
    "calloc", "clearerr", "clock", "ctime", "difftime", "div", "exit", "fclose", "feclearexcept", "fegetenv",
    "fegetexceptflag", "fegetround", "feholdexcept", "feof", "feraiseexcept", "ferror", "fesetenv",
    "fesetexceptflag", "fesetround", "fetestexcept", "feupdateenv", "fflush", "fgetc", "fgetpos", "fgets",
    "fgetwc", "fgetws", "fopen", "fprintf", "fputc", "fputs", "fputwc", "fputws", "fread", "free", "freopen",
    "fscanf", "fseek", "fsetpos", "ftell", "fwide", "fwprintf", "fwrite", "fwscanf", "getc", "getchar",
    "getenv", "gets", "getwc", "getwchar", "gmtime", "imaxabs", "imaxdiv", "isalnum", "isalpha", "isblank",
    "iscntrl", "isdigit", "isgraph", "islower", "isprint", "ispunct", "isspace", "isupper", "iswalnum",
    "iswalpha", "iswblank", "iswcntrl", "iswctype", "iswdigit", "iswgraph", "iswlower", "iswprint", "iswpunct",
    "iswspace", "iswupper", "iswxdigit", "isxdigit", "labs", "ldiv", "llabs", "lldiv", "localeconv",
    "localtime", "longjmp", "malloc", "mblen", "mbrlen", "mbrtowc", "mbsinit", "mbsrtowcs", "mbstowcs",
    "mbtowc", "memchr", "memcmp", "memcpy", "memmove", "memset", "mktime", "perror", "printf", "putc",
    "putchar", "puts", "putwc", "putwchar", "qsort", "raise", "rand", "realloc", "remove", "rename", "rewind",
    "scanf", "setbuf", "setlocale", "setvbuf", "signal", "snprintf", "sprintf", "srand", "sscanf", "strcat",
    "strchr", "strcmp", "strcoll", "strcpy", "strcspn", "strerror", "strftime", "strlen", "strncat", "strncmp",
    "strncpy", "strpbrk", "strrchr", "strspn", "strstr", "strtod", "strtof", "strtoimax", "strtok", "strtol",
    "strtold", "strtoll", "strtoul", "strtoull", "strtoumax", "strxfrm", "swprintf", "swscanf", "system",
    "time", "tmpfile", "tmpnam", "tolower", "toupper", "towctrans", "towlower", "towupper", "ungetc",
    "ungetwc", "vfprintf", "vfscanf", "vfwprintf", "vfwscanf", "vprintf", "vscanf", "vsnprintf", "vsprintf",
    "vsscanf", "vswprintf", "vswscanf", "vwprintf", "vwscanf", "wcrtomb", "wcscat", "wcschr", "wcscmp",
    "wcscoll", "wcscpy", "wcscspn", "wcsftime", "wcslen", "wcsncat", "wcsncmp", "wcsncpy", "wcspbrk",
    "wcsrchr", "wcsrtombs", "wcsspn", "wcsstr", "wcstod", "wcstof", "wcstoimax", "wcstok", "wcstol", "wcstold",
    "wcstoll", "wcstombs", "wcstoul", "wcstoull", "wcstoumax", "wcsxfrm", "wctob", "wctomb", "wctrans",
    "wctype", "wmemchr", "wmemcmp", "wmemcpy", "wmemmove", "wmemset", "wprintf", "wscanf",
};

// Each word must be strictly less than the next, so a duplicate fails as well as a misplaced word.
// It is evaluated at compile time, and a wrong insertion into a table stops the build.
template <size_t N> constexpr bool InByteOrder(const std::string_view (&words)[N]) {
    for (size_t i = 1; i < N; ++i)
        if (!(words[i - 1] < words[i]))
            return false;
    return true;
}
static_assert(InByteOrder(kComplexAndMathFunctions) && InByteOrder(kOtherLibraryFunctions),
              "the library's functions are searched by halves");

// A binary search: words has to pass InByteOrder, or names that are present could be missed.
template <size_t N> bool Among(const std::string_view (&words)[N], std::string_view word) {
    return std::binary_search(std::begin(words), std::end(words), word);
}

// Maps the implementation table's kinds to those kept here. Keywords and names without a value
// both end as kNoValue.
Kind KindOf(ZoltCNameKind kind) {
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
    case ZoltCNameKind::kDeclared:
        return Kind::kDeclared;
    case ZoltCNameKind::kKeyword:
    case ZoltCNameKind::kNoValue:
        break;
    }
    return Kind::kNoValue;
}

// How the files read are told apart.
std::string ReadKey(const std::string& folder, const std::string& origin) {
    // Keys compare as plain text. A text read without a folder gets the key "/" and its origin.
    return folder + "/" + origin;
}

// A regular file's text; read false when it cannot be read. Through the
// process's store of whole files: a header several readings include (the
// kernel's types, through the stack's) is read from disk once while the
// store keeps files.
// A reading kept between runs is told of the file first, when given.
std::string ReadAll(const std::string& path, bool& read, CZoltKeptReading* looked) {
    // The file is reported to looked before the attempt to read it, so that a file that is missing
    // is noted as well.
    const std::string native = ToNativePath(path);
    if (looked)
        looked->Looked(native);
    Platform::SharedFileBytes bytes;
    read = Platform::ReadWholeFile(native, bytes) == Platform::FileReadResult::Read;
    // The bytes are copied, so the result does not hang on the store's copy. An unreadable file
    // and an empty one both return an empty text; only read tells them apart.
    return read ? std::string(bytes->view()) : std::string();
}

// The implementation table's names by the standard header that declares
// them, in table order, gathered once: every file includes some of them.
using ByHeader = std::unordered_map<std::string_view, std::vector<const ZoltCImplementationName*>>;
// Built on the first call and shared from then on. The lists hold pointers to the table's entries,
// and names without an origin, which belong to no header, are left out.
const ByHeader& StandardHeaderNames() {
    static const ByHeader byHeader = [] {
        ByHeader names;
        for (const ZoltCImplementationName& name : ZoltCImplementationNames())
            if (name.origin)
                names[name.origin].push_back(&name);
        return names;
    }();
    return byHeader;
}

// The header an #include line names, without its quotes or brackets, and
// whether it is a standard one (<name>); false for anything else.
bool IncludedHeader(std::string_view named, std::string& header, bool& standard) {
    // The first character decides which closing one is sought: "<stdint.h>" gives "stdint.h" and
    // standard true. An #include that names a macro has neither quote nor bracket and returns
    // false. Whatever follows the closing character is ignored.
    if (named.size() < 2)
        return false;
    const char close = named.front() == '<' ? '>' : named.front() == '"' ? '"' : '\0';
    const size_t end = close ? named.find(close, 1) : std::string_view::npos;
    if (end == std::string_view::npos)
        return false;
    header.assign(named.substr(1, end - 1));
    standard = close == '>';
    return true;
}

// The names' entries are kept packed in one text: sizes of seven bits a
// byte, the high bit set on all but the last, so that taking back hundreds
// of names reads a few bytes each.
void PutSize(std::string& out, std::uint64_t size) {
    // The low seven bits go first. For 300, which is 2 * 128 + 44, the bytes are 0xAC (0x80 | 44)
    // and 0x02.
    for (; size >= 0x80; size >>= 7)
        out.push_back(char(0x80 | (size & 0x7F)));
    out.push_back(char(size));
}

void PutText(std::string& out, std::string_view text) {
    PutSize(out, text.size());
    out.append(text);
}

bool GetSize(std::string_view& in, std::uint64_t& size) {
    size = 0;
    // Seven bits a round, ten bytes at the most. It returns false when the text ends, or the ten
    // bytes are used up, before a byte without the high bit appears.
    for (int shift = 0; shift < 64 && !in.empty(); shift += 7) {
        const unsigned char byte = static_cast<unsigned char>(in.front());
        in.remove_prefix(1);
        size |= std::uint64_t(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

bool GetText(std::string_view& in, std::string_view& text) {
    std::uint64_t size = 0;
    // The size is compared with what is left before it is narrowed or used, so that a damaged size
    // cannot reach past the text. The resulting text is a view into in.
    if (!GetSize(in, size) || size > in.size())
        return false;
    text = in.substr(0, std::size_t(size));
    in.remove_prefix(std::size_t(size));
    return true;
}

// How deep includes are followed.
constexpr int kMostNested = 8;

// Where a quoted #include of a file in folder is looked for: beside the file
// first, as the compiler looks, then in the folders.
std::vector<std::string> IncludePlaces(const std::string& folder, const std::vector<std::string>& folders) {
    // A text that comes from no file has an empty folder, and its includes are looked for in
    // folders alone.
    std::vector<std::string> places;
    if (!folder.empty())
        places.push_back(folder);
    places.insert(places.end(), folders.begin(), folders.end());
    return places;
}

// The line of text that starts at at, without its line break; at moves to
// the next one.
std::string_view NextLine(std::string_view text, size_t& at) {
    // A last line without a line break is returned whole and leaves at at the end. Callers loop
    // while at is below the size, so a final line break does not produce an extra empty line.
    const size_t newline = text.find('\n', at);
    const size_t end = newline == std::string_view::npos ? text.size() : newline;
    const std::string_view line = text.substr(at, end - at);
    at = newline == std::string_view::npos ? text.size() : newline + 1;
    return line;
}

// Whether a line of text without comments is a directive: its name in
// directive ("include"; "" for a lone '#'), what follows the name in rest.
bool IsDirective(std::string_view line, std::string_view& directive, std::string_view& rest) {
    // Blanks around '#' are allowed: "  # define X 1" gives "define", with " X 1" left in rest.
    // When the line is no directive, directive is not touched, though rest is.
    rest = Trimmed(line);
    if (rest.empty() || rest.front() != '#')
        return false;
    rest.remove_prefix(1);
    directive = Word(rest);
    return true;
}

// ZoltCHeaderWords for one file of the reading, and what it includes.
void CollectHeaderWords(const std::string& text, const std::string& folder, const std::vector<std::string>& folders,
                        int depth, CZoltCWords& words, CZoltKeptReading* looked) {
    // The comment-free text is handed to words, which keeps it, and plain refers to that kept
    // copy. The recursion below adds further texts while plain is still being walked, so m_texts
    // must not move its elements when it grows.
    const std::string& plain = words.AddWordsOf(WithoutComments(text));
    std::string header;
    for (size_t at = 0; at < plain.size();) {
        std::string_view directive;
        std::string_view rest;
        bool standard = false;
        // Conditional directives are not looked at here: an #include in any branch is followed,
        // which can give more words than the compiler would see but does not lose one to a wrongly
        // judged condition.
        if (!IsDirective(NextLine(plain, at), directive, rest) || directive != "include" ||
            !IncludedHeader(Trimmed(rest), header, standard))
            continue;
        // A standard header is not read from disk; its names come from the table. One the table
        // does not know adds nothing, and nothing reports it.
        if (standard) {
            const ByHeader& byHeader = StandardHeaderNames();
            if (const auto found = byHeader.find(header); found != byHeader.end())
                for (const ZoltCImplementationName* name : found->second)
                    words.AddLasting(name->name);
            continue;
        }
        // The first file has depth 0, so files down to depth 8 are read and the quoted includes of
        // one at depth 8 are not followed.
        if (depth >= kMostNested)
            continue;
        for (const std::string& place : IncludePlaces(folder, folders)) {
            const std::string path = JoinPath(place, header);
            const std::string key = ReadKey(GetDirectoryName(path), GetFileName(path));
            // A file whose words are in already settles the search just as a successful read does,
            // so the places after it are not tried.
            if (words.HasFile(key))
                break;
            bool wasRead = false;
            const std::string included = ReadAll(path, wasRead, looked);
            if (wasRead) {
                // Entered before the recursion, so that two headers that include each other come
                // to an end.
                words.AddFile(key);
                CollectHeaderWords(included, GetDirectoryName(path), folders, depth + 1, words, looked);
                break;
            }
        }
    }
}

} // namespace

bool CZoltCWords::Has(std::string_view word) const {
    // The index holds places counted from 1, which leaves 0 to mean "not there"; hence the place -
    // 1 here and in the other lookups.
    return m_index.Find(word, ZoltNameHash(word), [this](std::uint32_t place) { return m_words[place - 1]; }) != 0;
}

void CZoltCWords::Insert(std::string_view word) {
    Insert(word, ZoltNameHash(word));
}

void CZoltCWords::Insert(std::string_view word, std::uint32_t hash) {
    std::size_t slot = 0;
    // Locate also gives the slot where a missing word belongs. That slot is used by Put below, so
    // the index must not change in between.
    if (m_index.Locate(word, hash, [this](std::uint32_t place) { return m_words[place - 1]; }, slot) != 0)
        return;
    // Only the view is stored, and the text behind it has to last as long as the set. After the
    // push the size is the new word's place, counted from 1.
    m_words.push_back(word);
    m_index.Put(slot, hash, std::uint32_t(m_words.size()));
}

void CZoltCWords::Add(std::string word) {
    // Kept only when new: the set answers for its own texts alone.
    if (!Has(word))
        Insert(m_texts.emplace_back(std::move(word)));
}

// Takes over the text and inserts views of its words, so that no word is copied. C keywords are
// not filtered out. The reference returned stays good until Clear.
const std::string& CZoltCWords::AddWordsOf(std::string text) {
    const std::string& kept = m_texts.emplace_back(std::move(text));
    const size_t size = kept.size();
    for (size_t i = 0; i < size;) {
        if (!ZoltIsCWordChar(kept[i])) {
            ++i;
            continue;
        }
        // The word's hash as its end is looked for: each byte is gone over once.
        CZoltNameHasher hasher;
        size_t end = i;
        for (; end < size && ZoltIsCWordChar(kept[end]); ++end)
            hasher.Add(kept[end]);
        // The hash built up byte by byte has to equal ZoltNameHash of the same word, because Has
        // looks words up by the latter.
        Insert(std::string_view(kept).substr(i, end - i), hasher.Hash());
        i = end;
    }
    return kept;
}

std::string CZoltCWords::Joined() const {
    // A copy is sorted, because the index's places refer to the order of m_words itself. Sorted,
    // equal sets give equal texts in whatever order the words came; a blank follows each word, the
    // last included.
    std::vector<std::string_view> words = m_words;
    std::sort(words.begin(), words.end());
    std::string joined;
    for (const std::string_view word : words) {
        joined.append(word);
        joined.push_back(' ');
    }
    return joined;
}

bool CZoltCWords::HasFile(const std::string& key) const {
    return std::find(m_files.begin(), m_files.end(), key) != m_files.end();
}

void CZoltCWords::Clear() {
    // These go together: the index refers to places in m_words, and the words are views that may
    // point into m_texts.
    m_index.Clear();
    m_words.clear();
    m_texts.clear();
    m_files.clear();
}

// The result speaks for this file alone: an include that cannot be found does not make it false.
// The file is read before its key is checked, so looked is told of it and the result is right even
// when its words are in already.
bool ZoltCHeaderWords(const std::string& path, const std::vector<std::string>& folders, CZoltCWords& words,
                      CZoltKeptReading* looked) {
    bool read = false;
    const std::string text = ReadAll(path, read, looked);
    if (!read)
        return false;
    // A file read before (another header included it) has its words in.
    const std::string key = ReadKey(GetDirectoryName(path), GetFileName(path));
    if (!words.HasFile(key)) {
        words.AddFile(key);
        CollectHeaderWords(text, GetDirectoryName(path), folders, 0, words, looked);
    }
    return true;
}

// The provided headers go too and have to be named again before the next reading. m_includesRead
// starts as true and turns false at the first include that cannot be accounted for.
void CZoltCSeenNames::Clear() {
    m_names.clear();
    m_index.Clear();
    m_bodies.clear();
    m_defined.clear();
    m_read.clear();
    m_provided.clear();
    m_includesRead = true;
}

// Notes a header that Include is to count as found even if it cannot be read. It contributes no
// names by itself.
void CZoltCSeenNames::Provide(const std::string& header) {
    if (std::find(m_provided.begin(), m_provided.end(), header) == m_provided.end())
        m_provided.push_back(header);
}

void CZoltCSeenNames::Reserve(std::size_t names) {
    m_index.Reserve(names);
}

// Finds the entry of name or makes a default one; made lets Add tell a fresh entry from one that
// holds something. Callers here are done with the reference before they add another name.
CZoltCSeenNames::Name& CZoltCSeenNames::EntryOf(std::string_view name, bool& made) {
    const std::uint32_t hash = ZoltNameHash(name);
    std::size_t slot = 0;
    const auto nameOf = [this](std::uint32_t place) -> std::string_view { return m_names[place - 1].first; };
    if (const std::uint32_t place = m_index.Locate(name, hash, nameOf, slot)) {
        made = false;
        return m_names[place - 1].second;
    }
    // Built piecewise because a string is made from a view only explicitly; the second part is a
    // Name with its defaults.
    m_names.emplace_back(std::piecewise_construct, std::forward_as_tuple(name), std::forward_as_tuple());
    m_index.Put(slot, hash, std::uint32_t(m_names.size()));
    made = true;
    return m_names.back().second;
}

CZoltCSeenNames::Name* CZoltCSeenNames::Found(std::string_view name) const {
    const std::uint32_t place = m_index.Find(
        name, ZoltNameHash(name), [this](std::uint32_t at) -> std::string_view { return m_names[at - 1].first; });
    return place ? const_cast<Name*>(&m_names[place - 1].second) : nullptr;
}

// A name seen first as a word and later as a macro becomes the macro, with the origin of the file
// that defines it. In the other order the later word changes nothing, and neither does a second
// definition. That is why Read may offer each identifier as a word without harm.
void CZoltCSeenNames::Add(std::string_view name, Kind kind, const std::string& origin, int parameters) {
    bool made = false;
    Name& entry = EntryOf(name, made);
    if (made || (entry.kind == Kind::kWord && kind != Kind::kWord))
        entry = Name{kind, parameters, origin, {}};
}

// The body's text for a key such as "struct t_msg", or null. It knows structs and unions given a
// body at file scope in the branches that were read.
const std::string* CZoltCSeenNames::Body(std::string_view tagged) const {
    const auto found = m_bodies.find(std::string(tagged));
    return found != m_bodies.end() ? &found->second : nullptr;
}

// Wider than Body: it also covers enums, nested bodies and branches that were skipped, so a tag
// can be defined here and have no body text.
bool CZoltCSeenNames::Defined(std::string_view tagged) const {
    return m_defined.count(std::string(tagged)) != 0;
}

const CZoltCSeenNames::Name* CZoltCSeenNames::Find(std::string_view name) const {
    return Found(name);
}

// False when the table has no names for the header. The names go through Add, so one already
// defined by a file keeps that definition.
bool CZoltCSeenNames::AddStandardHeader(const std::string& header) {
    const ByHeader& byHeader = StandardHeaderNames();
    const auto found = byHeader.find(header);
    if (found == byHeader.end())
        return false;
    for (const ZoltCImplementationName* name : found->second)
        Add(name->name, KindOf(name->kind), header, name->parameters);
    return true;
}

bool CZoltCSeenNames::ReadFile(const std::string& path, const std::vector<std::string>& folders,
                               CZoltKeptReading* looked) {
    // Puts m_lookedBy back on every way out, an exception included. The first member is bound to
    // the field and the second copies its value, and both happen before the assignment below
    // changes it.
    struct Looking {
        CZoltKeptReading*& by;
        CZoltKeptReading* const before;
        ~Looking() { by = before; }
    } looking{m_lookedBy, m_lookedBy};
    m_lookedBy = looked;
    bool read = false;
    const std::string text = ReadAll(path, read, m_lookedBy);
    if (read)
        Read(text, GetFileName(path), GetDirectoryName(path), folders, 0);
    return read;
}

namespace {

// A map's entries in the order of their keys: a kept text that is the same
// for the same entries, in whatever order they came.
template <class Map> std::vector<const typename Map::value_type*> ByKey(const Map& map) {
    std::vector<const typename Map::value_type*> entries;
    entries.reserve(map.size());
    for (const auto& entry : map)
        entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    return entries;
}

} // namespace

// Writes the names, the bodies, the defined tags, the flag and the two lists, in an order that
// Restore has to match. Hash containers are sorted first, so that equal contents give equal bytes;
// the two lists keep their own order.
std::string CZoltCSeenNames::Kept() const {
    CZoltKeptWriter out;
    const auto names = ByKey(m_names);
    std::string packed;
    // An entry is the name, one byte of kind, the parameter count, the origin and the type. With
    // every text empty and a small count that makes five bytes, the minimum Restore reckons with.
    for (const auto* entry : names) {
        PutText(packed, entry->first);
        packed.push_back(char(entry->second.kind));
        // Through 32 bits without a sign, so that a negative count survives: -1 is written as
        // 4294967295 and turns into -1 again in Restore.
        PutSize(packed, std::uint32_t(entry->second.parameters));
        PutText(packed, entry->second.origin);
        PutText(packed, entry->second.type);
    }
    out.Number(names.size());
    out.Text(packed);
    const auto bodies = ByKey(m_bodies);
    out.Number(bodies.size());
    for (const auto* entry : bodies) {
        out.Text(entry->first);
        out.Text(entry->second);
    }
    std::vector<std::string_view> defined(m_defined.begin(), m_defined.end());
    std::sort(defined.begin(), defined.end());
    out.Number(defined.size());
    for (const std::string_view tagged : defined)
        out.Text(tagged);
    out.Number(m_includesRead ? 1 : 0);
    for (const std::vector<std::string>* list : {&m_read, &m_provided}) {
        out.Number(list->size());
        for (const std::string& item : *list)
            out.Text(item);
    }
    return out.Bytes();
}

// All or nothing: whatever was held before is dropped first, and a kept text that fails at any
// point leaves the object empty.
bool CZoltCSeenNames::Restore(std::string_view kept) {
    Clear();
    CZoltKeptReader in(kept);
    std::uint64_t count = 0;
    std::string_view first;
    std::string_view second;
    const auto fail = [this] {
        Clear();
        return false;
    };
    std::string_view packed;
    if (!in.Number(count) || !in.Text(packed))
        return fail();
    // An entry takes five bytes at least: a count past that is no kept text's.
    Reserve(std::size_t(std::min<std::uint64_t>(count, packed.size() / 5)));
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t parameters = 0;
        std::string_view type;
        // The kind byte is checked before it becomes a Kind. This takes kWord to be the highest
        // value, so a kind added after it would be refused here.
        if (!GetText(packed, first) || packed.empty() ||
            static_cast<unsigned char>(packed.front()) > static_cast<unsigned char>(Kind::kWord))
            return fail();
        const Kind kind = Kind(packed.front());
        packed.remove_prefix(1);
        if (!GetSize(packed, parameters) || parameters > UINT32_MAX || !GetText(packed, second) ||
            !GetText(packed, type))
            return fail();
        // A name twice (none Kept writes) takes the last entry.
        bool made = false;
        Name& entry = EntryOf(first, made);
        entry.kind = kind;
        entry.parameters = int(std::uint32_t(parameters));
        entry.origin.assign(second);
        entry.type.assign(type);
    }
    // Bytes left over mean that the count and the entries disagree, and the kept text is refused.
    if (!packed.empty())
        return fail();
    if (!in.Number(count))
        return fail();
    // No space is set aside for this count or the ones below; one that is too large ends at the
    // first read that fails.
    for (std::uint64_t i = 0; i < count; ++i) {
        if (!in.Text(first) || !in.Text(second))
            return fail();
        m_bodies.insert_or_assign(std::string(first), std::string(second));
    }
    if (!in.Number(count))
        return fail();
    for (std::uint64_t i = 0; i < count; ++i) {
        if (!in.Text(first))
            return fail();
        m_defined.insert(std::string(first));
    }
    std::uint64_t includesRead = 0;
    // The flag is written as 0 or 1, so another number marks a damaged text.
    if (!in.Number(includesRead) || includesRead > 1)
        return fail();
    m_includesRead = includesRead == 1;
    for (std::vector<std::string>* list : {&m_read, &m_provided}) {
        if (!in.Number(count))
            return fail();
        for (std::uint64_t i = 0; i < count; ++i) {
            if (!in.Text(first))
                return fail();
            list->emplace_back(first);
        }
    }
    return in.Done() ? true : fail();
}

// Origin is what tells such texts apart: a second text with the same origin is skipped by Read
// until Clear is called.
void CZoltCSeenNames::ReadText(const std::string& text, const std::string& origin,
                               const std::vector<std::string>& folders) {
    Read(text, origin, std::string(), folders, 0);
}

// Tells whether the header is accounted for: read now, read before, known to the table, or
// provided. Read turns a false result into m_includesRead = false.
bool CZoltCSeenNames::Include(std::string_view named, const std::string& folder,
                              const std::vector<std::string>& folders, int depth) {
    std::string header;
    bool standard = false;
    if (!IncludedHeader(named, header, standard))
        return false;
    const bool provided = std::find(m_provided.begin(), m_provided.end(), header) != m_provided.end();
    // AddStandardHeader is asked first, so that the table's names are added even when the header
    // is provided as well.
    if (standard)
        return AddStandardHeader(header) || provided;
    // A quoted header below the deepest level counts as not read; standard ones were answered
    // above at any depth.
    if (depth >= kMostNested)
        return false;
    for (const std::string& place : IncludePlaces(folder, folders)) {
        bool read = false;
        const std::string path = JoinPath(place, header);
        // A header taken in before (several include it) is not read again.
        if (std::find(m_read.begin(), m_read.end(), ReadKey(GetDirectoryName(path), GetFileName(path))) !=
            m_read.end())
            return true;
        const std::string included = ReadAll(path, read, m_lookedBy);
        if (read) {
            Read(included, GetFileName(path), GetDirectoryName(path), folders, depth + 1);
            return true;
        }
    }
    return provided;
}

void CZoltCSeenNames::Read(const std::string& text, const std::string& origin, const std::string& folder,
                           const std::vector<std::string>& folders, int depth) {
    const std::string key = ReadKey(folder, origin);
    // The file goes on the list before its lines are looked at, so a header that includes itself,
    // directly or through others, is met here or in Include and left alone.
    for (const std::string& read : m_read)
        if (read == key)
            return;
    m_read.push_back(key);
    // Adds the identifiers of a directive's text as mere words. Keywords and the preprocessor's
    // "defined" are left out, and so are the names in except, which are a macro's own parameters.
    const auto words = [&](std::string_view text, const std::vector<std::string_view>& except = {}) {
        for (const Token& token : Tokens(text))
            if (token.identifier && !IsKeyword(token.text) && token.text != "defined" &&
                std::find(except.begin(), except.end(), token.text) == except.end())
                Add(token.text, Kind::kWord, origin);
    };
    const std::string plain = WithoutComments(text);
    // Every tag given a body, whichever group or body it lies in: the last
    // two tokens before each '{' looked at as the text goes by.
    {
        std::string_view keyword; // the token before the last
        std::string_view tag;     // the last token
        bool tagIsWord = false;
        ZoltCLexeme kind{};
        for (size_t i = 0, end = 0; i < plain.size(); i = end) {
            end = ZoltCLexemeAt(plain, i, kind);
            if (kind == ZoltCLexeme::kBlank)
                continue;
            const std::string_view token = std::string_view(plain).substr(i, end - i);
            // For "struct t_msg {" the last token is "t_msg" and the one before it "struct", so
            // "struct t_msg" is noted. This pass covers skipped branches and macro texts too,
            // because it runs before the directives are judged.
            if (token == "{" && tagIsWord && (IsStructOrUnion(keyword) || keyword == "enum"))
                m_defined.insert(std::string(keyword).append(" ").append(tag));
            keyword = tag;
            tag = token;
            tagIsWord = kind == ZoltCLexeme::kWord;
        }
    }
    // Collects the lines outside directives that a compiler would read. They are split into
    // declarations once all the directives are through.
    std::string code;
    code.reserve(plain.size());
    // The conditional groups as a C compiler takes them: __cplusplus and
    // whatever the file has not defined are not defined; an #if is taken.
    struct Group {
        bool active; // the group's current branch is read
        bool taken;  // a branch of the group was
    };
    std::vector<Group> groups;
    // The innermost group is enough to ask, since a group is active only when the one around it
    // was.
    const auto reading = [&] { return groups.empty() || groups.back().active; };
    const auto open = [&](bool condition) {
        const bool outer = reading();
        // An #ifdef whose name is not defined opens as not active and not taken, which leaves the
        // branch to a later #else. Within a skipped group active stays false whatever the
        // condition.
        groups.push_back({outer && condition, condition});
    };
    for (size_t at = 0; at < plain.size();) {
        const std::string_view line = NextLine(plain, at);
        std::string_view directive;
        std::string_view rest;
        if (!IsDirective(line, directive, rest)) {
            if (reading())
                code.append(line).append("\n");
            continue;
        }
        if (directive == "ifdef" || directive == "ifndef") {
            const std::string_view name = Word(rest);
            const Name* found = Find(name);
            // Only a definition counts here, as for the preprocessor: a name that was just used,
            // declared or made a typedef is not defined. An include guard's #ifndef is therefore
            // taken even if its name appeared earlier as a word.
            const bool defined = found && found->kind != Kind::kWord && found->kind != Kind::kDeclared &&
                                 found->kind != Kind::kType;
            if (reading())
                words(name);
            open(directive == "ifdef" ? defined : !defined);
            continue;
        }
        if (directive == "if" || directive == "elif") {
            // At an #elif, reading() still speaks of the branch before it, so that answer is not
            // used to leave out the words of its condition.
            if (reading() || directive == "elif")
                words(rest);
        }
        if (directive == "if") {
            open(true);
            continue;
        }
        if ((directive == "else" || directive == "elif") && !groups.empty()) {
            Group& group = groups.back();
            // The group around this one has to be asked, not reading(), which would give the
            // branch that is just ending. After "#ifdef __cplusplus" (not taken) an #else becomes
            // active; after an #ifndef that was taken it does not. An #elif is treated likewise,
            // without its condition being worked out.
            const bool outer = groups.size() < 2 || groups[groups.size() - 2].active;
            group.active = outer && !group.taken;
            group.taken = true;
            continue;
        }
        if (directive == "endif") {
            // An #endif that closes nothing is ignored.
            if (!groups.empty())
                groups.pop_back();
            continue;
        }
        // The conditional directives above are handled even in skipped branches, or the groups
        // would lose count of their #endif lines. What follows matters only where the text is
        // read.
        if (!reading())
            continue;
        if (directive == "define") {
            const std::string_view name = Word(rest);
            if (name.empty())
                continue;
            // The '(' must touch the name: "#define F(x) x" makes a function macro, while "#define
            // A (1)" leaves " (1)" in rest and makes a constant.
            if (!rest.empty() && rest.front() == '(') {
                const size_t close = rest.find(')');
                const std::string_view list = rest.substr(1, close == std::string_view::npos ? 0 : close - 1);
                std::vector<std::string_view> parameters;
                // Counts the identifiers between the parentheses: "(a, b)" gives 2, and "..." adds
                // none because dots are no identifiers.
                for (const Token& token : Tokens(list))
                    if (token.identifier)
                        parameters.push_back(token.text);
                Add(name, Kind::kFunctionMacro, origin, int(parameters.size()));
                // The macro's text uses its parameters, which are no names of the file, so they
                // are passed as exceptions.
                if (close != std::string_view::npos)
                    words(rest.substr(close + 1), parameters);
            } else {
                // A macro with nothing after its name, such as an include guard, is empty; any
                // other text makes it a constant here, whatever it says.
                Add(name, Trimmed(rest).empty() ? Kind::kEmpty : Kind::kConstant, origin);
                words(rest);
            }
        } else if (directive == "undef") {
            words(rest);
        } else if (directive == "include") {
            // What is not read leaves the names of the files incomplete.
            if (!Include(Trimmed(rest), folder, folders, depth))
                m_includesRead = false;
        }
    }
    // The declarations at file scope: their names, and every other word.
    const std::vector<Token> tokens = Tokens(code);
    // A declaration runs from start to a ';' outside braces, so the semicolons in a struct's body
    // do not split it. The extra round with i at the size takes what follows the last ';'. By now
    // the included files' names are in, and they stand before any this file declares.
    size_t start = 0;
    for (size_t i = 0; i <= tokens.size(); ++i) {
        if (i < tokens.size() && !(tokens[i].text == ";" && tokens[i].braces == 0))
            continue;
        std::vector<Token> top;
        std::string body; // of the last struct or union defined at file scope
        for (size_t t = start; t < i; ++t) {
            const Token& token = tokens[t];
            // A struct or union body: its members' text, by its tag.
            if (token.text == "{" && token.braces == 0 && t > start) {
                // The matching brace is the next '}' of depth 0, as deeper ones carry a higher
                // depth. Without one, the body runs to the end of the declaration.
                size_t close = t + 1;
                while (close < i && !(tokens[close].text == "}" && tokens[close].braces == 0))
                    ++close;
                body = Joined(tokens, t + 1, close);
                // For "struct t_msg { int a; }" the two tokens before the brace give the key
                // "struct t_msg", and the body is "int a ;". A tag already known keeps its first
                // body.
                if (t >= start + 2 && IsStructOrUnion(tokens[t - 2].text) && tokens[t - 1].identifier)
                    m_bodies.emplace(std::string(tokens[t - 2].text) + " " + std::string(tokens[t - 1].text), body);
            }
            // A closing brace stays: the name after a struct's body is no tag.
            if (token.braces == 0 && token.text != "{")
                top.push_back(token);
            // An enumeration constant: the first word of each item of an enum's braces.
            if (token.identifier && token.braces == 1 && t > start &&
                (tokens[t - 1].text == "{" || tokens[t - 1].text == ",")) {
                // From the item back to the brace that opens its list, then up to three tokens
                // further for "enum". In "enum color { RED, GREEN = 2 }" RED follows the '{' and
                // GREEN the ',', and both lead back to the same brace. Stopping at start keeps the
                // search out of the declaration before.
                size_t opening = t - 1;
                while (opening > start && tokens[opening].text != "{")
                    --opening;
                for (size_t back = opening; back > start && back + 3 > opening; --back)
                    if (tokens[back - 1].text == "enum")
                        Add(token.text, Kind::kConstant, origin);
            }
            // Also offered as a word when it was just added as a constant; Add leaves the constant
            // as it is.
            if (token.identifier && !IsKeyword(token.text))
                Add(token.text, Kind::kWord, origin);
        }
        start = i + 1;
        if (top.empty())
            continue;
        // The keyword counts only as the first token; the loop below then starts behind it.
        const bool typedefs = top.front().text == "typedef";
        // Declarators are separated by commas outside brackets.
        std::vector<Token> declarator;
        bool firstDeclarator = true;
        // Brackets are counted so that the comma in "int f(int a, int b), g;" that parts the
        // parameters does not part the declarators; f and g are found.
        int inside = 0;
        for (size_t t = typedefs ? 1 : 0; t <= top.size(); ++t) {
            if (t == top.size() || (top[t].text == "," && inside == 0)) {
                const std::string_view name = Declared(declarator);
                if (!name.empty()) {
                    Add(name, typedefs ? Kind::kType : Kind::kDeclared, origin);
                    // Only the first declarator still has the base type in front of it. In
                    // "typedef struct t_msg T_MSG, *PT_MSG;" the second is just "* PT_MSG", so it
                    // is added as a type whose text stays empty.
                    if (typedefs && firstDeclarator) {
                        bool made = false;
                        Name& entry = EntryOf(name, made);
                        // Add may have kept an earlier entry of that name, so the text is filled
                        // in only for a type that has none yet.
                        if (entry.kind == Kind::kType && entry.type.empty())
                            entry.type = TypeText(declarator, name, body);
                    }
                }
                firstDeclarator = false;
                declarator.clear();
                continue;
            }
            if (top[t].text == "(" || top[t].text == "[")
                ++inside;
            else if (top[t].text == ")" || top[t].text == "]")
                --inside;
            declarator.push_back(top[t]);
        }
    }
}

// An empty origin stands for a name of the compiler itself. ZoltpSaid takes the Japanese and the
// English wording, and the origin sits between two calls because only English has words before it:
// "a name stdint.h defines."
std::string ZoltCDefinedNameProblem(const std::string& origin) {
    if (origin.empty())
        return ZoltpSaid("C コンパイラが定義する名前です。", "a name the compiler defines.");
    return ZoltpSaid("", "a name ") + origin + ZoltpSaid(" が定義する名前です。", " defines.");
}

std::string ZoltCSeenNameProblem(const CZoltCSeenNames::Name& name) {
    // A name merely used in a file gets the milder "uses"; a definition, or a word without an
    // origin, gets the wording for defined names.
    if (name.kind != Kind::kWord || name.origin.empty())
        return ZoltCDefinedNameProblem(name.origin);
    return ZoltpSaid("", "a name ") + name.origin + ZoltpSaid(" が使う名前です。", " uses.");
}

bool ZoltIsCLibraryFunction(std::string_view name) {
    // The exact names come first, so that "modf" and "printf" are found as they are. "sinf" and
    // "cosl" are found by dropping the last letter, while "absf" is not, because "abs" is in the
    // table without suffixes.
    if (Among(kOtherLibraryFunctions, name) || Among(kComplexAndMathFunctions, name))
        return true;
    // The float and long double forms of the complex and mathematical ones.
    return !name.empty() && (name.back() == 'f' || name.back() == 'l') &&
           Among(kComplexAndMathFunctions, name.substr(0, name.size() - 1));
}

// Concerns names a project would declare itself; an empty result means that neither the library
// nor main has the name.
std::string ZoltCDeclarationNameProblem(std::string_view name) {
    if (ZoltIsCLibraryFunction(name))
        return ZoltpSaid("C ライブラリの関数の名前です。", "the name of a function of the C library.");
    if (name == "main")
        return ZoltpSaid("プログラムの開始関数 main の名前です。",
                         "the name of the program's entry point, main.");
    return std::string();
}

std::vector<std::string> ZoltCPrototypeParameters(std::string_view prototype) {
    std::vector<std::string> names;
    // A parameter's name follows its type: an identifier, a type keyword or
    // '*' (in "const T *" T is the type of an unnamed parameter).
    const auto named = [&](const std::vector<Token>& parameter) {
        const std::string_view name = Declared(parameter);
        // The search starts at 1 because a name has to follow some type: "T *" and a lone "T" put
        // the only identifier at 0 and so name nothing, and "void" is a keyword, which Declared
        // does not return.
        for (size_t i = 1; i < parameter.size(); ++i)
            if (parameter[i].text == name) {
                const std::string_view before = parameter[i - 1].text;
                // After these the identifier is still the type, as T is in "const T *". After
                // "int", "*" or a type's name it is the parameter.
                if (before != "(" && before != "const" && before != "volatile" && before != "restrict")
                    names.emplace_back(name);
                return;
            }
    };
    const std::vector<Token> tokens = Tokens(prototype);
    int depth = 0;
    std::vector<Token> parameter;
    for (const Token& token : tokens) {
        // Each ')' lowers the depth here, and the one that closes the outer list ends the walk. In
        // "void f(int a, void (*cb)(int))" the inner ones only return to depth 1 and are kept with
        // their parameter, which gives "a" and "cb".
        if (token.text == ")" && --depth == 0) {
            named(parameter);
            break;
        }
        if (depth == 1 && token.text == ",") {
            named(parameter);
            parameter.clear();
            continue;
        }
        // The opening '(' of the list is met at depth 0 and so is not stored, while those nested
        // in it are, as Declared needs them to recognise a function pointer.
        if (depth >= 1)
            parameter.push_back(token);
        if (token.text == "(")
            ++depth;
    }
    return names;
}
