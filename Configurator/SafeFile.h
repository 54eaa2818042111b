#pragma once

#include "Common/XmlErrorText.h"

#include <boost/property_tree/ptree.hpp>

#include <string>

// Files are written beside their final name and moved over it only once
// they are complete, so a failed write never destroys the old file.
//
// A save keeps what the user set up around the file: through a symbolic
// link it replaces the file the link leads to (the link stays), the file
// keeps its mode and, where the system lets it, its owner, and a file the
// user may not write is a failed save.

// A name in the folder of path that names nothing yet: a hidden file
// ending in the given extension (plug-ins tell a project from its export
// by the extension).
std::string MakeSiblingTempPath(const std::string& path, const std::string& extension);

// The file a save of path replaces: path itself, or the end of its chain of
// symbolic links (a link to nothing yet leads to the file it names). False,
// with the reason in errorText, for a chain that does not end or a target
// code page 932 cannot hold.
bool ResolveSaveTarget(const std::string& path, std::string& target, std::string& errorText);

// Whether a save may replace the file: true when it does not exist yet or
// the user may write it. A file with no write permission for anyone is
// read-only even where the system would let this user write it (root).
bool CheckWritable(const std::string& path, std::string& errorText);

// Writes the tree as XML (two-space indent, declared encoding "utf-8"),
// replacing the file. On failure errorText holds XmlErrorText.
bool WriteXmlTree(const std::string& path, const boost::property_tree::ptree& tree, std::string& errorText);

// Moves source over target (through its links, ResolveSaveTarget) in one
// step when both lie on one file system; otherwise copies it beside the
// target first and moves the copy. The new file takes the old one's mode
// and owner; a new name gets the mode the user's umask gives. The target
// keeps its old content on failure, with the reason in errorText; source is
// removed only on success.
bool ReplaceFileWith(const std::string& target, const std::string& source, std::string& errorText);

// The checks of a save, then WriteXmlTree into a sibling of the target and
// ReplaceFileWith. On failure errorText is XmlErrorText naming path.
bool WriteXmlTreeSafely(const std::string& path, const boost::property_tree::ptree& tree,
                        std::string& errorText);

// The rename ReplaceFileWith moves files with (native paths, the C library's
// rename by default): tests put one in that fails as a move to another file
// system fails. Null puts the C library's back; gives the previous one.
using RenameFunction = int (*)(const char* from, const char* to);
RenameFunction SetRenameFunction(RenameFunction rename);
