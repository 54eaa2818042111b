// Each network setting is declared once, in the model's tables: the stack
// options' table, the applications' key tables with their records' tables,
// the PPP link's and SSL's, and the general and forwarding settings' tables.
// These tests walk every declared setting: keys and description controls
// are unique, the reader reads each option into its own field, and every
// row of every network
// window that names a description control names an entry of its model (or
// of the record a dialog edits), whose field is the one the row loads and
// saves.

#include "AppUiFixture.h"

#include "Plugins/Middle/LirraStd/Model/LirraSSL.h"
#include "Plugins/Middle/LirraStd/Model/StackOptions.h"
#include "Plugins/Middle/LirraStd/Model/ZoltNetIf.h"
#include "Plugins/Middle/LirraStd/UI/Apps/HttpContentDlg.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageFtpd.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageHttpc.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageHttpd.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageMqttc.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageSnmp.h"
#include "Plugins/Middle/LirraStd/UI/Apps/PageTelnetd.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ShellCommandDlg.h"
#include "Plugins/Middle/LirraStd/UI/Apps/SnmpDialogs.h"
#include "Plugins/Middle/LirraStd/UI/Forwarding/ForwardingView.h"
#include "Plugins/Middle/LirraStd/UI/Interface/PagePpp.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiTexts.h"
#include "Plugins/Middle/LirraStd/UI/PageOptions.h"
#include "Plugins/Middle/LirraStd/UI/Ssl/PageSslGeneral.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <set>

using namespace appui;

