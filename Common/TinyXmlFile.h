#pragma once

#include <tinyxml.h>

#include <string>

// Loads an element-tree document from a code page 932 path. Bytes are taken
// as they are (legacy encoding), so code page 932 text under a "utf-8"
// declaration parses. The document's name becomes the path, as a load by
// name would set it. Only a regular file is read, and it is checked in one
// linear pass before TinyXML parses it (see TalXmlScanner.h): TinyXML
// recurses per level and slows down with the square of the depth and of the
// attributes of one element.
bool LoadTinyXmlFile(TiXmlDocument& document, const std::string& cp932Path);

// The same, with the positioned text of any failure (see TinyXmlErrorText):
// TinyXML's own description where TinyXML found the fault, else the check's.
bool LoadTinyXmlFile(TiXmlDocument& document, const std::string& cp932Path, std::string& errorText);

// The positioned text of a failed load:
//   XMLException Error at file "<file>", line <row>, column <column>\n   Message: <description>
std::string TinyXmlErrorText(const TiXmlDocument& document);
