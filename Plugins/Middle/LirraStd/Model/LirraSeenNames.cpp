#include "LirraSeenNames.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "PluginFramework/ZoltCLexis.h"
#include "Platform/FileCache.h"

#include <algorithm>
#include <cctype>
#include <deque>

namespace {

constexpr auto IsWordChar = ZoltIsCWordChar;

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The string literals of a Lua script's text: '...', "..." and [[...]];
// comments left out. Views of the text, or of a copy in decoded for a
// literal with a backslash (the character after it taken as it is).
std::vector<std::string_view> LuaLiterals(std::string_view text, std::deque<std::string>& decoded) {
    std::vector<std::string_view> literals;
    const size_t size = text.size();
    const auto pair = [&](size_t i, char c) { return text[i] == c && i + 1 < size && text[i + 1] == c; };
    for (size_t i = 0; i < size; ++i) {
        // Past what cannot start a literal or a comment.
        while (i < size && text[i] != '-' && text[i] != '[' && text[i] != '"' && text[i] != '\'')
            ++i;
        if (i >= size)
            break;
        const char c = text[i];
        if (pair(i, '-')) {
            const bool block = i + 3 < size && pair(i + 2, '[');
            const size_t end = block ? text.find("]]", i) : text.find('\n', i);
            if (end == std::string_view::npos)
                break;
            i = end;
        } else if (pair(i, '[')) {
            const size_t end = text.find("]]", i + 2);
            if (end == std::string_view::npos)
                break;
            literals.push_back(text.substr(i + 2, end - i - 2));
            i = end + 1;
        } else if (c == '"' || c == '\'') {
            size_t j = i + 1;
            while (j < size && text[j] != c && text[j] != '\n' && text[j] != '\\')
                ++j;
            if (j >= size || text[j] != '\\') {
                literals.push_back(text.substr(i + 1, j - i - 1));
                i = j;
                continue;
            }
            std::string& literal = decoded.emplace_back();
            j = i + 1;
            for (size_t from = j;; from = ++j) {
                while (j < size && text[j] != c && text[j] != '\n' && text[j] != '\\')
                    ++j;
                literal.append(text.substr(from, j - from));
                if (j >= size || text[j] != '\\')
                    break;
                if (j + 1 < size)
                    ++j;
                literal += text[j];
            }
            literals.push_back(literal);
            i = j;
        }
    }
    return literals;
}

// Calls f(word, after) for each word of a literal, "%d" and "%s" kept inside
// them ("lirra_netif%d_ops"), with the character after it ('\0' at the end).
template <class F> void ForEachLiteralWord(std::string_view literal, F&& f) {
    for (size_t i = 0; i < literal.size();) {
        const bool start = ZoltIsCLetter(literal[i]);
        if (!start || (i > 0 && (IsWordChar(literal[i - 1]) || literal[i - 1] == '%'))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < literal.size() &&
               (IsWordChar(literal[end]) || (literal[end] == '%' && end + 1 < literal.size() &&
                                             (literal[end + 1] == 'd' || literal[end + 1] == 's'))))
            end += literal[end] == '%' ? 2 : 1;
        f(literal.substr(i, end - i), end < literal.size() ? literal[end] : '\0');
        i = end;
    }
}

// The file's bytes, empty when it cannot be read: through the process's
// store of whole files, which serves them again to the generation that runs
// the same scripts.
Platform::SharedFileBytes ReadText(const std::string& path) {
    Platform::SharedFileBytes bytes;
    if (Platform::ReadWholeFile(ToNativePath(path), bytes) != Platform::FileReadResult::Read)
        bytes = Platform::FileBytes::Of(std::string_view());
    return bytes;
}

// The generated file a script writes: "lirra_ssl_cfg.c" of lirra_ssl_cfg.c.lua;
// the helpers write into every file of the stack.
std::string OutputOf(const std::string& script) {
    const std::string name = GetFileName(script);
    const size_t lua = name.rfind(".lua");
    const std::string output = lua == std::string::npos ? name : name.substr(0, lua);
    return output.find('.') == std::string::npos ? std::string("lirra_*.c") : output;
}

// The guard of a header not there ("KERNEL_ID_H" of kernel_id.h): the
// generated ones define it.
std::string GuardOf(const std::string& header) {
    std::string guard = header;
    for (char& c : guard)
        c = IsWordChar(c) ? char(std::toupper(static_cast<unsigned char>(c))) : '_';
    return guard;
}

} // namespace

