// The kernel's objects one validation asks for once: the first use asks the
// kernel, later ones take what it answered; handed over, the objects replace
// the receiver's and the next use asks the kernel again.

#include "LirraDocTestSupport.h"

#include "LirraKernelResource.h"

using namespace lirradoc;
using Kernel::Standard::CZoltMailbox;
using Kernel::Standard::CZoltSemaphore;
using Kernel::Standard::CZoltTask;

namespace {

size_t TaskCountsAsked(const CRecordingHost& host) {
    return host.Recorded("ask 1 CFG_TSK_COUNT ").size();
}

} // namespace

TEST(KernelFetch, AsksTheKernelAtTheFirstUseOnly) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.host.kernel.ints = {{"CFG_TSK_COUNT", {{0, 2}}}, {"CFG_SEM_COUNT", {{0, 1}}}};
    lirra.host.Clear();
    CLirraKernelFetch fetch(lirra.Document()->Host());
    EXPECT_EQ(TaskCountsAsked(lirra.host), 0u) << "nothing asked before a use";
    EXPECT_EQ(fetch.Get().Get<CZoltTask>().size(), 2u);
    EXPECT_EQ(fetch.Get().Get<CZoltSemaphore>().size(), 1u);
    EXPECT_EQ(TaskCountsAsked(lirra.host), 1u);

    // Handed over: the receiver's own objects go, nothing is asked again.
    CLirraKernelResource into;
    into.Get<CZoltMailbox>().resize(3);
    into.Get<CZoltTask>().resize(5);
    fetch.MoveInto(into);
    EXPECT_EQ(into.Get<CZoltTask>().size(), 2u);
    EXPECT_EQ(into.Get<CZoltSemaphore>().size(), 1u);
    EXPECT_TRUE(into.Get<CZoltMailbox>().empty());
    EXPECT_EQ(TaskCountsAsked(lirra.host), 1u);

    // After the hand-over the kernel is asked again, as it is now.
    lirra.host.kernel.ints["CFG_TSK_COUNT"][0] = 3;
    EXPECT_EQ(fetch.Get().Get<CZoltTask>().size(), 3u);
    EXPECT_EQ(TaskCountsAsked(lirra.host), 2u);
    EXPECT_EQ(into.Get<CZoltTask>().size(), 2u) << "what was handed over stays";
}

TEST(KernelFetch, HandedOverUnusedItAsksTheKernel) {
    CLirraPlugin lirra;
    lirra.New();
    lirra.host.kernel.ints = {{"CFG_TSK_COUNT", {{0, 2}}}};
    lirra.host.Clear();
    CLirraKernelFetch fetch(lirra.Document()->Host());
    CLirraKernelResource into;
    into.Get<CZoltMailbox>().resize(3);
    fetch.MoveInto(into);
    EXPECT_EQ(TaskCountsAsked(lirra.host), 1u);
    EXPECT_EQ(into.Get<CZoltTask>().size(), 2u);
    EXPECT_TRUE(into.Get<CZoltMailbox>().empty());
    // Twice handed over: each time as the kernel answers then.
    lirra.host.kernel.ints.clear();
    fetch.MoveInto(into);
    EXPECT_TRUE(into.IsEmpty());
    EXPECT_EQ(TaskCountsAsked(lirra.host), 2u);
}
