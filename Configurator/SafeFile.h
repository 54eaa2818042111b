#pragma once

#include <boost/property_tree/ptree.hpp>

#include <string>

// Files are written beside their final name and moved over it only once
// they are complete, so a failed write never destroys the old file.

// A name in the folder of path that names nothing yet: a hidden file
// ending in the given extension (plug-ins tell a project from its export
// by the extension).
std::string MakeSiblingTempPath(const std::string& path, const std::string& extension);

// Writes the tree as XML (two-space indent, declared encoding "utf-8"),
// replacing the file. On failure errorText holds
//   XMLException Error at file "<file>", line <n>\n  Message: <message>
bool WriteXmlTree(const std::string& path, const boost::property_tree::ptree& tree, std::string& errorText);

// Moves source over target in one step when both lie on one file system;
// otherwise copies it beside the target first. The target keeps its old
// content on failure, with the reason in errorText; source is removed only
// on success.
bool ReplaceFileWith(const std::string& target, const std::string& source, std::string& errorText);

// WriteXmlTree into a sibling, then ReplaceFileWith.
bool WriteXmlTreeSafely(const std::string& path, const boost::property_tree::ptree& tree,
                        std::string& errorText);
