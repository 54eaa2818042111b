#pragma once

#include <cstddef>
#include <string>

// The one wording of an XML file's fault, for every reader and writer:
//   XMLException Error at file "<file>", line <n>
//     Message: <message>
std::string XmlErrorText(const std::string& path, std::size_t line, const std::string& message);

// The same with the column, as TinyXML places a fault (its message indented
// by one more space):
//   XMLException Error at file "<file>", line <row>, column <column>
//      Message: <message>
std::string XmlErrorText(const std::string& path, std::size_t row, std::size_t column,
                         const std::string& message);
