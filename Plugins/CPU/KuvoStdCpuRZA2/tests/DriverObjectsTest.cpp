// The drivers' kernel objects as the settings call for them, and their
// comparison with what the kernel holds: the lines validation prints.

#include "CpuTestSupport.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZADriverObjects.h"

#include "PluginFramework/ZoltpModuleResource.h"

#include <algorithm>

namespace {

using namespace Kernel::Standard;

// Copies the objects out of the drivers' list, so a case can change its kernel without touching
// what the settings ask for.
std::vector<RZAKernelObject> KernelOf(const std::vector<CRZADriverObject>& objects) {
    std::vector<RZAKernelObject> kernel;
    for (const CRZADriverObject& made : objects)
        kernel.push_back(made.object);
    return kernel;
}

// The first object with the ID decides: if it is not a T, the result is null and the search goes
// no further. Callers dereference the result directly, so a case must first switch on the channel
// whose object it looks up. The pointer aims into the vector and does not outlive a change of its
// size.
template <class T> T* Find(std::vector<RZAKernelObject>& kernel, const std::string& id) {
    for (RZAKernelObject& object : kernel)
        if (RZAKernelObjectId(object) == id)
            return std::get_if<T>(&object);
    return nullptr;
}

// Works out the wanted objects anew from the settings as they stand now, while the kernel list may
// date from earlier settings. That gap is how a case produces a difference.
std::vector<std::string> Compare(const CRZASettings& settings, const CRZAConfigs& configs,
                                 const std::vector<RZAKernelObject>& kernel) {
    CZoltpStaticModuleResource resources;
    std::vector<std::string> lines;
    // The comparison's lines are in code page 932; they become UTF-8 here to match the literals of
    // this source.
    for (const std::string& line : RZACompareDriverObjects(RZADriverObjects(settings, configs), kernel))
        lines.push_back(babel::sjis_cp932_to_utf8(line));
    return lines;
}

} // namespace

