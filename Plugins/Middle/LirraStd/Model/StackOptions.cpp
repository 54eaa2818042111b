/*
 * Compares, reads and writes the stack's options by walking kStackOptionEntries, whose member
 * pointers reach the fields of StackOptions. An option added to that table is therefore handled
 * here without further code. LoadStackParamFile only finds the file's root and leaves the values
 * to ReadStackParams.
 */
#include "StackOptions.h"

#include "DescriptionFile.h"

#include "PluginFramework/PtreeValue.h"

using boost::property_tree::ptree;

bool StackOptions::operator==(const StackOptions& other) const {
    // Each entry sets just one of its two member pointers, and using a null one is undefined, so
    // number decides which is followed.
    for (const StackOptionEntry& entry : kStackOptionEntries)
        if (entry.number ? this->*entry.number != other.*entry.number
                         : this->*entry.flag != other.*entry.flag)
            return false;
    return true;
}

const StackOptionEntry* FindStackOption(int32_t StackOptions::*field) {
    for (const StackOptionEntry& entry : kStackOptionEntries)
        if (entry.number == field)
            return &entry;
    return nullptr;
}

const StackOptionEntry* FindStackOption(bool StackOptions::*field) {
    for (const StackOptionEntry& entry : kStackOptionEntries)
        if (entry.flag == field)
            return &entry;
    return nullptr;
}

void ReadStackParams(const ptree& node, StackOptions& options) {
    for (const StackOptionEntry& entry : kStackOptionEntries) {
        const std::string path = std::string(entry.group) + "." + entry.key;
        if (entry.number)
            options.*entry.number = ReadPtreeNumber<int32_t>(node, path, entry.whenMissing);
        else
            options.*entry.flag = ReadPtreeBool(node, path, entry.whenMissing != 0);
    }
}

void WriteStackParams(ptree& node, const StackOptions& options) {
    ptree* group = nullptr;
    std::string groupName;
    for (const StackOptionEntry& entry : kStackOptionEntries) {
        // A group node is added whenever the name changes, so the entries of a group must stay
        // together in the table; add_child would otherwise append a second node of the same name.
        if (groupName != entry.group) {
            groupName = entry.group;
            group = &node.add_child(entry.group, ptree());
        }
        group->add(entry.key, entry.number ? std::to_string(options.*entry.number)
                                           : FormatPtreeBool(options.*entry.flag));
    }
}

bool LoadStackParamFile(StackOptions& options, const std::string& path, std::string* cause) {
    CTalXmlDocument document(path);
    TalXml::Node root;
    std::string why;
    if (!ReadInstalledXml(document, "LirraParams", root, why)) {
        if (cause)
            *cause = why;
        return false;
    }
    // The project's reading of the same groups.
    ReadStackParams(TalXml::TreeOf(root), options);
    return true;
}
