/*
 * Reads and rewrites whole numbers in a small INI file, and settles which copy of a data file a
 * user works on and which language a run starts in. CUserProfile holds nothing but the path:
 * GetInt and WriteInt read the file afresh through ReadLines, so a written value is seen by the
 * next read. The free functions build on one another: UserFileFor gives the path, SeedUserOptions
 * fills it on a first start, and TakeLocaleLanguage adjusts the options loaded from it.
 * ReadStartLanguage finds its answer without writing.
 */
#include "Configurator/UserProfile.h"

#include "Common/FileDigest.h"
#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Common/StringUtils.h"
#include "Common/TalXmlReader.h"
#include "Common/UserCache.h"
#include "Configurator/Configuration.h"
#include "Configurator/SafeFile.h"
#include "Platform/NumberReader.h"
#include "PluginFramework/ZoltpPluginApi.h"

#include <strings.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// A file that cannot be opened gives no lines, like an empty one: GetInt then returns its default
// and WriteInt starts a new file. The '\r' of a CRLF ending is dropped here and WriteInt ends
// lines with '\n' alone, so a rewrite turns such a file to LF.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(ToNativePath(path), std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool IsSection(const std::string& line, std::string* name) {
    const std::string trimmed = Trim(line);
    if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']')
        return false;
    if (name)
        *name = trimmed.substr(1, trimmed.size() - 2);
    return true;
}

// The key of a "key=value" line; empty for any other line.
std::string KeyOf(const std::string& line, std::string* value) {
    // Only the first '=' splits: "a = b=c" has the key "a" and the value "b=c".
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos)
        return std::string();
    if (value)
        *value = Trim(line.substr(equals + 1));
    return Trim(line.substr(0, equals));
}

} // namespace

CUserProfile::CUserProfile(const std::string& path) : m_path(path) {}

// The first line with the key in a section of that name decides; when its value does not parse
// within int's range, the default is returned without looking further. Names are compared with
// their letter case.
int CUserProfile::GetInt(const std::string& section, const std::string& key, int defaultValue) const {
    std::string current;
    for (const std::string& line : ReadLines(m_path)) {
        std::string name;
        if (IsSection(line, &name)) {
            current = name;
            continue;
        }
        std::string value;
        if (current != section || KeyOf(line, &value) != key)
            continue;
        int64_t number = 0;
        return Platform::ParseInteger(value, INT_MIN, INT_MAX, number) ? int(number) : defaultValue;
    }
    return defaultValue;
}

bool CUserProfile::WriteInt(const std::string& section, const std::string& key, int value) const {
    std::vector<std::string> lines = ReadLines(m_path);
    const std::string entry = key + "=" + std::to_string(value);
    std::string current;
    std::size_t sectionEnd = lines.size();
    bool inSection = false;
    bool written = false;
    // For the lines [A], x=1, [B]: key y in A stops at [B] with sectionEnd 2, so the entry goes
    // between x=1 and [B]. Key y in C runs to the end with sectionEnd 3 and inSection false, so
    // [C] is appended and the entry follows it at 4.
    for (std::size_t i = 0; i < lines.size() && !written; ++i) {
        std::string name;
        if (IsSection(lines[i], &name)) {
            if (inSection) {
                sectionEnd = i;
                break;
            }
            inSection = name == section;
            continue;
        }
        if (inSection && KeyOf(lines[i], nullptr) == key) {
            lines[i] = entry;
            written = true;
        }
    }
    if (!written) {
        if (!inSection && sectionEnd == lines.size()) {
            lines.push_back("[" + section + "]");
            sectionEnd = lines.size();
        }
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), entry);
    }
    std::error_code ec;
    // The error is not looked at here: without the folder the temporary cannot be opened, and the
    // test of the stream below fails.
    std::filesystem::create_directories(std::filesystem::path(ToNativePath(m_path)).parent_path(), ec);
    // Written beside the file and moved over it: a failed write keeps the old one.
    const std::string temp = MakeSiblingTempPath(m_path, "ini");
    {
        std::ofstream out(ToNativePath(temp), std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines)
            out << line << '\n';
        // Closed before the test, since buffered text may reach the disk only now and a full disk
        // would not show earlier.
        out.close();
        if (!out) {
            RemoveFile(temp);
            return false;
        }
    }
    std::string errorText;
    if (ReplaceFileWith(m_path, temp, errorText))
        return true;
    RemoveFile(temp);
    return false;
}

