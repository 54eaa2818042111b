/*
 * Puts a kernel document's object lists through adding, updating, removing, swapping and
 * numbering, then reads the lists themselves to see what each call left behind. Objects go in
 * either through the generic calls, which take a kind number and a base pointer, or through typed
 * ones such as AddTask; both end in the lists that GetConfigs hands out. The fixture loads a test
 * description first, because the defaults of newly made objects come from it.
 */
#include "PluginFramework/testsupport/DocumentSteps.h"
#include "PluginFramework/testsupport/TestFiles.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"

#include <gtest/gtest.h>

using namespace Kernel;
using namespace Kernel::Standard;

namespace {

// gtest builds a new fixture for each test, so the document starts without objects from the test
// before.
class KernelRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        document.Initialize();
        // A failed ASSERT here makes gtest skip the test body, so no test runs on a document
        // without its description.
        ASSERT_TRUE(testsupport::DescriptionLoaded(document, testsupport::TestDataFile("kernel.dexml")));
    }

    // Tasks made without a second argument share the function "f". Adding several of them
    // therefore also shows that a function name in use does not block an add.
    static CZoltTask Task(const std::string& id, const std::string& function = "f") {
        CZoltTask task;
        task.set_tskid(id);
        task.set_task(function);
        return task;
    }
    static CZoltSemaphore Semaphore(const std::string& id, uint32_t maxsem = 1) {
        CZoltSemaphore sem;
        sem.set_semid(id);
        sem.set_maxsem(maxsem);
        return sem;
    }
    CKernelStdConfigs& Configs() { return *document.GetConfigs(); }

    CKernelStdDocument document;
};

TEST_F(KernelRegistry, AddRefusesATakenIdentity) {
    const CZoltTask a = Task("ID_A");
    EXPECT_TRUE(document.AddObject(kKindTask, &a));
    const CZoltTask b = Task("ID_B");
    EXPECT_TRUE(document.AddObject(kKindTask, &b));
    // The ID matches a listed task and the function differs. The add is refused and tasks[0] keeps
    // "f", so a refused add does not overwrite the listed entry.
    const CZoltTask again = Task("ID_A", "other");
    EXPECT_FALSE(document.AddObject(kKindTask, &again));
    ASSERT_EQ(Configs().tasks.size(), 2u);
    EXPECT_EQ(Configs().tasks[1].tskid(), "ID_B");
    EXPECT_EQ(Configs().tasks[0].task(), "f");

    CZoltIntHandler inh;
    // An interrupt handler is told apart by its number: 5 with a new function is refused, while 6
    // is accepted although it repeats that same function.
    inh.set_inhno(5);
    EXPECT_TRUE(document.AddObject(kKindIntHandler, &inh));
    inh.set_inthdr("another");
    EXPECT_FALSE(document.AddObject(kKindIntHandler, &inh));
    inh.set_inhno(6);
    EXPECT_TRUE(document.AddObject(kKindIntHandler, &inh));

    // There is no key to tell overrun handlers apart, so a second one is refused even with another
    // attribute.
    CZoltOverrunHandler ovr;
    EXPECT_TRUE(document.AddObject(kKindOverrunHandler, &ovr));
    ovr.set_ovratr(1);
    EXPECT_FALSE(document.AddObject(kKindOverrunHandler, &ovr));

    // The copy is the registry's: changing the caller's changes nothing.
    CZoltDev dev;
    EXPECT_TRUE(document.AddObject(kKindDev, &dev));
    dev.set_devhdr("changed");
    EXPECT_EQ(Configs().devs[0].devhdr(), "dev_func");
}

TEST_F(KernelRegistry, EveryKindNumberReachesItsList) {
    int added = 0;
    // The lambda runs once per kind with a default-made object. A size of exactly 1 after each add
    // shows that the kind number led to that type's own list and that no earlier kind had put
    // anything there.
    ForEachKernelObjKind([&](auto object) {
        using T = decltype(object);
        EXPECT_TRUE(document.AddObject(T::kKind, &object)) << T::kElement;
        EXPECT_EQ(Configs().List<T>().size(), 1u) << T::kElement;
        ++added;
    });
    // Guards against the loop visiting fewer kinds than expected, which the checks inside it could
    // not notice. A new kind has to raise this number.
    EXPECT_EQ(added, 17);
}