namespace {

std::string Text(const char* text) {
    return text ? text : "(none)";
}

// ---- the stack options' table

TEST(StackOptionEntries, KeysControlsAndFieldsAreUnique) {
    std::set<std::string> keys;
    std::set<std::pair<std::string, std::string>> controls; // looked up under the group
    std::set<const void*> fields;
    for (const StackOptionEntry& entry : kStackOptionEntries) {
        SCOPED_TRACE(entry.key);
        EXPECT_TRUE(keys.insert(entry.key).second) << "key twice";
        EXPECT_TRUE(controls.insert({entry.group, entry.control}).second)
            << "control twice in " << entry.group;
        EXPECT_NE(!entry.number, !entry.flag) << "a number or a flag";
        StackOptions options;
        const void* field = entry.number ? static_cast<const void*>(&(options.*entry.number))
                                         : static_cast<const void*>(&(options.*entry.flag));
        EXPECT_TRUE(fields.insert(field).second) << "field twice";
        EXPECT_NE(std::string(entry.label.japanese), "");
        EXPECT_NE(std::string(entry.label.english), "");
    }
    EXPECT_EQ(keys.size(), 29u);
}

// A set holding only one option reads into that entry's field alone, as the
// entry's type reads it; everything else takes its default when missing.
TEST(StackOptionEntries, TheReaderReadsEachOptionIntoItsField) {
    StackOptions defaults;
    ReadStackParams(boost::property_tree::ptree(), defaults);
    for (const StackOptionEntry& entry : kStackOptionEntries) {
        SCOPED_TRACE(entry.key);
        EXPECT_EQ(entry.number ? defaults.*entry.number : int32_t(defaults.*entry.flag), entry.whenMissing);
        boost::property_tree::ptree node;
        node.put(std::string(entry.group) + "." + entry.key, entry.number ? "4321" : "true");
        StackOptions read;
        ReadStackParams(node, read);
        StackOptions expected = defaults;
        if (entry.number)
            expected.*entry.number = 4321;
        else
            expected.*entry.flag = true;
        EXPECT_EQ(read, expected);
        // Out of the type's range: the default, reported with the entry's limits.
        CZoltReadLog log;
        {
            CZoltReadScope scope(log, "General");
            node.put(std::string(entry.group) + "." + entry.key, entry.number ? "2147483648" : "yes");
            ReadStackParams(node, read);
        }
        EXPECT_EQ(read, defaults);
        ASSERT_EQ(log.GetFindings().size(), 1u);
        EXPECT_EQ(log.GetFindings()[0].key, entry.key);
        EXPECT_EQ(log.GetFindings()[0].limits.Describe(), entry.Limits().Describe());
    }
}

// What is written is read back, each value in its own field.
TEST(StackOptionEntries, WritingAndReadingKeepEveryField) {
    StackOptions options;
    int32_t n = 100;
    bool flag = false;
    for (const StackOptionEntry& entry : kStackOptionEntries) {
        if (entry.number)
            options.*entry.number = ++n;
        else
            options.*entry.flag = (flag = !flag);
    }
    boost::property_tree::ptree node;
    WriteStackParams(node, options);
    StackOptions read;
    ReadStackParams(node, read);
    EXPECT_EQ(read, options);
    std::vector<std::string> groups;
    for (const auto& child : node)
        groups.push_back(child.first);
    EXPECT_EQ(groups, (std::vector<std::string>{"Basic", "IP", "ARP", "TCP", "UDP", "IPv6"}));
}

// ---- the applications' key tables

// Stored keys and description controls are each named by one row of a table.
template <class M> void ExpectUniqueKeys(const char* what) {
    SCOPED_TRACE(what);
    std::set<std::string> keys;
    std::set<std::pair<std::string, std::string>> controls;
    for (const NetAppKey<M>& key : NetAppKeysOf<M>()) {
        if (key.key) {
            EXPECT_TRUE(keys.insert(key.key).second) << key.key;
        }
        if (key.parameter && key.control) {
            EXPECT_TRUE(controls.insert({key.parameter, key.control}).second)
                << key.parameter << " " << key.control;
        }
    }
}

TEST(NetAppEntries, KeysAndControlsAreUniquePerApplication) {
    ExpectUniqueKeys<CLirraBootpc>("BOOTPc");
    ExpectUniqueKeys<CLirraBSDwrp>("BSDwrp");
    ExpectUniqueKeys<CLirraDnsc>("DNSc");
    ExpectUniqueKeys<CLirraPing>("Ping");
    ExpectUniqueKeys<CLirraDhcpCli>("DHCPClient");
    ExpectUniqueKeys<CLirraFfsys>("FFSYS");
    ExpectUniqueKeys<CLirraFtpc>("FTPc");
    ExpectUniqueKeys<CLirraHttpc>("HTTPc");
    ExpectUniqueKeys<CLirraMqttc>("MQTTc");
    ExpectUniqueKeys<CLirraPop3c>("POP3c");
    ExpectUniqueKeys<CLirraRSTP>("RSTP");
    ExpectUniqueKeys<CLirraSmtpua>("SMTPua");
    ExpectUniqueKeys<CLirraSntpc>("SNTPc");
    ExpectUniqueKeys<CLirraTftpc>("TFTPc");
    ExpectUniqueKeys<CLirraDhcpd>("DHCPd");
    ExpectUniqueKeys<CLirraFtpd>("FTPd");
    ExpectUniqueKeys<CLirraHttpd>("HTTPd");
    ExpectUniqueKeys<CLirraSnmp>("SNMP");
    ExpectUniqueKeys<CLirraSntpd>("SNTPd");
    ExpectUniqueKeys<CLirraTelnetd>("Telnetd");
    ExpectUniqueKeys<CLirraTftpd>("TFTPd");
    // The records the dialogs edit.
    ExpectUniqueKeys<DhcpdServer>("DHCPd Server");
    ExpectUniqueKeys<DhcpdOption>("DHCPd option");
    ExpectUniqueKeys<HttpdContent>("HTTPd Content");
    ExpectUniqueKeys<SnmpManager>("SNMP Node");
    ExpectUniqueKeys<SnmpCommunity>("SNMP Community");
    ExpectUniqueKeys<SnmpTrap>("SNMP Trap");
    ExpectUniqueKeys<ShellCommand>("Telnetd Command");
    // The stack's own settings.
    ExpectUniqueKeys<CLirraConfigs>("General");
    ExpectUniqueKeys<CLirraForwarding>("Forwarding");
    ExpectUniqueKeys<ForwardingRoute>("Forwarding Route");
    ExpectUniqueKeys<ForwardingFilter>("Forwarding Filter");
}

// ---- the PPP link's and SSL's tables

using Lirra::Standard::CZoltNetDevicePPP;
using Ptree = boost::property_tree::ptree;

void LoadModel(CZoltNetDevicePPP& model, const Ptree& node) {
    model.Load(node);
}
void LoadModel(CLirraSSL& model, const Ptree& node) {
    model.Load(node);
}
Ptree Saved(const CZoltNetDevicePPP& model) {
    Ptree node;
    model.Save(node, false);
    return node;
}
Ptree Saved(const CLirraSSL& model) {
    Ptree node;
    model.Save(node);
    return node;
}

// The key's last part, as the read log names it.
std::string LoggedKey(const char* key) {
    const std::string text = key;
    return text.substr(text.rfind('.') + 1);
}

// The entries that store a value: their keys, in table order.
template <class M> std::vector<std::string> StoredKeys() {
    std::vector<std::string> keys;
    for (const NetAppKey<M>& entry : M::Keys())
        if (entry.key && !entry.load && !(entry.flags & kKeyWriteOnly))
            keys.push_back(entry.key);
    return keys;
}

TEST(PppAndSslEntries, KeysAndControlsAreUnique) {
    ExpectUniqueKeys<CZoltNetDevicePPP>("PPP");
    ExpectUniqueKeys<CLirraSSL>("SSL");
    EXPECT_EQ(StoredKeys<CZoltNetDevicePPP>().size(), 17u);
    EXPECT_EQ(StoredKeys<CLirraSSL>().size(), 13u);
    // Every control of the PPP link lies under its own key: the tab is found by it.
    for (const NetAppKey<CZoltNetDevicePPP>& entry : CZoltNetDevicePPP::Keys()) {
        ASSERT_NE(entry.parameter, nullptr);
        if (entry.key) {
            EXPECT_STREQ(entry.parameter, entry.key);
        }
    }
}

// A node holding one key alone reads into that entry's field alone, as the
// field's type reads it; a text its type cannot take reads as the value
// when missing and is reported under its key.
template <class M> void ExpectEachKeyReadIntoItsField(const char* what) {
    SCOPED_TRACE(what);
    M missing;
    LoadModel(missing, Ptree());
    for (const NetAppKey<M>& entry : M::Keys()) {
        if (!entry.key || entry.load)
            continue;
        SCOPED_TRACE(entry.key);
        M expected(missing);
        std::string text, unreadable;
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(expected.*member)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    expected.*member = text = "given";
                } else if constexpr (std::is_same_v<T, bool>) {
                    expected.*member = !(missing.*member);
                    text = expected.*member ? "true" : "false";
                    unreadable = "yes";
                } else {
                    expected.*member = T(4321);
                    text = "4321";
                    unreadable = std::to_string(int64_t(std::numeric_limits<T>::max()) + 1);
                }
            },
            entry.field);
        Ptree node;
        node.put(Ptree::path_type(entry.key, '.'), text);
        M read;
        LoadModel(read, node);
        EXPECT_EQ(Saved(read), Saved(expected));
        if (unreadable.empty())
            continue;
        node.put(Ptree::path_type(entry.key, '.'), unreadable);
        CZoltReadLog log;
        {
            CZoltReadScope scope(log, what);
            LoadModel(read, node);
        }
        EXPECT_EQ(Saved(read), Saved(missing));
        ASSERT_EQ(log.GetFindings().size(), 1u);
        EXPECT_EQ(log.GetFindings()[0].key, LoggedKey(entry.key));
        EXPECT_EQ(log.GetFindings()[0].text, unreadable);
    }
}

