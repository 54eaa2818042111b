#pragma once

#include <string>

// A path below a folder from a relative path of an authored or stored file
// (descriptions, catalogue, project), which may separate with '\'.
std::string UnderFolder(const std::string& folder, const std::string& relativePath);
