/*
 * Turns the chip, linker and core elements of a device description into fields and child elements.
 * The chip's Read sorts its children by tag, passes over tags it does not know, and gathers
 * targets and cores in vectors that are later searched by name. The multi-core element makes a
 * Cortex-A element of each category with a numbered Core name and leaves the rest to the factory.
 * Such a core collects its setting controls only when GetControls is first called.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/ZoltDexmlChipDual.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuDexmlSupport.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuNumbers.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"

#include <memory>

namespace DEXML {

namespace {

// An absent attribute is parsed as the text "0".
uint32_t AddressAttribute(const DexmlNode& node, const char* name) {
    return ParseAddress(CpuAttribute(node, name, "0"));
}

} // namespace

void CZoltDexmlLinker::Read(const DexmlNode& node, CZoltDexmlElement*) {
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

// Virtual dispatch in a destructor stops at this class anyway; the qualified call says so openly.
CZoltDexmlChipDual::~CZoltDexmlChipDual() {
    CZoltDexmlChipDual::Clear();
}

// Targets and cores are appended, so reading a second node without Clear adds to those of the
// first.
void CZoltDexmlChipDual::Read(const DexmlNode& node, CZoltDexmlElement* owner) {
    m_owner = owner;
    m_name = CpuAttribute(node, "name");
    for (const DexmlNode child : node.Children()) {
        const std::string_view tag = child.Name();
        if (tag == "peripheral") {
            // A name already counted keeps its first count.
            for (std::size_t i = 0; i < child.AttributeCount(); ++i) {
                // The attribute name is the key and its value the count: uart="4" stores 4 under
                // "uart", and a later uart="2" changes nothing.
                const auto attribute = child.AttributeAt(i);
                peripherals.emplace(attribute.first, ParseStrictDecimal(std::string(attribute.second)));
            }
        } else if (tag == "CopyFiles") {
            // Emptied first, so the last CopyFiles element replaces an earlier one instead of
            // adding to it.
            copyFiles.clear();
            ReadFileNames(copyFiles, child);
        } else if (tag == "ScriptFiles") {
            scriptFiles.clear();
            ReadFileNames(scriptFiles, child);
        } else if (tag == "target") {
            Target target;
            target.name = CpuAttribute(child, "name");
            for (const DexmlNode part : child.Children()) {
                if (part.Name() == "init-project") {
                    target.initProject = part.Text();
                } else if (part.Name() == "CopyFiles") {
                    target.copyFiles.clear();
                    ReadFileList(target.copyFiles, part);
                }
            }
            targets.push_back(target);
        } else if (tag == "port") {
            port = child.Text();
        } else if (tag == "Core") {
            Core core;
            core.name = CpuAttribute(child, "name");
            for (const DexmlNode part : child.Children()) {
                if (part.Name() == "flash") {
                    core.flashLocation = AddressAttribute(part, "location");
                    core.flashSize = AddressAttribute(part, "size");
                } else if (part.Name() == "sram") {
                    core.sramLocation = AddressAttribute(part, "location");
                    core.sramSize = AddressAttribute(part, "size");
                } else if (part.Name() == "CopyFiles") {
                    // Unlike the lists of the chip and of a target, this one is not cleared here,
                    // because core is new for each Core element.
                    ReadFileList(core.copyFiles, part);
                } else if (part.Name() == "ScriptFiles") {
                    ReadFileList(core.scriptFiles, part);
                } else if (part.Name() == "linker") {
                    CZoltDexmlLinker linker;
                    linker.Read(part, this);
                    // Stored by value, as the core itself is below, so nothing refers to these
                    // locals once the loop moves on.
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

// Assignment overwrites, while Read only inserts missing names. Whichever of the two runs first,
// pin ends at 256 and uart at 4.
void CZoltDexmlChipDual::SetDefaultPeripherals() {
    peripherals["pin"] = 256;
    peripherals["uart"] = 4;
}

// With duplicate names the first target wins. An unknown name gives a target that carries only
// that name, so callers need no null check.
CZoltDexmlChipDual::Target CZoltDexmlChipDual::GetTarget(const std::string& name) const {
    for (const Target& target : targets)
        if (target.name == name)
            return target;
    Target none;
    none.name = name;
    return none;
}

// The pointer leads into the cores vector, so it is valid only until the next Read or Clear. An
// unknown name gives null.
const CZoltDexmlChipDual::Core* CZoltDexmlChipDual::FindCore(const std::string& name) const {
    for (const Core& core : cores)
        if (core.name == name)
            return &core;
    return nullptr;
}

void CZoltDexmlMPCore::Read(const DexmlNode& node, CZoltDexmlElement* owner) {
    m_owner = owner;
    m_name = CpuAttribute(node, "name");
    for (const DexmlNode child : node.Children()) {
        if (child.Name() != "Category") {
            AddFactoryElement(*this, child.Name(), child);
            continue;
        }
        // The count says how many categories matched, not that their numbers run without gaps, so
        // a GetCore index below it can still give null.
        if (MatchNumberedName(RequiredCategoryName(child), "Core", false, nullptr)) {
            ++coreCount;
            AddReadElement(*this, std::make_unique<CZoltDexmlCortexA>(), child);
        } else {
            AddFactoryElement(*this, "Category", child);
        }
    }
}

// The cast gives null for a missing child and also for a child of that name that is no Cortex-A
// element.
CZoltDexmlCortexA* CZoltDexmlMPCore::GetCore(int index) const {
    return dynamic_cast<CZoltDexmlCortexA*>(FindChild("Core" + std::to_string(index)));
}

CZoltDexmlCortexA::~CZoltDexmlCortexA() {
    CZoltDexmlCortexA::Clear();
}

void CZoltDexmlCortexA::Read(const DexmlNode& node, CZoltDexmlElement* owner) {
    CCpuDexmlCategory::Read(node, owner);
    coreName = CpuAttribute(node, "CoreName");
    coreId = ParseStrictDecimal(CpuAttribute(node, "CoreID", "0"));
    dir = CpuAttribute(node, "Dir");
}

void CZoltDexmlCortexA::Clear() {
    // The controls go before the elements they were looked up in. An empty container also makes
    // the next GetControls search again.
    controls.Clear();
    CCpuDexmlCategory::Clear();
}

CZoltDexmlUIContainer& CZoltDexmlCortexA::GetControls() {
    FillControls(controls, *this, RZAKeys::kCoreControls);
    return controls;
}

void FillControls(CZoltDexmlUIContainer& controls, const CZoltDexmlElement& element,
                  const RZAKeys::Setting* const* settings, size_t count) {
    // The container serves as a cache: once it holds anything, later calls return at once and do
    // not notice changes to the element until it is cleared. If nothing was found, it stays empty
    // and each call searches again.
    if (!controls.IsEmpty())
        return;
    for (size_t i = 0; i < count; ++i) {
        const RZAKeys::Setting& setting = *settings[i];
        // A setting that lacks either name has no control to look up.
        if (!setting.parameter || !setting.control)
            continue;
        // Stored under the control's name, the same key CZoltCpuCortexA passes to Find. Controls
        // the description lacks are left out, and the core then keeps its Reset values.
        if (CZoltDexmlElement* control = element.FindParameterControl(setting.parameter, setting.control))
            controls.Add(setting.control, control);
    }
}

} // namespace DEXML
