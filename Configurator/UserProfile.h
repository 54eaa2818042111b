#pragma once

#include "Platform/Types.h"

#include <string>

// Values kept per user between runs (the frame's look), in a small INI file
// beside the options (CConfiguratorApp::GetProfilePath). Texts are code page 932.
class CUserProfile {
public:
    explicit CUserProfile(const std::string& path);

    // The default when the file, the section or the key is missing or the
    // value is no number.
    int GetInt(const std::string& section, const std::string& key, int defaultValue) const;
    // Keeps every other line of the file; false when it cannot be written.
    bool WriteInt(const std::string& section, const std::string& key, int value) const;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

class CConfiguration;

// Where a run keeps a file the program writes beside its data. An
// installation is every user's and is never written: the user's
// "<configHome>/kuvo-configurator/<name>". The build tree keeps it beside the
// data where the file (and its folder, for the safe write) can be written.
// dataFile itself without a configHome in the build tree; empty installed.
// Code page 932.
std::string UserFileFor(const std::string& dataFile, bool installed, const std::string& configHome);

// Where a check of the installation whose manifest is manifestFile notes
// what it found as listed (CheckInstallation): the user's cache,
// "<cache home>/kuvo-configurator/installation-<digest of the manifest's
// path>.checked", the cache home being XDG_CACHE_HOME when absolute, else
// "~/.cache". Empty without a home. Native paths.
std::string InstallationCheckedFileFor(const std::string& manifestFile);

// A user's first start: where userFile is not there yet, its folder is made
// and the options file shipped beside the data (seed) is copied to it. True
// when copied.
bool SeedUserOptions(const std::string& seed, const std::string& userFile);

// Whether the options' language is one the user chose in the options dialog
// (which writes it as "0x…"); the defaults write the locale's in decimal.
bool LanguageChosenByUser(CConfiguration* options);

// The options just seeded: the language becomes the locale's unless the seed
// holds a chosen one. True when it was changed.
bool TakeLocaleLanguage(CConfiguration* options);

// The language a run would start in, read without writing anything (for
// --help and --version): the options file's; where it is missing, the
// seed's when chosen, else the locale's; where it cannot be read, the
// locale's, as its defaults would be.
LANGID ReadStartLanguage(const std::string& userFile, const std::string& seed);
