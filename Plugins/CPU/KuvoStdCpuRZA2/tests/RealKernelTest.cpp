// The CPU plug-in with the real kernel plug-in of the build: the drivers'
// kernel objects, the exception handlers, the values passed between them.

#include "RealPlugins.h"

#include <map>
#include <set>

namespace {

// The kernel objects of the kinds the CPU's drivers use, as "<kind> <ID>",
// each with its external-use mark.
std::map<std::string, int> KernelObjects(const CRealPlugins& plugins) {
    std::map<std::string, int> objects;
    const struct {
        const char* kind;
        const char* id;
    } kinds[] = {{"TSK", "CFG_TSKID"},
                 {"FLG", "CFG_FLGID"},
                 {"MBX", "CFG_MBXID"},
                 {"ISR", "CFG_ISRID"},
                 {"DEV", "CFG_DEVID"}};
    for (const auto& kind : kinds) {
        const std::string stem = std::string("CFG_") + kind.kind;
        for (int i = 0; i < plugins.KernelInt((stem + "_COUNT").c_str()); ++i)
            objects[std::string(kind.kind) + " " + plugins.KernelText(kind.id, i)] =
                plugins.KernelInt((stem + "EXTNL").c_str(), i);
    }
    return objects;
}

class RealKernel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(plugins.Started()) << plugins.kernelLibrary.error;
        ASSERT_EQ(plugins.Kernel()->NewProject(nullptr), 0);
        ASSERT_EQ(plugins.Cpu()->NewProject(nullptr), 0);
        document = plugins.Document();
        ASSERT_NE(document, nullptr);
    }

    Platform::CMessageBoxRecorder boxes;
    CRealPlugins plugins;
    CRZADocument* document = nullptr;
};

} // namespace

namespace {

// An ISR's level in the kernel, found by its ID; -1 when the kernel lacks it.
int KernelIsrLevel(const CRealPlugins& plugins, const std::string& id) {
    for (int i = 0; i < plugins.KernelInt("CFG_ISR_COUNT"); ++i)
        if (plugins.KernelText("CFG_ISRID", i) == id)
            return plugins.KernelInt("CFG_ISRIMASK", i);
    return -1;
}

} // namespace

TEST_F(RealKernel, SwitchingDriversAddsAndRemovesExactlyTheirObjects) {
    // A new project's timer is on: its routine is in the kernel from the start.
    ASSERT_EQ(KernelObjects(plugins), (std::map<std::string, int>{{"ISR ID_ISR_TIM0", 1}}));
    EXPECT_EQ(KernelIsrLevel(plugins, "ID_ISR_TIM0"), 120);

    document->SyncTimerIsr(0, 120, true);
    document->SyncUartObjects(1, 160, true);
    // The network plug-in's way: every Ethernet channel on.
    ZoltpControlRequest on{"CFG_PERIPH", ZOLTP_VALUE_INT, 0, ZOLTP_MODE_SET, &on, nullptr, "ether"};
    ASSERT_EQ(plugins.Cpu()->HandleRequest(REQ_CONTROL, ZOLTP_KIND_CPU, reinterpret_cast<LPARAM>(&on)), 1);

    const std::map<std::string, int> expected = {
        {"ISR ID_ISR_TIM0", 1},      {"DEV DID_UART1", 1},        {"FLG ID_FLG_SCIF1", 1},
        {"ISR ID_ISR_SCIF1_ERI", 1}, {"ISR ID_ISR_SCIF1_RXI", 1}, {"ISR ID_ISR_SCIF1_TXI", 1},
        {"ISR ID_ISR_SCIF1_TEI", 1}, {"ISR ID_ISR_ETH0", 1},      {"ISR ID_ISR_ETH1", 1},
        {"TSK ID_ETH_CTL_TSK1", 1},  {"TSK ID_ETH_SND_TSK1", 1},  {"TSK ID_ETH_RCV_TSK1", 1},
        {"TSK ID_ETH_CTL_TSK2", 1},  {"TSK ID_ETH_SND_TSK2", 1},  {"TSK ID_ETH_RCV_TSK2", 1},
        {"FLG ID_ETH_FLG1", 1},      {"FLG ID_ETH_FLG2", 1},      {"MBX ID_ETH_SND_MBX1", 1},
        {"MBX ID_ETH_RCV_MBX1", 1},  {"MBX ID_ETH_SND_MBX2", 1},  {"MBX ID_ETH_RCV_MBX2", 1},
    };
    EXPECT_EQ(KernelObjects(plugins), expected);

    // The kernel's tables list them, with the levels the CPU gave its routines.
    const fs::path out = fs::path(testsupport::TestWorkFolder()) / "out";
    fs::create_directories(out);
    ASSERT_EQ(plugins.Kernel()->GenerateSource(out.string().c_str(), "GCC"), 0);
    const std::string table = testsupport::ReadFile(out / "kernel_cfg.c");
    for (const char* row :
         {"[ID_ISR_TIM0 - 1] = { { TA_HLNG, (VP_INT)(0), 88, ostm_isr }, 120 },",
          "[ID_ISR_SCIF1_RXI - 1] = { { TA_HLNG, (VP_INT)(1), 310, scif_rxi_isr }, 160 },",
          "[DID_UART1 - 1] = { scif_dev, NULL },", "[ID_ETH_CTL_TSK1 - 1] = {", "[ID_ETH_SND_MBX2 - 1] = {"})
        EXPECT_NE(table.find(row), std::string::npos) << row << "\n" << table;

    document->SyncTimerIsr(0, 120, false);
    document->SyncUartObjects(1, 160, false);
    ZoltpControlRequest off{"CFG_PERIPH", ZOLTP_VALUE_INT, 0, ZOLTP_MODE_SET, nullptr, nullptr, "ether"};
    ASSERT_EQ(plugins.Cpu()->HandleRequest(REQ_CONTROL, ZOLTP_KIND_CPU, reinterpret_cast<LPARAM>(&off)), 1);
    EXPECT_EQ(KernelObjects(plugins), (std::map<std::string, int>{}));
}

