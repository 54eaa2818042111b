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

bool ZoltReadXmlFile(const std::string& path, boost::property_tree::ptree& tree, std::string& errorText,
                     bool showMessage) {
    namespace xml = boost::property_tree::xml_parser;
    std::ifstream stream(ToNativePath(path), std::ios::binary);
    try {
        if (!stream)
            throw xml::xml_parser_error("cannot open file", path, 0);
        boost::property_tree::ptree read;
        xml::read_xml(stream, read);
        tree.swap(read);
        return true;
    } catch (const xml::xml_parser_error& e) {
        // The stream's parser names no file: put the path in.
        errorText = ZoltXmlErrorText(path, e.line(), e.message());
    }
    if (showMessage)
        ZoltShowXmlError(errorText);
    return false;
}

bool ZoltWriteXmlFile(const std::string& path, const boost::property_tree::ptree& tree,
                      std::string& errorText) {
    namespace xml = boost::property_tree::xml_parser;
    std::ostringstream text;
    try {
        xml::write_xml(text, tree, xml::xml_writer_make_settings<std::string>(' ', 2, "utf-8"));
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
