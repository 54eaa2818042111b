#include "Configurator/UserProfile.h"

#include "Common/NativePath.h"
#include "Common/PathUtils.h"
#include "Common/StringUtils.h"
#include "Configurator/SafeFile.h"
#include "Platform/NumberReader.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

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
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos)
        return std::string();
    if (value)
        *value = Trim(line.substr(equals + 1));
    return Trim(line.substr(0, equals));
}

} // namespace

std::string CUserProfile::DefaultPath() {
    return GetSpecialFolderPath(CSIDL_APPDATA) + "/KuvoConfigurator/KuvoConfigurator.ini";
}

CUserProfile::CUserProfile(const std::string& path) : m_path(path) {}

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
    std::filesystem::create_directories(std::filesystem::path(ToNativePath(m_path)).parent_path(), ec);
    // Written beside the file and moved over it: a failed write keeps the old one.
    const std::string temp = MakeSiblingTempPath(m_path, "ini");
    {
        std::ofstream out(ToNativePath(temp), std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines)
            out << line << '\n';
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
