#pragma once

#include <string>

// The text without the white space (blank, tab, line ends, vertical tab, form
// feed) at both ends. Code page 932 text keeps its characters: no trail byte
// is white space.
std::string Trim(const std::string& text);
