#pragma once

#include <boost/property_tree/ptree_fwd.hpp>

#include <string>

// Texts of code page 932 (or UTF-8) and what XML 1.0 can hold. Neither
// encoding has a byte below 0x20 inside a multibyte character, so control
// bytes are found byte by byte.

// The text without its control bytes (0x00 to 0x1F and 0x7F): what a text
// from outside (the clipboard) keeps before it becomes a name or an ID.
std::string WithoutControlBytes(const std::string& text);

// Removes from every value of the tree (element texts and attributes) the
// characters XML 1.0 cannot hold (the control characters but tab, line feed
// and carriage return), so that a written file can be read by every tool.
void DropXmlForbiddenCharacters(boost::property_tree::ptree& tree);
