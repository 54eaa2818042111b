/*
 * Fills the common and extra source lists from a description's root element. Read lets the base
 * class take its part first, and ReadSourceGeneration empties each list before refilling it.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/CortexARSettings.h"

#include <exception>

namespace {

// Children with other tags, the `<xmlattr>` node among them, are passed over.
void readLists(CCortexARSettings::SourceList& list, const boost::property_tree::ptree& node) {
    for (const auto& child : node) {
        if (child.first == "ScriptFiles")
            DEXML::ReadFileList(list.scriptFiles, child.second);
        else if (child.first == "CopyFiles")
            DEXML::ReadFileList(list.copyFiles, child.second);
    }
}

} // namespace

void CCortexARSettings::Clear() {
    m_commonSources.Clear();
    m_extraSources.Clear();
    CKuvoStdCpuSettingsBase::Clear();
}

void CCortexARSettings::Read(const DEXML::PtreeNode& node, DEXML::CZoltDexmlElement* owner) {
    CKuvoStdCpuSettingsBase::Read(node, owner);
    try {
        ReadSourceGeneration(node.second);
    } catch (const std::exception&) {
        // A description without the common list has no source lists at all.
    }
}

void CCortexARSettings::ReadSourceGeneration(const boost::property_tree::ptree& root) {
    m_commonSources.Clear();
    // get_child throws when the section is missing; Read catches that, and `Extra` is then not
    // looked at.
    readLists(m_commonSources, root.get_child("SourceGeneration.Common"));
    m_extraSources.Clear();
    if (const auto extra = root.get_child_optional("SourceGeneration.Extra")) {
        m_extraSources.dir = extra->get("<xmlattr>.dir", std::string());
        readLists(m_extraSources, *extra);
    }
}