// The kernel as the settings of the case's start made it, then the case's
// change to the settings or to the kernel; the lines that follow, each naming
// the object of the CPU section and the keys that call for the kernel's
// object (changed from lines naming the setting alone).
TEST(RZADriverObjectCheck, DifferencesNameTheSettingAndTheObject) {
    // A null function means that step is skipped. With both null, the kernel holds just what the
    // settings call for, and no line may follow.
    const struct {
        const char* what;
        std::function<void(CRZAConfigs&)> settings; // before the kernel is made
        // Runs once the kernel list is taken, so a setting changed here leaves the kernel behind.
        // With the timer's channel set to 2, the kernel still holds ID_ISR_TIM0, and the line
        // names both routines.
        std::function<void(CRZAConfigs&, std::vector<RZAKernelObject>&)> change;
        // Compared as a whole vector: a missing line, an extra one or another order fails the
        // case.
        std::vector<std::string> lines;
    } cases[] = {
        {"the kernel as the settings make it", nullptr, nullptr, {}},
        {"the timer's routine missing",
         nullptr,
         [](CRZAConfigs&, std::vector<RZAKernelObject>& kernel) { kernel.clear(); },
         {"[CPU] Timer: enable = \"true\", CFG_TIM_CH = \"0\", CFG_TIM_IPL = \"120\": "
          "タイマチャネル0 には ISR ID_ISR_TIM0 (割込み番号 88, 割込みレベル 120) "
          "が必要ですが、カーネルにありません。"}},
        {"another channel's routine in its place",
         nullptr,
         [](CRZAConfigs& configs, std::vector<RZAKernelObject>&) { configs.timer.channel = 2; },
         {"[CPU] Timer: enable = \"true\", CFG_TIM_CH = \"2\", CFG_TIM_IPL = \"120\": "
          "タイマチャネル2 には ISR ID_ISR_TIM2 (割込み番号 90) が必要ですが、カーネルにあるのは ID_ISR_TIM0 "
          "(88) です。"}},
        {"a level, a routine and extended information of its own",
         [](CRZAConfigs& configs) { configs.uarts[1].enable = true; },
         [](CRZAConfigs& configs, std::vector<RZAKernelObject>& kernel) {
             // The kernel's routines were made at level 160, so this one change gives a line for
             // each of the four SCIF1 routines. Only attributes that differ are shown: ERI and TXI
             // give the level alone, RXI adds its function and TEI its extended information, still
             // in one line per object.
             configs.uarts[1].ipl = 96;
             Find<CZoltIsr>(kernel, "ID_ISR_SCIF1_RXI")->set_isr("my_rxi");
             Find<CZoltIsr>(kernel, "ID_ISR_SCIF1_TEI")->set_exinf("7");
             // The device has no interrupt level, so its line cites the enable key without
             // CFG_UART_IPL.
             Find<CZoltDev>(kernel, "DID_UART1")->set_ctrblk("&blk");
         },
         {"[CPU] UART1: enable = \"true\": "
          "SCIF1 には デバイス DID_UART1 (制御ブロック \"\") が必要ですが、カーネルにあるのは DID_UART1 "
          "(&blk) です。",
          "[CPU] UART1: enable = \"true\", CFG_UART_IPL = \"96\": "
          "SCIF1 には ISR ID_ISR_SCIF1_ERI (割込みレベル 96) が必要ですが、カーネルにあるのは "
          "ID_ISR_SCIF1_ERI (160) です。",
          "[CPU] UART1: enable = \"true\", CFG_UART_IPL = \"96\": "
          "SCIF1 には ISR ID_ISR_SCIF1_RXI (割込みレベル 96, 関数 scif_rxi_isr) "
          "が必要ですが、カーネルにあるのは "
          "ID_ISR_SCIF1_RXI (160, my_rxi) です。",
          "[CPU] UART1: enable = \"true\", CFG_UART_IPL = \"96\": "
          "SCIF1 には ISR ID_ISR_SCIF1_TXI (割込みレベル 96) が必要ですが、カーネルにあるのは "
          "ID_ISR_SCIF1_TXI (160) です。",
          "[CPU] UART1: enable = \"true\", CFG_UART_IPL = \"96\": "
          "SCIF1 には ISR ID_ISR_SCIF1_TEI (割込みレベル 96, 拡張情報 1) が必要ですが、カーネルにあるのは "
          "ID_ISR_SCIF1_TEI (160, 7) です。"}},
        {"a device ID the kernel's device does not have",
         [](CRZAConfigs& configs) { configs.uarts[1].enable = true; },
         [](CRZAConfigs& configs, std::vector<RZAKernelObject>&) { configs.uarts[1].devid = "DID_CONSOLE"; },
         {"[CPU] UART1: CFG_UARTID = \"DID_CONSOLE\": SCIF1 のデバイスはカーネルでは DID_UART1 です。"}},
        {"a device ID renamed in both: the kernel lacks the driver's device",
         [](CRZAConfigs& configs) { configs.uarts[1].enable = true; },
         [](CRZAConfigs& configs, std::vector<RZAKernelObject>& kernel) {
             // Renaming both sides alike does not make them agree: the driver's device stays
             // DID_UART1. The setting is reported for its different ID, and the device is reported
             // as absent from the kernel.
             configs.uarts[1].devid = "DID_CONSOLE";
             Find<CZoltDev>(kernel, "DID_UART1")->set_devid("DID_CONSOLE");
         },
         {"[CPU] UART1: CFG_UARTID = \"DID_CONSOLE\": SCIF1 のデバイスはカーネルでは DID_UART1 です。",
          "[CPU] UART1: enable = \"true\": SCIF1 には デバイス DID_UART1 (関数 scif_dev) "
          "が必要ですが、カーネルにありません。"}},
        {"the driver tasks' priorities and stacks are the kernel's to set",
         [](CRZAConfigs& configs) { configs.ethers[0].enable = true; },
         [](CRZAConfigs&, std::vector<RZAKernelObject>& kernel) {
             // Channel 0's task IDs end in 1. Both values are changed on the kernel's side only,
             // and the empty list of lines shows that neither is compared; a task's routine is, as
             // the next case shows.
             Find<CZoltTask>(kernel, "ID_ETH_SND_TSK1")->set_itskpri(9);
             Find<CZoltTask>(kernel, "ID_ETH_SND_TSK1")->set_stksz(4096);
         },
         {}},
        {"a driver task with another routine, a mailbox and a flag of other kinds",
         [](CRZAConfigs& configs) { configs.ethers[0].enable = true; },
         [](CRZAConfigs&, std::vector<RZAKernelObject>& kernel) {
             // The edits go task, mailbox, flag, but the lines come as task, flag, mailbox: they
             // follow the order in which the driver lists its objects.
             Find<CZoltTask>(kernel, "ID_ETH_CTL_TSK1")->set_task("other_task");
             Find<CZoltMailbox>(kernel, "ID_ETH_SND_MBX1")->set_mbxatr(1);
             Find<CZoltEventFlag>(kernel, "ID_ETH_FLG1")->set_iflgptn(3);
         },
         {"[CPU] Ethernet0: enable = \"true\": "
          "Ethernet0 には タスク ID_ETH_CTL_TSK1 (関数 ether_ctl_task) が必要ですが、カーネルにあるのは "
          "ID_ETH_CTL_TSK1 "
          "(other_task) です。",
          "[CPU] Ethernet0: enable = \"true\": "
          "Ethernet0 には イベントフラグ ID_ETH_FLG1 (初期パターン 0x0) が必要ですが、カーネルにあるのは "
          "ID_ETH_FLG1 "
          "(0x3) です。",
          "[CPU] Ethernet0: enable = \"true\": "
          "Ethernet0 には メールボックス ID_ETH_SND_MBX1 (属性 0) が必要ですが、カーネルにあるのは "
          "ID_ETH_SND_MBX1 (1) "
          "です。"}},
        {"a channel switched off with its objects left",
         [](CRZAConfigs& configs) { configs.uarts[3].enable = true; },
         [](CRZAConfigs& configs, std::vector<RZAKernelObject>&) {
             // Switched off after the kernel was made, UART3 leaves six objects behind: the
             // device, the event flag and four routines. With the timer's routine that makes seven
             // lines, each citing just the enable key that is now false.
             configs.uarts[3].enable = false;
             configs.timer.enable = false;
         },
         {"[CPU] Timer: enable = \"false\": タイマチャネル0 は使用していませんが、カーネルに ISR ID_ISR_TIM0 "
          "が残っています。",
          "[CPU] UART3: enable = \"false\": SCIF3 は使用していませんが、カーネルに デバイス DID_UART3 "
          "が残っています。",
          "[CPU] UART3: enable = \"false\": SCIF3 は使用していませんが、カーネルに イベントフラグ "
          "ID_FLG_SCIF3 "
          "が残っています。",
          "[CPU] UART3: enable = \"false\": SCIF3 は使用していませんが、カーネルに ISR ID_ISR_SCIF3_ERI "
          "が残っています。",
          "[CPU] UART3: enable = \"false\": SCIF3 は使用していませんが、カーネルに ISR ID_ISR_SCIF3_RXI "
          "が残っています。",
          "[CPU] UART3: enable = \"false\": SCIF3 は使用していませんが、カーネルに ISR ID_ISR_SCIF3_TXI "
          "が残っています。",
          "[CPU] UART3: enable = \"false\": SCIF3 は使用していませんが、カーネルに ISR ID_ISR_SCIF3_TEI "
          "が残っています。"}},
        {"an object of the same ID of another kind is no stand-in",
         nullptr,
         [](CRZAConfigs&, std::vector<RZAKernelObject>& kernel) {
             // The kernel now holds one task under the routine's ID. A match needs the kind as
             // well as the ID, so the routine counts as missing, not as different.
             CZoltTask task;
             task.set_tskid("ID_ISR_TIM0");
             kernel = {task};
         },
         {"[CPU] Timer: enable = \"true\", CFG_TIM_CH = \"0\", CFG_TIM_IPL = \"120\": "
          "タイマチャネル0 には ISR ID_ISR_TIM0 (割込み番号 88, 割込みレベル 120) "
          "が必要ですが、カーネルにありません。"}},
        {"the user's own objects do not matter",
         nullptr,
         [](CRZAConfigs&, std::vector<RZAKernelObject>& kernel) {
             // This ID is one letter short of the pattern of the driver's own receive routines,
             // such as ID_ISR_SCIF1_RXI. UART4 is off, so matching by the start of an ID would
             // wrongly report the object as left over.
             CZoltIsr isr;
             isr.set_isrid("ID_ISR_SCIF4_RX");
             isr.set_intno(325);
             kernel.push_back(isr);
         },
         {}},
    };
    for (const auto& c : cases) {
        // A fresh project per case, so settings changed by one case cannot reach the next.
        CShippedProject project;
        CRZAConfigs& configs = project.Configs();
        if (c.settings)
            c.settings(configs);
        // Takes the used objects alone; had the unused ones been included, they would be reported
        // as left in the kernel.
        std::vector<RZAKernelObject> kernel = KernelOf(RZADriverObjects(project.Settings(), configs).used);
        if (c.change)
            c.change(configs, kernel);
        EXPECT_EQ(Compare(project.Settings(), configs, kernel), c.lines) << c.what;
    }
}

