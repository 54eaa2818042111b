#pragma once

#include <tinyxml.h>

#include <string>

// Loads an element-tree document from a code page 932 path. Bytes are taken
// as they are (legacy encoding), so code page 932 text under a "utf-8"
// declaration parses. The document's name becomes the path, as a load by
// name would set it.
bool LoadTinyXmlFile(TiXmlDocument& document, const std::string& cp932Path);

// The positioned text of a failed load:
//   XMLException Error at file "<file>", line <row>, column <column>\n   Message: <description>
std::string TinyXmlErrorText(const TiXmlDocument& document);
