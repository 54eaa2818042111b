#pragma once

#include "Platform/ModulePath.h"

#include <map>
#include <string>

// The folders of the installation and the folder macros every host path may
// start with, filled once from the program folder: the one place that knows
// where the program's libraries and data are. Every macro names a folder of
// the data ($(KUVO_CFG) and below; $(KUVO_ROOT) is its parent).
class CFolderMacros {
public:
    CFolderMacros() = default;
    explicit CFolderMacros(const std::string& programFolder) { Fill(programFolder); }

    void Fill(const std::string& programFolder);

    // The macro's folder; empty for a macro that is not in the map.
    std::string Get(const std::string& macro) const;
    // Points into the map, which never changes after Fill: null for an unknown macro.
    const char* GetText(const std::string& macro) const;

    // Replaces the first part of the path when, as a whole and case-sensitively,
    // it is a macro with a non-empty folder; parts are joined with single '/',
    // and a leading '/' of a path that starts with no macro is kept.
    std::string Expand(const std::string& path) const;

    const Platform::InstallFolders& Folders() const { return m_folders; }
    // A library named by its place under the data folder (a plug-in file
    // names its library beside its data): the same relative path under the
    // library folder. Any other path unchanged.
    std::string LibraryPath(const std::string& path) const;

private:
    std::map<std::string, std::string> m_macros;
    Platform::InstallFolders m_folders;
};
