#include "Plugins/CPU/KuvoStdCpuRZA2/Model/ZoltDexmlChipDual.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuDexmlSupport.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuNumbers.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"

#include <memory>

namespace DEXML {

namespace {

uint32_t AddressAttribute(const PtreeNode& node, const char* name) {
    return ParseAddress(CpuAttribute(node, name, "0"));
}

} // namespace

void CZoltDexmlLinker::Read(const PtreeNode& node, CZoltDexmlElement*) {
    target = CpuAttribute(node, "target");
    codeStart = AddressAttribute(node, "code_start");
    codeEnd = AddressAttribute(node, "code_end");
    dataStart = AddressAttribute(node, "data_start");
    dataEnd = AddressAttribute(node, "data_end");
}

void CZoltDexmlLinker::Reset() {
    target.clear();
    codeStart = codeEnd = dataStart = dataEnd = 0;
}

CZoltDexmlChipDual::~CZoltDexmlChipDual() {
    CZoltDexmlChipDual::Clear();
}

void CZoltDexmlChipDual::Read(const PtreeNode& node, CZoltDexmlElement* owner) {
    m_owner = owner;
    m_name = CpuAttribute(node, "name");
    for (const auto& child : node.second) {
        const std::string& tag = child.first;
        if (tag == "peripheral") {
            const auto attributes = child.second.find("<xmlattr>");
            if (attributes == child.second.not_found())
                continue;
            // A name already counted keeps its first count.
            for (const auto& attribute : attributes->second)
                peripherals.emplace(attribute.first, ParseStrictDecimal(attribute.second.data()));
        } else if (tag == "CopyFiles") {
            copyFiles.clear();
            ReadFileNames(copyFiles, child.second);
        } else if (tag == "ScriptFiles") {
            scriptFiles.clear();
            ReadFileNames(scriptFiles, child.second);
        } else if (tag == "target") {
            Target target;
            target.name = CpuAttribute(child, "name");
            for (const auto& part : child.second) {
                if (part.first == "init-project") {
                    target.initProject = part.second.data();
                } else if (part.first == "CopyFiles") {
                    target.copyFiles.clear();
                    ReadFileList(target.copyFiles, part.second);
                }
            }
            targets.push_back(target);
        } else if (tag == "port") {
            port = child.second.data();
        } else if (tag == "Core") {
            Core core;
            core.name = CpuAttribute(child, "name");
            for (const auto& part : child.second) {
                if (part.first == "flash") {
                    core.flashLocation = AddressAttribute(part, "location");
                    core.flashSize = AddressAttribute(part, "size");
                } else if (part.first == "sram") {
                    core.sramLocation = AddressAttribute(part, "location");
                    core.sramSize = AddressAttribute(part, "size");
                } else if (part.first == "CopyFiles") {
                    ReadFileList(core.copyFiles, part.second);
                } else if (part.first == "ScriptFiles") {
                    ReadFileList(core.scriptFiles, part.second);
                } else if (part.first == "linker") {
                    CZoltDexmlLinker linker;
                    linker.Read(part, this);
                    core.linkers.push_back(linker);
                }
            }
            cores.push_back(core);
        }
    }
}

void CZoltDexmlChipDual::Clear() {
    peripherals.clear();
    targets.clear();
    copyFiles.clear();
    scriptFiles.clear();
    cores.clear();
    CZoltDexmlOther::Clear();
}

void CZoltDexmlChipDual::SetDefaultPeripherals() {
    peripherals["pin"] = 256;
    peripherals["uart"] = 4;
}

CZoltDexmlChipDual::Target CZoltDexmlChipDual::GetTarget(const std::string& name) const {
    for (const Target& target : targets)
        if (target.name == name)
            return target;
    Target none;
    none.name = name;
    return none;
}

const CZoltDexmlChipDual::Core* CZoltDexmlChipDual::FindCore(const std::string& name) const {
    for (const Core& core : cores)
        if (core.name == name)
            return &core;
    return nullptr;
}

void CZoltDexmlMPCore::Read(const PtreeNode& node, CZoltDexmlElement* owner) {
    m_owner = owner;
    m_name = CpuAttribute(node, "name");
    for (const auto& child : node.second) {
        if (child.first != "Category") {
            AddFactoryElement(*this, child.first, child);
            continue;
        }
        if (MatchNumberedName(RequiredCategoryName(child), "Core", false, nullptr)) {
            ++coreCount;
            AddReadElement(*this, std::make_unique<CZoltDexmlCortexA>(), child);
        } else {
            AddFactoryElement(*this, "Category", child);
        }
    }
}

CZoltDexmlCortexA* CZoltDexmlMPCore::GetCore(int index) const {
    return dynamic_cast<CZoltDexmlCortexA*>(FindChild("Core" + std::to_string(index)));
}

CZoltDexmlCortexA::~CZoltDexmlCortexA() {
    CZoltDexmlCortexA::Clear();
}

void CZoltDexmlCortexA::Read(const PtreeNode& node, CZoltDexmlElement* owner) {
    CCpuDexmlCategory::Read(node, owner);
    coreName = CpuAttribute(node, "CoreName");
    coreId = ParseStrictDecimal(CpuAttribute(node, "CoreID", "0"));
    dir = CpuAttribute(node, "Dir");
}

void CZoltDexmlCortexA::Clear() {
    controls.Clear();
    CCpuDexmlCategory::Clear();
}

CZoltDexmlUIContainer& CZoltDexmlCortexA::GetControls() {
    FillControls(controls, *this, RZAKeys::kCoreControls);
    return controls;
}

void FillControls(CZoltDexmlUIContainer& controls, const CZoltDexmlElement& element,
                  const RZAKeys::Setting* const* settings, size_t count) {
    if (!controls.IsEmpty())
        return;
    for (size_t i = 0; i < count; ++i) {
        const RZAKeys::Setting& setting = *settings[i];
        if (!setting.parameter || !setting.control)
            continue;
        if (CZoltDexmlElement* control = element.FindParameterControl(setting.parameter, setting.control))
            controls.Add(setting.control, control);
    }
}

} // namespace DEXML