bool LirraMatchesNamePattern(std::string_view name, std::string_view pattern) {
    // Matched from the left; a placeholder takes as few characters as lets the rest match.
    if (pattern.empty())
        return name.empty();
    if (pattern.size() >= 2 && pattern[0] == '%') {
        const bool digits = pattern[1] != 's';
        for (size_t taken = 1; taken <= name.size(); ++taken) {
            const char c = name[taken - 1];
            if (digits ? !std::isdigit(static_cast<unsigned char>(c)) : !IsWordChar(c))
                break;
            if (LirraMatchesNamePattern(name.substr(taken), pattern.substr(2)))
                return true;
        }
        return false;
    }
    return !name.empty() && name[0] == pattern[0] &&
           LirraMatchesNamePattern(name.substr(1), pattern.substr(1));
}

void CLirraSeenNames::Clear() {
    m_headers.Clear();
    m_headerSteps.clear();
    m_headerWords.Clear();
    m_keptWordsText.reset();
    m_keptWords.clear();
    m_own.clear();
    m_exact.clear();
    m_placeholders.clear();
    m_patterns.clear();
    m_parameters.Clear();
    m_parameterList.clear();
}

void CLirraSeenNames::Read(const std::string& templates, const std::string& kernelTemplates,
                           const std::string& scripts) {
    Clear();
    m_headerFolders = {kernelTemplates};
    // What the installation's files give, whatever the project: kept from
    // an earlier run while none of them changed.
    CZoltKeptReading kept("lirra-names", {ToNativePath(templates), ToNativePath(kernelTemplates),
                                          ToNativePath(scripts)});
    std::string payload;
    if (kept.Find(payload)) {
        if (Restore(payload))
            return;
        Clear();
    }
    ReadFiles(templates, scripts, kept);
    kept.Keep(Kept());
}

void CLirraSeenNames::ReadFiles(const std::string& templates, const std::string& scripts,
                                CZoltKeptReading& kept) {
    std::vector<std::string> paths;
    kept.Listed(ToNativePath(scripts));
    for (const FolderEntry& entry : ListFolder(ToNativePath(scripts)))
        if (entry.name.size() > 4 && entry.name.compare(entry.name.size() - 4, 4, ".lua") == 0)
            paths.push_back(JoinPath(scripts, FromNativePath(entry.name)));
    std::sort(paths.begin(), paths.end());
    // Each script read and split into its literals once, for both uses; the
    // texts held while their literals are.
    std::vector<Platform::SharedFileBytes> texts;
    texts.reserve(paths.size());
    std::deque<std::string> decoded;
    std::vector<std::vector<std::string_view>> literals;
    literals.reserve(paths.size());
    for (const std::string& path : paths) {
        kept.Looked(ToNativePath(path));
        literals.push_back(LuaLiterals(texts.emplace_back(ReadText(path))->view(), decoded));
        ReadScript(path, literals.back());
    }
    // The headers the scripts name: a template is read with what it includes;
    // a generated one (kernel_id.h, lirra_cfg.h) has its guard here, its IDs
    // are the project's.
    std::vector<std::string> headers;
    for (const std::vector<std::string_view>& script : literals)
        for (const std::string_view literal : script)
            for (size_t at = literal.find(".h"); at != std::string_view::npos; at = literal.find(".h", at + 1)) {
                size_t begin = at;
                while (begin > 0 && IsWordChar(literal[begin - 1]))
                    --begin;
                if (begin == at || (at + 2 < literal.size() && IsWordChar(literal[at + 2])))
                    continue;
                const std::string header(literal.substr(begin, at + 2 - begin));
                if (std::find(headers.begin(), headers.end(), header) == headers.end())
                    headers.push_back(header);
            }
    for (const std::string& header : headers) {
        const std::string path = JoinPath(templates, header);
        const bool read = ZoltCHeaderWords(path, m_headerFolders, m_headerWords, &kept);
        std::string guard = GuardOf(header);
        if (!read)
            m_headerWords.Add(guard);
        m_headerSteps.push_back({read ? path : std::string(), std::move(guard), CZoltCSeenNames::Kind::kEmpty, header});
    }
}

