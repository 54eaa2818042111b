// The DHCP server dialog (its option rules, its checks on OK, the fields it
// corrects) and the interface dialog of the SNTP and TFTP servers.

#include "AppUiFixture.h"

#include "PluginFramework/testsupport/DialogCases.h"

#include "Platform/Gui/Services.h"

using namespace appui;

namespace {

// The option made from what the editor holds, or the message that refuses it.
TEST(AppDhcpdOptions, OptionsFromTheEditor) {
    // One input with either the option it makes or the message that refuses it. A message of 0
    // marks the first kind, and the loop below chooses its checks by that.
    struct Case {
        const char* what;
        DhcpdOptionInput input;
        uint32_t length;      // when made
        int32_t endian;       // when made
        UINT message;         // when refused
        std::string argument; // of the message
    };
    // Builds an input with code 6, which the loop expects to find again in the option. The byte
    // order is left at its default, so the little-endian case sets it by itself.
    auto input = [](int32_t format, bool decimal, int32_t unit, std::vector<std::string> items) {
        DhcpdOptionInput in;
        in.format = format;
        in.decimal = decimal;
        in.unit = unit;
        in.code = 6;
        in.items = std::move(items);
        return in;
    };
    // Lengths are in bytes. "0A0B" and "FF" give 2 + 1 = 3, three decimals of two bytes give 6,
    // two addresses give 8, and "abc" with "de" gives 5. 65535 is the largest value for two bytes,
    // so 65536 is refused. Characters are judged apart from the form of an address: "1.2.3.x" gets
    // the message with the allowed characters, "1.2.3" the one naming the item.
    const Case cases[] = {
        {"hexadecimal bytes", input(kDhcpdBinary, false, 0, {"0A0B", "FF"}), 3, 0, 0, ""},
        {"lower-case hexadecimal", input(kDhcpdBinary, false, 0, {"ff"}), 0, 0, IDS_APP_OPT_BAD_CHARS,
         "0123456789ABCDEF"},
        {"decimal above the unit", input(kDhcpdBinary, true, 2, {"1", "2", "65536"}), 0, 0,
         IDS_APP_OPT_ABOVE_UNIT, ""},
        {"decimal in the unit", input(kDhcpdBinary, true, 2, {"1", "2", "65535"}), 6, 0, 0, ""},
        {"decimal, a letter", input(kDhcpdBinary, true, 1, {"1a"}), 0, 0, IDS_APP_OPT_BAD_CHARS,
         "0123456789"},
        {"addresses", input(kDhcpdAddress, false, 0, {"192.168.0.1", " 10.0.0.254 "}), 8, -1, 0, ""},
        {"five groups", input(kDhcpdAddress, false, 0, {"1.2.3.4.5"}), 0, 0, IDS_APP_OPT_BAD_ADDRESS,
         "1.2.3.4.5"},
        {"three groups", input(kDhcpdAddress, false, 0, {"1.2.3"}), 0, 0, IDS_APP_OPT_BAD_ADDRESS, "1.2.3"},
        {"an address with a letter", input(kDhcpdAddress, false, 0, {"1.2.3.x"}), 0, 0, IDS_APP_OPT_BAD_CHARS,
         ".0123456789"},
        {"strings", input(kDhcpdString, false, 0, {"abc", "de"}), 5, -1, 0, ""},
        {"no format", input(-1, false, 0, {"1"}), 0, 0, IDS_APP_OPT_NO_FORMAT, ""},
        {"decimal without unit", input(kDhcpdBinary, true, 0, {"1"}), 0, 0, IDS_APP_OPT_NO_OCTET, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DhcpdOptionResult result = MakeDhcpdOption(c.input);
        if (c.message) {
            EXPECT_FALSE(result.option);
            EXPECT_EQ(result.error.message, c.message);
            EXPECT_EQ(result.error.argument, c.argument);
            // A refused result holds no option, so the checks below, which read through it, must
            // not be reached.
            continue;
        }
        ASSERT_TRUE(result.option);
        EXPECT_EQ(result.option->length, c.length);
        EXPECT_EQ(result.option->endian, c.endian);
        EXPECT_EQ(result.option->code, 6);
    }
    DhcpdOptionInput little = input(kDhcpdBinary, true, 4, {"7"});
    // The byte order is stored as 1 for little-endian, against 0 in the binary cases above and -1
    // for addresses and strings, which have none.
    little.littleEndian = true;
    EXPECT_EQ(MakeDhcpdOption(little).option->endian, 1);
    EXPECT_EQ(MakeDhcpdOption(input(kDhcpdAddress, false, 0, {" 10.0.0.254 "})).option->data,
              std::vector<std::string>{"10.0.0.254"})
        << "items trimmed";
}

TEST(AppDhcpdOptions, CallbackNamesAndAddresses) {
    // Digits go from the front only: "99a b-c" loses 99, the blank and the hyphen and becomes
    // "abc", while "a9" keeps its 9.
    const std::pair<const char*, const char*> names[] = {
        {"9abc", "abc"}, {"99a b-c", "abc"}, {" Wake_up ", "Wake_up"}, {"a9", "a9"}, {"", ""}};
    for (const auto& [typed, kept] : names)
        EXPECT_EQ(CleanCallbackName(typed), kept) << typed;
    // Stricter than the option items above: a trailing blank is refused here instead of trimmed.
    // So are a leading zero as in "01", an empty group and a group above 255.
    const std::pair<const char*, bool> quads[] = {
        {"192.168.0.1", true}, {"0.0.0.0", true},    {"255.255.255.255", true}, {"1.2.3", false},
        {"1.2.3.4.5", false},  {"256.1.1.1", false}, {"01.2.3.4", false},       {"1..3.4", false},
        {"1.2.3.4 ", false},   {"", false}};
    for (const auto& [text, accepted] : quads)
        EXPECT_EQ(ParseDottedQuad(text).has_value(), accepted) << text;
    EXPECT_EQ(*ParseDottedQuad("10.0.0.254"), (std::array<uint8_t, 4>{10, 0, 0, 254}));
}

// Gives the dialog tests a document with exactly two interfaces, and a way to open the DHCP server
// dialog just as its page does.
class AppDialogs : public AppWindows {
protected:
    void SetUp() override {
        AppWindows::SetUp();
        StartApps();
        Configs().interfaces.clear();
        // Each interface is added before the next default is made. The tests count on the result:
        // ID_NETIF_DEV1 on Ethernet0 and ID_NETIF_DEV2 on Ethernet1, in that order.
        for (int i = 0; i < 2; ++i) {
            Lirra::Standard::CZoltNetIf netIf;
            Document()->MakeDefaultInterface(&netIf);
            netIf.set_devname("Ethernet" + std::to_string(i));
            Document()->AddInterface(netIf);
        }
    }

    // The DHCP server dialog on a record, as the page opens it.
    bool OpenDhcpd(DhcpdServer& server, bool isNew) {
        return CPageAppDHCPd::EditServer(*Document(), &frame, server, isNew);
    }

    // Writes a record as one string for the dialog cases. Of the options just their number goes
    // in, and ifDev and optionsUsed are absent, so a change in those does not show here and needs
    // a check of its own.
    static std::string Stored(const DhcpdServer& s) {
        std::string text = s.bindIf + "|" + s.ipaddr + "|" + std::to_string(s.leaseCount) + "|" + s.callback;
        for (const std::string& mac : s.reservedMacs)
            text += "|" + mac;
        return text + "|" + std::to_string(s.options.size());
    }
};

// The handle must belong to an open CDHCPdEdit, because the result of the cast is dereferenced at
// once.
CDHCPdEdit& Dialog(HWND dialog) {
    return *dynamic_cast<CDHCPdEdit*>(CWnd::FromHandle(dialog));
}

// Uses the list box's own AddItem instead of typing, so the text arrives as given, blanks
// included; the dialog deals with it on OK.
void AddMac(HWND dialog, const std::string& mac) {
    Dialog(dialog).Macs().AddItem(mac);
}

void AddItem(HWND dialog, const std::string& item) {
    Dialog(dialog).Items().AddItem(item);
}

std::string OptionCell(HWND dialog, int row, int column) {
    auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandle(Item(dialog, IDC_DHCPD_DLG_OPTIONS)));
    return list && row < list->GetItemCount() ? Utf8(list->GetItemText(row, column)) : "<none>";
}

TEST_F(AppDialogs, DhcpServerDialogCases) {
    using Case = DialogCase<DhcpdServer>;
    Model<CLirraDhcpd>("DHCPd").servers.resize(1);
    // The stored server the cases are measured against. A record moved to ID_NETIF_DEV2 collides
    // with it and is refused, while a record that already has that ID when the dialog opens is
    // accepted.
    Model<CLirraDhcpd>("DHCPd").servers[0].bindIf = "ID_NETIF_DEV2";
    const Case cases[] = {
        Case("a new server with its addresses and MACs")
            .Shows({{IDC_DHCPD_DLG_INTERFACE, "ID_NETIF_DEV1"},
                    {IDC_DHCPD_DLG_COUNT, "10"},
                    {IDC_DHCPD_DLG_FIRST, "0.0.0.0"}})
            .Act([](HWND d) {
                SetWindowText(Item(d, IDC_DHCPD_DLG_FIRST), "192.168.0.10");
                AddMac(d, "12-34-56-78-9A-BC");
                // A blank entry, which must not reach the record: three are added and two are
                // expected.
                AddMac(d, "  ");
                AddMac(d, "12-34-56-78-9A-BD");
            })
            .Expect([](const DhcpdServer& s) {
                EXPECT_EQ(s.bindIf, "ID_NETIF_DEV1");
                EXPECT_EQ(s.ifDev, "Ethernet0");
                EXPECT_EQ(s.ipaddr, "192.168.0.10");
                EXPECT_EQ(s.reservedMacs,
                          (std::vector<std::string>{"12-34-56-78-9A-BC", "12-34-56-78-9A-BD"}));
            }),
        Case("the interface of another server")
            .Act([](HWND d) { T::ChooseComboItem(Item(d, IDC_DHCPD_DLG_INTERFACE), 1); })
            .Refused({"同じネットワークインタフェースIDを持つサーバーは登録できません。"}),
        Case("its own interface")
            .Given([](DhcpdServer& s) { s.bindIf = "ID_NETIF_DEV2"; })
            .Shows({{IDC_DHCPD_DLG_INTERFACE, "ID_NETIF_DEV2"}})
            .Expect([](const DhcpdServer& s) { EXPECT_EQ(s.bindIf, "ID_NETIF_DEV2"); }),
        Case("fewer leases than MACs")
            .Act([](HWND d) {
                // Two leases against three different MACs. The limit is on the number of MACs, and
                // the next case shows that equal numbers pass.
                Enter(d, IDC_DHCPD_DLG_COUNT, "2");
                for (const char* mac : {"12-34-56-78-9A-B1", "12-34-56-78-9A-B2", "12-34-56-78-9A-B3"})
                    AddMac(d, mac);
            })
            .Refused({"リースデータ数はMACアドレスリスト数よりも大きくしてください。"}),
        Case("repeated MACs are one")
            .Act([](HWND d) {
                // Three entries but two different MACs. Repeats are dropped before the count is
                // compared, so 2 against 2 is accepted.
                Enter(d, IDC_DHCPD_DLG_COUNT, "2");
                for (const char* mac : {"12-34-56-78-9A-B1", "12-34-56-78-9A-B1", "12-34-56-78-9A-B2"})
                    AddMac(d, mac);
            })
            .Expect([](const DhcpdServer& s) { EXPECT_EQ(s.reservedMacs.size(), 2u); }),
        Case("the callback cleaned as it is typed")
            .Act([](HWND d) { Enter(d, IDC_DHCPD_DLG_CALLBACK, "9abc"); })
            .Then({{IDC_DHCPD_DLG_CALLBACK, "abc"}})
            .Expect([](const DhcpdServer& s) { EXPECT_EQ(s.callback, "abc"); }),
        // Pasted whole (typing keeps the letters out): the count its digits make.
        Case("a lease count with letters after its digits")
            .Act([](HWND d) { PutAndLeave(d, IDC_DHCPD_DLG_COUNT, "12abc"); })
            .Then({{IDC_DHCPD_DLG_COUNT, "12"}})
            .Expect([](const DhcpdServer& s) { EXPECT_EQ(s.leaseCount, 12); }),
        Case("a lease count above the limit while typed")
            .Act([](HWND d) { Enter(d, IDC_DHCPD_DLG_COUNT, "999"); })
            .Then({{IDC_DHCPD_DLG_COUNT, "253"}})
            .Expect([](const DhcpdServer& s) { EXPECT_EQ(s.leaseCount, 253); }),
    };
    // Every case runs through the same opener and writer, so a new one needs just an entry in the
    // table above.
    for (const Case& c : cases)
        RunDialogCase<DhcpdServer>(
            c, [this](DhcpdServer& s, bool n) { return OpenDhcpd(s, n); }, &Stored);
}

// The option editor: add, replace by code, show, delete; the options stay
// while the box is cleared; Cancel gives nothing back.
TEST_F(AppDialogs, DhcpServerOptionEditor) {
    // EditServer does not return until its dialog has closed, so what is to happen inside is
    // queued as a handler beforehand, one for each opening.
    Platform::CModalDialogDriver driver;
    DhcpdServer server;
    driver.handlers.push_back([](HWND d) {
        // The editor stays disabled until the options box is checked, so the box is clicked before
        // anything else is tried.
        EXPECT_FALSE(Enabled(d, IDC_DHCPD_DLG_BINARY));
        ClickOn(d, IDC_DHCPD_DLG_OPT_USE);
        EXPECT_TRUE(Enabled(d, IDC_DHCPD_DLG_BINARY));
        T::ChooseComboItem(Item(d, IDC_DHCPD_DLG_OPT_CODE), 2); // 15
        ClickOn(d, IDC_DHCPD_DLG_STRING);
        EXPECT_FALSE(Enabled(d, IDC_DHCPD_DLG_DECIMAL));
        AddItem(d, "abc");
        AddItem(d, "de");
        ClickOn(d, IDC_DHCPD_DLG_OPT_SET);
        EXPECT_EQ(OptionCell(d, 0, 1), "15");
        // The columns checked are code, length in bytes, byte order and number of items: "abc" and
        // "de" are 5 bytes in 2 items, and a string has no byte order.
        EXPECT_EQ(OptionCell(d, 0, 2), "5");
        EXPECT_EQ(OptionCell(d, 0, 3), "-");
        EXPECT_EQ(OptionCell(d, 0, 4), "2");
        // The same code again: its row replaced.
        ClickOn(d, IDC_DHCPD_DLG_BINARY);
        EXPECT_TRUE(Checked(d, IDC_DHCPD_DLG_DECIMAL));
        EXPECT_TRUE(Checked(d, IDC_DHCPD_DLG_UNIT1)) << "one byte when no unit is chosen";
        // Hexadecimal items carry their own length in their digits, so the unit buttons go off.
        ClickOn(d, IDC_DHCPD_DLG_HEX);
        EXPECT_FALSE(Enabled(d, IDC_DHCPD_DLG_UNIT1));
        GUI::CZoltpEditableListBox& items = Dialog(d).Items();
        // A change of format keeps the items typed for the old one. They have to be deleted here,
        // or the hexadecimal option would be made from them too.
        EXPECT_EQ(items.GetItems(), (std::vector<std::string>{"abc", "de"}));
        for (int i = 0; i < 2; ++i) {
            // Index 0 both times, as the second item moves up when the first is deleted.
            items.SelectItem(0);
            ClickOn(items.GetSafeHwnd(), GUI::CZoltpEditableListBox::kDeleteId);
        }
        EXPECT_EQ(items.GetCount(), 0);
        AddItem(d, "0A0B");
        AddItem(d, "FF");
        ClickOn(d, IDC_DHCPD_DLG_OPT_SET);
        // Two bytes from "0A0B" and one from "FF". Row 1 is still missing afterwards, which shows
        // that code 15 was replaced and not added a second time.
        EXPECT_EQ(OptionCell(d, 0, 2), "3");
        EXPECT_EQ(OptionCell(d, 0, 3), "ビッグエンディアン");
        EXPECT_EQ(OptionCell(d, 1, 0), "<none>");
        // Another code with a bad item: refused, nothing changed.
        T::ChooseComboItem(Item(d, IDC_DHCPD_DLG_OPT_CODE), 0); // 3
        AddItem(d, "ff");
        ClickOn(d, IDC_DHCPD_DLG_OPT_SET);
        EXPECT_EQ(OptionCell(d, 1, 0), "<none>");
        // Cleared, the options stay.
        ClickOn(d, IDC_DHCPD_DLG_OPT_USE);
        EXPECT_FALSE(Enabled(d, IDC_DHCPD_DLG_OPTIONS));
        EXPECT_FALSE(Checked(d, IDC_DHCPD_DLG_BINARY));
        ClickOn(d, IDOK);
    });
    // Has to exist before the dialog opens, because the refusal of "ff" is shown while EditServer
    // is still running. It has seen no other box, so exactly one is expected.
    Platform::CMessageBoxRecorder boxesHere;
    ASSERT_TRUE(CPageAppDHCPd::EditServer(*Document(), &frame, server));
    ASSERT_EQ(boxesHere.requests.size(), 1u);
    EXPECT_EQ(Utf8(boxesHere.requests[0].text),
              "選択フォーマットに対する入力データの内容が不正です。(入力可能データ：0123456789ABCDEF)");
    EXPECT_EQ(boxesHere.requests[0].type, UINT(MB_OK | MB_ICONERROR));
    EXPECT_FALSE(server.optionsUsed);
    ASSERT_EQ(server.options.size(), 1u);
    EXPECT_EQ(server.options[0].code, 15);
    EXPECT_EQ(server.options[0].format, kDhcpdBinary);
    // No unit applies to hexadecimal input, so 0 is stored although one byte was chosen while the
    // format was decimal.
    EXPECT_EQ(server.options[0].octet, 0);
    EXPECT_EQ(server.options[0].length, 3u);
    EXPECT_EQ(server.options[0].data, (std::vector<std::string>{"0A0B", "FF"}));

    // Opened again: shown enabled with its option; a row chosen shows it.
    server.optionsUsed = true;
    driver.handlers.push_back([](HWND d) {
        EXPECT_TRUE(Checked(d, IDC_DHCPD_DLG_OPT_USE));
        EXPECT_TRUE(Enabled(d, IDC_DHCPD_DLG_OPTIONS));
        auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandle(Item(d, IDC_DHCPD_DLG_OPTIONS)));
        list->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        // Lets the waiting messages through, so that the editor has taken over the selected row
        // before its buttons are read.
        T::Pump();
        EXPECT_TRUE(Checked(d, IDC_DHCPD_DLG_BINARY));
        EXPECT_TRUE(Checked(d, IDC_DHCPD_DLG_HEX));
        EXPECT_EQ(Text(d, IDC_DHCPD_DLG_OPT_CODE), "15: Domain Name");
        ClickOn(d, IDC_DHCPD_DLG_OPT_DELETE);
        EXPECT_EQ(OptionCell(d, 0, 0), "<none>");
        ClickOn(d, IDCANCEL);
    });
    EXPECT_FALSE(CPageAppDHCPd::EditServer(*Document(), &frame, server));
    EXPECT_EQ(server.options.size(), 1u) << "cancelled";
}

