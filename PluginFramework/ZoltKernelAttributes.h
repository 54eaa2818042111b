#pragma once

// The attribute words of the kernel's objects, each written once, here, with
// the bits it stands for: the model reads the description's buttons by these
// words, the windows load and save their buttons by these bits, the lists
// and the export word an attribute from them.

#include <cstdint>

struct ZoltKernelAttribute {
    const char* word;
    // The attribute holds the word where (attribute & mask) == value.
    uint32_t value;
    uint32_t mask;

    constexpr bool HeldBy(uint32_t attribute) const { return (attribute & mask) == value; }
    // A word of the whole attribute (the mutex's protocol), not of bits.
    constexpr bool IsWholeValue() const { return mask == kWhole; }

    static constexpr uint32_t kWhole = 0xFFFFFFFFu;
};

namespace ZoltKernelAttributes {

// Bit 0: the order of a wait queue, or the language of a routine.
inline constexpr ZoltKernelAttribute kTfifo{"TA_TFIFO", 0x00, 0x01};
inline constexpr ZoltKernelAttribute kTpri{"TA_TPRI", 0x01, 0x01};
inline constexpr ZoltKernelAttribute kHlng{"TA_HLNG", 0x00, 0x01};
inline constexpr ZoltKernelAttribute kAsm{"TA_ASM", 0x01, 0x01};
// Bit 1: a task started, a cyclic handler running, a mailbox's message
// order, an event flag's waiters.
inline constexpr ZoltKernelAttribute kAct{"TA_ACT", 0x02, 0x02};
inline constexpr ZoltKernelAttribute kSta{"TA_STA", 0x02, 0x02};
inline constexpr ZoltKernelAttribute kMfifo{"TA_MFIFO", 0x00, 0x02};
inline constexpr ZoltKernelAttribute kMpri{"TA_MPRI", 0x02, 0x02};
inline constexpr ZoltKernelAttribute kWsgl{"TA_WSGL", 0x00, 0x02};
inline constexpr ZoltKernelAttribute kWmul{"TA_WMUL", 0x02, 0x02};
// Bit 2: a cyclic handler's phase kept, an event flag cleared.
inline constexpr ZoltKernelAttribute kPhs{"TA_PHS", 0x04, 0x04};
inline constexpr ZoltKernelAttribute kClr{"TA_CLR", 0x04, 0x04};
// Bits 4 to 7: a task in user mode (a handler's auxiliary unit), the
// coprocessors a routine uses.
inline constexpr ZoltKernelAttribute kUsr{"TA_USR", 0x10, 0x10};
inline constexpr ZoltKernelAttribute kAux{"TA_AUX", 0x10, 0x10};
inline constexpr ZoltKernelAttribute kDsp{"TA_DSP", 0x20, 0x20};
inline constexpr ZoltKernelAttribute kFpu{"TA_FPU", 0x40, 0x40};
inline constexpr ZoltKernelAttribute kVpu{"TA_VPU", 0x80, 0x80};

// A mutex's protocol: one value of the whole attribute. Its first word
// stands for every value no other word has.
inline constexpr ZoltKernelAttribute kMtxTfifo{"TA_TFIFO", 0, ZoltKernelAttribute::kWhole};
inline constexpr ZoltKernelAttribute kMtxTpri{"TA_TPRI", 1, ZoltKernelAttribute::kWhole};
inline constexpr ZoltKernelAttribute kInherit{"TA_INHERIT", 2, ZoltKernelAttribute::kWhole};
inline constexpr ZoltKernelAttribute kCeiling{"TA_CEILING", 3, ZoltKernelAttribute::kWhole};
inline constexpr const ZoltKernelAttribute* kMutexProtocols[] = {&kMtxTfifo, &kMtxTpri, &kInherit, &kCeiling};

} // namespace ZoltKernelAttributes
