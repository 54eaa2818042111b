#pragma once

// The check that a plug-in's layers name each setting's key and description
// control once: the model declares them (its key tables), the document and
// the windows take them from the model's entries. A "CFG_..." or "IDC_..."
// literal of a non-test source of Document/ or UI/ that a non-test source of
// Model/ also writes is a second place to change.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// The last group of each match of the pattern in a text.
inline std::set<std::string> LastGroups(const std::string& text, const std::regex& pattern) {
    std::set<std::string> groups;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it)
        groups.insert((*it)[it->size() - 1].str());
    return groups;
}

// The keys and control names a source text writes as whole literals, and
// those of the given extra patterns (the name is each match's last group).
inline std::set<std::string> WrittenKeyNames(const std::string& text,
                                             const std::vector<std::regex>& extra = {}) {
    static const std::regex literal("\"((?:CFG|IDC)_[A-Z0-9_]+)\"");
    std::set<std::string> names = LastGroups(text, literal);
    for (const std::regex& pattern : extra)
        names.merge(LastGroups(text, pattern));
    return names;
}

// The text of a file.
inline std::string SourceText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The non-test sources (.cpp, .h) below <plugin>/<layer>; the tests/ and
// systests/ folders are left out.
inline std::vector<std::filesystem::path> LayerSources(const std::filesystem::path& plugin,
                                                       const char* layer) {
    namespace fs = std::filesystem;
    std::vector<fs::path> sources;
    for (auto it = fs::recursive_directory_iterator(plugin / layer); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name == "tests" || name == "systests")) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string extension = it->path().extension().string();
        if (it->is_regular_file() && (extension == ".cpp" || extension == ".h"))
            sources.push_back(it->path());
    }
    return sources;
}

// The names each non-test source (.cpp, .h) below <plugin>/<layer> writes,
// by its path below the plug-in folder; the tests/ folders are left out.
inline std::map<std::string, std::set<std::string>> LayerKeyNames(const std::filesystem::path& plugin,
                                                                  const char* layer,
                                                                  const std::vector<std::regex>& extra = {}) {
    std::map<std::string, std::set<std::string>> files;
    for (const std::filesystem::path& source : LayerSources(plugin, layer))
        files[std::filesystem::relative(source, plugin).generic_string()] =
            WrittenKeyNames(SourceText(source), extra);
    return files;
}

// A failure for each name a source of Document/ or UI/ writes that a source
// of Model/ writes too, or one of the declarations below the plug-in that
// the model takes names from (a framework header naming keys the plug-ins
// share); the number of names the model and those declarations write.
inline size_t ExpectNoLayerWritesAModelKey(const std::filesystem::path& plugin,
                                           const std::vector<std::regex>& extra = {},
                                           const std::vector<std::filesystem::path>& declarations = {}) {
    // Each name the model writes, with the first file that does.
    std::map<std::string, std::string> model;
    for (const auto& [file, names] : LayerKeyNames(plugin, "Model", extra))
        for (const std::string& name : names)
            model.emplace(name, file);
    for (const std::filesystem::path& declaration : declarations)
        for (const std::string& name : WrittenKeyNames(SourceText(declaration), extra))
            model.emplace(name, declaration.filename().string());
    for (const char* layer : {"Document", "UI"})
        for (const auto& [file, names] : LayerKeyNames(plugin, layer, extra))
            for (const std::string& name : names)
                if (const auto declared = model.find(name); declared != model.end())
                    ADD_FAILURE() << file << " writes \"" << name << "\", which " << declared->second
                                  << " writes too: name it through the model's entry";
    return model.size();
}

// What the non-test sources (.cpp, .h) below <plugin>/<layer> write that the
// pattern matches (each match's last group), by file below the plug-in
// folder; files without a match are left out, and so are the files named in
// skip (paths below the plug-in folder).
inline std::map<std::string, std::set<std::string>> LayerMatches(const std::filesystem::path& plugin,
                                                                 const char* layer, const std::regex& pattern,
                                                                 const std::set<std::string>& skip = {}) {
    std::map<std::string, std::set<std::string>> files;
    for (const std::filesystem::path& source : LayerSources(plugin, layer)) {
        const std::string file = std::filesystem::relative(source, plugin).generic_string();
        if (skip.count(file))
            continue;
        std::set<std::string> matched = LastGroups(SourceText(source), pattern);
        if (!matched.empty())
            files[file] = std::move(matched);
    }
    return files;
}

// The string literals of a source text that are one of the names.
inline std::set<std::string> WrittenLiterals(const std::string& text, const std::set<std::string>& names) {
    static const std::regex literal("\"([^\"\\\\\n]*)\"");
    std::set<std::string> written;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator();
         ++it)
        if (names.count((*it)[1].str()))
            written.insert((*it)[1].str());
    return written;
}