TEST(PppAndSslEntries, EachKeyIsReadIntoItsFieldAlone) {
    ExpectEachKeyReadIntoItsField<CZoltNetDevicePPP>("PPP");
    ExpectEachKeyReadIntoItsField<CLirraSSL>("SSL");
}

// The link writes its keys in table order, and what it writes reads back.
TEST(PppAndSslEntries, ALinkWritesItsKeysInTableOrderAndReadsThemBack) {
    CZoltNetDevicePPP link;
    int32_t n = 10;
    for (const NetAppKey<CZoltNetDevicePPP>& entry : CZoltNetDevicePPP::Keys())
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(link.*member)>;
                if constexpr (std::is_same_v<T, std::string>)
                    link.*member = "text " + std::to_string(++n);
                else if constexpr (!std::is_same_v<T, bool>)
                    link.*member = T(++n);
            },
            entry.field);
    const Ptree node = Saved(link);
    std::vector<std::string> written;
    for (const auto& child : node)
        written.push_back(child.first);
    EXPECT_EQ(written, StoredKeys<CZoltNetDevicePPP>());
    CZoltNetDevicePPP read;
    read.Load(node);
    EXPECT_EQ(Saved(read), node);
    // Above INT32_MAX the rate is written unsigned, as the project holds it.
    link.set_modem_baud(int32_t(3000000000u));
    EXPECT_EQ(Saved(link).get<std::string>("CFG_LIRRA_PPP_MODEM_BAUD"), "3000000000");
    read.Load(Saved(link));
    EXPECT_EQ(read.modem_baud(), int32_t(3000000000u));
}

