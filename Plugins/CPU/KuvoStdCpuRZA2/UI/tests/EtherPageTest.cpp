// The Ethernet pages: enabled while their channel is in use, numbers held
// in range while typing, the MDIO clock shared by every channel, the driver
// tasks read back from the kernel plug-in, the driver's objects following.

#include "CpuPagesFixture.h"

namespace {

constexpr int kEther0Page = 9;

const std::vector<int> kEditable = {
    IDC_ETH_INTLVL,       IDC_ETH_INTLVL_SPIN, IDC_ETH_PHYID,        IDC_ETH_PHYID_SPIN,
    IDC_ETH_PHYMODE,      IDC_ETH_FILTERMODE,  IDC_ETH_MIIMODE,      IDC_ETH_MDIOCLK,
    IDC_ETH_MDIOCLK_SPIN, IDC_ETH_TXBUF,       IDC_ETH_TXBUF_SPIN,   IDC_ETH_RXBUF,
    IDC_ETH_RXBUF_SPIN,   IDC_ETH_BUFSIZE,     IDC_ETH_BUFSIZE_SPIN, IDC_ETH_DEFAULTS};

// The messages of an Ethernet channel's objects: its routine, three tasks,
// event flag and two mailboxes (n is the channel plus 1).
std::vector<std::string> EtherObjects(const std::string& message, int channel) {
    const std::string n = std::to_string(channel + 1);
    const std::string ext = " ext=1";
    return {message + " 14 ISR ID_ISR_ETH" + std::to_string(channel) + ext + " imask=160",
            message + " 0 TSK ID_ETH_CTL_TSK" + n + ext,
            message + " 0 TSK ID_ETH_SND_TSK" + n + ext,
            message + " 0 TSK ID_ETH_RCV_TSK" + n + ext,
            message + " 2 FLG ID_ETH_FLG" + n + ext,
            message + " 4 MBX ID_ETH_SND_MBX" + n + ext,
            message + " 4 MBX ID_ETH_RCV_MBX" + n + ext};
}

class EtherPage : public CpuPages {
protected:
    CEtherView& Page(int channel) {
        Start();
        Open();
        return Show<CEtherView>(kEther0Page + channel);
    }
};

TEST_F(EtherPage, AChannelNotInUseIsShownDisabledAndItsObjectsTakenOut) {
    CEtherView& page = Page(1);
    EXPECT_EQ(frame.sent, EtherObjects("remove", 1));
    EXPECT_EQ(Text(page, IDC_CHANNEL_GROUP), "Ethernet1");
    EXPECT_EQ(Text(page, IDC_ETH_INTNO), "360");
    EXPECT_EQ(Text(page, IDC_ETH_PHYID), "1");
    EXPECT_EQ(EnabledOf(page, kEditable), std::vector<int>{});
    EXPECT_FALSE(Enabled(page, IDC_ETH_INTNO_SPIN));
}

// The TCP/IP plug-in switches a channel on through the CPU plug-in: its
// objects are added, and its page is enabled when next shown.
TEST_F(EtherPage, AChannelSwitchedOnSendsItsObjectsAndEnablesItsPage) {
    CEtherView& page = Page(1);
    frame.sent.clear();
    int on = 1;
    ZoltpParamRequest use{"CFG_PERIPH_ETHER_SET_USE", ZOLTP_VALUE_INT, 1 << 16, 0, &on, nullptr};
    ASSERT_EQ(Request(REQ_GET_PARAM, ZOLTP_KIND_CPU, reinterpret_cast<LPARAM>(&use)), 1);
    EXPECT_EQ(frame.sent, EtherObjects("add", 1));
    frame.sent.clear();
    Show<CEtherView>(kEther0Page + 1);
    EXPECT_EQ(frame.sent, EtherObjects("add", 1));
    EXPECT_EQ(EnabledOf(page, kEditable), kEditable);
}

TEST_F(EtherPage, NumbersAreHeldInRangeWhileTypingAndRaisedWhenLeft) {
    CEtherView& page = Page(0);
    // Emptied: the lower bound, selected, so that typing replaces it.
    Enter(page, IDC_ETH_TXBUF, "");
    EXPECT_EQ(Text(page, IDC_ETH_TXBUF), "1");
    // Above the upper bound: the upper bound at once.
    T::Type(Item(page, IDC_ETH_TXBUF), "99");
    EXPECT_EQ(Text(page, IDC_ETH_TXBUF), "64");
    // Below the lower bound is left until the edit is left; no step rounding.
    Enter(page, IDC_ETH_INTLVL, "5");
    EXPECT_EQ(Text(page, IDC_ETH_INTLVL), "5");
    Enter(page, IDC_ETH_PHYID, "");
    Leave(page, IDC_ETH_INTLVL);
    EXPECT_EQ(Text(page, IDC_ETH_INTLVL), "8");
    Enter(page, IDC_ETH_INTLVL, "13");
    Leave(page, IDC_ETH_INTLVL);
    EXPECT_EQ(Text(page, IDC_ETH_INTLVL), "13");
    Enter(page, IDC_ETH_MDIOCLK, "5");
    Leave(page, IDC_ETH_MDIOCLK);
    EXPECT_EQ(Text(page, IDC_ETH_MDIOCLK), "100000");
}

TEST_F(EtherPage, SavingSetsTheMdioClockOfEveryChannelAndTheRoutinesLevel) {
    CEtherView& page = Page(0);
    Enter(page, IDC_ETH_MDIOCLK, "1250000");
    Enter(page, IDC_ETH_INTLVL, "96");
    Enter(page, IDC_ETH_PHYID, "3");
    T::ChooseComboItem(Item(page, IDC_ETH_PHYMODE), 2);
    T::ChooseComboItem(Item(page, IDC_ETH_MIIMODE), 1);
    frame.sent.clear();
    ASSERT_TRUE(Save());
    EXPECT_EQ(frame.sent, std::vector<std::string>{"update 14 ISR ID_ISR_ETH0 ext=1 imask=96"});
    const CEther& ether = Configs().ethers[0];
    EXPECT_EQ(ether.intlvl, 96);
    EXPECT_EQ(ether.phyid, 3);
    EXPECT_EQ(ether.phymode, 2);
    EXPECT_EQ(ether.miimode, 1);
    EXPECT_EQ(ether.mdioclk, 1250000u);
    EXPECT_EQ(Configs().ethers[1].mdioclk, 1250000u);
}

// The driver's tasks are edited in the kernel plug-in; the page of channel
// 0 reads those named ..._TSK1 back when it loads and when it saves.
TEST_F(EtherPage, TheDriverTasksComeBackFromTheKernel) {
    Start();
    Open();
    Kernel::Standard::CZoltTask task;
    bool found = false;
    for (int i = 0; !found; ++i) {
        ZoltpParamRequest request{"CFG_TSK_OBJECT", ZOLTP_VALUE_INT, i, 0, &task, nullptr};
        ASSERT_EQ(
            Kernel()->HandleRequest(REQ_GET_PARAM, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&request)), 1);
        found = task.tskid() == "ID_ETH_SND_TSK1";
    }
    task.set_itskpri(6);
    task.set_stksz(2048);
    Kernel()->HandleRequest(REQ_UPDATE_KERNEL_OBJECT, Kernel::kKindTask,
                            reinterpret_cast<LPARAM>(static_cast<Kernel::CZoltKernelObjBase*>(&task)));
    Show<CEtherView>(kEther0Page);
    EXPECT_EQ(Configs().ethers[0].sndtaskpri, 6);
    EXPECT_EQ(Configs().ethers[0].sndtaskstk, 2048);
    EXPECT_EQ(Configs().ethers[0].ctltaskpri, 4);
    // Channel 1 looks for ..._TSK2, which the kernel does not have.
    Show<CEtherView>(kEther0Page + 1);
    EXPECT_EQ(Configs().ethers[1].sndtaskpri, 4);
}

