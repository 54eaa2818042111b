#pragma once

#include <boost/property_tree/ptree.hpp>

#include <string>

// The installation's XML files (the stack description, the parameter sets
// of its easy-setting modes, its net devices) are read without a message
// box: the document tells of a file that cannot be used, once, when the
// project needs it.

// The file's tree and its element named root (the first element when root
// is null): false with the cause ("line 57: unexpected end of data", "no
// LirraParams element").
bool ReadInstalledXml(const std::string& path, const char* root, boost::property_tree::ptree& tree,
                      const boost::property_tree::ptree::value_type*& element, std::string& cause);