// What the drivers make: every object once, used or unused, with the levels
// of the channels in use; the unused ones with the description's.
TEST(RZADriverObjectCheck, TheObjectsTheSettingsCallFor) {
    CShippedProject project;
    CRZAConfigs& configs = project.Configs();
    // The timer's level differs from the 120 of a new project, so the 64 expected below can only
    // come from the settings.
    configs.timer.channel = 1;
    configs.timer.ipl = 64;
    configs.uarts[2].enable = true;
    configs.uarts[2].ipl = 200;
    configs.ethers[1].enable = true;
    configs.ethers[1].intlvl = 40;
    const CRZADriverObjects objects = RZADriverObjects(project.Settings(), configs);
    std::vector<std::string> used;
    for (const CRZADriverObject& made : objects.used) {
        std::string text = RZAKernelObjectId(made.object);
        // Routines carry a level, so theirs is appended; other kinds are listed by ID alone.
        if (const auto* isr = std::get_if<CZoltIsr>(&made.object))
            text += " " + std::to_string(isr->imask());
        std::visit([&](const auto& o) { EXPECT_TRUE(o.externaluse()) << text; }, made.object);
        used.push_back(text);
    }
    // Driver by driver: one timer routine, six objects of UART2, seven of Ethernet1. The Ethernet
    // routine's ID carries the channel's own number, ID_ISR_ETH1, while its tasks, flag and
    // mailboxes count from one and end in 2.
    EXPECT_EQ(used, (std::vector<std::string>{
                        "ID_ISR_TIM1 64", "DID_UART2", "ID_FLG_SCIF2", "ID_ISR_SCIF2_ERI 200",
                        "ID_ISR_SCIF2_RXI 200", "ID_ISR_SCIF2_TXI 200", "ID_ISR_SCIF2_TEI 200",
                        "ID_ISR_ETH1 40", "ID_ETH_CTL_TSK2", "ID_ETH_SND_TSK2", "ID_ETH_RCV_TSK2",
                        "ID_ETH_FLG2", "ID_ETH_SND_MBX2", "ID_ETH_RCV_MBX2"}));
    // Two timer routines, four UART channels of six objects, one Ethernet channel of seven.
    EXPECT_EQ(objects.unused.size(), 2u + 4u * 6u + 7u);
}

