#pragma once

#include <string>
#include <utility>
#include <vector>

class TiXmlElement;

// 0 with the value set when the element has the attribute; 1 with the value
// untouched when it has not.
int ReadXmlAttribute(const char* name, std::string& value, const TiXmlElement* element);

// One chip of a CPU plug-in's chip catalogue.
class CChipData {
public:
    struct Target {
        std::string name;
        std::string initProject; // relative to the CPU plug-in's library folder; may be empty
    };

    void Read(const TiXmlElement* element);

    std::string name;
    std::string dexmlFile; // relative to the catalogue's folder
    std::string description;
    std::vector<Target> targets;
};

// One chip catalogue: its chips in file order and the catalogue's attributes.
class CChipFile {
public:
    // Replaces the chip list with the file's chips; false (nothing changed)
    // when the file cannot be read or parsed.
    bool Load(const std::string& path);
    void Read(const TiXmlElement* element);

    std::vector<CChipData> chips;
    std::string vendor;
    std::string family;
    std::string core;
};
