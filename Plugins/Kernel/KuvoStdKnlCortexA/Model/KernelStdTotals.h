#pragma once

// The values the kernel derives from the project rather than stores: each
// kind's ID total and the memory the generated tables reserve. The export,
// the answers to the generators, validation and the pages all read them
// here, so that they cannot disagree.

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdKeys.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/ZoltKernelStdGeneral.h"

#include <cstddef>
#include <cstdint>

class CKernelStdConfigs;

// A kind of object with an ID: its ID maximum setting (the IDs the user
// creates at run time), the description's ID range, the text of its count
// check, and how many objects of it the project configures.
struct KernelStdIdKind {
    using G = Kernel::Standard::CZoltKernelStdGeneral;

    const KernelStdKey& maximum;
    const KernelStdKey& range;
    unsigned countCheck;
    uint16_t (G::*user)() const;
    void (G::*setUser)(uint16_t);
    size_t (*configured)(const CKernelStdConfigs&);

    // The IDs of the kind: the user's count (the saved one unless given)
    // and the configured objects.
    uint64_t Total(const CKernelStdConfigs& configs, uint64_t userCount) const {
        return userCount + configured(configs);
    }
    uint64_t Total(const CKernelStdConfigs& configs) const;
};

constexpr int kKernelStdIdKinds = 14;
// The kinds in the order of the general settings (alarm handlers before
// cyclic handlers). Interrupt and exception handlers have no ID.
extern const KernelStdIdKind kKernelStdIdKind[kKernelStdIdKinds];

// The memory the generated tables reserve: what the user adds and what the
// configured objects need (of the kernel's work area, all but the priority
// queues of mailboxes).
uint32_t KernelStdSystemMemTotal(const CKernelStdConfigs& configs);
uint32_t KernelStdStackMemTotal(const CKernelStdConfigs& configs);
uint32_t KernelStdPoolMemTotal(const CKernelStdConfigs& configs);