TEST_F(RealKernel, UpdatesReachTheKernelsObjects) {
    document->SyncTimerIsr(1, 120, true);
    document->UpdateTimerIsr(1, 64);
    EXPECT_EQ(KernelIsrLevel(plugins, "ID_ISR_TIM1"), 64);

    // Added with the channel's level, whatever switches the channel on.
    document->GetRZAConfigs()->ethers.at(0).intlvl = 96;
    document->SyncEtherObjects(0, true);
    EXPECT_EQ(KernelIsrLevel(plugins, "ID_ISR_ETH0"), 96);
    CEther levels;
    levels.intlvl = 40;
    document->UpdateEtherIsrs(0, levels);
    EXPECT_EQ(KernelIsrLevel(plugins, "ID_ISR_ETH0"), 40);
}

TEST_F(RealKernel, ValidationTakesTheEthernetTasksFromTheKernel) {
    document->GetRZAConfigs()->ethers.at(1).enable = true;
    document->SyncEtherObjects(1, true);
    // The user gives the send task of channel 1 (ID ..._TSK2) another priority and stack.
    Kernel::Standard::CZoltTask task;
    ZoltpParamRequest request{"CFG_TSK_OBJECT", ZOLTP_VALUE_INT, 1, 0, &task, nullptr};
    ASSERT_EQ(
        plugins.Kernel()->HandleRequest(REQ_GET_PARAM, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&request)),
        1);
    ASSERT_EQ(task.tskid(), "ID_ETH_SND_TSK2");
    task.set_itskpri(6);
    task.set_stksz(2048);
    plugins.Kernel()->HandleRequest(
        REQ_UPDATE_KERNEL_OBJECT, Kernel::kKindTask,
        reinterpret_cast<LPARAM>(static_cast<Kernel::CZoltKernelObjBase*>(&task)));

    EXPECT_TRUE(plugins.Cpu()->Validate());
    const CEther& ether = document->GetRZAConfigs()->ethers.at(1);
    EXPECT_EQ(ether.sndtaskpri, 6);
    EXPECT_EQ(ether.sndtaskstk, 2048);
    EXPECT_EQ(ether.ctltaskpri, 4);
    EXPECT_EQ(document->GetRZAConfigs()->ethers.at(0).sndtaskpri, 4);
}

