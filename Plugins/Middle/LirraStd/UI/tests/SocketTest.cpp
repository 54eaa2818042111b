// The socket view and dialog: row texts, the basics stored as typed, the add
// and delete rules, the first free ID, the refusal of an ID in use (never an
// application's socket overwritten), the enable table, the RAW socket's
// Ethernet types and the power-of-two buffers computed in 64 bits.

#include "InterfaceFixture.h"

#include "Platform/Gui/Application.h"

namespace {

using namespace netui;
using namespace Lirra::Standard;

// Reset() runs first, so whatever the three arguments do not name keeps its reset value. The row
// test leans on this: it sets a single time-out and expects -1 for the others.
CZoltSocket Socket(const std::string& id, int protocol, bool external = false) {
    CZoltSocket socket;
    socket.Reset();
    socket.set_socid(id);
    socket.set_proto(protocol);
    socket.set_externaluse(external);
    return socket;
}

TEST(SocketRows, TextsOfEachProtocol) {
    // 99 stands for a protocol without a name, whose row shows the number itself.
    const std::pair<int, const char*> protocols[] = {{1, "ICMP"},    {6, "TCP"},   {17, "UDP"},
                                                     {58, "ICMPv6"}, {255, "RAW"}, {99, "99"}};
    for (const auto& [number, name] : protocols) {
        CZoltSocket socket = Socket("ID_S", number);
        // Just 58 gets IP version 1, shown as "IPv6"; version 0 is shown as "IPv4".
        socket.set_ipver(number == 58 ? 1 : 0);
        socket.set_bindif("Ethernet0");
        socket.set_port(80);
        // One time-out differs from the -1 of the rest, so a row with its time-out columns swapped
        // would fail.
        socket.set_contmo(3000);
        EXPECT_EQ(SocketRowTexts(socket),
                  (std::vector<std::string>{"ID_S", "Ethernet0", number == 58 ? "IPv6" : "IPv4", name, "80",
                                            "-1", "-1", "3000", "-1"}));
    }
}

TEST(SocketPowerOfTwo, ExponentsAndTheirBuffers) {
    // The exponent is rounded up to the first power that holds the size: 1000 and 1024 give 10,
    // 1025 gives 11. Zero and negative sizes give 0. At the top it stops at 15, so 40000 gives 15
    // although 2 to the 15th is just 32768.
    const std::pair<int64_t, int> exponents[] = {{1, 0},     {0, 0},     {-5, 0},     {2, 1},     {1000, 10},
                                                 {1024, 10}, {1025, 11}, {32768, 15}, {40000, 15}};
    for (const auto& [bytes, exponent] : exponents)
        EXPECT_EQ(SocketBufferExponent(bytes), exponent) << bytes;
    // The exponent modulo 32, as the buffer is stored; never a negative number.
    const std::pair<uint32_t, const char*> powers[] = {
        {0, "1"}, {10, "1024"}, {31, "2147483648"}, {32, "1"}, {99, "8"}};
    // 32 modulo 32 is 0 and gives "1"; 99 modulo 32 is 3 and gives "8". Exponent 31 gives
    // 2147483648, which a signed 32-bit number would show as negative.
    for (const auto& [exponent, text] : powers)
        EXPECT_EQ(SocketPowerOfTwoText(exponent), text) << exponent;
}

// Helpers that open the socket dialog from the view and hand its window to the test. Within this
// class and the tests derived from it the plain name Sockets means the class, so the view has to
// be fetched as NetWindows::Sockets().
class Sockets : public NetWindows {
protected:
    // The socket at index edited in the dialog.
    void EditSocket(int index, const std::function<void(HWND)>& act) {
        // The view is fetched before the row is clicked, so sockets put into Configs() just before
        // the call can be edited by index. The act gets the dialog's window and has to end it:
        // each one in these tests finishes with IDOK or IDCANCEL.
        CSocketView& view = NetWindows::Sockets();
        T::ClickListItem(view.List().GetSafeHwnd(), index);
        WithDialog([&] { T::DoubleClickListItem(view.List().GetSafeHwnd(), index); }, act);
    }
    void AddSocket(const std::function<void(HWND)>& act) {
        // Opens the dialog through the Add button, so the button has to be enabled: the socket
        // maximum must not be reached yet.
        WithDialog([&] { ClickOn(NetWindows::Sockets().GetSafeHwnd(), IDC_NETLIST_ADD); }, act);
    }
    // The description with buffers set by exponents.
    std::string PowerDescription() {
        // The replaced text spans the end of one category and the start of "Versions", so the two
        // parameters land at the end of the category before it; the replacement has to write both
        // tags again. The upper limit of 40 lets a test type exponents beyond 31.
        return Description([](std::string& text) {
            Replace(
                text, "    </Category>\n    <Category name=\"Versions\">",
                "      <Parameter symbol=\"CFG_LIRRA_SOC_SNDPOW\"><SpinBox name=\"IDC_ED_SOC_SNDPOW\" "
                "lower=\"0\" "
                "upper=\"40\" pos=\"10\"/></Parameter>\n"
                "      <Parameter symbol=\"CFG_LIRRA_SOC_RCVPOW\"><SpinBox name=\"IDC_ED_SOC_RCVPOW\" "
                "lower=\"0\" "
                "upper=\"40\" pos=\"10\"/></Parameter>\n    </Category>\n    <Category name=\"Versions\">");
        });
    }
};

TEST_F(Sockets, BasicsAreStoredAsTypedAndTheCountsFollowTheList) {
    StartOn();
    // Protocol 6 is TCP and 17 is UDP, hence the counts 2 and 1 below. The list is filled before
    // the view is fetched.
    Configs().sockets = {Socket("ID_A", 6), Socket("ID_B", 6), Socket("ID_C", 17)};
    CSocketView& view = NetWindows::Sockets();
    const HWND v = view.GetSafeHwnd();
    EXPECT_EQ(Text(v, IDC_SOCKET_STATIC_TCP), "2");
    EXPECT_EQ(Text(v, IDC_SOCKET_STATIC_UDP), "1");
    // No OK or Commit() stands between typing and the check: the view writes its basic settings
    // while they are edited.
    Enter(v, IDC_SOCKET_DYNAMIC_TCP, "5");
    EXPECT_EQ(Configs().socketBasic.dynamic_tcp_max, 5u) << "stored at once";
    Enter(v, IDC_SOCKET_DEFAULT_SNDBUF, "2048");
    EXPECT_EQ(Configs().socketBasic.default_sndbuf, 2048u);
    // Deleting a TCP socket lowers the count, and the saved count follows.
    T::ClickListItem(view.List().GetSafeHwnd(), 0);
    ClickOn(v, IDC_NETLIST_DELETE);
    EXPECT_EQ(Text(v, IDC_SOCKET_STATIC_TCP), "1");
    // The static text follows the deletion at once, but the stored maxima are compared after
    // Commit().
    Commit();
    EXPECT_EQ(Configs().socketBasic.static_tcp_max, 1u);
    EXPECT_EQ(Configs().socketBasic.static_udp_max, 1u);
}

// A view keeps what is typed as it is typed, but never a number its setting
// cannot take: the setting keeps the value from before the edit (never one
// the keys passed on the way), and leaving the view names the field in the
// window's language and shows that value again; what is saved holds it.
TEST_F(Sockets, ACountBeyondTheDescriptionKeepsTheValueBeforeTheEdit) {
    // 1041 is Japanese and 1033 is US English. The plug-in is started and finished once for each,
    // since the language is given to StartOn().
    for (LANGID language : {LANGID(1041), LANGID(1033)}) {
        SCOPED_TRACE(language);
        const bool en = language == 1033;
        StartOn(kInstalledDescription, language);
        // Set before the view is fetched: 3 is the value the first refused edits have to fall back
        // to.
        Configs().socketBasic.dynamic_tcp_max = 3;
        const HWND v = NetWindows::Sockets().GetSafeHwnd();
        struct Case {
            const char* name;
            std::function<void()> input;
            uint32_t kept;
            const char* typed; // the refused text the message quotes ("": none)
        };
        // The cases share one view and run in this order, each starting from the value the one
        // before left: 3 through four refusals, then 4. Typing 40 passes 4, which lies within 0 to
        // 32, yet the setting must end at 3 and not at 4.
        const Case cases[] = {
            {"typed 99999", [&] { Enter(v, IDC_SOCKET_DYNAMIC_TCP, "99999"); }, 3, "99999"},
            {"typed 40", [&] { Enter(v, IDC_SOCKET_DYNAMIC_TCP, "40"); }, 3, "40"},
            {"pasted 99999", [&] { Paste(v, IDC_SOCKET_DYNAMIC_TCP, "99999"); }, 3, "99999"},
            {"pasted 99 from the menu", [&] { Paste(v, IDC_SOCKET_DYNAMIC_TCP, "99", PasteBy::Menu); }, 3,
             "99"},
            {"typed 400, two Backspaces",
             [&] {
                 // 400 and then 40 are out of range; the second Backspace leaves 4, which is
                 // accepted and stored. This is the one case that must raise no message.
                 Enter(v, IDC_SOCKET_DYNAMIC_TCP, "400");
                 T::PressKey(Item(v, IDC_SOCKET_DYNAMIC_TCP), VK_BACK);
                 T::PressKey(Item(v, IDC_SOCKET_DYNAMIC_TCP), VK_BACK);
             },
             4, ""},
            // What the field held before this edit is 4 now.
            {"typed 70 after 4", [&] { Enter(v, IDC_SOCKET_DYNAMIC_TCP, "70"); }, 4, "70"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            c.input();
            EXPECT_EQ(Configs().socketBasic.dynamic_tcp_max, c.kept) << "as typed";
            // The requests are cleared between Leave() and Commit(), so the messages compared
            // below are those Commit() raised, with none left from an earlier case.
            Leave();
            boxes.requests.clear();
            Commit();
            const std::string typed = c.typed;
            const std::vector<std::string> messages = MessageTexts();
            if (typed.empty()) {
                EXPECT_TRUE(messages.empty());
            } else if (!en) {
                // In Japanese the whole sentence is compared, limits included; in English just the
                // label and the quoted text are.
                EXPECT_EQ(messages, std::vector<std::string>{"「ユーザが生成するTCPソケットの数」の値 \"" +
                                                             typed + "\" は範囲 0～32 の外です。"});
            } else {
                // The field by its English label (the test host's own language words the rest).
                ASSERT_EQ(messages.size(), 1u);
                EXPECT_NE(messages[0].find("TCP sockets the program creates"), std::string::npos)
                    << messages[0];
                // The Japanese label must not slip into the English message.
                EXPECT_EQ(messages[0].find("ユーザが生成"), std::string::npos) << messages[0];
                EXPECT_NE(messages[0].find("\"" + typed + "\""), std::string::npos) << messages[0];
            }
            EXPECT_EQ(Text(v, IDC_SOCKET_DYNAMIC_TCP), std::to_string(c.kept));
            EXPECT_EQ(Configs().socketBasic.dynamic_tcp_max, c.kept);
        }
        // Saved after the last case, so the tree must hold 4 and not the refused 70. The empty
        // default makes a missing key fail the comparison.
        boost::property_tree::ptree saved;
        Configs().socketBasic.Save(saved);
        EXPECT_EQ(saved.get<std::string>("CFG_LIRRA_DYNAMIC_TCP_MAX", ""), "4");
        // Ends this run by hand so that StartOn() can run again for the next language; started and
        // english are put back with it.
        ZoltpEntry::Finish();
        started = false;
        english.Release();
    }
}

TEST_F(Sockets, AddFollowsTheMaximumAndApplicationSocketsStay) {
    // The maximum is lowered from 32 to 3, so a few entries are enough to reach it.
    const std::string description = Description(
        [](std::string& text) { Replace(text, "CFG_LIRRA_SOCMAX\">32<", "CFG_LIRRA_SOCMAX\">3<"); });
    StartOn(description);
    // The application's socket counts towards the maximum like any other: it is the first 1 in the
    // sum below.
    Configs().sockets = {Socket("ID_SOC_DHCPC", 17, true)};
    CSocketView& view = NetWindows::Sockets();
    const HWND v = view.GetSafeHwnd();
    EXPECT_TRUE(Enabled(v, IDC_NETLIST_ADD));
    // One listed socket and one dynamic TCP socket make 2, still below 3, so Add stays enabled.
    Enter(v, IDC_SOCKET_DYNAMIC_TCP, "1");
    EXPECT_TRUE(Enabled(v, IDC_NETLIST_ADD));
    Enter(v, IDC_SOCKET_DYNAMIC_UDP, "1");
    EXPECT_FALSE(Enabled(v, IDC_NETLIST_ADD)) << "1 + 1 + 1 is not below 3";
    EXPECT_TRUE(Enabled(v, IDC_NETLIST_DELETE)) << "nothing selected";
    // Selecting the application's socket is what disables Delete; with no selection the button was
    // enabled.
    T::ClickListItem(view.List().GetSafeHwnd(), 0);
    EXPECT_FALSE(Enabled(v, IDC_NETLIST_DELETE));
    Document()->Allocation().SetStackUse(false, 0);
    // The view is fetched again for its effect alone, after the stack was switched off.
    // EnabledOf() gives back the enabled ones of the controls it is asked about, so an empty
    // result means that the list, the buttons and the fields are all disabled.
    NetWindows::Sockets();
    EXPECT_EQ(EnabledOf(v, {IDC_NETLIST_LIST, IDC_NETLIST_ADD, IDC_NETLIST_DELETE, IDC_SOCKET_DYNAMIC_TCP,
                            IDC_SOCKET_DEFAULT_RCVBUF}),
              std::vector<int>{});
}

TEST_F(Sockets, ANewSocketTakesTheFirstFreeIdAndNeverAnotherOne) {
    StartOn();
    // 1 and 3 are taken, so the gap at 2 is offered rather than 4.
    Configs().sockets = {Socket("ID_SOC1", 6), Socket("ID_SOC3", 6), Socket("ID_SOC_HTTPD", 6, true)};
    AddSocket([&](HWND d) {
        EXPECT_EQ(Text(d, IDC_SOCKET_ID), "ID_SOC2");
        // An application's socket: refused, the dialog stays open.
        Enter(d, IDC_SOCKET_ID, "ID_SOC_HTTPD");
        ClickOn(d, IDOK);
        EXPECT_TRUE(IsWindowVisible(d));
        // The same dialog goes on after the refusal, and its second OK adds the socket.
        Enter(d, IDC_SOCKET_ID, "ID_SOC2");
        ClickOn(d, IDOK);
    });
    // Exactly one message: the OK with the free ID raised none.
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                  "ID「ID_SOC_HTTPD」は既に登録されています。別のIDを指定してください。"});
    // Asserted before index 3 is read. The new socket is appended, so the application's one is
    // still at index 2.
    ASSERT_EQ(Configs().sockets.size(), 4u);
    EXPECT_EQ(Configs().sockets[3].socid(), "ID_SOC2");
    EXPECT_TRUE(Configs().sockets[2].externaluse()) << "the application's socket keeps its mark";
    boxes.requests.clear();
    // Edited to another socket's ID: refused too; unchanged: taken.
    EditSocket(0, [&](HWND d) {
        Enter(d, IDC_SOCKET_ID, "ID_SOC3");
        ClickOn(d, IDOK);
        EXPECT_TRUE(IsWindowVisible(d));
        Enter(d, IDC_SOCKET_ID, "ID_SOC1");
        ClickOn(d, IDOK);
    });
    // One request for two OKs: ID_SOC3 belongs to another row and is refused, while a socket's own
    // ID does not count as in use.
    EXPECT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(Configs().sockets[0].socid(), "ID_SOC1");
}

