/*
 * Holds what a chip description says about cores, peripheral counts and source generation, and
 * answers lookups on it. Read runs the base class first, then the chip categories, then the source
 * lists; the order matters because the per-core lists take their names and folders from the MPCore
 * child. Lookups that find nothing return 0, an empty text or null, so callers need no check for a
 * loaded description.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CortexARSettings.h"

#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpProductPlugin.h"

#include <exception>

namespace {

// Children with other names are skipped, and dir is left for the caller to set.
void readLists(CCortexARSettings::SourceList& list, const DEXML::DexmlNode& node) {
    for (const DEXML::DexmlNode child : node.Children()) {
        if (child.Name() == "ScriptFiles")
            DEXML::ReadFileList(list.scriptFiles, child);
        else if (child.Name() == "CopyFiles")
            DEXML::ReadFileList(list.copyFiles, child);
    }
}

} // namespace

CCortexARSettings::CCortexARSettings() = default;

CCortexARSettings::~CCortexARSettings() {
    // A virtual call in a destructor goes no further down than this class, which the qualified
    // name makes plain; a derived class has to release its own data.
    CCortexARSettings::Clear();
}

// m_plugin is kept, since it is handed over at set-up and not read from the description.
void CCortexARSettings::Clear() {
    m_chip.Clear();
    m_commonSources.Clear();
    m_extraSources.Clear();
    m_coreSources.clear();
    CKuvoStdCpuSettingsBase::Clear();
}

void CCortexARSettings::Read(const DEXML::DexmlNode& node, DEXML::CZoltDexmlElement* owner) {
    CKuvoStdCpuSettingsBase::Read(node, owner);
    try {
        ReadChipCategories(node);
        ReadSourceGeneration(node);
    } catch (...) {
        // What was read stays.
    }
}

bool CCortexARSettings::LoadPeripheralDescriptions(const char*) {
    return true;
}

void CCortexARSettings::ReadChipCategories(const DEXML::DexmlNode&) {}

void CCortexARSettings::ReadSourceGeneration(const DEXML::DexmlNode& root) {
    m_commonSources.Clear();
    const DEXML::DexmlNode common = root.Path("SourceGeneration.Common");
    // A description without the common list has no source lists at all.
    if (!common)
        return;
    readLists(m_commonSources, common);
    m_extraSources.Clear();
    if (const DEXML::DexmlNode extra = root.Path("SourceGeneration.Extra")) {
        m_extraSources.dir = extra.AttributeOr("dir", "");
        readLists(m_extraSources, extra);
    }
    m_coreSources.clear();
    for (int i = 0; i < GetCoreCount(); ++i) {
        const std::string name = GetCoreName(i);
        // A name holding "." reaches a deeper element, as a path does.
        const DEXML::DexmlNode element = root.Path("SourceGeneration." + name);
        // A core without a filled element gets no entry, so FindCoreSources returns null for it.
        if (!element || !element.HasChildren())
            continue;
        SourceList list;
        list.dir = GetCoreDir(i);
        readLists(list, element);
        // When two cores share a name, emplace keeps the list of the first.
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
    // The core count and the lookup by index are separate: with a count of 2 and one core found,
    // the caller still gets two models, the second with an empty name.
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
    // The pointer leads into the map and is valid until Clear or the next reading of the source
    // lists.
    return found == m_coreSources.end() ? nullptr : &found->second;
}
