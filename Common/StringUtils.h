#pragma once

#include <string>

// The text without the white space (blank, tab, line ends, vertical tab, form
// feed) at both ends. Code page 932 text keeps its characters: no trail byte
// is white space.
std::string Trim(const std::string& text);
// A text of several lines (a reader's message) as one: each line end with the
// blanks after it becomes one blank.
std::string OneLine(const std::string& text);