TEST_F(KernelRegistry, OtherKindsAndMismatchedObjectsAreRefused) {
    const CZoltTask task = Task("ID_T");
    const CZoltSemaphore sem = Semaphore("ID_S");
    // The row 0x10000 | kKindTask equals a valid kind in its low 16 bits, so it is refused only if
    // the whole int is compared. The rows with a valid kind and the wrong object show that the
    // object's real type is checked too.
    const struct {
        int kind;
        const CZoltKernelObjBase* object;
    } cases[] = {
        {15, &task},
        {17, &task},
        {19, &task},
        {-1, &task},
        {0x10000, &task},
        {0x10000 | kKindTask, &task},
        {kKindSemaphore, &task}, // a task handed over as a semaphore
        {kKindTask, &sem},
        {kKindTask, nullptr},
    };
    // One listed task gives a wrongly accepted call something to damage; the checks after the loop
    // look for exactly this entry.
    ASSERT_TRUE(document.AddTask(Task("ID_KEPT")));
    for (const auto& c : cases) {
        EXPECT_FALSE(document.AddObject(c.kind, c.object)) << c.kind;
        EXPECT_FALSE(document.RemoveObject(c.kind, c.object)) << c.kind;
        EXPECT_FALSE(document.UpdateObject(c.kind, c.object)) << c.kind;
    }
    ASSERT_EQ(Configs().tasks.size(), 1u);
    EXPECT_EQ(Configs().tasks[0].tskid(), "ID_KEPT");
    EXPECT_TRUE(Configs().semaphores.empty());
}

TEST_F(KernelRegistry, UpdateInPlaceAndRemoveKeepTheOrder) {
    for (const char* id : {"S1", "S2", "S3"})
        ASSERT_TRUE(document.AddSemaphore(Semaphore(id)));
    const CZoltSemaphore changed = Semaphore("S2", 9);
    // The result is false although the change is made, and the same holds for the removal below.
    // Success has to be read from the list, not from the return value.
    EXPECT_FALSE(document.UpdateObject(kKindSemaphore, &changed));
    ASSERT_EQ(Configs().semaphores.size(), 3u);
    EXPECT_EQ(Configs().semaphores[1].maxsem(), 9u);
    EXPECT_FALSE(document.RemoveObject(kKindSemaphore, &changed));
    ASSERT_EQ(Configs().semaphores.size(), 2u);
    EXPECT_EQ(Configs().semaphores[0].semid(), "S1");
    EXPECT_EQ(Configs().semaphores[1].semid(), "S3");
    // An ID that is not listed is neither added by the update nor does it make the removal take
    // another entry.
    const CZoltSemaphore unknown = Semaphore("S9");
    document.UpdateObject(kKindSemaphore, &unknown);
    document.RemoveObject(kKindSemaphore, &unknown);
    EXPECT_EQ(Configs().semaphores.size(), 2u);
    // Updating a listed object with itself leaves it as it is.
    document.UpdateSemaphore(Configs().semaphores[0]);
    EXPECT_EQ(Configs().semaphores[0].semid(), "S1");
}

TEST_F(KernelRegistry, SwapsStayInsideTheList) {
    EXPECT_FALSE(document.SwapTasks(0, 1)); // empty
    ASSERT_TRUE(document.AddTask(Task("A")));
    ASSERT_TRUE(document.AddTask(Task("B")));
    // The rows work on one list in turn, so each expected first entry depends on the rows before:
    // {0, 1} puts B first, {1, 0} brings A back. Swapping an entry with itself counts as done; an
    // index outside the list leaves the order alone.
    const struct {
        int i, j;
        bool swapped;
        const char* first;
    } cases[] = {{0, 1, true, "B"},  {1, 0, true, "A"},   {1, 1, true, "A"},
                 {0, 2, false, "A"}, {-1, 0, false, "A"}, {5, 7, false, "A"}};
    for (const auto& c : cases) {
        EXPECT_EQ(document.SwapTasks(c.i, c.j), c.swapped) << c.i << "," << c.j;
        EXPECT_EQ(Configs().tasks[0].tskid(), c.first) << c.i << "," << c.j;
        EXPECT_EQ(Configs().tasks.size(), 2u);
    }
    // With one ISR, index 1 is just past the end. The three lists after it are empty, so even 0 is
    // out of range there.
    CZoltIsr isr;
    ASSERT_TRUE(document.AddIsr(isr));
    EXPECT_FALSE(document.SwapIsrs(0, 1));
    EXPECT_FALSE(document.SwapCyclicHandlers(0, 0));
    EXPECT_FALSE(document.SwapAlarmHandlers(0, 0));
    EXPECT_FALSE(document.SwapIntHandlers(0, 0));
}

