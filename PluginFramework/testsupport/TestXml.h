#pragma once

#include "Common/TalXmlDocument.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <deque>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// Small helpers for tests that compare property trees as compact XML.
namespace testxml {

inline boost::property_tree::ptree Parse(const std::string& xml) {
    std::istringstream in(xml);
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(in, tree);
    return tree;
}

// The element's node of a one-element document.
inline boost::property_tree::ptree Element(const std::string& xml) {
    return Parse(xml).front().second;
}

// The first element of the text as a description's reader is handed it;
// its document lives as long as the test program.
inline TalXml::Node DescriptionNode(const std::string& xml) {
    static std::deque<CTalXmlDocument> documents;
    CTalXmlDocument& document = documents.emplace_back("text");
    std::string error;
    if (!document.ReadText(xml, error))
        throw std::runtime_error(error);
    return document.Root();
}

// An element of the description model read from a one-element document,
// as the description reader reads it.
template <class Element> std::unique_ptr<Element> ReadElement(const std::string& xml) {
    auto element = std::make_unique<Element>();
    element->Read(DescriptionNode(xml), nullptr);
    return element;
}

// The same, kept with the test's other elements; answers it.
template <class Element, class Base>
Element* ReadElementInto(std::vector<std::unique_ptr<Base>>& kept, const std::string& xml) {
    std::unique_ptr<Element> element = ReadElement<Element>(xml);
    Element* raw = element.get();
    kept.push_back(std::move(element));
    return raw;
}

// The node as one compact element named tag, without the declaration.
inline std::string Compact(const boost::property_tree::ptree& node, const std::string& tag) {
    boost::property_tree::ptree doc;
    doc.add_child(tag, node);
    std::ostringstream out;
    boost::property_tree::write_xml(out, doc);
    std::string text = out.str();
    text.erase(0, text.find('>') + 1); // the declaration
    while (!text.empty() && (text.front() == '\n'))
        text.erase(0, 1);
    while (!text.empty() && (text.back() == '\n'))
        text.pop_back();
    return text;
}

} // namespace testxml
