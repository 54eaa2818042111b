#pragma once

#include <string>

// Values kept per user between runs (the frame's look), in a small INI file
// under the user's configuration folder. Texts are code page 932.
class CUserProfile {
public:
    // "<configuration folder>/KuvoConfigurator/KuvoConfigurator.ini".
    static std::string DefaultPath();

    explicit CUserProfile(const std::string& path = DefaultPath());

    // The default when the file, the section or the key is missing or the
    // value is no number.
    int GetInt(const std::string& section, const std::string& key, int defaultValue) const;
    // Keeps every other line of the file; false when it cannot be written.
    bool WriteInt(const std::string& section, const std::string& key, int value) const;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};
