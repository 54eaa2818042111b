// The ID maximum page: per kind the user's count, the configurator's objects
// and their sum, on the sample project with the installed description (user
// counts 0 to 32767).

#include "SysViewFixture.h"

#include <cstring>
#include <functional>
#include <vector>

namespace {

class IdMaxPage : public SysViewTest {
protected:
    void SetUp() override {
        SysViewTest::SetUp();
        Open();
        page = Tab(kIdMaxTab);
        ASSERT_NE(page, nullptr);
    }

    static int User(int row) { return IDC_IDMAX_USER + 4 * row; }
    // The row as shown: user count, configurator count, total.
    std::string Row(int row) const {
        return Text(page, User(row)) + " " + Text(page, IDC_IDMAX_CONFIGURATOR + 4 * row) + " " +
               Text(page, IDC_IDMAX_TOTAL + 4 * row);
    }

    HWND page = nullptr;
};

} // namespace

TEST_F(IdMaxPage, TaskRowShowsUserConfiguratorAndTotal) {
    Tab(kMiscTab);
    ASSERT_GE(Configs().tasks.size(), 3u);
    Configs().tasks.resize(3);
    General().set_tskid_max_usr(5);
    Tab(kIdMaxTab);
    EXPECT_EQ(Row(0), "5 3 8");

    // Every change of the user count shows its total; an emptied edit
    // leaves the total as it was.
    HWND edit = Item(page, User(0));
    Enter(page, User(0), "1");
    EXPECT_EQ(Row(0), "1 3 4");
    T::TypeUtf8(edit, "2");
    EXPECT_EQ(Row(0), "12 3 15");
    Enter(page, User(0), "");
    EXPECT_EQ(Row(0), " 3 15");
    EXPECT_EQ(General().tskid_max_usr(), 5) << "only saving writes the configuration";
    Tab(kMiscTab);
    EXPECT_EQ(General().tskid_max_usr(), 0) << "an empty count is saved as 0";
}

// The rows in their order, each with its own maximum and list: alarm
// handlers come before cyclic handlers.
TEST_F(IdMaxPage, EachRowShowsItsKind) {
    using G = Kernel::Standard::CZoltKernelStdGeneral;
    void (G::*const setters[kIdMaxRows])(uint16_t) = {
        &G::set_tskid_max_usr, &G::set_semid_max_usr, &G::set_flgid_max_usr, &G::set_dtqid_max_usr,
        &G::set_mbxid_max_usr, &G::set_mtxid_max_usr, &G::set_mbfid_max_usr, &G::set_porid_max_usr,
        &G::set_mpfid_max_usr, &G::set_mplid_max_usr, &G::set_almid_max_usr, &G::set_cycid_max_usr,
        &G::set_isrid_max_usr, &G::set_devid_max_usr};
    CKernelStdConfigs& c = Configs();
    // One more alarm handler than cyclic handlers tells the two rows apart.
    c.alarmHandlers.push_back(c.alarmHandlers.front());
    const size_t counts[kIdMaxRows] = {c.tasks.size(),          c.semaphores.size(),
                                       c.eventFlags.size(),     c.dataQueues.size(),
                                       c.mailboxes.size(),      c.mutexes.size(),
                                       c.messageBuffers.size(), c.rendezvousPorts.size(),
                                       c.fixedMemPools.size(),  c.variableMemPools.size(),
                                       c.alarmHandlers.size(),  c.cyclicHandlers.size(),
                                       c.isrs.size(),           c.devs.size()};
    ASSERT_NE(counts[10], counts[11]);
    Tab(kMiscTab);
    for (int row = 0; row < kIdMaxRows; ++row)
        (General().*setters[row])(uint16_t(100 + row));
    Tab(kIdMaxTab);
    for (int row = 0; row < kIdMaxRows; ++row)
        EXPECT_EQ(Row(row), std::to_string(100 + row) + " " + std::to_string(counts[row]) + " " +
                                std::to_string(100 + row + counts[row]))
            << "row " << row;

    // Saved back each into its own field.
    for (int row = 0; row < kIdMaxRows; ++row)
        Put(page, User(row), std::to_string(200 + row));
    Tab(kMiscTab);
    const G& g = General();
    const uint16_t saved[kIdMaxRows] = {
        g.tskid_max_usr(), g.semid_max_usr(), g.flgid_max_usr(), g.dtqid_max_usr(), g.mbxid_max_usr(),
        g.mtxid_max_usr(), g.mbfid_max_usr(), g.porid_max_usr(), g.mpfid_max_usr(), g.mplid_max_usr(),
        g.almid_max_usr(), g.cycid_max_usr(), g.isrid_max_usr(), g.devid_max_usr()};
    for (int row = 0; row < kIdMaxRows; ++row)
        EXPECT_EQ(saved[row], 200 + row) << "row " << row;
}