namespace {

constexpr const char* kLanguageOption = "Environment.Internationalization.Language";
// Under the user's configuration folder: the files kept for the user (the
// options, the small INI).
constexpr const char* kUserConfigFolder = "kuvo-configurator";

bool CanWrite(const std::string& path) {
    return ::access(ToNativePath(path).c_str(), W_OK) == 0;
}

// Links are not followed, so a dangling link counts as there and SeedUserOptions leaves it alone.
bool IsThere(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(ToNativePath(path), ec));
}

// The options of a file, read only; null when it holds none.
std::unique_ptr<CConfiguration> ReadOptions(const std::string& path) {
    CTalXmlReader reader(path);
    std::string errorText;
    if (!reader.Read(errorText))
        return nullptr;
    for (const auto& child : reader.m_tree) {
        if (strcasecmp(child.first.c_str(), "ToolsOptions") == 0) {
            auto options = std::make_unique<CConfiguration>();
            options->Read(child.second, nullptr);
            return options;
        }
    }
    return nullptr;
}

} // namespace

std::string UserFileFor(const std::string& dataFile, bool installed, const std::string& configHome) {
    const std::string user = configHome.empty()
                                 ? std::string()
                                 : configHome + "/" + kUserConfigFolder + "/" + GetFileName(dataFile);
    if (installed)
        return user;
    const std::string folder = GetDirectoryName(dataFile);
    // A safe write puts a temporary beside the file and renames it: the
    // folder must be writable too.
    if ((CanWrite(folder.empty() ? "." : folder) && (!IsThere(dataFile) || CanWrite(dataFile))) ||
        user.empty())
        return dataFile;
    return user;
}

std::string InstallationCheckedFileFor(const std::string& manifestFile) {
    const std::string cache = UserCacheFolder();
    if (cache.empty())
        return {};
    // The digest is taken over the manifest's path, not its contents, so the name stays the same
    // when the manifest changes.
    CDigest64 digest;
    digest.Update(manifestFile.data(), manifestFile.size());
    return cache + "/installation-" + DigestText(digest.Final()) + ".checked";
}

bool SeedUserOptions(const std::string& seed, const std::string& userFile) {
    if (userFile.empty() || seed == userFile || IsThere(userFile))
        return false;
    // The defaults are written there when there is nothing to copy.
    std::error_code ec;
    std::filesystem::create_directories(ToNativePath(GetDirectoryName(userFile)), ec);
    if (seed.empty() || !std::filesystem::is_regular_file(ToNativePath(seed), ec))
        return false;
    // Without an overwrite option copy_file refuses an existing target, so a file made since the
    // check above is not replaced.
    return std::filesystem::copy_file(ToNativePath(seed), ToNativePath(userFile), ec);
}

bool LanguageChosenByUser(CConfiguration* options) {
    const CConfigurationElement* language = CConfigurationManager::FindProperty(options, kLanguageOption);
    return language && language->value.compare(0, 2, "0x") == 0 && ParseLanguageId(language) != 0;
}

bool TakeLocaleLanguage(CConfiguration* options) {
    CConfigurationElement* language = CConfigurationManager::FindProperty(options, kLanguageOption);
    if (!language || LanguageChosenByUser(options))
        return false;
    // Written in decimal, so LanguageChosenByUser does not take it for a choice: 0x0411 becomes
    // "1041", without the "0x".
    const std::string locale = std::to_string(GetUserDefaultUILanguage());
    if (language->value == locale)
        return false;
    language->value = locale;
    return true;
}

LANGID ReadStartLanguage(const std::string& userFile, const std::string& seed) {
    std::unique_ptr<CConfiguration> options;
    // An existing user file decides even when it cannot be read: options stays null and the
    // locale's language is returned, with no look at the seed.
    if (IsThere(userFile)) {
        options = ReadOptions(userFile);
    } else if (!seed.empty() && seed != userFile) {
        options = ReadOptions(seed);
        if (options && !LanguageChosenByUser(options.get()))
            options.reset();
    }
    // What the program's start makes of the options it reads.
    if (!options)
        return GetUserDefaultUILanguage();
    if (const CConfigurationElement* language =
            CConfigurationManager::FindProperty(options.get(), kLanguageOption))
        return ParseLanguageId(language);
    // Reached when the options were read but hold no language property.
    return ZOLTP_LANG_JAPANESE;
}
