#pragma once

// Forms of kernel objects that tests compare: the stored form of a whole
// object, and a number of a clipboard block.

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <cstdint>
#include <sstream>
#include <string>

// An object's stored form, to compare two objects whole.
template <class Object> std::string Stored(const Object& object) {
    boost::property_tree::ptree node;
    object.Save(node, false);
    std::ostringstream out;
    boost::property_tree::write_xml(out, node);
    return out.str();
}

// The 32-bit little-endian number at a place of a block.
inline uint32_t NumberAt(const std::string& block, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value |= uint32_t(static_cast<unsigned char>(block.at(at + i))) << (8 * i);
    return value;
}
