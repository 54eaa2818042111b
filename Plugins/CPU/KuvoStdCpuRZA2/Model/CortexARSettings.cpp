#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CortexARSettings.h"

#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpProductPlugin.h"

#include <exception>

namespace {

void readLists(CCortexARSettings::SourceList& list, const boost::property_tree::ptree& node) {
    for (const auto& child : node) {
        if (child.first == "ScriptFiles")
            DEXML::ReadFileList(list.scriptFiles, child.second);
        else if (child.first == "CopyFiles")
            DEXML::ReadFileList(list.copyFiles, child.second);
    }
}

} // namespace

CCortexARSettings::CCortexARSettings() = default;

CCortexARSettings::~CCortexARSettings() {
    CCortexARSettings::Clear();
}

void CCortexARSettings::Clear() {
    m_chip.Clear();
    m_commonSources.Clear();
    m_extraSources.Clear();
    m_coreSources.clear();
    CKuvoStdCpuSettingsBase::Clear();
}

void CCortexARSettings::Read(const DEXML::PtreeNode& node, DEXML::CZoltDexmlElement* owner) {
    CKuvoStdCpuSettingsBase::Read(node, owner);
    try {
        ReadChipCategories(node.second);
        ReadSourceGeneration(node.second);
    } catch (...) {
        // A description without the common list has no source lists at all.
    }
}

bool CCortexARSettings::LoadPeripheralDescriptions(const char*) {
    return true;
}

void CCortexARSettings::ReadChipCategories(const boost::property_tree::ptree&) {}

void CCortexARSettings::ReadSourceGeneration(const boost::property_tree::ptree& root) {
    m_commonSources.Clear();
    readLists(m_commonSources, root.get_child("SourceGeneration.Common"));
    m_extraSources.Clear();
    if (const auto extra = root.get_child_optional("SourceGeneration.Extra")) {
        m_extraSources.dir = extra->get("<xmlattr>.dir", std::string());
        readLists(m_extraSources, *extra);
    }
    m_coreSources.clear();
    for (int i = 0; i < GetCoreCount(); ++i) {
        const std::string name = GetCoreName(i);
        // A name holding "." reaches a deeper element, as a path does.
        const auto element =
            root.get_child_optional(boost::property_tree::ptree::path_type("SourceGeneration." + name, '.'));
        if (!element || element->empty())
            continue;
        SourceList list;
        list.dir = GetCoreDir(i);
        readLists(list, *element);
        m_coreSources.emplace(name, list);
    }
}

DEXML::CZoltDexmlMPCore* CCortexARSettings::GetMPCore() const {
    return dynamic_cast<DEXML::CZoltDexmlMPCore*>(FindChild("MPCore"));
}

int CCortexARSettings::GetCoreCount() const {
    const DEXML::CZoltDexmlMPCore* mpcore = GetMPCore();
    return mpcore ? mpcore->coreCount : 0;
}

std::string CCortexARSettings::GetCoreName(int index) const {
    const DEXML::CZoltDexmlMPCore* mpcore = GetMPCore();
    const DEXML::CZoltDexmlCortexA* core = mpcore ? mpcore->GetCore(index) : nullptr;
    return core ? core->coreName : std::string();
}

std::string CCortexARSettings::GetCoreDir(int index) const {
    const DEXML::CZoltDexmlMPCore* mpcore = GetMPCore();
    const DEXML::CZoltDexmlCortexA* core = mpcore ? mpcore->GetCore(index) : nullptr;
    return core ? core->dir : std::string();
}

CPU::Standard::CZoltCpuCortexA CCortexARSettings::CreateCoreModel(int index) const {
    const DEXML::CZoltDexmlMPCore* mpcore = GetMPCore();
    DEXML::CZoltDexmlCortexA* core = mpcore ? mpcore->GetCore(index) : nullptr;
    if (core)
        return CPU::Standard::CZoltCpuCortexA(*core);
    CPU::Standard::CZoltCpuCortexA unnamed;
    unnamed.name.clear();
    return unnamed;
}

int CCortexARSettings::GetPeripheralCount(const std::string& name) const {
    const auto found = m_chip.peripherals.find(name);
    return found == m_chip.peripherals.end() ? 0 : found->second;
}

std::string CCortexARSettings::GetSelectedChipName() const {
    return m_plugin ? m_plugin->GetChipName() : std::string();
}

const CCortexARSettings::SourceList* CCortexARSettings::FindCoreSources(const std::string& coreName) const {
    const auto found = m_coreSources.find(coreName);
    return found == m_coreSources.end() ? nullptr : &found->second;
}