TEST_F(RealKernel, ExceptionHandlersGoToTheKernelAndComeBack) {
    auto& core = document->GetRZAConfigs()->cores.at(0);
    core.exceptions[1].set_exchdr("svc_handler");
    core.exceptions[3].set_exchdr("data_abort_handler");
    document->SyncExceptionObjects(0);
    ASSERT_EQ(plugins.KernelInt("CFG_EXC_COUNT"), 2);
    EXPECT_EQ(plugins.KernelText("CFG_EXCHDR", 0), "svc_handler");

    // A handler cleared is taken out; the names are read back by number.
    core.exceptions[1].set_exchdr("");
    document->SyncExceptionObjects(0);
    EXPECT_EQ(plugins.KernelInt("CFG_EXC_COUNT"), 1);
    core.exceptions[3].set_exchdr("stale");
    document->ReadKernelExceptions(0);
    EXPECT_EQ(core.exceptions[3].exchdr(), "data_abort_handler");
    EXPECT_EQ(core.exceptions[1].exchdr(), "");
}

TEST_F(RealKernel, KeysPassBetweenThePluginsAndNoLoopComesBack) {
    // A kernel key asked of the CPU plug-in is the kernel's answer; a CPU key
    // asked of the kernel the CPU's.
    int value = -1;
    ZoltpParamRequest tick{"CFG_TICK", ZOLTP_VALUE_INT, 0, 0, &value, nullptr};
    ASSERT_EQ(plugins.Cpu()->HandleRequest(REQ_GET_PARAM, ZOLTP_KIND_CPU, reinterpret_cast<LPARAM>(&tick)),
              1);
    EXPECT_EQ(value, plugins.KernelInt("CFG_TICK"));
    EXPECT_EQ(plugins.KernelInt("CFG_CPUID"), CRZADocument::kCpuId);

    // A key nobody knows goes to the kernel, back to the CPU, and is refused there.
    value = -1;
    ZoltpParamRequest unknown{"CFG_NOBODY", ZOLTP_VALUE_INT, 0, 0, &value, nullptr};
    EXPECT_EQ(plugins.Cpu()->HandleRequest(REQ_GET_PARAM, ZOLTP_KIND_CPU, reinterpret_cast<LPARAM>(&unknown)),
              0);
    EXPECT_EQ(value, -1);
    // The refusal left nothing behind: the next request is served.
    EXPECT_EQ(plugins.Cpu()->HandleRequest(REQ_GET_PARAM, ZOLTP_KIND_CPU, reinterpret_cast<LPARAM>(&tick)),
              1);
}

namespace {

std::vector<std::string> g_validated;
void KeepLine(const ZoltpLogMessage* message) {
    g_validated.emplace_back(message->text, size_t(message->length));
}

} // namespace

// An exception handler named like a routine of the kernel's objects is one
// function of two types: the line names the object by its ID and key.
TEST_F(RealKernel, AnExceptionHandlerSharingAKernelRoutineNamesTheObjectsId) {
    for (const char* id : {"ID_FIRST", "ID_MINE"}) {
        Kernel::Standard::CZoltTask task;
        task.set_tskid(id);
        task.set_task(std::string(id) == "ID_MINE" ? "shared_routine" : "own_routine");
        ASSERT_EQ(plugins.Kernel()->HandleRequest(
                      REQ_ADD_KERNEL_OBJECT, Kernel::kKindTask,
                      reinterpret_cast<LPARAM>(static_cast<Kernel::CZoltKernelObjBase*>(&task))),
                  1);
    }
    const struct {
        const char* handler;
        const char* named; // what the line names, or null for no line
    } cases[] = {
        {"shared_routine", "ID_MINE CFG_TASK"},
        {"own_routine", "ID_FIRST CFG_TASK"},
        {"nobody_else", nullptr},
    };
    for (const auto& c : cases) {
        auto& core = document->GetRZAConfigs()->cores.at(0);
        core.exceptions[3].set_exchdr(c.handler);
        g_validated.clear();
        document->Validate(&KeepLine);
        std::vector<std::string> lines;
        for (const std::string& line : g_validated)
            if (line.find(std::string("hdr = \"") + c.handler + "\"") != std::string::npos)
                lines.push_back(line);
        if (!c.named) {
            EXPECT_TRUE(lines.empty()) << c.handler;
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << c.handler;
        EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
    }
}
