#pragma once

#include <string>
#include <string_view>

// The text without the white space (blank, tab, line ends, vertical tab, form
// feed) at both ends. Code page 932 text keeps its characters: no trail byte
// is white space.
std::string Trim(const std::string& text);
// A text of several lines (a reader's message) as one: each line end with the
// blanks after it becomes one blank.
std::string OneLine(const std::string& text);
// Whether two texts are the same but for the case of the ASCII letters A to
// Z (as the "C" locale compares them: no other byte has a case).
bool EqualsAsciiNoCase(std::string_view a, std::string_view b);