// The string literals of a source text that begin a key or control name
// ("CFG_..." or "IDC_..."): whole names, and stems or formats a name is made
// from ("CFG_P_" + number), comments included.
inline std::set<std::string> WrittenNameLiterals(const std::string& text) {
    static const std::regex literal("\"((?:CFG|IDC)_[^\"\\\\\n]*)\"");
    return LastGroups(text, literal);
}

// A failure for each key or control name literal (WrittenNameLiterals) of a
// non-test source below the plug-in's layers other than the declarations
// (paths below the plug-in folder); the number of sources looked into.
inline size_t ExpectOnlyDeclarationsWriteNames(const std::filesystem::path& plugin,
                                               const std::set<std::string>& declarations) {
    size_t sources = 0;
    for (const char* layer : {"Model", "Document", "UI"})
        for (const std::filesystem::path& source : LayerSources(plugin, layer)) {
            const std::string file = std::filesystem::relative(source, plugin).generic_string();
            if (declarations.count(file))
                continue;
            ++sources;
            for (const std::string& name : WrittenNameLiterals(SourceText(source)))
                ADD_FAILURE() << file << " writes \"" << name
                              << "\": declare it with its setting and take it from the entry";
        }
    return sources;
}

// --- Rows made from a plug-in's setting entries ------------------------------
// A page's row takes the setting's description control, parameter and label
// from the setting's entry (a row maker that takes the entry), so the pairing
// of a key with its control and its label is written once.

// The entries whose control and parameter a text hands on as two names side
// by side ("kX.control, kX.parameter", either order): the entry split up
// where it should be handed on whole.
inline std::set<std::string> SplitEntries(const std::string& text) {
    static const std::regex pair(R"(([A-Za-z_][\w:]*)\.(control|parameter)\s*,\s*\1\.(control|parameter)\b)");
    std::set<std::string> entries;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pair); it != std::sregex_iterator(); ++it)
        if ((*it)[2].str() != (*it)[3].str())
            entries.insert((*it)[1].str());
    return entries;
}