// ---- the pages' rows

class SettingRows : public LirraWindows {};

// A row's field reads and writes exactly the field a member pointer names.
template <class M, class T> void ExpectRowField(const GUI::ZoltpField& field, M& model, T M::*member) {
    void* raw = static_cast<void*>(&model);
    if constexpr (std::is_same_v<T, std::string>) {
        ASSERT_TRUE(field.IsText());
        model.*member = "first";
        EXPECT_EQ(field.getText(raw), "first");
        field.setText(raw, "second");
        EXPECT_EQ(model.*member, "second");
    } else {
        ASSERT_TRUE(field.IsNumber());
        const T values[] = {T(1), T(0)};
        for (T value : values) {
            model.*member = value;
            EXPECT_EQ(field.getNumber(raw), int64_t(value));
            field.setNumber(raw, int64_t(T(1) - value));
            EXPECT_EQ(model.*member, T(T(1) - value));
        }
    }
}

// The options' six pages: every row with a key is the row of the entry of
// that key in the page's group, with the entry's control, label and field;
// every entry has one row.
TEST_F(SettingRows, EveryOptionIsARowOfItsGroupsPage) {
    Start();
    struct PageCase {
        const char* group;
        std::function<std::unique_ptr<GUI::CZoltpPropertyPage>()> make;
    };
    const PageCase pages[] = {
        {"Basic", [this] { return std::make_unique<CPageOptionBasic>(*Document()); }},
        {"IP", [this] { return std::make_unique<CPageOptionIp>(*Document()); }},
        {"ARP", [this] { return std::make_unique<CPageOptionArp>(*Document()); }},
        {"TCP", [this] { return std::make_unique<CPageOptionTcp>(*Document()); }},
        {"UDP", [this] { return std::make_unique<CPageOptionUdp>(*Document()); }},
        {"IPv6", [this] { return std::make_unique<CPageOptionIPv6>(*Document()); }},
    };
    std::set<std::string> shown;
    for (const PageCase& c : pages) {
        const std::unique_ptr<GUI::CZoltpPropertyPage> page = c.make();
        ASSERT_NE(page->Engine(), nullptr);
        for (const GUI::ZoltpBinding& row : page->Engine()->Rows()) {
            if (!row.key && !row.name)
                continue;
            SCOPED_TRACE(std::string(c.group) + " " + Text(row.key));
            const StackOptionEntry* entry = nullptr;
            for (const StackOptionEntry& candidate : kStackOptionEntries)
                if (row.key && std::string(candidate.key) == row.key)
                    entry = &candidate;
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(std::string(entry->group), c.group);
            EXPECT_EQ(Text(row.name), entry->control);
            EXPECT_EQ(row.text, LirraOptionLabel(*entry));
            EXPECT_TRUE(shown.insert(entry->key).second) << "two rows";
            StackOptions options;
            if (entry->number)
                ExpectRowField(row.field, options, entry->number);
            else
                ExpectRowField(row.field, options, entry->flag);
        }
    }
    EXPECT_EQ(shown.size(), kStackOptionCount);
}