TEST_F(EtherPage, TheRestoreButtonChangesNothing) {
    CEtherView& page = Page(0);
    Enter(page, IDC_ETH_PHYID, "7");
    frame.sent.clear();
    T::Click(Item(page, IDC_ETH_DEFAULTS));
    EXPECT_EQ(Text(page, IDC_ETH_PHYID), "7");
    EXPECT_TRUE(frame.sent.empty());
    EXPECT_EQ(Configs().ethers[0].phyid, 0);
}

TEST_F(EtherPage, AChannelWithoutARoutineLeavesItsInterruptNumberEmpty) {
    Start(1041, "RZ/A2M", ChangedDescriptions("Ethernet.dexml", [](std::string& text) {
              Replace(text, "<Isr name=\"ETHER0\"[\\s\\S]*?</Isr>", "");
          }));
    Open();
    CEtherView& page = Show<CEtherView>(kEther0Page);
    EXPECT_EQ(Text(page, IDC_ETH_INTNO), "");
    EXPECT_EQ(Text(page, IDC_ETH_INTLVL), "160");
}

TEST_F(EtherPage, AChannelTheProjectLacksIsShownResetDisabledAndWritesNothing) {
    Start();
    Open([](std::string& text) {
        Replace(text, "    <Ethernet name=\"Ethernet1\"[\\s\\S]*?</Ethernet>\n", "");
    });
    ASSERT_EQ(Configs().ethers.size(), 1u);
    CEtherView& page = Show<CEtherView>(kEther0Page + 1);
    EXPECT_TRUE(frame.sent.empty()) << testing::PrintToString(frame.sent);
    EXPECT_EQ(EnabledOf(page, kEditable), std::vector<int>{});
    EXPECT_EQ(Text(page, IDC_ETH_PHYID), "1");
    ASSERT_TRUE(Save());
    EXPECT_TRUE(frame.sent.empty());
    EXPECT_EQ(Configs().ethers.size(), 1u);
}

} // namespace

