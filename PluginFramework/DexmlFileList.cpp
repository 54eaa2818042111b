/*
 * Collects the texts of `file` elements under a description node, either keyed by compiler name or
 * as a plain list.
 */
#include "PluginFramework/DexmlFileList.h"

namespace DEXML {

void ReadFileList(ZoltFileList& list, const TalXml::Node& node) {
    for (const TalXml::Node child : node.Children()) {
        if (child.Name() == "file") {
            // Emplacing into a multimap keeps a path listed twice as two entries, and the entries
            // the list already holds stay.
            list.emplace(std::string(), std::string(child.Text()));
        } else if (child.Name() == "Compiler") {
            const std::string compiler = child.AttributeOr("name", "");
            for (const TalXml::Node file : child.Children())
                if (file.Name() == "file")
                    list.emplace(compiler, std::string(file.Text()));
        }
    }
}

void ReadFileNames(std::vector<std::string>& names, const TalXml::Node& node) {
    for (const TalXml::Node child : node.Children())
        if (child.Name() == "file")
            names.emplace_back(child.Text());
}

} // namespace DEXML