TEST_F(IdMaxPage, CountsAreSavedHeldToTheirRangeAndCorrectedWhenLeft) {
    // Never left: the number the text begins with, held to the
    // description's range (0 to 32767).
    const struct {
        const char* put;
        uint16_t saved;
    } cases[] = {{"70000", 32767}, {"40000", 32767}, {"12abc", 12}, {"abc", 0}, {"300", 300}};
    for (const auto& c : cases) {
        Put(page, User(1), c.put);
        ASSERT_EQ(Request(REQ_COMMIT_PAGE, 0, 0), 1);
        EXPECT_EQ(General().semid_max_usr(), c.saved) << c.put;
    }
    // Left: clamped to the description's range, the total follows.
    Enter(page, User(1), "40000");
    T::Tab();
    EXPECT_EQ(Row(1), "32767 2 32769");
}

TEST_F(IdMaxPage, ObjectsAddedElsewhereShowWhenTheKernelPageIsShownAgain) {
    const std::string before = Row(1);
    ASSERT_EQ(before, "2 2 4");
    // As the semaphore list adds one while another page is shown.
    ASSERT_TRUE(document->AddSemaphore(document->MakeNewSemaphore()));
    Select();
    EXPECT_EQ(Row(1), "2 3 5");
}

// The total reads the count as the page saves it (pasted: the edit takes
// only digits from the keys): the number the text begins with, held to the
// range (0 to 32767).
TEST_F(IdMaxPage, TotalReadsTheCountAsItIsSaved) {
    Tab(kMiscTab);
    ASSERT_GE(Configs().tasks.size(), 3u);
    Configs().tasks.resize(3);
    Tab(kIdMaxTab);
    const struct {
        const char* typed;
        const char* total;
    } cases[] = {
        {"7", "10"},        {" 12 ", "15"}, {"65535", "32770"}, {"12abc", "15"},
        {"65536", "32770"}, {"1 2", "4"},   {"-1", "3"},        {"abc", "3"},
    };
    for (const auto& c : cases) {
        Put(page, User(0), c.typed);
        EXPECT_EQ(Text(page, IDC_IDMAX_TOTAL), c.total) << "holding \"" << c.typed << "\"";
    }
}

