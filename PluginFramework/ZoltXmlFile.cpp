#include "PluginFramework/ZoltXmlFile.h"

#include "Common/NativePath.h"
#include "Platform/MessageBox.h"

#include <boost/property_tree/xml_parser.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>

std::string ZoltXmlErrorText(const std::string& path, unsigned long line, const std::string& message) {
    return "XMLException Error at file \"" + path + "\", line " + std::to_string(line) +
           "\n  Message: " + message;
}

void ZoltShowXmlError(const std::string& errorText) {
    MessageBox(nullptr, errorText.c_str(), nullptr, MB_OK | MB_ICONERROR);
}

namespace {

bool IsBlankText(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The reader keeps the line breaks and indentation between elements as the
// text of their parent; written back under new indentation they would pile
// up with every save. Blank text beside child elements is layout, not data.
void DropLayoutText(boost::property_tree::ptree& node) {
    bool hasElements = false;
    for (auto& child : node) {
        if (child.first == "<xmlattr>")
            continue;
        hasElements = true;
        DropLayoutText(child.second);
    }
    if (hasElements && IsBlankText(node.data()))
        node.data().clear();
}

} // namespace

bool ZoltWriteXmlFile(const std::string& path, const boost::property_tree::ptree& tree,
                      std::string& errorText) {
    namespace xml = boost::property_tree::xml_parser;
    std::ostringstream text;
    try {
        boost::property_tree::ptree tidy = tree;
        DropLayoutText(tidy);
        xml::write_xml(text, tidy, xml::xml_writer_make_settings<std::string>(' ', 2, "utf-8"));
    } catch (const xml::xml_parser_error& e) {
        errorText = ZoltXmlErrorText(path, e.line(), e.message());
        return false;
    }
    const std::string native = ToNativePath(path);
    const std::string temporary = native + ".saving~";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text.str();
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            errorText = ZoltXmlErrorText(path, 0, "cannot open file");
            return false;
        }
    }
    if (std::rename(temporary.c_str(), native.c_str()) != 0) {
        std::remove(temporary.c_str());
        errorText = ZoltXmlErrorText(path, 0, "cannot open file");
        return false;
    }
    return true;
}
