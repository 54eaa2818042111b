#pragma once

// What each number the kernel section stores may be: the limits of the
// description control the key is entered with (a spin box's bounds, the
// data of its radio buttons and check boxes), else the range of the C type
// the generated tables hold it in.

#include "PluginFramework/ZoltSettingReading.h"

#include <string>
#include <string_view>
#include <vector>

class CKernelStdSettings;
class CKernelStdConfigs;

// One stored number of an element of the kernel section and where its limits
// come from.
struct KernelStdNumberKey {
    enum Rule {
        kSpin,    // the bounds of the parameter's spin box
        kBits,    // the bits the data of the parameters' buttons make up
        kChoices, // one of the data of the parameters' radio buttons
        kOwn,     // no control: the fallback alone
    };
    const char* element;                 // an object kind's; the general settings' own (KernelStdKeys)
    const char* key;                     // the key in the element (KernelStdKeys)
    const char* category;                // the description's category: "Task", "Kernel"
    std::vector<const char*> parameters; // the description's parameters of the key
    Rule rule;
    ZoltSettingLimits fallback; // the C type's range, or what the model holds
};

// Every stored number of the kernel section, in section order.
const std::vector<KernelStdNumberKey>& KernelStdNumberKeys();

// The limits of a stored number by the description (null: the fallbacks).
ZoltSettingLimits KernelStdLimitsOf(CKernelStdSettings* description, const KernelStdNumberKey& key);

// The key of an element ("Task") by its name, or null; the element of a
// finding's object is its first word ("Task ID_MAIN_TASK").
const KernelStdNumberKey* KernelStdFindNumberKey(std::string_view element, std::string_view key);

// One line per stored number of the configs that its limits do not allow
// (the values a generator writes: a pool's block size only where the pool is
// sized directly), and per finding of the read log (with the description's
// limits of its key where it has them), in the plug-in's UI language.
std::vector<std::string> KernelStdCheckValues(CKernelStdSettings* description,
                                              const CKernelStdConfigs& configs);
