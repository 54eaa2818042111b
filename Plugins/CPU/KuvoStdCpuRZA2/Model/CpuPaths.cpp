/*
 * Appends a relative path to a folder part by part, so that JoinPath sets the separators; without
 * parts the folder comes back unchanged.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuPaths.h"

#include "Common/PathUtils.h"

#include <vector>

std::string UnderFolder(const std::string& folder, const std::string& relativePath) {
    std::vector<std::string> parts;
    SplitPath(relativePath, parts);
    std::string path = folder;
    for (const std::string& part : parts)
        path = JoinPath(path, part);
    return path;
}
