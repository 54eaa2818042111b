#pragma once

#include <string>
#include <vector>

class CChipFile;
class TiXmlElement;

// One chip of a chip catalogue. Texts are taken byte for byte (code page 932).
class CChipData {
public:
    struct Target {
        std::string name;
        // A project file that a new project for this board starts from,
        // relative to the plug-in library's folder; "" for none.
        std::string initProject;
    };

    void Read(const TiXmlElement* element);

    const CChipFile* owner = nullptr; // the catalogue that lists the chip
    std::string name;
    std::string dexmlFile; // the chip description, relative to the catalogue's folder
    std::string description;
    std::vector<Target> targets; // in file order

    // The target of that name, or null.
    const Target* FindTarget(const std::string& targetName) const;
};

// A chip catalogue: the chips a CPU plug-in supports, with their description
// files and boards. The CPU plug-in reads its own; the host reads each CPU
// plug-in's for the new-project wizard.
class CChipFile {
public:
    CChipFile() = default;
    // Chips point back at their catalogue.
    CChipFile(const CChipFile&) = delete;
    CChipFile& operator=(const CChipFile&) = delete;

    // Replaces the chips with the file's. On a file that cannot be read or
    // parsed, or one larger than installation data may be: false, the cause
    // (the positioned XML error) in errorText and the catalogue as it was.
    bool Load(std::string& errorText, const char* path);
    void Read(const TiXmlElement* element);

    // The first chip of exactly that name, or null.
    const CChipData* FindChip(const std::string& chipName) const;

    std::vector<CChipData> chips; // in file order
    std::string vendor;
    std::string family;
    std::string core;
};
