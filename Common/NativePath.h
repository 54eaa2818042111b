#pragma once

#include <string>

// Paths are code page 932 in memory and UTF-8 on disk: every call into the
// file system goes through this pair.
std::string ToNativePath(const std::string& cp932Path);
std::string FromNativePath(const std::string& nativePath);