std::string CLirraSeenNames::Kept() const {
    CZoltKeptWriter out;
    out.Number(m_own.size());
    for (const Own& own : m_own) {
        out.Text(own.pattern);
        out.Text(own.origin);
    }
    out.Number(m_parameterList.size());
    for (const auto& [name, origin] : m_parameterList) {
        out.Text(name);
        out.Text(origin);
    }
    out.Text(HeaderWordsJoined());
    out.Number(m_headerWords.Files().size());
    for (const std::string& file : m_headerWords.Files())
        out.Text(file);
    out.Number(m_headerSteps.size());
    for (const HeaderStep& step : m_headerSteps) {
        out.Text(step.path);
        out.Text(step.name);
        out.Number(std::uint64_t(step.kind));
        out.Text(step.origin);
    }
    return out.Bytes();
}

bool CLirraSeenNames::Restore(std::string_view kept) {
    CZoltKeptReader in(kept);
    std::uint64_t count = 0;
    std::string_view first;
    std::string_view second;
    // A count of pairs of texts, each pair handed to add in turn.
    const auto pairs = [&](auto add) {
        if (!in.Number(count))
            return false;
        for (std::uint64_t i = 0; i < count; ++i) {
            if (!in.Text(first) || !in.Text(second))
                return false;
            add(std::string(first), std::string(second));
        }
        return true;
    };
    if (!pairs([this](std::string pattern, std::string origin) { AddOwn(std::move(pattern), origin); }) ||
        !pairs([this](std::string name, std::string origin) { AddParameter(std::move(name), std::move(origin)); }))
        return false;
    if (!in.Text(first))
        return false;
    // The words as CZoltCWords::AddWordsOf would take them.
    auto text = std::make_shared<const std::string>(first);
    std::vector<std::string_view> words;
    words.reserve(size_t(std::count(text->begin(), text->end(), ' ')) + 1);
    const std::string_view all(*text);
    for (size_t i = 0; i < all.size();) {
        if (!ZoltIsCWordChar(all[i])) {
            ++i;
            continue;
        }
        const size_t end = ZoltCWordEnd(all, i);
        words.push_back(all.substr(i, end - i));
        i = end;
    }
    // Kept in order; a text in another order is put in it.
    if (!std::is_sorted(words.begin(), words.end()))
        std::sort(words.begin(), words.end());
    m_keptWords = std::move(words);
    m_keptWordsText = std::move(text);
    if (!in.Number(count))
        return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (!in.Text(first))
            return false;
        m_headerWords.AddFile(std::string(first));
    }
    if (!in.Number(count))
        return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string_view path;
        std::uint64_t kind = 0;
        if (!in.Text(path) || !in.Text(first) || !in.Number(kind) || !in.Text(second) ||
            kind > std::uint64_t(CZoltCSeenNames::Kind::kWord))
            return false;
        m_headerSteps.push_back(
            {std::string(path), std::string(first), CZoltCSeenNames::Kind(kind), std::string(second)});
    }
    return in.Done();
}

void CLirraSeenNames::AddParameter(std::string name, std::string origin) {
    m_parameters.Add(name, CZoltCSeenNames::Kind::kWord, origin);
    m_parameterList.emplace_back(std::move(name), std::move(origin));
}

void CLirraSeenNames::AddDeclared(const std::string& name, const std::string& origin) {
    m_headerWords.Add(name);
    m_headerSteps.push_back({{}, name, CZoltCSeenNames::Kind::kDeclared, origin});
}

bool CLirraSeenNames::HeaderWordsHave(const std::string& name) const {
    return m_headerWords.Has(name) ||
           std::binary_search(m_keptWords.begin(), m_keptWords.end(), std::string_view(name));
}