namespace {

// The PHY and filter modes are stored by their number: each UI shows its own
// language, and the entry chosen stores the same number in either.
class EtherModeLanguages : public CpuPages, public ::testing::WithParamInterface<LANGID> {};

TEST_P(EtherModeLanguages, ShowTheUiLanguageAndStoreTheNumber) {
    const bool english = GetParam() == 1033;
    Start(GetParam());
    Open();
    CEtherView& page = Show<CEtherView>(kEther0Page);
    const struct {
        int id;
        std::vector<std::string> shown;
    } kModes[] = {
        {IDC_ETH_PHYMODE,
         english
             ? std::vector<std::string>{"Auto-negotiation", "100 Mbps full duplex", "100 Mbps half duplex",
                                        "10 Mbps full duplex", "10 Mbps half duplex"}
             : std::vector<std::string>{"オートネゴシエーション", "100Mbps 全二重", "100Mbps 半二重",
                                        "10Mbps 全二重", "10Mbps 半二重"}},
        {IDC_ETH_FILTERMODE,
         english ? std::vector<std::string>{"Own address and broadcast", "Multicast too", "All (promiscuous)"}
                 : std::vector<std::string>{"自局宛て・ブロードキャスト", "マルチキャストも受信",
                                            "すべて受信 (プロミスキャス)"}},
    };
    for (const auto& mode : kModes) {
        CComboBox& box = Combo(page, mode.id);
        std::vector<std::string> shown;
        for (int i = 0; i < box.GetCount(); ++i)
            shown.push_back(Utf8(box.GetLBText(i)));
        EXPECT_EQ(shown, mode.shown) << mode.id;
    }
    T::ChooseComboItem(Item(page, IDC_ETH_PHYMODE), 3);
    T::ChooseComboItem(Item(page, IDC_ETH_FILTERMODE), 2);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Configs().ethers[0].phymode, 3);
    EXPECT_EQ(Configs().ethers[0].filtermode, 2);
}

INSTANTIATE_TEST_SUITE_P(Languages, EtherModeLanguages, ::testing::Values(LANGID(1041), LANGID(1033)),
                         [](const ::testing::TestParamInfo<LANGID>& info) {
                             return info.param == 1033 ? std::string("English") : std::string("Japanese");
                         });

} // namespace
