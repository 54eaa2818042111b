#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZAField.h"

#include "PluginFramework/ZoltKernelObjects.h"

#include <boost/property_tree/ptree.hpp>

#include <string>
#include <vector>

namespace DEXML {
class CZoltDexmlCortexA;
}

namespace CPU {

// What every core record holds.
class CZoltCpuCore {
public:
    virtual ~CZoltCpuCore() = default;
    virtual void CopyBase(const CZoltCpuCore& other) { text = other.text; }

    std::string text;
};

namespace Standard {

// One Cortex-A core of the project: the ranges of interrupt numbers and
// masks the kernel configuration may use on it, its CPU exception handlers
// and its low-power setting.
class CZoltCpuCortexA : public CZoltCpuCore {
public:
    // The defaults of Reset.
    CZoltCpuCortexA();
    // Reset, then the name and the ranges of a core description.
    explicit CZoltCpuCortexA(DEXML::CZoltDexmlCortexA& description);
    CZoltCpuCortexA(const CZoltCpuCortexA& other) : CZoltCpuCore() { Copy(other); }
    CZoltCpuCortexA& operator=(const CZoltCpuCortexA& other) {
        Copy(other);
        return *this;
    }
    ~CZoltCpuCortexA() override = default;

    // `<xmlattr>.id`, the low-power flag (RZAKeys::kLowPowerSleep) and one `Exception` per handler.
    virtual void Save(boost::property_tree::ptree& coreNode, bool forExport) const;
    // The name, the flag and the handlers of a `Core` element; the ranges stay.
    virtual void Load(const boost::property_tree::ptree& coreNode);
    // "Core0", interrupt numbers 0 to 127, masks 1 to 63 (steps of 1), the
    // four default exceptions with empty handlers, no low-power sleep.
    virtual void Reset();
    // Everything but the base text.
    virtual void Copy(const CZoltCpuCortexA& other);
    // The low-power flag.
    static const std::vector<RZAField<CZoltCpuCortexA>>& Fields();

    std::string name;
    int intnoMin = 0;
    int intnoMax = 127;
    int intnoInc = 1;
    int imaskMin = 1;
    int imaskMax = 63;
    int imaskInc = 1;
    std::vector<Kernel::Standard::CZoltExc> exceptions;
    bool lowPowerSleep = false;
};

} // namespace Standard
} // namespace CPU