std::string CLirraSeenNames::HeaderWordsJoined() const {
    if (m_keptWords.empty())
        return m_headerWords.Joined();
    // The kept words and those added since (each followed by one space in
    // Joined), once each, in byte order: what one set of them all joins to.
    const std::string added = m_headerWords.Joined();
    std::vector<std::string_view> words = m_keptWords;
    for (size_t at = 0, space; (space = added.find(' ', at)) != std::string::npos; at = space + 1)
        words.push_back(std::string_view(added).substr(at, space - at));
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    std::string joined;
    for (const std::string_view word : words) {
        joined.append(word);
        joined.push_back(' ');
    }
    return joined;
}

const CZoltCSeenNames& CLirraSeenNames::Headers() const {
    // A header gone since its words were read counts as one not there.
    for (const HeaderStep& step : m_headerSteps)
        if (step.path.empty() || !m_headers.ReadFile(step.path, m_headerFolders))
            m_headers.Add(step.name, step.kind, step.origin);
    m_headerSteps.clear();
    return m_headers;
}

const CZoltCSeenNames::Name* CLirraSeenNames::FindInHeaders(const std::string& name) const {
    if (!m_headerSteps.empty() && !HeaderWordsHave(name))
        return m_headers.Find(name);
    return Headers().Find(name);
}

void CLirraSeenNames::AddOwn(std::string pattern, const std::string& origin) {
    const size_t position = m_own.size();
    if (pattern.find('%') != std::string::npos)
        m_placeholders.push_back(position);
    else
        m_exact.emplace(pattern, position); // the first of a pattern is the one found
    m_patterns.insert(pattern);
    m_own.push_back({std::move(pattern), origin});
}

void CLirraSeenNames::ReadScript(const std::string& path, const std::vector<std::string_view>& literals) {
    const std::string origin = OutputOf(path);
    // A file that holds nothing declares "<file>_unused".
    if (origin.find('*') == std::string::npos) {
        std::string unused = origin + "_unused";
        std::replace_if(
            unused.begin(), unused.end(), [](char c) { return !IsWordChar(c); }, '_');
        AddOwn(unused, origin);
    }
    for (const std::string_view literal : literals) {
        // A prototype: "ER %s(UINT netif, VP arg)".
        if (literal.find("%s(") != std::string_view::npos)
            for (std::string& parameter : ZoltCPrototypeParameters(literal))
                AddParameter(std::move(parameter), origin);
        // The stack's tables and functions; a file's name is none.
        ForEachLiteralWord(literal, [&](std::string_view word, char after) {
            if (!StartsWith(word, "lirra_") || after == '.')
                return;
            std::string name(word);
            if (!m_patterns.count(name))
                AddOwn(std::move(name), origin);
        });
    }
}

const CLirraSeenNames::Own* CLirraSeenNames::FindOwn(const std::string& name) const {
    // The first pattern that matches: the exact one of the name, unless one
    // with a placeholder comes before it.
    const auto exact = m_exact.find(name);
    const size_t before = exact == m_exact.end() ? m_own.size() : exact->second;
    for (const size_t position : m_placeholders) {
        if (position >= before)
            break;
        if (LirraMatchesNamePattern(name, m_own[position].pattern))
            return &m_own[position];
    }
    return before < m_own.size() ? &m_own[before] : nullptr;
}

std::string CLirraSeenNames::MacroProblem(const std::string& name, bool stackOnly) const {
    if (const CZoltCSeenNames::Name* seen = FindInHeaders(name))
        if (!stackOnly || StartsWith(seen->origin, "lirra_"))
            return ZoltCSeenNameProblem(*seen);
    if (const Own* own = FindOwn(name))
        return ZoltCDefinedNameProblem(own->origin);
    if (const CZoltCSeenNames::Name* parameter = m_parameters.Find(name))
        return ZoltCSeenNameProblem(*parameter);
    return std::string();
}

std::string CLirraSeenNames::DeclarationProblem(const std::string& name) const {
    if (const CZoltCSeenNames::Name* seen = FindInHeaders(name))
        if (seen->IsOrdinary())
            return ZoltCSeenNameProblem(*seen);
    if (const Own* own = FindOwn(name))
        return ZoltCDefinedNameProblem(own->origin);
    return ZoltCDeclarationNameProblem(name);
}