TEST_F(Sockets, TheEnableTableByUseProtocolAndId) {
    StartOn();
    struct Case {
        const char* what;
        CZoltSocket socket;
        std::vector<int> disabled; // of these controls
    };
    const std::vector<int> controls = {
        IDC_SOCKET_ID,     IDC_SOCKET_BINDIF, IDC_SOCKET_IPVER,  IDC_SOCKET_PROTOCOL, IDC_SOCKET_PORT,
        IDC_SOCKET_SNDTMO, IDC_SOCKET_CONTMO, IDC_SOCKET_CLSTMO, IDC_SOCKET_SNDBUF,   IDC_SOCKET_RCVBUF};
    // Turns the disabled controls of a case into the enabled ones, in the order of controls, so
    // that the result can be compared directly with what EnabledOf() returns for the same list.
    auto without = [&](std::vector<int> off) {
        std::vector<int> on;
        for (int id : controls)
            if (std::find(off.begin(), off.end(), id) == off.end())
                on.push_back(id);
        return on;
    };
    // The rules add up. UDP loses the connect and close time-outs and both buffers. An
    // application's socket also loses its ID, protocol and, except for ID_SOC_HTTPD, its IP
    // version. The ID matters by itself: ID_SOC_HTTPD and ID_SOC_HTTPC are both external TCP
    // sockets and differ in just that field.
    const Case cases[] = {
        {"a TCP socket", Socket("ID_T", 6), {}},
        {"a UDP socket",
         Socket("ID_U", 17),
         {IDC_SOCKET_CONTMO, IDC_SOCKET_CLSTMO, IDC_SOCKET_SNDBUF, IDC_SOCKET_RCVBUF}},
        {"an application's UDP socket",
         Socket("ID_SOC_DNSC", 17, true),
         {IDC_SOCKET_ID, IDC_SOCKET_IPVER, IDC_SOCKET_PROTOCOL, IDC_SOCKET_CONTMO, IDC_SOCKET_CLSTMO,
          IDC_SOCKET_SNDBUF, IDC_SOCKET_RCVBUF}},
        {"the HTTP server's socket may change its IP version",
         Socket("ID_SOC_HTTPD", 6, true),
         {IDC_SOCKET_ID, IDC_SOCKET_PROTOCOL}},
        {"the HTTP client's may not",
         Socket("ID_SOC_HTTPC", 6, true),
         {IDC_SOCKET_ID, IDC_SOCKET_IPVER, IDC_SOCKET_PROTOCOL}},
        {"a DHCP server keeps its interface",
         Socket("ID_SOC_DHCPS1", 17, true),
         {IDC_SOCKET_ID, IDC_SOCKET_BINDIF, IDC_SOCKET_IPVER, IDC_SOCKET_PROTOCOL, IDC_SOCKET_CONTMO,
          IDC_SOCKET_CLSTMO, IDC_SOCKET_SNDBUF, IDC_SOCKET_RCVBUF}},
        {"the ICMP socket is shown only",
         Socket("ID_ICMP", 1, true),
         {IDC_SOCKET_ID, IDC_SOCKET_BINDIF, IDC_SOCKET_IPVER, IDC_SOCKET_PROTOCOL, IDC_SOCKET_PORT,
          IDC_SOCKET_SNDTMO, IDC_SOCKET_CONTMO, IDC_SOCKET_CLSTMO, IDC_SOCKET_SNDBUF, IDC_SOCKET_RCVBUF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is replaced for each case, so the socket under test is always at index 0.
        Configs().sockets = {c.socket};
        EditSocket(0, [&](HWND d) {
            EXPECT_EQ(EnabledOf(d, controls), without(c.disabled));
            ClickOn(d, IDOK);
        });
        // OK keeps what could not be edited.
        EXPECT_EQ(Configs().sockets[0].proto(), c.socket.proto());
        EXPECT_EQ(Configs().sockets[0].externaluse(), c.socket.externaluse());
    }
}

TEST_F(Sockets, ARawSocketKeepsItsEthernetTypesOnly) {
    StartOn();
    Configs().sockets = {Socket("ID_SOC1", 6)};
    EditSocket(0, [&](HWND d) {
        // The port is typed while the socket is still TCP, so the port of 0 checked after OK shows
        // that choosing RAW drops it.
        Enter(d, IDC_SOCKET_PORT, "80");
        ChooseText(d, IDC_SOCKET_PROTOCOL, "RAW");
        EXPECT_FALSE(Visible(d, IDC_SOCKET_PORT));
        EXPECT_TRUE(Visible(d, IDC_SOCKET_ETYPES));
        EXPECT_FALSE(Enabled(d, IDC_SOCKET_IPVER));
        // 123a is the type its number makes; abc (0), 0 and 65535 are none.
        for (const char* typed :
             {"0", "65535", "abc", "", "2048", "2048", "arp", "IPv6 (0x86DD)", "34525", "123a"}) {
            // The list takes each text as it is, even an empty or repeated one; the texts become
            // numbers at OK. Of the ten, "0", "65535", "abc" and "" fall away, the second 2048 is
            // dropped, and 34525 is the same type as "IPv6 (0x86DD)", which leaves four.
            Enter(d, IDC_SOCKET_ETYPE, typed);
            ClickOn(d, IDC_SOCKET_ETYPE_ADD);
        }
        EXPECT_EQ(ListItems(d, IDC_SOCKET_ETYPES).size(), 10u) << "added unaltered";
        ClickOn(d, IDOK);
    });
    const CZoltSocket& raw = Configs().sockets[0];
    EXPECT_EQ(raw.proto(), 255);
    EXPECT_EQ(raw.port(), 0);
    EXPECT_EQ(raw.ipver(), 0);
    // In the list's (sorted) order: "123a", "2048", "34525", "arp",
    // "IPv6 (0x86DD)"; 34525 is 0x86DD again.
    EXPECT_EQ(raw.ethertypes(), (std::vector<int32_t>{123, 2048, 0x86DD, 0x0806}));
    // Opened again, the types are shown from the stored numbers: known ones by name, 123 as a bare
    // number. The order is that of the texts, so ARP comes before IPv4 although 2048 is stored
    // before 0x0806.
    EditSocket(0, [&](HWND d) {
        EXPECT_EQ(ListItems(d, IDC_SOCKET_ETYPES),
                  (std::vector<std::string>{"123", "ARP (0x0806)", "IPv4 (0x0800)", "IPv6 (0x86DD)"}));
        ClickOn(d, IDCANCEL);
    });
}

// What the description does not allow is refused at OK, naming the field,
// the text as typed and the limits; the dialog stays open and nothing is saved.
TEST_F(Sockets, ANumberOutsideItsSettingIsRefusedAtEntry) {
    StartOn();
    struct Case {
        int id;
        const char* typed;
        const char* message;
    };
    // 63 and 65536 lie just outside the two ends of the buffer's range. An empty buffer is refused
    // as well and quoted as "". For a time-out -1 is still allowed, so -2 is the first value
    // refused.
    const Case cases[] = {
        {IDC_SOCKET_SNDBUF, "63", "「送信バッファ(byte)」の値 \"63\" は範囲 64～65535 の外です。"},
        {IDC_SOCKET_SNDBUF, "65536", "「送信バッファ(byte)」の値 \"65536\" は範囲 64～65535 の外です。"},
        {IDC_SOCKET_SNDBUF, "8", "「送信バッファ(byte)」の値 \"8\" は範囲 64～65535 の外です。"},
        {IDC_SOCKET_SNDBUF, "", "「送信バッファ(byte)」の値 \"\" は範囲 64～65535 の外です。"},
        {IDC_SOCKET_SNDTMO, "-2",
         "「snd_socのタイムアウト(ミリ秒)」の値 \"-2\" は範囲 -1～2147483647 の外です。"},
        {IDC_SOCKET_PORT, "99999", "「ローカルポート」の値 \"99999\" は範囲 0～65535 の外です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Configs().sockets = {Socket("ID_SOC1", 6)};
        // A copy, not a reference, so that it keeps the old values whatever the dialog does to the
        // list.
        const CZoltSocket before = Configs().sockets[0];
        boxes.requests.clear();
        EditSocket(0, [&](HWND d) {
            Enter(d, c.id, c.typed);
            ClickOn(d, IDOK);
            EXPECT_TRUE(IsWindowVisible(d));
            // The focus has to be in the refused field, so that the user can correct it at once.
            EXPECT_EQ(GetFocus(), Item(d, c.id));
            // The refused OK left the dialog open, so Cancel is needed to end it.
            ClickOn(d, IDCANCEL);
        });
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(Configs().sockets[0].sndbuf(), before.sndbuf());
        EXPECT_EQ(Configs().sockets[0].port(), before.port());
    }
}

TEST_F(Sockets, TimeOutsAndTheBoundInterface) {
    StartOn();
    // Adds a device whose whole name is also the beginning of names such as "Ethernet0"; the
    // socket bound to it below must find exactly this one.
    Document()->AddInterface([] {
        CZoltNetIf n;
        n.set_id("ID_NETIF_DEV2");
        n.set_devname("Ethernet");
        n.RecreateDevice();
        return n;
    }());
    CZoltSocket socket = Socket("ID_SOC1", 6);
    socket.set_bindif("Ethernet");
    Configs().sockets = {socket};
    EditSocket(0, [&](HWND d) {
        // The exact device, not the first that begins with its name.
        EXPECT_EQ(Text(d, IDC_SOCKET_BINDIF), "Ethernet");
        EXPECT_EQ(Text(d, IDC_SOCKET_SNDTMO), "-1");
        // An emptied receive time-out is accepted and stored as 0, not as the -1 it had before.
        Enter(d, IDC_SOCKET_RCVTMO, "");
        Enter(d, IDC_SOCKET_CONTMO, "250");
        // Return in a Windows dialog normally presses the default button; here it must leave the
        // dialog open, so that the entry is stored by the click on OK.
        T::PressKey(Item(d, IDC_SOCKET_CONTMO), VK_RETURN);
        EXPECT_TRUE(IsWindowVisible(d));
        ClickOn(d, IDOK);
    });
    const CZoltSocket& saved = Configs().sockets[0];
    EXPECT_EQ(saved.bindif(), "Ethernet");
    EXPECT_EQ(saved.sndtmo(), -1);
    EXPECT_EQ(saved.rcvtmo(), 0);
    EXPECT_EQ(saved.contmo(), 250);
}

TEST_F(Sockets, PowerOfTwoBuffersIn64Bits) {
    StartOn(PowerDescription());
    // Stored size and size after OK. 1000 is rounded up to 1024 by exponent 10; 40000 becomes
    // 32768 because the exponent stops at 15; 1 is exponent 0 and stays 1.
    const std::pair<int, int> buffers[] = {{1000, 1024}, {40000, 32768}, {1, 1}};
    for (const auto& buffer : buffers) {
        const int stored = buffer.first, saved = buffer.second;
        CZoltSocket socket = Socket("ID_SOC1", 6);
        socket.set_sndbuf(stored);
        Configs().sockets = {socket};
        EditSocket(0, [&](HWND d) {
            // With the exponent parameters in the description, the exponent field is shown and the
            // spin button of the byte field is hidden.
            EXPECT_TRUE(Visible(d, IDC_SOCKET_SNDPOW));
            EXPECT_FALSE(Visible(d, IDC_SOCKET_SNDBUF_SPIN));
            EXPECT_EQ(Text(d, IDC_SOCKET_SNDBUF), std::to_string(saved));
            ClickOn(d, IDOK);
        });
        // Nothing was typed in the dialog: OK alone replaces the stored size with the power of two
        // it displayed.
        EXPECT_EQ(Configs().sockets[0].sndbuf(), saved) << stored;
    }
    EditSocket(0, [&](HWND d) {
        // The byte field follows the exponent while it is typed. 32 is within the spin box's limit
        // of 40 but wraps to exponent 0, so the buffer is 1; 12 gives 4096, which is what OK
        // stores.
        Enter(d, IDC_SOCKET_RCVPOW, "32");
        EXPECT_EQ(Text(d, IDC_SOCKET_RCVBUF), "1");
        Enter(d, IDC_SOCKET_RCVPOW, "12");
        EXPECT_EQ(Text(d, IDC_SOCKET_RCVBUF), "4096");
        ClickOn(d, IDOK);
    });
    EXPECT_EQ(Configs().sockets[0].rcvbuf(), 4096);
}

} // namespace

// The socket view in a real window in either language: a count beyond its
// limits typed, the view committed as before a save, the refusal in a real
// box naming the field in that language, the view showing the count from
// before the edit again. Pictures: the view as typed, the box, the view after.
TEST_F(Sockets, ARefusedCountInARealWindowInEitherLanguage) {
    // Remembered here and restored after the loop, because the language set inside it would
    // otherwise stay for the tests that follow.
    const LANGID ui = Platform::UiLanguage();
    for (LANGID language : {LANGID(1041), LANGID(1033)}) {
        SCOPED_TRACE(language);
        const std::string suffix = language == 1033 ? ".en" : ".ja";
        StartOn(kInstalledDescription, language);
        Platform::SetUiLanguage(language);
        Configs().socketBasic.dynamic_tcp_max = 3;
        const HWND v = NetWindows::Sockets().GetSafeHwnd();
        Enter(v, IDC_SOCKET_DYNAMIC_TCP, "40");
        // Taken before Leave(), while the field still shows the refused 40.
        Picture(v, "SocketRefusal.typed" + suffix);
        Leave();
        const std::string path =
            std::string(KUVO_TEST_WORK_DIR) + "/Screenshots/SocketRefusal.box" + suffix + ".png";
        T::MessageBoxLook box;
        {
            // The handler in place is swapped for the one that opens a real window, and kept to be
            // restored. It goes back before the first ASSERT, which would leave the test at once
            // and keep the real box active for later tests.
            const Platform::MessageBoxHandler recorder =
                Platform::SetMessageBoxHandler(Platform::WindowMessageBox);
            // Commit() raises the box, so it has to run inside the call that captures the box's
            // text, measurements and picture.
            box = T::RenderMessageBoxToPng([&] { Commit(); }, path);
            Platform::SetMessageBoxHandler(recorder);
        }
        // The other members of box are read only once it is known that a box was shown.
        ASSERT_TRUE(box.shown);
        EXPECT_TRUE(box.picture.missingGlyphs.empty()) << ::testing::PrintToString(box.picture.missingGlyphs);
        EXPECT_NE(box.text.find(language == 1033 ? "TCP sockets the program creates"
                                                 : "ユーザが生成するTCPソケットの数"),
                  std::string::npos)
            << box.text;
        EXPECT_NE(box.text.find("\"40\""), std::string::npos) << box.text;
        // The widest run of text must fit the width the box gives it, or the message would be cut
        // off.
        EXPECT_LE(box.widestRun, box.textWidth);
        EXPECT_EQ(Text(v, IDC_SOCKET_DYNAMIC_TCP), "3");
        EXPECT_EQ(Configs().socketBasic.dynamic_tcp_max, 3u);
        Picture(v, "SocketRefusal.after" + suffix);
        // Ends this run so that the next language can start afresh.
        ZoltpEntry::Finish();
        started = false;
        english.Release();
    }
    Platform::SetUiLanguage(ui);
}