TEST_F(KernelRegistry, NewObjectsGetTheFirstFreeNumber) {
    CZoltTask first = document.MakeNewTask();
    EXPECT_EQ(first.tskid(), "ID_TASK1");
    EXPECT_EQ(first.task(), "Task1");
    EXPECT_EQ(first.stksz(), 2048u); // the description's default
    // MakeNewTask only proposes an object: ID_TASK1 is still free after the call above and can be
    // added here.
    ASSERT_TRUE(document.AddTask(Task("ID_TASK1")));
    ASSERT_TRUE(document.AddTask(Task("ID_TASK2")));
    // Both listed tasks have the function "f", so Task1 is free, yet the search goes on to 3. For
    // a task, a free function name alone does not end it.
    CZoltTask third = document.MakeNewTask();
    EXPECT_EQ(third.tskid(), "ID_TASK3");
    EXPECT_EQ(third.task(), "Task3");

    // Either name being free ends the search of an ISR.
    CZoltIsr a;
    a.set_isrid("ID_ISR1");
    a.set_isr("isr_func1");
    CZoltIsr b;
    b.set_isrid("ID_ISR5");
    b.set_isr("isr_func2");
    ASSERT_TRUE(document.AddIsr(a));
    ASSERT_TRUE(document.AddIsr(b));
    // Number 1 is taken in both names. At 2 the ID is free and the search stops, although
    // isr_func2 already belongs to the ISR listed as ID_ISR5.
    CZoltIsr isr = document.MakeNewIsr();
    EXPECT_EQ(isr.isrid(), "ID_ISR2");
    EXPECT_EQ(isr.isr(), "isr_func2");

    CZoltIntHandler inh;
    inh.set_inthdr("inh_func1");
    ASSERT_TRUE(document.AddIntHandler(inh));
    EXPECT_EQ(document.MakeNewIntHandler().inthdr(), "inh_func2");
    EXPECT_EQ(document.MakeNewIntHandler().inhno(), 32u);

    EXPECT_EQ(document.MakeNewSemaphore().semid(), "ID_SEM1");
    EXPECT_EQ(document.MakeNewCyclicHandler().cychdr(), "cyc_func1");
    EXPECT_EQ(document.MakeNewAlarmHandler().almhdr(), "alm_func1");
    EXPECT_EQ(document.MakeNewDev().devhdr(), "dev_func1");
    EXPECT_EQ(document.MakeNewEventFlag().flgid(), "ID_FLG1");
    EXPECT_EQ(document.MakeNewDataQueue().dtqid(), "ID_DTQ1");
    EXPECT_EQ(document.MakeNewMailbox().mbxid(), "ID_MBX1");
    EXPECT_EQ(document.MakeNewMutex().mtxid(), "ID_MTX1");
    EXPECT_EQ(document.MakeNewMessageBuffer().mbfid(), "ID_MBF1");
    EXPECT_EQ(document.MakeNewRendezvous().porid(), "ID_POR1");
    EXPECT_EQ(document.MakeNewFixedMemPool().mpfid(), "ID_MPF1");
    EXPECT_EQ(document.MakeNewVariableMemPool().mplid(), "ID_MPL1");
    EXPECT_EQ(document.MakeNewOverrunHandler().ovrhdr(), "ovr_handler"); // no number
}

TEST_F(KernelRegistry, FindersOfInterruptHandlersAndIsrs) {
    CZoltIntHandler inh;
    inh.set_inhno(4);
    inh.set_inthdr("h");
    ASSERT_TRUE(document.AddIntHandler(inh));
    // The probe shares the function but not the number, then the number but not the function,
    // which shows that each finder compares its own field alone.
    CZoltIntHandler probe;
    probe.set_inthdr("h");
    EXPECT_EQ(document.FindIntHandlerByHandler(probe), 0u);
    EXPECT_FALSE(document.IsIntHandlerNumberUsed(probe));
    probe.set_inhno(4);
    probe.set_inthdr("x");
    // Not found is reported as the list's size, so a caller must compare with the size before
    // using the result as an index.
    EXPECT_EQ(document.FindIntHandlerByHandler(probe), 1u); // the end
    EXPECT_TRUE(document.IsIntHandlerNumberUsed(probe));
    CZoltIsr isr;
    // In an empty list the end is 0, so here 0 means not found, whereas above it was the first
    // entry.
    EXPECT_EQ(document.FindIsrByFunction(isr), 0u);
}

} // namespace
