#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/CpuDexmlSupport.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"

#include "PluginFramework/DexmlFileList.h"
#include "PluginFramework/ZoltDexmlElement.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The chip-level elements of a CPU description: the chip with its
// peripheral counts, targets and core records, the linker addresses of a
// core, the multi-core category and one Cortex-A core.
namespace DEXML {

// The memory layout of one core for one build target.
class CZoltDexmlLinker {
public:
    virtual ~CZoltDexmlLinker() = default;

    // Reads the attributes of a `linker` element (addresses by the address rule).
    virtual void Read(const DexmlNode& node, CZoltDexmlElement* chip);
    virtual void Reset();

    std::string target;
    uint32_t codeStart = 0;
    uint32_t codeEnd = 0;
    uint32_t dataStart = 0;
    uint32_t dataEnd = 0;
};

class CZoltDexmlChipDual : public CZoltDexmlOther {
public:
    struct Target {
        std::string name;
        std::string initProject;
        ZoltFileList copyFiles;
    };

    struct Core {
        std::string name;
        uint32_t flashLocation = 0;
        uint32_t flashSize = 0;
        uint32_t sramLocation = 0;
        uint32_t sramSize = 0;
        ZoltFileList copyFiles;
        ZoltFileList scriptFiles;
        std::vector<CZoltDexmlLinker> linkers;
    };

    ~CZoltDexmlChipDual() override;

    // One `chip` element; counts by the strict decimal rule, addresses by
    // the address rule.
    void Read(const DexmlNode& node, CZoltDexmlElement* owner) override;
    // Empties the counts, targets, file lists and cores; the name and the
    // GPIO file stay.
    void Clear() override;

    // The counts of a chip the description does not list: 256 pins, 4 UART channels.
    void SetDefaultPeripherals();
    // A copy of the first target of the name; an empty target of that name when there is none.
    Target GetTarget(const std::string& name) const;
    // The first core record of the name, or null.
    const Core* FindCore(const std::string& name) const;

    void SetName(const std::string& name) { m_name = name; }

    std::map<std::string, int32_t> peripherals; // by name, sorted by byte value
    std::string port;                           // file name of the GPIO description
    std::vector<Target> targets;
    std::vector<std::string> copyFiles;
    std::vector<std::string> scriptFiles;
    std::vector<Core> cores;
};

class CZoltDexmlCortexA;

// The category "MPCore": the cores, named Core0, Core1, ...
class CZoltDexmlMPCore : public CZoltDexmlCategory {
public:
    // Categories whose name matches "\s*(Core)(\d*)\s*" are cores; any other
    // child is read by the framework's factory. A category without name ends
    // the reading of the description's whole category list.
    void Read(const DexmlNode& node, CZoltDexmlElement* owner) override;

    // The core named "Core" and the decimal index, or null.
    CZoltDexmlCortexA* GetCore(int index) const;

    // Every category recognised as a core, also one whose name was taken.
    int32_t coreCount = 0;
};

// One core: its name in captions and generation, its id, its output folder,
// and the parameters of its interrupt ranges and low-power setting.
class CZoltDexmlCortexA : public CCpuDexmlCategory {
public:
    ~CZoltDexmlCortexA() override;

    void Read(const DexmlNode& node, CZoltDexmlElement* owner) override;
    void Clear() override;

    // The controls of RZAKeys::kCoreControls: those found, looked up while
    // none is.
    CZoltDexmlUIContainer& GetControls();

    std::string coreName;
    int32_t coreId = 0;
    std::string dir;
    CZoltDexmlUIContainer controls;
};

// Looks up the settings' controls (each by its parameter) in an element
// while the container is empty; each control found is added under its
// control name.
void FillControls(CZoltDexmlUIContainer& controls, const CZoltDexmlElement& element,
                  const RZAKeys::Setting* const* settings, size_t count);
template <size_t N>
void FillControls(CZoltDexmlUIContainer& controls, const CZoltDexmlElement& element,
                  const RZAKeys::Setting* const (&settings)[N]) {
    FillControls(controls, element, settings, N);
}

} // namespace DEXML
