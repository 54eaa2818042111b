/*
 * Filters control bytes out of text, in a copy for one string and in place for a whole tree.
 */
#include "Common/XmlText.h"

#include <boost/property_tree/ptree.hpp>

#include <algorithm>

namespace {

bool IsControlByte(char c) {
    // Where char is signed, a byte from 0x80 up would be negative and pass for one below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

bool IsXmlForbiddenByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

} // namespace

std::string WithoutControlBytes(const std::string& text) {
    std::string kept = text;
    kept.erase(std::remove_if(kept.begin(), kept.end(), IsControlByte), kept.end());
    return kept;
}

void DropXmlForbiddenCharacters(boost::property_tree::ptree& tree) {
    std::string& data = tree.data();
    data.erase(std::remove_if(data.begin(), data.end(), IsXmlForbiddenByte), data.end());
    // Keys stay as they are; only data is filtered.
    for (auto& child : tree)
        DropXmlForbiddenCharacters(child.second);
}
