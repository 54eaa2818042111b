#pragma once

#include "Common/TalXmlDocument.h"

#include <string>

// The installation's XML files (the stack description, the parameter sets
// of its easy-setting modes, its net devices) are read without a message
// box: the document tells of a file that cannot be used, once, when the
// project needs it.

// Reads the document's file and finds its element named root (the first
// element when root is null): false with the cause ("line 57: unexpected end
// of data", "no LirraParams element").
bool ReadInstalledXml(CTalXmlDocument& document, const char* root, TalXml::Node& element, std::string& cause);
