/*
 * Edits an XML project in memory and puts the result on disk in one step. A rewrite parses the
 * file, lets a callback change the project element inside the parsed tree, then passes the whole
 * tree to the writer, so sections the callback leaves alone are written back too. The writer
 * cleans a copy, turns it into text, fills a temporary file and renames that over the target.
 * Failures come back as false, with no dialog shown here.
 */
#include "PluginFramework/ZoltXmlFile.h"

#include "Common/NativePath.h"
#include "Common/TalXmlReader.h"
#include "Common/XmlErrorText.h"
#include "Common/XmlText.h"

#include <boost/property_tree/xml_parser.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>

bool ZoltRewriteProjectFile(const std::string& path,
                            const std::function<void(boost::property_tree::ptree& project)>& put,
                            std::string& errorText, const std::function<void()>& missingProject) {
    errorText.clear();
    CTalXmlReader reader(path);
    if (!reader.Read(errorText))
        return false;
    // Refers into the reader's tree rather than copying, so what put changes is part of the tree
    // written below.
    auto project = reader.m_tree.get_child_optional("KuvoProject");
    if (!project) {
        if (missingProject)
            missingProject();
        return false;
    }
    put(*project);
    return ZoltWriteXmlFile(path, reader.m_tree, errorText);
}

void ZoltReplaceChild(boost::property_tree::ptree& parent, const std::string& name,
                      boost::property_tree::ptree section,
                      const std::function<bool(const boost::property_tree::ptree&)>& match) {
    for (auto& child : parent) {
        if (child.first == name && (!match || match(child.second))) {
            // The new section takes the old one's place among its siblings; the old content ends
            // up in the by-value parameter and is freed on return.
            child.second.swap(section);
            return;
        }
    }
    parent.push_back(boost::property_tree::ptree::value_type(name, std::move(section)));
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
        // Attributes are not elements: an element with attributes and a single blank as text keeps
        // that blank.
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
        // The caller's tree is const and keeps its layout text; only this copy is cleaned.
        boost::property_tree::ptree tidy = tree;
        DropLayoutText(tidy);
        DropXmlForbiddenCharacters(tidy);
        xml::write_xml(text, tidy, xml::xml_writer_make_settings<std::string>(' ', 2, "utf-8"));
    } catch (const xml::xml_parser_error& e) {
        errorText = XmlErrorText(path, e.line(), e.message());
        return false;
    }
    const std::string native = ToNativePath(path);
    // Beside the target, since a rename cannot cross file systems.
    const std::string temporary = native + ".saving~";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text.str();
        // Forces buffered text out so that a full disk shows in the stream state tested next, as
        // does a failed open.
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            errorText = XmlErrorText(path, 0, "cannot open file");
            return false;
        }
    }
    if (std::rename(temporary.c_str(), native.c_str()) != 0) {
        std::remove(temporary.c_str());
        errorText = XmlErrorText(path, 0, "cannot open file");
        return false;
    }
    return true;
}
