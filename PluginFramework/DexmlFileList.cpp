#include "PluginFramework/DexmlFileList.h"

namespace DEXML {

void ReadFileList(ZoltFileList& list, const boost::property_tree::ptree& node) {
    for (const auto& child : node) {
        if (child.first == "file") {
            list.emplace(std::string(), child.second.data());
        } else if (child.first == "Compiler") {
            const std::string compiler = child.second.get("<xmlattr>.name", std::string());
            for (const auto& file : child.second)
                if (file.first == "file")
                    list.emplace(compiler, file.second.data());
        }
    }
}

void ReadFileNames(std::vector<std::string>& names, const boost::property_tree::ptree& node) {
    for (const auto& child : node)
        if (child.first == "file")
            names.push_back(child.second.data());
}

} // namespace DEXML
