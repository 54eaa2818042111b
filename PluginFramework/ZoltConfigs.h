#pragma once

#include "PluginFramework/ZoltErrors.h"
#include "PluginFramework/ZoltSettingReading.h"

#include <string>

namespace DEXML {
class CZoltDexmlSettings;
}

// The versions written on and read from a plug-in's project section.
struct ConfigsVersionInfo {
    int fileversion = 0;                 // section format: 300 = 3.0.0
    int pluginversion = 0;               // version of the plug-in writing the section
    const char* extraAttrName = nullptr; // one further attribute on the section element, or null
    const char* extraAttrValue = nullptr;
    int libversion = 0; // version of the description the section was made for
};

// A plug-in's own section of the project file and its model in memory.
class CZoltConfigs {
public:
    // settings: the description the defaults come from; not owned.
    explicit CZoltConfigs(DEXML::CZoltDexmlSettings* settings) : m_settings(settings) {}
    CZoltConfigs(const CZoltConfigs&) = delete;
    CZoltConfigs& operator=(const CZoltConfigs&) = delete;
    virtual ~CZoltConfigs() = default;

    // Reads the section; fills out with the versions found. What the user
    // must be told of a failure goes to errors; nothing is shown.
    virtual bool Load(const char* projectFile, ConfigsVersionInfo* out, ZoltErrors& errors) = 0;
    // Reads the whole project file, replaces the section, writes the file
    // back; errors as Load's.
    virtual bool Save(const char* projectFile, const ConfigsVersionInfo* in, ZoltErrors& errors) = 0;
    // The same for the XML export.
    virtual bool Export(const char* exportFile, const ConfigsVersionInfo* in, ZoltErrors& errors) = 0;
    // Every setting to its default, every list emptied.
    virtual void Reset() = 0;

    DEXML::CZoltDexmlSettings* GetSettings() const { return m_settings; }

    // The values of the section's last reading that are no values of their
    // settings: Load clears it and reads under a CZoltReadScope of it;
    // validation reports what it holds; saving the project file (which then
    // holds the model's values) clears it.
    CZoltReadLog& GetReadLog() { return m_readLog; }
    const CZoltReadLog& GetReadLog() const { return m_readLog; }

protected:
    DEXML::CZoltDexmlSettings* m_settings;
    CZoltReadLog m_readLog;
};

// Whether a save to path writes the project file projectFile, so that the
// file then holds the model's values: the file itself, or the hidden file
// beside it ("<folder>/.<name>.<...>") the host writes and then moves into
// its place. A copy elsewhere (the host's comparison copy in the temporary
// folder) is not.
inline bool ZoltIsProjectFileSave(const std::string& path, const std::string& projectFile) {
    if (projectFile.empty() || path.empty())
        return false;
    if (path == projectFile)
        return true;
    const size_t slash = projectFile.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : projectFile.substr(0, slash + 1);
    const std::string sibling = folder + "." + projectFile.substr(folder.size()) + ".";
    return path.size() > sibling.size() && path.compare(0, sibling.size(), sibling) == 0 &&
           path.find('/', sibling.size()) == std::string::npos;
}
