/*
 * Reads a chip catalogue from XML with TinyXML. Load parses the file and hands the root element to
 * CChipFile::Read, which lets each chip element fill its own CChipData. Missing attributes are not
 * treated as errors.
 */
#include "Configurator/ChipFile.h"

#include "Common/PathUtils.h"
#include "Common/TinyXmlFile.h"

#include <tinyxml.h>

int ReadXmlAttribute(const char* name, std::string& value, const TiXmlElement* element) {
    const char* text = element ? element->Attribute(name) : nullptr;
    if (!text)
        return 1;
    // Copied, because the attribute's text belongs to the element and goes away with the document.
    value = text;
    return 0;
}

namespace {

// An element's text: its first child, when that is text.
std::string ElementText(const TiXmlElement* element) {
    // Lets callers pass the result of FirstChildElement without testing it.
    if (!element)
        return std::string();
    const TiXmlNode* first = element->FirstChild();
    if (!first || !first->ToText())
        return std::string();
    const char* value = first->Value();
    return value ? value : "";
}

} // namespace

void CChipData::Read(const TiXmlElement* element) {
    ReadXmlAttribute("name", name, element);
    ReadXmlAttribute("dexml_file", dexmlFile, element);
    description = ElementText(element->FirstChildElement("description"));
    // Emptied first, so reading into a used object does not add to its old targets.
    targets.clear();
    if (const TiXmlElement* list = element->FirstChildElement("targets")) {
        for (const TiXmlElement* t = list->FirstChildElement("target"); t; t = t->NextSiblingElement()) {
            Target target;
            ReadXmlAttribute("name", target.name, t);
            ReadXmlAttribute("init-project", target.initProject, t);
            targets.push_back(target);
        }
    }
}

bool CChipFile::Load(const std::string& path) {
    TiXmlDocument document;
    std::string tooLarge;
    if (!CheckDataFileSize(path, tooLarge) || !LoadTinyXmlFile(document, path))
        return false;
    // Cleared only after the file has been parsed, so a failed load keeps the old chips.
    chips.clear();
    if (const TiXmlElement* root = document.FirstChildElement())
        Read(root);
    return true;
}

void CChipFile::Read(const TiXmlElement* element) {
    ReadXmlAttribute("vendor", vendor, element);
    ReadXmlAttribute("family", family, element);
    ReadXmlAttribute("core", core, element);
    for (const TiXmlElement* chip = element->FirstChildElement("chip"); chip;
         chip = chip->NextSiblingElement()) {
        // A fresh object for each chip, so a missing attribute stays empty instead of repeating
        // the previous chip's value.
        CChipData data;
        data.Read(chip);
        chips.push_back(data);
    }
}
