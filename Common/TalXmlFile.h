#pragma once

#include "Platform/FileCache.h"

#include <string>

// Reading the files the XML readers parse. Paths are code page 932.

// The message for a file that is there but is no regular file (a device, a
// pipe, a socket): such a file may never end or never answer.
extern const char* const kNotRegularFileMessage;

// Reads the whole of a regular file. False with the reader's message for a
// file that cannot be opened or read ("cannot open file", "read error"; a
// folder cannot be opened) or is no regular file (kNotRegularFileMessage);
// nothing is read from anything but a regular file.
// The bytes are shared: those the store of files holds when it holds the
// file, and what the store keeps of it when it keeps it.
bool ReadRegularFile(const std::string& cp932Path, Platform::SharedFileBytes& bytes, std::string& message);
// The same, copied out for a reader that changes them.
bool ReadRegularFile(const std::string& cp932Path, std::string& bytes, std::string& message);

// The version of a project file, read from the start tag of its first element
// alone (the rest of the file is not read, unless the store of files keeps
// what is read: then the file is read whole, for the readers to come): the first three characters of its
// attribute "version" (the 2.x format) when it has one, else its attribute
// "fileversion", each read as a decimal number from its front (blanks and a
// sign first; no digit gives 0; past the range of an int, the limit it
// passes). -1 for a file that cannot be read, is no regular file, is
// malformed before the end of that tag, has no element or neither attribute.
// The answer read from bytes the store keeps is left on them: a second probe
// of the same file while they are kept (the kernel plug-in's, after the
// host's) takes it without reading the tag again.
int ReadXmlFileVersion(const std::string& cp932Path);
