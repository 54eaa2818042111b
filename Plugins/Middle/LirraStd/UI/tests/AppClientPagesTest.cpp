// The pages of the client applications: their rows against their models,
// their enable rules and their own handlers.

#include "AppUiFixture.h"

using namespace appui;

namespace {

// BOOTP: the boot function only while the use box and the INI box are
// checked; the counts as their elements allow while the page is on.
TEST_F(AppWindows, BootpEnableRules) {
    struct Case {
        bool use;
        bool ini;
        std::vector<int> enabled;
    };
    const std::vector<int> all = {IDC_BOOTPC_USE,    IDC_BOOTPC_DNS_NUM,     IDC_BOOTPC_DNS_NUM_SPIN,
                                  IDC_BOOTPC_GW_NUM, IDC_BOOTPC_GW_NUM_SPIN, IDC_BOOTPC_INI,
                                  IDC_BOOTPC_FUNC};
    const Case cases[] = {
        {false, true, {IDC_BOOTPC_USE}},
        {false, false, {IDC_BOOTPC_USE}},
        {true,
         false,
         {IDC_BOOTPC_USE, IDC_BOOTPC_DNS_NUM, IDC_BOOTPC_DNS_NUM_SPIN, IDC_BOOTPC_GW_NUM,
          IDC_BOOTPC_GW_NUM_SPIN, IDC_BOOTPC_INI}},
        {true, true, all},
    };
    StartApps();
    HWND page = AppTab("BOOTPc");
    for (const Case& c : cases) {
        if (Checked(page, IDC_BOOTPC_USE) != c.use)
            ClickOn(page, IDC_BOOTPC_USE);
        if (Checked(page, IDC_BOOTPC_INI) != c.ini) {
            // Clicked as the user would; a disabled box is set as a load sets it.
            if (Enabled(page, IDC_BOOTPC_INI))
                ClickOn(page, IDC_BOOTPC_INI);
            else
                SendDlgItemMessage(page, IDC_BOOTPC_INI, BM_SETCHECK, c.ini ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        EXPECT_EQ(EnabledOf(page, all), c.enabled) << c.use << c.ini;
    }
}

// BOOTP: the boot function takes the characters of a C identifier (an
// upper-case W too), at most 128 of them; the counts are corrected when left.
TEST_F(AppWindows, BootpFieldsTakeWhatTheyMay) {
    StartApps();
    HWND page = AppTab("BOOTPc");
    ClickOn(page, IDC_BOOTPC_USE);
    Enter(page, IDC_BOOTPC_FUNC, "Wake_Up-9;W");
    EXPECT_EQ(Text(page, IDC_BOOTPC_FUNC), "Wake_Up9W");
    Enter(page, IDC_BOOTPC_FUNC, std::string(130, 'a'));
    EXPECT_EQ(Text(page, IDC_BOOTPC_FUNC), std::string(128, 'a'));
    EnterAndLeave(page, IDC_BOOTPC_DNS_NUM, "9");
    EXPECT_EQ(Text(page, IDC_BOOTPC_DNS_NUM), "4") << "the element's upper limit";
    Enter(page, IDC_BOOTPC_FUNC, " boot ");
    Commit();
    const CLirraBootpc& model = Model<CLirraBootpc>("BOOTPc");
    EXPECT_EQ(model.dnsCount, 4u);
    EXPECT_EQ(model.bootFunction, "boot");
}

// File system: the selection shown by the two buttons and stored by them;
// the drive found by its text; what is enabled for each selection.
TEST_F(AppWindows, FileSystemSelectionAndDrive) {
    struct Case {
        int32_t selection;
        std::string drive;
        bool other;             // the button of another file system checked
        std::string shownDrive; // selected item
        int32_t saved;
        std::string savedDrive;
    };
    const Case cases[] = {
        {0, "D", true, "D", 0, "D"},  {1, "E", false, "E", 1, "E"},
        {5, "C", false, "C", 1, "C"}, // any other value: the simple file system
        {1, "d", false, "D", 1, "D"}, // another case: the item of that text
        {1, "X", false, "C", 1, "C"}, // none: the first item
    };
    StartApps();
    CLirraFfsys& model = Model<CLirraFfsys>("FFSYS");
    for (const Case& c : cases) {
        model.selection = c.selection;
        model.drive = c.drive;
        SelectApps();
        HWND page = AppTab("FFSYS");
        EXPECT_EQ(Checked(page, IDC_FFSYS_OTHER), c.other) << c.selection;
        EXPECT_EQ(Checked(page, IDC_FFSYS_SIMPLE), !c.other) << c.selection;
        EXPECT_EQ(Text(page, IDC_FFSYS_DRV), c.shownDrive) << c.drive;
        Commit();
        EXPECT_EQ(model.selection, c.saved);
        EXPECT_EQ(model.drive, c.savedDrive);
    }
}

TEST_F(AppWindows, FileSystemEnableRules) {
    const std::vector<int> all = {IDC_FFSYS_USE,           IDC_FFSYS_OTHER,    IDC_FFSYS_SIMPLE,
                                  IDC_FFSYS_INC,           IDC_FFSYS_DRV,      IDC_FFSYS_FILE_CNT,
                                  IDC_FFSYS_FILE_CNT_SPIN, IDC_FFSYS_FILE_LEN, IDC_FFSYS_FILE_LEN_SPIN};
    StartApps();
    HWND page = AppTab("FFSYS");
    EXPECT_EQ(EnabledOf(page, all), std::vector<int>{IDC_FFSYS_USE});
    ClickOn(page, IDC_FFSYS_USE);
    EXPECT_EQ(
        EnabledOf(page, all),
        (std::vector<int>{IDC_FFSYS_USE, IDC_FFSYS_OTHER, IDC_FFSYS_SIMPLE, IDC_FFSYS_DRV, IDC_FFSYS_FILE_CNT,
                          IDC_FFSYS_FILE_CNT_SPIN, IDC_FFSYS_FILE_LEN, IDC_FFSYS_FILE_LEN_SPIN}));
    ClickOn(page, IDC_FFSYS_OTHER);
    EXPECT_EQ(EnabledOf(page, all),
              (std::vector<int>{IDC_FFSYS_USE, IDC_FFSYS_OTHER, IDC_FFSYS_SIMPLE, IDC_FFSYS_INC}));
    Enter(page, IDC_FFSYS_INC, "my fs.h");
    EXPECT_EQ(Text(page, IDC_FFSYS_INC), "myfs.h") << "file-name characters only";
    Commit();
    EXPECT_EQ(Model<CLirraFfsys>("FFSYS").selection, 0);
    EXPECT_EQ(Model<CLirraFfsys>("FFSYS").includeFile, "myfs.h");
}

} // namespace

namespace {

// DHCP client: the sample task's objects and the client's sockets follow
// the two boxes at once; the sockets stay while an interface uses DHCP; the
// model's flag waits for the commit.
TEST_F(AppWindows, DhcpClientSampleTaskRule) {
    struct Case {
        int click;
        int dhcpInterfaces;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {IDC_DHCPCLI_USE,
         0,
         {"RemoveNetAppKernelObjects(DHCPClient)", "CountDhcpInterfaces()", "SetDHCPClientSockets(0)"}},
        {IDC_SAMPLE_TASK, 0, {"AddNetAppKernelObjects(DHCPClient)", "SetDHCPClientSockets(1)"}},
        {IDC_SAMPLE_TASK, 1, {"RemoveNetAppKernelObjects(DHCPClient)", "CountDhcpInterfaces()"}},
        {IDC_SAMPLE_TASK, 1, {"AddNetAppKernelObjects(DHCPClient)", "SetDHCPClientSockets(1)"}},
        {IDC_DHCPCLI_USE, 1, {"RemoveNetAppKernelObjects(DHCPClient)", "CountDhcpInterfaces()"}},
    };
    StartApps();
    HWND page = AppTab("DHCPClient");
    CLirraDhcpCli& model = Model<CLirraDhcpCli>("DHCPClient");
    for (const Case& c : cases) {
        calls.dhcpInterfaces = c.dhcpInterfaces;
        calls.calls.clear();
        ClickOn(page, c.click);
        EXPECT_EQ(calls.calls, c.calls) << c.click;
    }
    EXPECT_TRUE(model.sampleOutput) << "the sample box is stored at once";
    EXPECT_FALSE(model.enable());
    ClickOn(page, IDC_DHCPCLI_USE);
    EXPECT_FALSE(model.enable()) << "the use box waits for the commit";
    EXPECT_TRUE(Enabled(page, IDC_SAMPLE_CALLBACK));
    Commit();
    EXPECT_TRUE(model.enable());
}

// The sample part is taken off the page where the description has no sample files.
TEST_F(AppWindows, WithoutSampleFilesTheSampleTaskIsHidden) {
    StartApps(Description([](std::string& text) {
        Replace(text, "Source/samples/dhcpc_sample.c", "Source/samples/missing.c");
        Replace(text, "Source/samples/sntpc_sample.c", "Source/samples/missing.c");
    }));
    Model<CLirraSntpc>("SNTPc").sampleOutput = true;
    for (const char* application : {"DHCPClient", "SNTPc"}) {
        HWND page = AppTab(application);
        for (int id : {IDC_SAMPLE_GROUP, IDC_SAMPLE_TASK, IDC_SAMPLE_INTERVAL, IDC_SAMPLE_INTERVAL_SPIN,
                       IDC_SAMPLE_INTERVAL_LABEL, IDC_SAMPLE_CALLBACK, IDC_SAMPLE_CALLBACK_LABEL})
            EXPECT_FALSE(IsShown(page, id)) << application << " " << id;
    }
    Commit();
    EXPECT_TRUE(Model<CLirraSntpc>("SNTPc").sampleOutput) << "the stored flag is kept";
}

// SNTP client: the sample task's objects after the sockets, while both boxes are checked.
TEST_F(AppWindows, SntpClientSampleTask) {
    calls.forward = true;
    StartApps();
    HWND page = AppTab("SNTPc");
    host.Clear();
    ClickOn(page, IDC_SNTPC_USE);
    ClickOn(page, IDC_SAMPLE_TASK);
    EXPECT_TRUE(HasSocket("ID_SOC_SNTPC"));
    EXPECT_EQ(ObjectIds(), (std::vector<std::string>{"remove ID_SNTPC_SMPL_TSK", "remove ID_SNTPC_SMPL_FLG",
                                                     "add ID_SNTPC_SMPL_TSK", "add ID_SNTPC_SMPL_FLG"}));
    EXPECT_TRUE(Enabled(page, IDC_SAMPLE_SERVER));
    host.Clear();
    calls.calls.clear();
    ClickOn(page, IDC_SNTPC_USE);
    EXPECT_EQ(calls.calls,
              (std::vector<std::string>{"SetSNTPcSockets(0)", "RemoveNetAppKernelObjects(SNTPc)"}));
    EXPECT_TRUE(Checked(page, IDC_SAMPLE_TASK));
    EXPECT_FALSE(Enabled(page, IDC_SAMPLE_SERVER));
}

// BSD wrapper: sizes in bytes shown beside exponents; a change of an
// exponent or a count stores the whole page at once.
TEST_F(AppWindows, BsdWrapperBuffersArePowersOfTwo) {
    EXPECT_EQ(BytesToExponent(1024), 10);
    EXPECT_EQ(BytesToExponent(1000), 10);
    EXPECT_EQ(BytesToExponent(1025), 11);
    EXPECT_EQ(BytesToExponent(65536), 15);
    EXPECT_EQ(BytesToExponent(1), 0);
    EXPECT_EQ(BytesToExponent(2), 1);
    StartApps();
    CLirraBSDwrp& model = Model<CLirraBSDwrp>("BSDwrp");
    model.sendBuffer = 1500;
    model.receiveBuffer = 65536;
    HWND page = AppTab("BSDwrp");
    ClickOn(page, IDC_BSDWRP_USE);
    EXPECT_EQ(Text(page, IDC_BSDWRP_SNDBUF), "1500");
    EXPECT_EQ(Text(page, IDC_BSDWRP_SNDPOW), "11");
    EXPECT_EQ(Text(page, IDC_BSDWRP_RCVBUF), "65536");
    EXPECT_EQ(Text(page, IDC_BSDWRP_RCVPOW), "15");
    // The exponent one up, as its spin moves it.
    SendDlgItemMessage(page, IDC_BSDWRP_SNDPOW_SPIN, UDM_SETPOS32, 0, 12);
    SetWindowText(Item(page, IDC_BSDWRP_SNDPOW), "12");
    T::Pump();
    EXPECT_EQ(Text(page, IDC_BSDWRP_SNDBUF), "4096");
    EXPECT_EQ(model.sendBuffer, 4096u) << "stored at once";
    EXPECT_EQ(model.receiveBuffer, 32768u) << "recomputed from its exponent";
    Enter(page, IDC_BSDWRP_TCPS, "7");
    EXPECT_EQ(model.tcpSockets, 7u);
    ClickOn(page, IDC_BSDWRP_USE);
    EXPECT_FALSE(Enabled(page, IDC_BSDWRP_TCPS));
    EXPECT_FALSE(Enabled(page, IDC_BSDWRP_SNDPOW_SPIN));
    EXPECT_EQ(Text(page, IDC_BSDWRP_SNDBUF), "4096");
}

// The SSL boxes are shown only where SSL is installed; their flags are kept.
TEST_F(AppWindows, SslBoxesFollowTheInstallation) {
    StartApps();
    for (bool installed : {true, false}) {
        SCOPED_TRACE(installed);
        calls.ssl = installed;
        SelectApps();
        Model<CLirraFtpc>("FTPc").ssl = true;
        Model<CLirraPop3c>("POP3c").ssl = true;
        Model<CLirraSmtpua>("SMTPua").ssl = true;
        for (const auto& [application, id] :
             {std::pair{"FTPc", int(IDC_FTPC_SSL)}, std::pair{"POP3c", int(IDC_POP3C_SSL)},
              std::pair{"SMTPua", int(IDC_SMTPUA_SSL)}}) {
            HWND page = AppTab(application);
            EXPECT_EQ(IsShown(page, id), installed) << application;
            EXPECT_TRUE(Checked(page, id));
        }
        Commit();
        EXPECT_TRUE(Model<CLirraPop3c>("POP3c").ssl);
    }
}

// SMTP: the boundary keeps its blanks and refuses what is not in its set
// (an upper-case W is in it); a time-out is not corrected when left, and is
// stored held to its range (at most 600000).
TEST_F(AppWindows, SmtpFieldsAreStoredAsTyped) {
    StartApps();
    HWND page = AppTab("SMTPua");
    ClickOn(page, IDC_SMTPUA_USE);
    Enter(page, IDC_SMTPUA_MIME, " Web;Mail ");
    EXPECT_EQ(Text(page, IDC_SMTPUA_MIME), " WebMail ");
    EnterAndLeave(page, IDC_SMTPUA_TMO_CMD, "9999999");
    EXPECT_EQ(Text(page, IDC_SMTPUA_TMO_CMD), "9999999") << "no correction";
    Commit();
    const CLirraSmtpua& model = Model<CLirraSmtpua>("SMTPua");
    EXPECT_EQ(model.boundaryHead, " WebMail ");
    EXPECT_EQ(model.commandTimeout, 600000u);
}

} // namespace