// A new project's drivers are in the kernel from the start: the timer (on in
// the description) added, every other driver's objects taken out.
TEST(RZADriverObjectCheck, ANewProjectSendsWhatItsSettingsCallFor) {
    CShippedProject project;
    const std::vector<std::string>& sent = project.newProjectMessages;
    ASSERT_FALSE(sent.empty());
    // The one addition comes last, so the removals are sent before it.
    EXPECT_EQ(sent.back(), "add ISR ID_ISR_TIM0 ext=1 imask=120");
    EXPECT_EQ(
        std::count_if(sent.begin(), sent.end(), [](const std::string& m) { return m.rfind("add", 0) == 0; }),
        1);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "remove DEV DID_UART4 ext=1"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "remove MBX ID_ETH_RCV_MBX2 ext=1"), sent.end());
    // The routine in use must not be sent for removal as well.
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "remove ISR ID_ISR_TIM0 ext=1 imask=120"), sent.end());
}

// Without a kernel that answers there is nothing to compare with: validation says nothing of the objects.
TEST(RZADriverObjectCheck, AKernelThatDoesNotAnswerIsNotCompared) {
    CShippedProject project;
    // Gives a comparison something to report, so that silence below means none took place.
    project.Configs().uarts[3].enable = true;
    std::vector<RZAKernelObject> kernel;
    // The test's frame has no answer function and returns 0 to requests, which must read as no
    // kernel rather than as an empty one.
    EXPECT_FALSE(project.Document()->ReadKernelDriverObjects(
        RZADriverObjects(project.Settings(), project.Configs()), kernel));
    EXPECT_TRUE(project.Document()->Validate(project.Document()->GetLog()));
    // The frame's lines are not cleared after the start, so this also covers the start and the new
    // project.
    EXPECT_EQ(project.Frame().Texts(), std::vector<std::string>{});
}

// A timer routine names a channel only when the rest of its ID is a number.
TEST(TimerIsr, TheChannelIsTheWholeRestOfTheId) {
    // -1 stands for no channel: an empty rest, a trailing letter as in "1x", or another prefix.
    // Reading just the leading digits would take "1x" for channel 1.
    const std::pair<const char*, int> cases[] = {
        {"ID_ISR_TIM0", 0}, {"ID_ISR_TIM12", 12}, {"ID_ISR_TIM1x", -1}, {"ID_ISR_TIM", -1},
        {"ID_ISR_TIM-1", -1}, {"ID_ISR_UART0", -1}, {"", -1},
    };
    for (const auto& [id, channel] : cases)
        EXPECT_EQ(DEXML::CZoltDexmlStdTimer::ChannelOf(id), channel) << id;
}