// A label is the entry's in either language, under an id no other text of
// the plug-in has.
TEST_F(SettingRows, OptionLabelsAreTheEntriesInBothLanguages) {
    for (LANGID language : {LANGID(1041), LANGID(1033)}) {
        Platform::ResourceTable table;
        table.language = language;
        LirraAddUiTexts(table);
        for (const StackOptionEntry& entry : kStackOptionEntries) {
            SCOPED_TRACE(entry.key);
            std::vector<std::string> texts;
            for (const Platform::StringResource& text : table.strings)
                if (text.id == LirraOptionLabel(entry))
                    texts.push_back(text.text);
            EXPECT_EQ(texts, std::vector<std::string>{language == 1033 ? entry.label.english
                                                                       : entry.label.japanese});
        }
    }
}

// The entry of a table that names the row's description control; null
// without one. A further button of a radio group names its group's stored
// entry by key alone.
template <class M> const NetAppKey<M>* EntryOfRow(const GUI::ZoltpBinding& row) {
    for (const NetAppKey<M>& key : NetAppKeysOf<M>())
        if (row.key && row.name && key.parameter && key.control &&
            std::string(key.parameter) == row.key && std::string(key.control) == row.name)
            return &key;
    for (const NetAppKey<M>& key : NetAppKeysOf<M>())
        if (row.key && !row.name && key.key && key.parameter &&
            std::string(key.parameter) == row.key)
            return &key;
    return nullptr;
}

// Every row of a window that names a description control names an entry of
// its model's table (key and control), and a row with a field moves that
// entry's field. A dialog may name an entry of a record its record holds
// (Inner), which it moves by hand. Rows ownRow accepts are the caller's to
// check.
template <class M, class... Inner>
void ExpectRowsNameEntries(const GUI::ZoltpBindingTable& rows, M& model, const std::string& what,
                           const std::function<bool(const GUI::ZoltpBinding&)>& ownRow = nullptr) {
    for (const GUI::ZoltpBinding& row : rows) {
        if ((!row.key && !row.name) || (ownRow && ownRow(row)))
            continue;
        SCOPED_TRACE(what + ": " + Text(row.key) + " " + Text(row.name));
        const NetAppKey<M>* entry = EntryOfRow<M>(row);
        if (!entry && (EntryOfRow<Inner>(row) || ...)) {
            EXPECT_TRUE(row.field.Empty()) << "moved by the window";
            continue;
        }
        ASSERT_NE(entry, nullptr) << "no entry";
        if (!row.field.Empty())
            std::visit([&](auto member) { ExpectRowField(row.field, model, member); }, entry->field);
    }
}

template <class M>
void ExpectRowsNameEntries(const GUI::CZoltpPropertyPage& page, M& model, const std::string& what,
                           const std::function<bool(const GUI::ZoltpBinding&)>& ownRow = nullptr) {
    ASSERT_NE(page.Engine(), nullptr) << what;
    ExpectRowsNameEntries(page.Engine()->Rows(), model, what, ownRow);
}

template <class M> M& AppModel(CLirraConfigs& configs, const char* application) {
    M* model = dynamic_cast<M*>(configs.apps.Find(application));
    if (!model)
        throw std::runtime_error(std::string("no model of ") + application);
    return *model;
}

