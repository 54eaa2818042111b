// Fuzz target of the kernel's clipboard records, which another running
// program may have put there: the first byte picks the object kind, the
// rest is the block. Besides not crashing or leaking: only whole records are
// read, and what was read is encoded and decoded again unchanged.

#include "FuzzSupport.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdClipboard.h"

using namespace Kernel::Standard;

namespace {

template <class T> void RoundTrip(const std::string& block) {
    const size_t recordSize = KernelStdClipRecordSize(T::kKind);
    const std::vector<T> objects = KernelStdClipDecode<T>(block);
    const size_t whole = block.size() < 4 ? 0 : (block.size() - 4) / recordSize;
    fuzz::Expect(objects.size() <= whole, "more objects than whole records");
    const std::string encoded = KernelStdClipEncode(objects);
    fuzz::Expect(encoded.size() == 4 + objects.size() * recordSize, "an encoded block of another size");
    const std::vector<T> again = KernelStdClipDecode<T>(encoded);
    fuzz::Expect(KernelStdClipEncode(again) == encoded, "a record read back encodes other bytes");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::string block(reinterpret_cast<const char*>(data) + 1, size - 1);
    int kind = 0;
    const int chosen = data[0] % 15;
#define KERNEL_CLIP_CASE(T)                                                                                  \
    if (kind++ == chosen)                                                                                    \
        RoundTrip<T>(block);
    KERNEL_STD_LIST_CLASSES(KERNEL_CLIP_CASE)
#undef KERNEL_CLIP_CASE
    return 0;
}