// The interface dialog of the SNTP and TFTP servers.
TEST_F(AppDialogs, ServerInterfaceDialog) {
    Platform::CModalDialogDriver driver;
    // Just the SNTP list has a server. The same interface is therefore refused in the SNTP dialog
    // and accepted in the TFTP one.
    Model<CLirraSntpd>("SNTPd").servers = {{"ID_NETIF_DEV1", "Ethernet0"}};
    // One opening of the dialog: what it starts from, what is chosen and what OK makes of it. The
    // device is compared only when the choice is accepted.
    struct Case {
        const char* what;
        const ServerDialogSpec* spec;
        std::string id;
        bool edit;
        int choose; // -1: as opened
        std::string shown;
        bool accepted;
        std::string device;
    };
    // An empty or unknown ID shows the first interface. In edit mode the check for a served
    // interface does not refuse: the third case moves from ID_NETIF_DEV2 to ID_NETIF_DEV1, which
    // the stored server has, and is accepted.
    const Case cases[] = {
        {"SNTP: a served interface added", &kSntpServerDialog, "", false, 0, "ID_NETIF_DEV1", false, ""},
        {"SNTP: another added", &kSntpServerDialog, "", false, 1, "ID_NETIF_DEV1", true, "Ethernet1"},
        {"SNTP: a served one in edit mode", &kSntpServerDialog, "ID_NETIF_DEV2", true, 0, "ID_NETIF_DEV2",
         true, "Ethernet0"},
        {"TFTP: the same interface, no TFTP server", &kTftpServerDialog, "", false, 0, "ID_NETIF_DEV1", true,
         "Ethernet0"},
        {"an interface gone: the first", &kTftpServerDialog, "ID_GONE", true, -1, "ID_NETIF_DEV1", true,
         "Ethernet0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, since the number of boxes is compared below: none when accepted,
        // one when refused.
        boxes.requests.clear();
        CServerInterfaceDialog dialog(*Document(), *c.spec, &frame);
        dialog.interfaceId = c.id;
        dialog.editMode = c.edit;
        // Captures by reference, which holds because the handler runs inside DoModal, while the
        // case and the dialog still exist.
        driver.handlers.push_back([&](HWND d) {
            EXPECT_EQ(Text(d, IDC_SERVER_INTERFACE), c.shown);
            if (c.choose >= 0)
                T::ChooseComboItem(Item(d, IDC_SERVER_INTERFACE), c.choose);
            ClickOn(d, IDOK);
            // An accepted OK takes the dialog off the screen; a refused one leaves it there for
            // another choice.
            EXPECT_EQ(IsWindowVisible(d) != FALSE, !c.accepted);
        });
        EXPECT_EQ(dialog.DoModal() == IDOK, c.accepted);
        EXPECT_EQ(boxes.requests.size(), c.accepted ? 0u : 1u);
        if (c.accepted) {
            EXPECT_EQ(dialog.deviceName, c.device);
        }
    }
    // An ID that begins another's: the same text first.
    Configs().interfaces[0].set_id("ID_NETIF_DEV");
    Configs().interfaces[1].set_id("ID_NETIF_DEV1");
    // Puts ID_NETIF_DEV1 in front of ID_NETIF_DEV. A search by the beginning of the text would now
    // stop at the longer ID, so only an exact match gives the right one.
    std::swap(Configs().interfaces[0], Configs().interfaces[1]);
    CServerInterfaceDialog dialog(*Document(), kTftpServerDialog, &frame);
    dialog.interfaceId = "ID_NETIF_DEV";
    dialog.editMode = true;
    // Nothing is chosen, so the ID read back after OK is the one the dialog selected by itself
    // when it opened.
    driver.handlers.push_back([](HWND d) { ClickOn(d, IDOK); });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.interfaceId, "ID_NETIF_DEV");
}

} // namespace