// Each kind's total is the same number on the page, in the generators'
// answer and in the export, and validation checks that number: with every
// list holding objects and each kind one ID over or exactly at its range,
// the kinds over it (and only those) are reported, in the order of the
// checks (cyclic before alarm handlers).
TEST_F(IdMaxPage, EveryLayerTakesTheSameTotals) {
    using G = Kernel::Standard::CZoltKernelStdGeneral;
    CKernelStdConfigs& c = Configs();
    const struct {
        const char* key;
        const char* range;
        void (G::*set)(uint16_t);
        std::function<void(size_t)> resize;
    } kinds[kIdMaxRows] = {
        {"CFG_TSKID_MAX", "CFG_TSKID_RANGE", &G::set_tskid_max_usr, [&c](size_t n) { c.tasks.resize(n); }},
        {"CFG_SEMID_MAX", "CFG_SEMID_RANGE", &G::set_semid_max_usr,
         [&c](size_t n) { c.semaphores.resize(n); }},
        {"CFG_FLGID_MAX", "CFG_FLGID_RANGE", &G::set_flgid_max_usr,
         [&c](size_t n) { c.eventFlags.resize(n); }},
        {"CFG_DTQID_MAX", "CFG_DTQID_RANGE", &G::set_dtqid_max_usr,
         [&c](size_t n) { c.dataQueues.resize(n); }},
        {"CFG_MBXID_MAX", "CFG_MBXID_RANGE", &G::set_mbxid_max_usr,
         [&c](size_t n) { c.mailboxes.resize(n); }},
        {"CFG_MTXID_MAX", "CFG_MTXID_RANGE", &G::set_mtxid_max_usr, [&c](size_t n) { c.mutexes.resize(n); }},
        {"CFG_MBFID_MAX", "CFG_MBFID_RANGE", &G::set_mbfid_max_usr,
         [&c](size_t n) { c.messageBuffers.resize(n); }},
        {"CFG_PORID_MAX", "CFG_PORID_RANGE", &G::set_porid_max_usr,
         [&c](size_t n) { c.rendezvousPorts.resize(n); }},
        {"CFG_MPFID_MAX", "CFG_MPFID_RANGE", &G::set_mpfid_max_usr,
         [&c](size_t n) { c.fixedMemPools.resize(n); }},
        {"CFG_MPLID_MAX", "CFG_MPLID_RANGE", &G::set_mplid_max_usr,
         [&c](size_t n) { c.variableMemPools.resize(n); }},
        {"CFG_ALMID_MAX", "CFG_ALMID_RANGE", &G::set_almid_max_usr,
         [&c](size_t n) { c.alarmHandlers.resize(n); }},
        {"CFG_CYCID_MAX", "CFG_CYCID_RANGE", &G::set_cycid_max_usr,
         [&c](size_t n) { c.cyclicHandlers.resize(n); }},
        {"CFG_ISRID_MAX", "CFG_ISRID_RANGE", &G::set_isrid_max_usr, [&c](size_t n) { c.isrs.resize(n); }},
        {"CFG_DEVID_MAX", "CFG_DEVID_RANGE", &G::set_devid_max_usr, [&c](size_t n) { c.devs.resize(n); }},
    };
    Tab(kMiscTab);
    uint32_t totals[kIdMaxRows] = {};
    for (int row = 0; row < kIdMaxRows; ++row) {
        const uint32_t upper = document->GetSettings()->GetKernelRange(kinds[row].range).upper;
        const size_t objects = size_t(row % 3 + 1);
        ASSERT_GT(upper, objects) << kinds[row].key;
        kinds[row].resize(objects);
        // Over the range in the rows 0, 2, 4, ... and 11 (cyclic handlers), at it in the others.
        const bool over = row % 2 == 0 || row == 11;
        totals[row] = upper + (over ? 1 : 0);
        (General().*kinds[row].set)(uint16_t(totals[row] - objects));
    }
    Tab(kIdMaxTab);

    const std::string exported = dir + "/Export.xml";
    testsupport::WriteFile(exported, original);
    ZoltErrors errors;
    ASSERT_TRUE(c.Export(exported.c_str(), nullptr, errors));
    const std::string exportText = ReadText(exported);

    std::vector<std::string> lines;
    EXPECT_FALSE(document->Validate(
        [&lines](const ZoltpLogMessage* m) { lines.emplace_back(m->text, size_t(m->length)); }));
    std::vector<std::string> reported;
    for (const std::string& line : lines)
        if (line.find("IDMAX: ") != std::string::npos)
            reported.push_back(line.substr(line.find("CFG_"), std::strlen("CFG_TSKID_MAX")));

    for (int row = 0; row < kIdMaxRows; ++row) {
        const std::string key = kinds[row].key;
        const std::string total = std::to_string(totals[row]);
        EXPECT_EQ(Text(page, IDC_IDMAX_TOTAL + 4 * row), total) << key;
        int answer = -1;
        EXPECT_EQ(document->GetParam(key.c_str(), ZOLTP_VALUE_INT, 0, 0, &answer, nullptr), 1) << key;
        EXPECT_EQ(std::to_string(answer), total) << key;
        EXPECT_NE(exportText.find("<" + key + ">" + total + "</" + key + ">"), std::string::npos) << key;
    }
    const std::vector<std::string> over = {"CFG_TSKID_MAX", "CFG_FLGID_MAX", "CFG_MBXID_MAX",
                                           "CFG_MBFID_MAX", "CFG_MPFID_MAX", "CFG_CYCID_MAX",
                                           "CFG_ALMID_MAX", "CFG_ISRID_MAX"};
    EXPECT_EQ(reported, over);

    // The memory sizes: the answer, the export and the operations they are made of.
    const G& g = General();
    const struct {
        const char* key;
        uint32_t total;
    } sizes[] = {
        {"CFG_SYSMEM_SIZE",
         g.sysmem_size_usr() + document->CalcSystemMemSize() - document->CalcMailboxPriorityMemSize()},
        {"CFG_STKMEM_SIZE", g.stkmem_size_usr() + document->CalcTaskStackSize()},
        {"CFG_MPLMEM_SIZE", g.mplmem_size_usr() + document->CalcMemPoolSize()},
    };
    for (const auto& size : sizes) {
        const std::string key = size.key;
        int answer = -1;
        EXPECT_EQ(document->GetParam(size.key, ZOLTP_VALUE_INT, 0, 0, &answer, nullptr), 1) << key;
        EXPECT_EQ(uint32_t(answer), size.total) << key;
        EXPECT_NE(exportText.find("<" + key + ">" + std::to_string(size.total) + "</" + key + ">"),
                  std::string::npos)
            << key;
    }
}
