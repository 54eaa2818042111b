/*
 * Builds a table from macro names to folders and answers lookups and path rewriting from it. Fill
 * asks the platform layer for the install folders and derives each macro from the data folder;
 * Get, GetText and Expand only read that table, while LibraryPath uses the folders kept beside it.
 * Until Fill has run, lookups find nothing and Expand leaves a macro in the path as it stands.
 */
#include "Configurator/FolderMacros.h"

#include "Common/PathUtils.h"

#include <vector>

// A second call starts from an empty map, so pointers that GetText gave out before it no longer
// hold.
void CFolderMacros::Fill(const std::string& programFolder) {
    m_macros.clear();
    m_folders = Platform::FindInstallFolders(programFolder);
    const std::string cfg = m_folders.data;
    // "/opt/kuvo/data" gives the parent "/opt/kuvo", "/data" gives "/", and a name without a slash
    // serves as its own parent.
    const std::size_t slash = cfg.find_last_of('/');
    // A program in the root folder has the root as its parent.
    const std::string root =
        slash == std::string::npos ? cfg : (slash == 0 ? std::string("/") : cfg.substr(0, slash));
    const std::string cmp = cfg + "/Compact";
    const std::string std_ = cfg + "/Standard";
    const std::string stdm = cfg + "/Standard+M";
    m_macros["$(KUVO_CFG)"] = cfg;
    m_macros["$(KUVO_ROOT)"] = root;
    m_macros["$(KUVO_CFG_CMP)"] = cmp;
    m_macros["$(KUVO_CFG_CMP_KERNEL)"] = cmp + "/Kernel";
    m_macros["$(KUVO_CFG_CMP_CPU)"] = cmp + "/CPU";
    m_macros["$(KUVO_CFG_STD)"] = std_;
    m_macros["$(KUVO_CFG_STD_KERNEL)"] = std_ + "/Kernel";
    m_macros["$(KUVO_CFG_STD_CPU)"] = std_ + "/CPU";
    m_macros["$(KUVO_CFG_STDM)"] = stdm;
    m_macros["$(KUVO_CFG_STDM_KERNEL)"] = stdm + "/Kernel";
    m_macros["$(KUVO_CFG_STDM_CPU)"] = stdm + "/CPU";
}

std::string CFolderMacros::LibraryPath(const std::string& path) const {
    return Platform::MapBetweenFolders(path, m_folders.data, m_folders.library);
}

std::string CFolderMacros::Get(const std::string& macro) const {
    const auto it = m_macros.find(macro);
    return it == m_macros.end() ? std::string() : it->second;
}

const char* CFolderMacros::GetText(const std::string& macro) const {
    const auto it = m_macros.find(macro);
    return it == m_macros.end() ? nullptr : it->second.c_str();
}

std::string CFolderMacros::Expand(const std::string& path) const {
    std::vector<std::string> parts;
    SplitPath(path, parts);
    if (parts.empty())
        return path.empty() || (path[0] != '/' && path[0] != '\\') ? std::string() : std::string("/");
    std::string result;
    // An unknown macro and an ordinary folder name both come back empty here, so both are kept as
    // they are; a leading backslash becomes '/'.
    const std::string folder = Get(parts[0]);
    if (!folder.empty())
        result = folder;
    else
        result = (path[0] == '/' || path[0] == '\\' ? "/" : "") + parts[0];
    // With the data folder "/opt/k", "$(KUVO_CFG_CMP)/Kernel/a.xml" becomes
    // "/opt/k/Compact/Kernel/a.xml". The test of the last character matters when the macro's
    // folder is "/" itself, which $(KUVO_ROOT) can be.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (result.empty() || result.back() != '/')
            result += '/';
        result += parts[i];
    }
    return result;
}