template <class M, class Page> void ExpectPage(CLirraStdDocument& document, const char* application) {
    CAppDocumentCalls calls(&document);
    const auto page = [&] {
        if constexpr (std::is_constructible_v<Page, CLirraStdDocument&, CAppDocumentCalls&>)
            return std::make_unique<Page>(document, calls);
        else
            return std::make_unique<Page>(document);
    }();
    ExpectRowsNameEntries(*page, AppModel<M>(document.GetLirraConfigs(), application), application);
}

TEST_F(SettingRows, EveryApplicationRowNamesAnEntryOfItsModel) {
    Start();
    CLirraStdDocument& document = *Document();
    ExpectPage<CLirraDnsc, CPageAppDNSc>(document, "DNSc");
    ExpectPage<CLirraPing, CPageAppPing>(document, "Ping");
    ExpectPage<CLirraBootpc, CPageAppBOOTPc>(document, "BOOTPc");
    ExpectPage<CLirraFfsys, CPageAppFfsys>(document, "FFSYS");
    ExpectPage<CLirraDhcpCli, CPageAppDHCPCli>(document, "DHCPClient");
    ExpectPage<CLirraSntpc, CPageAppSNTPc>(document, "SNTPc");
    ExpectPage<CLirraFtpc, CPageAppFTPc>(document, "FTPc");
    ExpectPage<CLirraPop3c, CPageAppPOP3c>(document, "POP3c");
    ExpectPage<CLirraSmtpua, CPageAppSMTPua>(document, "SMTPua");
    ExpectPage<CLirraRSTP, CPageAppRSTP>(document, "RSTP");
    ExpectPage<CLirraTftpc, CPageAppTFTPc>(document, "TFTPc");
    ExpectPage<CLirraBSDwrp, CPageAppBSDwrp>(document, "BSDwrp");
    ExpectPage<CLirraFtpd, CPageAppFtpServer>(document, "FTPd");
    ExpectPage<CLirraHttpc, CPageAppHTTPc>(document, "HTTPc");
    ExpectPage<CLirraMqttc, CPageAppMQTTc>(document, "MQTTc");
    ExpectPage<CLirraHttpd, CPageAppHttpServer>(document, "HTTPd");
    ExpectPage<CLirraHttpd, CPageAppHttpdCfg>(document, "HTTPd");
    ExpectPage<CLirraTelnetd, CPageAppTelnetd>(document, "Telnetd");
    ExpectPage<CLirraTelnetd, CPageShellBasic>(document, "Telnetd");
    ExpectPage<CLirraTelnetd, CPageShellPrompt>(document, "Telnetd");
    ExpectPage<CLirraTelnetd, CPageShellUser>(document, "Telnetd");
    ExpectPage<CLirraSnmp, CPageAppSnmp>(document, "SNMP");
    ExpectPage<CLirraSnmp, CPageSnmpBasic>(document, "SNMP");
    ExpectPage<CLirraSnmp, CPageSnmpTrapEna>(document, "SNMP");
    ExpectPage<CLirraSnmp, CPageSnmpMib2Group>(document, "SNMP");
    ExpectPage<CLirraSnmp, CPageSnmpMibDef>(document, "SNMP");
    ExpectPage<CLirraSntpd, CPageAppSNTPd>(document, "SNTPd");
    ExpectPage<CLirraTftpd, CPageAppTFTPd>(document, "TFTPd");
    ExpectPage<CLirraDhcpd, CPageAppDHCPd>(document, "DHCPd");
}

// The dialogs that edit one record: their rows name entries of the record's table.
template <class Dialog, class R, class... Inner> void ExpectDialog(CLirraStdDocument& document, const char* what) {
    Dialog dialog(document, nullptr);
    ASSERT_NE(dialog.Engine(), nullptr) << what;
    R record;
    ExpectRowsNameEntries<R, Inner...>(dialog.Engine()->Rows(), record, what);
}

