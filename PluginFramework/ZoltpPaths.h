#pragma once

#include <string>
#include <vector>

// Path pieces the framework needs (code page 932 text, byte-wise; both '/'
// and '\' separate). Kept here until the utility library offers them.
namespace ZoltpPaths {

bool IsSeparator(char c);
// The non-empty parts between separators.
std::vector<std::string> Split(const std::string& path);
// The text after the last separator; "" when the path ends with one.
std::string FileName(const std::string& path);
// Everything before the last separator; "/" for a file in the root; "" without a separator.
std::string DirectoryName(const std::string& path);
// The text after the last dot of the file name; "" when there is none or it is the name's first character.
std::string FileExtension(const std::string& path);
// The file name without its extension (the whole name when it has none).
std::string FileStem(const std::string& path);
std::string Join(const std::string& folder, const std::string& name);

// Byte copy through a temporary file beside the target, so a failed copy
// leaves an existing target as it was.
bool CopyFileContents(const std::string& source, const std::string& target, std::string& errorText);
// Gives target the access and modification times of source.
bool CopyFileTime(const std::string& target, const std::string& source);
// Both name one existing file.
bool SameFile(const std::string& a, const std::string& b);

} // namespace ZoltpPaths
