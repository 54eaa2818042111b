/*
 * Fills, copies and stores the settings record of one core. Both constructors begin with Reset, so
 * every range has a value before a device description replaces the ones it has a spin box for.
 * Save and Load exchange the name, the low-power flag and the exception handlers with a property
 * tree. The ranges stay out of the tree, so a loaded record keeps those it was constructed with.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/ZoltCpuCortexA.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettingKeys.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/ZoltDexmlChipDual.h"

#include "PluginFramework/PtreeValue.h"
#include "PluginFramework/ZoltSettingReading.h"

namespace CPU {
namespace Standard {

namespace {

Kernel::Standard::CZoltExc MakeException(uint32_t number, const char* type) {
    Kernel::Standard::CZoltExc exception;
    exception.set_excno(number);
    exception.set_exctype(type);
    return exception;
}

// The range of a spin box: its bounds, and the step of its first acceleration entry.
void TakeRange(DEXML::CZoltDexmlElement* element, int& lower, int& upper, int& step) {
    // A missing control, or one that is no spin box, leaves all three outputs as the caller set
    // them. After Reset that means 0 to 127 in steps of 1 for the interrupt numbers.
    const DEXML::CZoltDexmlSpinBox* spin = element ? element->ToSpinBox() : nullptr;
    if (!spin)
        return;
    lower = spin->GetLower();
    upper = spin->GetUpper();
    // front() needs a non-empty list; without entries the earlier step stays.
    if (!spin->GetAccels().empty())
        step = int(spin->GetAccels().front().inc);
}

} // namespace

CZoltCpuCortexA::CZoltCpuCortexA() {
    Reset();
}

CZoltCpuCortexA::CZoltCpuCortexA(DEXML::CZoltDexmlCortexA& description) {
    Reset();
    name = description.GetName();
    DEXML::CZoltDexmlUIContainer& controls = description.GetControls();
    TakeRange(controls.Find(RZAKeys::kCoreIntNo.control), intnoMin, intnoMax, intnoInc);
    TakeRange(controls.Find(RZAKeys::kCoreLevel.control), imaskMin, imaskMax, imaskInc);
    if (DEXML::CZoltDexmlElement* sleep = controls.Find(RZAKeys::kLowPowerSleep.control))
        if (const DEXML::CZoltDexmlCheckBox* check = sleep->ToCheckBox())
            lowPowerSleep = check->IsChecked();
}

void CZoltCpuCortexA::Reset() {
    name = "Core0";
    intnoMin = 0;
    intnoMax = 127;
    intnoInc = 1;
    imaskMin = 1;
    imaskMax = 63;
    imaskInc = 1;
    exceptions = {MakeException(1, "Undefined instruction"), MakeException(2, "SVC"),
                  MakeException(3, "Prefetch abort"), MakeException(4, "Data abort")};
    lowPowerSleep = false;
}

// The copy constructor and operator= both rely on this list, so a new member must be added here
// too, or copies silently miss it.
void CZoltCpuCortexA::Copy(const CZoltCpuCortexA& other) {
    if (&other == this)
        return;
    name = other.name;
    intnoMin = other.intnoMin;
    intnoMax = other.intnoMax;
    intnoInc = other.intnoInc;
    imaskMin = other.imaskMin;
    imaskMax = other.imaskMax;
    imaskInc = other.imaskInc;
    exceptions = other.exceptions;
    lowPowerSleep = other.lowPowerSleep;
}

const std::vector<RZAField<CZoltCpuCortexA>>& CZoltCpuCortexA::Fields() {
    static const std::vector<RZAField<CZoltCpuCortexA>> fields = {
        {&RZAKeys::kLowPowerSleep, &CZoltCpuCortexA::lowPowerSleep},
    };
    return fields;
}

void CZoltCpuCortexA::Save(boost::property_tree::ptree& coreNode, bool) const {
    coreNode.put("<xmlattr>.id", name);
    coreNode.put(RZAKeys::kLowPowerSleep.key, FormatPtreeBool(lowPowerSleep));
    // add_child appends where put replaces, so each handler gets its own Exception element. Saving
    // twice into one node would therefore double them.
    for (const auto& exception : exceptions)
        exception.Save(coreNode.add_child("Exception", boost::property_tree::ptree()), false);
}

void CZoltCpuCortexA::Load(const boost::property_tree::ptree& coreNode) {
    name = ReadPtreeText(coreNode, "<xmlattr>.id", "");
    CZoltReadObject object(name);
    lowPowerSleep = ReadPtreeBool(coreNode, RZAKeys::kLowPowerSleep.key, false);
    // Loaded handlers replace the four from Reset; an element without any Exception leaves the
    // list empty.
    exceptions.clear();
    for (const auto& child : coreNode) {
        // The loop also meets the attribute node and the low-power key, which are not handlers.
        if (child.first != "Exception")
            continue;
        // Named by its number as the element holds it: "Core0 Exception 1".
        CZoltReadObject handler(name + " Exception " + ReadPtreeText(child.second, "<xmlattr>.no", ""));
        Kernel::Standard::CZoltExc exception;
        exception.Load(child.second, false);
        exceptions.push_back(exception);
    }
}

} // namespace Standard
} // namespace CPU