TEST_F(SettingRows, EveryRecordDialogRowNamesAnEntryOfItsRecord) {
    Start();
    ExpectDialog<CDHCPdEdit, DhcpdServer, DhcpdOption>(*Document(), "DHCP server");
    ExpectDialog<CHttpContentEdit, HttpdContent>(*Document(), "HTTP content");
    ExpectDialog<CShCommandEdit, ShellCommand>(*Document(), "shell command");
    ExpectDialog<CSnmpComEdit, SnmpCommunity>(*Document(), "SNMP community");
    ExpectDialog<CSnmpMngrEdit, SnmpManager>(*Document(), "SNMP manager");
    ExpectDialog<CSnmpTrapEdit, SnmpTrap>(*Document(), "SNMP trap destination");
}

// The rows of a record's dialog that name its entries: each window control
// is there once, so a table row the dialog no longer shows is noticed.
TEST_F(SettingRows, TheRecordDialogsShowTheirEntries) {
    Start();
    struct Case {
        const char* what;
        std::function<GUI::ZoltpBindingTable()> rows;
        std::set<std::string> names;
    };
    const Case cases[] = {
        {"SNMP manager",
         [this] { return CSnmpMngrEdit(*Document(), nullptr).Engine()->Rows(); },
         {"IDC_ED_MNGR_PORT", "IDC_CB_MNGR_IPVER", "IDC_CB_MNGR_NET_DEV_NUM", "IDC_IPADDR_MNGR_IP"}},
        {"SNMP trap destination",
         [this] { return CSnmpTrapEdit(*Document(), nullptr).Engine()->Rows(); },
         {"IDC_ED_COM_NAME", "IDC_ED_MNGR_PORT", "IDC_CB_MNGR_IPVER", "IDC_CB_MNGR_NET_DEV_NUM",
          "IDC_IPADDR_MNGR_IP", "IDC_CB_TRP_VER"}},
        {"SNMP community",
         [this] { return CSnmpComEdit(*Document(), nullptr).Engine()->Rows(); },
         {"IDC_ED_COM_NAME", "IDC_CB_COM_STS"}},
        {"DHCP server",
         [this] { return CDHCPdEdit(*Document(), nullptr).Engine()->Rows(); },
         {"IDC_ED_LEASE_PERIOD", "IDC_ED_LEASE_NUM", "IDC_ED_ALT_CALLBACK", "IDC_CMB_DHCPD_OPT_LIST"}},
        {"HTTP content", [this] { return CHttpContentEdit(*Document(), nullptr).Engine()->Rows(); }, {"IDC_CMB_CONTENT_TYPE"}},
        {"shell command", [this] { return CShCommandEdit(*Document(), nullptr).Engine()->Rows(); }, {"IDC_ED_SH_ARGC"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::multiset<std::string> names;
        for (const GUI::ZoltpBinding& row : c.rows())
            if (row.name)
                names.insert(row.name);
        EXPECT_EQ(names, std::multiset<std::string>(c.names.begin(), c.names.end()));
    }
}

// The general view and the forwarding view name entries of their models.
TEST_F(SettingRows, TheGeneralAndForwardingRowsNameTheirEntries) {
    Start();
    ClickOn(Select().GetSafeHwnd(), IDC_LIRRA_USE);
    ExpectRowsNameEntries(Select().Engine()->Rows(), Configs(), "General");
    ExpectRowsNameEntries(ShowPage<CForwardingView>("転送機能").Engine()->Rows(), Configs().forwarding,
                          "Forwarding");
}

// The buttons of a choice are the field's entries in table order; the use
// box is the model's enable entry.
TEST_F(SettingRows, ChoiceButtonsAndUseBoxesAreTheirEntries) {
    Start();
    struct Case {
        std::function<std::unique_ptr<GUI::CZoltpPropertyPage>()> page;
        int id;
        const char* name;
    };
    CAppDocumentCalls calls(Document());
    const auto sntpd = [&] { return std::make_unique<CPageAppSNTPd>(*Document(), calls); };
    const auto ffsys = [&] { return std::make_unique<CPageAppFfsys>(*Document(), calls); };
    const Case cases[] = {
        {sntpd, IDC_SNTPD_RANGE_OLD, "IDC_RD_DATERANGE_OLD"},
        {sntpd, IDC_SNTPD_RANGE_NEW, "IDC_RD_DATERANGE_NEW"},
        {sntpd, IDC_SNTPD_BROADCAST_TO, "IDC_RD_BROCAST"},
        {sntpd, IDC_SNTPD_MULTICAST_TO, "IDC_RD_MCAST"},
        {sntpd, IDC_SNTPD_USE, "IDC_CHK_SNTPD_USE"},
        {ffsys, IDC_FFSYS_OTHER, "IDC_RD_FFSYS_OTHER"},
        {ffsys, IDC_FFSYS_SIMPLE, "IDC_RD_FFSYS_SIMPLE"},
        {[&] { return std::make_unique<CPageAppTFTPd>(*Document(), calls); }, IDC_TFTPD_USE,
         "IDC_CHK_TFTPD_USE"},
        {[&] { return std::make_unique<CPageAppDHCPd>(*Document(), calls); }, IDC_DHCPD_USE,
         "IDC_CHK_DHCPD_USE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<GUI::CZoltpPropertyPage> page = c.page();
        const GUI::ZoltpBinding* row = page->Engine()->Row(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Text(row->name), c.name);
    }
}

// The PPP pages and the SSL page: every row with a description control or a
// key names an entry of the link's or SSL's table and moves its field.
TEST_F(SettingRows, EveryPppAndSslRowNamesAnEntry) {
    Start();
    CZoltNetDevicePPP link;
    ExpectRowsNameEntries(CPagePppConnect(*Document()), link, "PPP connection");
    ExpectRowsNameEntries(CPagePppModem(*Document()), link, "PPP modem");
    ExpectRowsNameEntries(CPagePppNetworking(*Document()), link, "PPP networking");
    ExpectRowsNameEntries(CPagePppOptions(*Document()), link, "PPP options");
    // The suites' boxes are the model's suite controls, each moving its own flag.
    CLirraSSL& ssl = Configs().ssl;
    int suites = 0;
    const auto suite = [&](const GUI::ZoltpBinding& row) {
        for (int n = 0; n < CLirraSSL::kCipherCount; ++n) {
            if (Text(row.name) != CLirraSSL::CipherControl(n))
                continue;
            EXPECT_STREQ(row.key, CLirraSSL::CipherKey(n));
            ssl.cipherSpec.fill(false);
            row.field.setNumber(&ssl, 1);
            EXPECT_EQ(std::count(ssl.cipherSpec.begin(), ssl.cipherSpec.end(), true), 1);
            EXPECT_TRUE(ssl.cipherSpec[size_t(n)]) << n;
            EXPECT_EQ(row.field.getNumber(&ssl), 1);
            ++suites;
            return true;
        }
        return false;
    };
    ExpectRowsNameEntries(CPageSslGeneral(*Document()), ssl, "SSL", suite);
    EXPECT_EQ(suites, CLirraSSL::kCipherCount);
}

// The standard traps' boxes are the trap mask's window-only entries, in
// table order, one per trap id.
TEST_F(SettingRows, TheTrapBoxesAreTheTrapMasksEntries) {
    Start();
    const CPageSnmpTrapEna page(*Document());
    const GUI::ZoltpBindingTable& rows = page.Engine()->Rows();
    ASSERT_EQ(rows.size(), 6u);
    std::vector<std::string> names;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].id, IDC_SNMP_TRP_FIRST + int(i));
        EXPECT_TRUE(rows[i].field.Empty()) << "the page moves the bits";
        names.push_back(Text(rows[i].name));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"IDC_CHK_TRP_COLD_STA", "IDC_CHK_TRP_WARM_STA",
                                               "IDC_CHK_TRP_LINK_DOWN", "IDC_CHK_TRP_LINK_UP",
                                               "IDC_CHK_TRP_AUTH_FAIL", "IDC_CHK_TRP_EPG_LOSS"}));
}

} // namespace
