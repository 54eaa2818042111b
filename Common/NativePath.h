#pragma once

#include <string>

// Paths are code page 932 in memory and UTF-8 on disk: every call into the
// file system goes through this pair.
std::string ToNativePath(const std::string& cp932Path);
std::string FromNativePath(const std::string& nativePath);
// FromNativePath, true only when code page 932 holds the path exactly. A path
// it cannot hold is refused, never used with '?' in its place: it would name
// another file.
bool FromNativePathExact(const std::string& nativePath, std::string& cp932Path);
// A native path as code page 932 text for a message: a character code page
// 932 cannot hold is written as <U+00E9>, a byte that is no UTF-8 as <0xFF>.
std::string DescribeNativePath(const std::string& nativePath);
