#pragma once

#include "Common/TalXmlDocument.h"

#include <map>
#include <string>
#include <vector>

namespace DEXML {

// Files of a description's file group: compiler name -> path. The empty
// compiler name holds the files valid for every compiler; entries with equal
// names keep document order.
using ZoltFileList = std::multimap<std::string, std::string>;

// Adds the group's `file` children (every compiler) and the `file` children
// of its `Compiler` children (under the compiler's `name`).
void ReadFileList(ZoltFileList& list, const TalXml::Node& node);
// Appends the text of every `file` child, in document order.
void ReadFileNames(std::vector<std::string>& names, const TalXml::Node& node);

} // namespace DEXML