namespace detail {

// The index after the bracket that closes the one at open (text.size() when none).
inline size_t AfterClosing(const std::string& text, size_t open) {
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(' || text[i] == '{' || text[i] == '[')
            ++depth;
        else if ((text[i] == ')' || text[i] == '}' || text[i] == ']') && --depth == 0)
            return i + 1;
    }
    return text.size();
}

// The index of the innermost bracket open at position (npos: none).
inline size_t EnclosingOpen(const std::string& text, size_t position) {
    int depth = 0;
    for (size_t i = position; i-- > 0;) {
        if (text[i] == ')' || text[i] == '}' || text[i] == ']')
            ++depth;
        else if ((text[i] == '(' || text[i] == '{' || text[i] == '[') && depth-- == 0)
            return i;
    }
    return std::string::npos;
}

} // namespace detail

// The rows of a text that name a setting's entry (entry: a pattern such as
// "RZAKeys::k\\w+") and write a label string id ("IDS_...") beside it: in the
// row's call and the modifiers chained to it, or in the arguments of the
// function the row is handed to (a helper that sets the label). Each is
// returned as the text of the row's call.
inline std::vector<std::string> RowsRestatingALabel(const std::string& text, const std::string& entry) {
    static const std::regex row(R"(\b(\w+Row|\w+Row::\w+)\s*\()");
    static const std::regex label(R"(\bIDS_[A-Z0-9_]+\b)");
    const std::regex named(entry);
    std::vector<std::string> rows;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it) {
        const size_t start = size_t(it->position());
        size_t end = detail::AfterClosing(text, start + size_t(it->length()) - 1);
        // The modifiers chained to the call: ".Name(...)" after blanks.
        for (;;) {
            size_t next = end;
            while (next < text.size() && std::isspace(static_cast<unsigned char>(text[next])))
                ++next;
            if (next >= text.size() || text[next] != '.')
                break;
            const size_t open = text.find('(', next);
            if (open == std::string::npos)
                break;
            end = detail::AfterClosing(text, open);
        }
        std::string scope = text.substr(start, end - start);
        if (!std::regex_search(scope, named))
            continue;
        // A helper's call the row is an argument of.
        const size_t outer = detail::EnclosingOpen(text, start);
        if (outer != std::string::npos && text[outer] == '(')
            scope = text.substr(outer, detail::AfterClosing(text, outer) - outer);
        if (std::regex_search(scope, label))
            rows.push_back(text.substr(start, end - start));
    }
    return rows;
}

// A failure for each row of a non-test source of <plugin>/UI that restates
// its entry's label or splits its entry into control and parameter, and for
// each entry split so in Document/; the number of rows that name an entry.
inline size_t ExpectRowsTakeTheirEntries(const std::filesystem::path& plugin, const std::string& entry) {
    size_t named = 0;
    const std::regex entryPattern(entry);
    for (const char* layer : {"Document", "UI"})
        for (const std::filesystem::path& source : LayerSources(plugin, layer)) {
            const std::string text = SourceText(source);
            const std::string file = std::filesystem::relative(source, plugin).generic_string();
            for (const std::string& split : SplitEntries(text))
                ADD_FAILURE() << file << " hands on " << split
                              << "'s control and parameter apart: hand on the entry";
            for (const std::string& restated : RowsRestatingALabel(text, entry))
                ADD_FAILURE() << file << " gives a row of an entry a label of its own: " << restated;
            named += size_t(std::distance(std::sregex_iterator(text.begin(), text.end(), entryPattern),
                                          std::sregex_iterator()));
        }
    return named;
}

// --- Keys one plug-in asks of another ----------------------------------------
// A key one plug-in answers and another asks is declared once, in the
// framework (PluginFramework/ZoltKernelKeys.h, ZoltCpuKeys.h), and both take
// it from there.

// The key names ("CFG_...") a text writes as whole literals, an element's
// attribute path ("<xmlattr>.CFG_...") included.
inline std::set<std::string> WrittenKeyLiterals(const std::string& text) {
    static const std::regex literal("\"(?:<xmlattr>\\.)?(CFG_[A-Z0-9_]+)\"");
    return LastGroups(text, literal);
}

// The plug-in folders below <source>/Plugins: each <kind>/<name> with a Model/ layer.
inline std::vector<std::filesystem::path> PluginFolders(const std::filesystem::path& source) {
    namespace fs = std::filesystem;
    std::vector<fs::path> plugins;
    for (const fs::directory_entry& kind : fs::directory_iterator(source / "Plugins"))
        if (kind.is_directory())
            for (const fs::directory_entry& plugin : fs::directory_iterator(kind.path()))
                if (fs::is_directory(plugin.path() / "Model"))
                    plugins.push_back(plugin.path());
    std::sort(plugins.begin(), plugins.end());
    return plugins;
}

// A failure for each key literal a non-test source of the plug-in writes
// that the framework's shared declarations or another plug-in's non-test
// sources write too; the number of such keys known.
inline size_t ExpectNoKeyOfAnotherPlugin(const std::filesystem::path& source,
                                         const std::filesystem::path& plugin) {
    namespace fs = std::filesystem;
    // Each key of another, with the file that writes it.
    std::map<std::string, std::string> foreign;
    for (const char* shared : {"PluginFramework/ZoltKernelKeys.h", "PluginFramework/ZoltCpuKeys.h"})
        for (const std::string& name : WrittenKeyLiterals(SourceText(source / shared)))
            foreign.emplace(name, shared);
    for (const fs::path& other : PluginFolders(source)) {
        if (fs::equivalent(other, plugin))
            continue;
        for (const char* layer : {"Model", "Document", "UI"})
            if (fs::is_directory(other / layer))
                for (const fs::path& file : LayerSources(other, layer))
                    for (const std::string& name : WrittenKeyLiterals(SourceText(file)))
                        foreign.emplace(name, fs::relative(file, source).generic_string());
    }
    for (const char* layer : {"Model", "Document", "UI"})
        if (fs::is_directory(plugin / layer))
            for (const fs::path& file : LayerSources(plugin, layer))
                for (const std::string& name : WrittenKeyLiterals(SourceText(file)))
                    if (const auto known = foreign.find(name); known != foreign.end())
                        ADD_FAILURE()
                            << fs::relative(file, source).generic_string() << " writes \"" << name
                            << "\", which " << known->second
                            << " writes too: declare it once in the framework and take it from there";
    return foreign.size();
}

// --- C roles ----------------------------------------------------------------
// Every setting entry of every plug-in states the role its value has in the
// C a generator writes, or that no generator writes it (NoC): none has a
// role by default.

// A failure for each entry (pointers to entries with key, parameter and
// Stated()) that states neither; the number of entries looked at.
template <class Entries> size_t ExpectEveryEntryStatesARole(const Entries& entries) {
    size_t count = 0;
    for (const auto* entry : entries) {
        ++count;
        if (!entry->Stated()) {
            const char* name = entry->key && *entry->key ? entry->key : entry->parameter;
            ADD_FAILURE() << (name ? name : "an entry without a key")
                          << " states no C role: give it Role(...) or NoC()";
        }
    }
    return count;
}

// The number of entries a declaration's text declares of a type ("inline
// constexpr Setting kX", "... Family<8> kX").
inline size_t DeclaredEntries(const std::string& text, const std::string& type) {
    const std::regex declared("inline constexpr " + type + R"((?:<\w+>)? k\w+\s*[={])");
    return size_t(
        std::distance(std::sregex_iterator(text.begin(), text.end(), declared), std::sregex_iterator()));
}

} // namespace testsupport
