/*
 * Loads a chip catalogue from an XML document and finds chips and their targets by name. Load
 * parses the whole document before it touches the catalogue, then passes the root element to
 * CChipFile::Read, which has each new CChipData read its own element. The find methods return
 * pointers into the vectors, so a later load makes them invalid.
 */
#include "Common/ChipFile.h"

#include "Common/PathUtils.h"
#include "Common/TinyXmlFile.h"

#include <tinyxml.h>

namespace {

// Leaves value untouched when the element has no such attribute.
void readAttribute(const TiXmlElement* element, const char* name, std::string& value) {
    if (const char* text = element->Attribute(name))
        value = text;
}

// The element's first child, when that is text.
std::string firstText(const TiXmlElement* element) {
    // Only the very first child counts: an element or an XML comment ahead of the text gives "".
    const TiXmlNode* child = element ? element->FirstChild() : nullptr;
    const TiXmlText* text = child ? child->ToText() : nullptr;
    return text && text->Value() ? text->Value() : "";
}

// The first child element of that name, then every element after it, whatever its name.
template <class Visit> void forEachFrom(const TiXmlElement* parent, const char* first, Visit visit) {
    for (const TiXmlElement* e = parent->FirstChildElement(first); e; e = e->NextSiblingElement())
        visit(e);
}

} // namespace

void CChipData::Read(const TiXmlElement* element) {
    readAttribute(element, "name", name);
    readAttribute(element, "dexml_file", dexmlFile);
    description = firstText(element->FirstChildElement("description"));
    // Targets are replaced on a repeated Read, while a missing attribute leaves the earlier name
    // or dexmlFile standing.
    targets.clear();
    if (const TiXmlElement* list = element->FirstChildElement("targets")) {
        forEachFrom(list, "target", [this](const TiXmlElement* e) {
            Target target;
            readAttribute(e, "name", target.name);
            readAttribute(e, "init-project", target.initProject);
            targets.push_back(target);
        });
    }
}

// Names compare byte for byte, case included; of two targets with the same name the first in file
// order is returned.
const CChipData::Target* CChipData::FindTarget(const std::string& targetName) const {
    for (const Target& target : targets)
        if (target.name == targetName)
            return &target;
    return nullptr;
}

bool CChipFile::Load(std::string& errorText, const char* path) {
    TiXmlDocument document;
    const std::string file = path ? path : "";
    if (!CheckDataFileSize(file, errorText) || !LoadTinyXmlFile(document, file, errorText))
        return false;
    // Read only appends, so the old chips are dropped here, after the last step that can fail.
    chips.clear();
    if (const TiXmlElement* root = document.RootElement())
        Read(root);
    return true;
}

void CChipFile::Read(const TiXmlElement* element) {
    readAttribute(element, "vendor", vendor);
    readAttribute(element, "family", family);
    readAttribute(element, "core", core);
    forEachFrom(element, "chip", [this](const TiXmlElement* e) {
        chips.emplace_back();
        chips.back().Read(e);
    });
    // Set once the list stops growing, so the pointers stay valid.
    for (CChipData& chip : chips)
        chip.owner = this;
}

const CChipData* CChipFile::FindChip(const std::string& chipName) const {
    for (const CChipData& chip : chips)
        if (chip.name == chipName)
            return &chip;
    return nullptr;
}
