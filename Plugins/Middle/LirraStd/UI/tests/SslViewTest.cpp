// The SSL view: its tabs, the general page's enable rules, reset, use box
// and the pools it keeps in step, what a commit stores; the certificate
// lists with their names, their decoded columns (keys and certificates made
// by OpenSSL while the test runs) and the certificate viewer.

#include "LirraUiFixture.h"

#include "Plugins/Middle/LirraStd/UI/Ssl/CertificateViewer.h"
#include "Plugins/Middle/LirraStd/UI/Ssl/SslIds.h"
#include "Plugins/Middle/LirraStd/UI/Ssl/SslView.h"

#include "Platform/testsupport/TestCertificates.h"

#include <cstring>

using namespace lirraui;

namespace {

using Platform::Test::CTestKey;
using Platform::Test::MakeTestCertificate;

// Drives the SSL view through its window controls and checks three results: what the controls
// show, what Configs().ssl holds, and which kernel objects and hash pool requests reach the host.
// A test starts the windows with StartSsl, switches the stack on with StackOn, then works on a
// page window from Tab or a list from List. Most settings reach Configs() with Commit, while the
// use box stores at once. The SslTab values double as tab indices, so their order must match the
// tabs of the view.
enum SslTab { kGeneral, kRoot, kClient };

// The position in this list is the index in cipherSpec; the last two, IDC_SSL_CIPHER5 and
// IDC_SSL_CIPHER6, are the SHA-256 suites that depend on the version.
const std::vector<int> kSuites = {IDC_SSL_CIPHER0, IDC_SSL_CIPHER1, IDC_SSL_CIPHER2, IDC_SSL_CIPHER3,
                                  IDC_SSL_CIPHER4, IDC_SSL_CIPHER5, IDC_SSL_CIPHER6};

class SslWindows : public LirraWindows {
protected:
    // The SSL page needs the installed description, since the extension is found beside it. The
    // frame hook set here lives as long as the fixture and fills hashPools.
    void StartSsl(LANGID language = 1041) {
        Start(kInstalledDescription, language);
        // The RZ/A2M's crypto unit takes the hash pool.
        host.cryptoUnits = 1;
        frame.onMessage = [this](UINT message, WPARAM, LPARAM lParam) {
            const auto* request = reinterpret_cast<const ZoltpControlRequest*>(lParam);
            if (message == UM_PLUGIN_REQUEST && std::strcmp(request->key, "CFG_CPU_LIRRA") == 0) {
                int32_t value = 0;
                // The value is stored in the bytes of name, 36 past its start; memcpy reads it
                // without relying on alignment or casting the pointer.
                std::memcpy(&value, request->name + 36, sizeof value);
                hashPools.push_back(value);
            }
        };
    }
    // The stack on, as the general view switches it.
    void StackOn() {
        // This is a click, so a second call in the same test would switch the stack off again.
        // Clearing the host afterwards leaves a test with the messages of its own actions;
        // hashPools is not cleared here.
        ClickOn(Select().GetSafeHwnd(), IDC_LIRRA_USE);
        host.Clear();
    }
    CSslView& Ssl() { return ShowPage<CSslView>("SSL"); }
    // Brings the SSL page to the front before clicking the tab, so it can be called again after
    // StackOn has shown the general view. The pump lets the tab change finish before the page's
    // window is handed out.
    HWND Tab(SslTab tab) {
        CSslView& view = Ssl();
        T::ClickTab(view.Sheet().Sheet().GetTabControl()->GetSafeHwnd(), tab);
        T::Pump();
        return view.Sheet().GetPage(tab)->GetSafeHwnd();
    }
    // The SSL pool messages: "add"/"remove" with counts.
    std::vector<std::string> Pools() const {
        std::vector<std::string> pools;
        // Adds, updates and removes of the pool are all kept, in recorded order, so a test that
        // wants one kind must look at the leading word.
        for (const std::string& object : host.Objects())
            if (object.find("ID_LIRRA_SSL_MPF") != std::string::npos)
                pools.push_back(object);
        return pools;
    }
    // The root page has its one list at index 0; the client page has certificates at 0 and private
    // keys at 1. A tab other than kRoot reads the client page.
    CSslRecordList& List(SslTab tab, size_t index = 0) {
        CSslView& view = Ssl();
        return tab == kRoot ? view.Root().RecordList(index) : view.Client().RecordList(index);
    }
    // Button columns come back as empty strings. A certificate row is name, path, "", algorithm,
    // length, subject, ""; a key row is name, path, "", length, exponent.
    std::vector<std::string> Row(CSslRecordList& list, int row) {
        std::vector<std::string> cells;
        for (int column = 0; column < list.List().GetColumnCount(); ++column)
            cells.push_back(Utf8(list.List().GetItemText(row, column)));
        return cells;
    }
    std::string File(const std::string& name, const std::string& contents) {
        const std::string path = dir + "/" + name;
        testsupport::WriteFile(path, contents);
        return path;
    }

    // Values of the CFG_CPU_LIRRA requests in order of arrival. host.Clear() does not touch them,
    // so tests that start a new phase clear both.
    std::vector<int32_t> hashPools;
};

TEST_F(SslWindows, TheTreeShowsSslAfterTheGeneralPage) {
    StartSsl();
    const std::vector<std::string> captions = PageCaptions();
    const auto general = std::find(captions.begin(), captions.end(), "Lirra全般");
    const auto ssl = std::find(captions.begin(), captions.end(), "SSL");
    const auto query = std::find(captions.begin(), captions.end(), "IPアドレス取得");
    const auto forwarding = std::find(captions.begin(), captions.end(), "転送機能");
    ASSERT_NE(ssl, captions.end()) << testing::PrintToString(captions);
    EXPECT_TRUE(general < ssl && ssl < query && query < forwarding) << testing::PrintToString(captions);
    CSslView& view = Ssl();
    std::vector<std::string> tabs;
    for (int i = 0; i < 3; ++i)
        tabs.push_back(Utf8(view.Sheet().Sheet().GetTabControl()->GetItemText(i)));
    EXPECT_EQ(tabs, (std::vector<std::string>{"全般", "ルート証明書", "クライアント証明書"}));
}

TEST_F(SslWindows, WithoutTheSslExtensionThereIsNoSslPage) {
    // The extension sits beside the description: a copy elsewhere has none.
    Start(Description([](std::string& text) { Replace(text, "<Settings>", "<Settings>"); }));
    const std::vector<std::string> captions = PageCaptions();
    EXPECT_EQ(std::find(captions.begin(), captions.end(), "SSL"), captions.end())
        << testing::PrintToString(captions);
}

TEST_F(SslWindows, TheStackOffDisablesThePageAndOnAppliesItsRules) {
    StartSsl();
    HWND page = Tab(kGeneral);
    EXPECT_FALSE(IsWindowEnabled(Ssl().Sheet().Sheet().GetSafeHwnd()));
    EXPECT_FALSE(Enabled(page, IDC_SSL_USE));
    StackOn();
    // StackOn left the general view in front, so the SSL page is shown again before its controls
    // are read.
    page = Tab(kGeneral);
    EXPECT_TRUE(Enabled(page, IDC_SSL_USE));
    EXPECT_FALSE(Checked(page, IDC_SSL_USE));
    // EnabledOf gives back those of the asked ids that are enabled, so an empty vector means that
    // none of the four is.
    EXPECT_EQ(EnabledOf(page, {IDC_SSL_VERSION, IDC_SSL_CERT_SIZE, IDC_SSL_CIPHER0, IDC_SSL_RESET}),
              std::vector<int>{})
        << "SSL not used";
    ClickOn(page, IDC_SSL_USE);
    EXPECT_EQ(EnabledOf(page, {IDC_SSL_VERSION, IDC_SSL_CERT_SIZE, IDC_SSL_CERT_SIZE_SPIN, IDC_SSL_CIPHER0,
                               IDC_SSL_CIPHER5, IDC_SSL_RESET, IDC_SSL_VERSION_MIN}),
              (std::vector<int>{IDC_SSL_VERSION, IDC_SSL_CERT_SIZE, IDC_SSL_CERT_SIZE_SPIN, IDC_SSL_CIPHER0,
                                IDC_SSL_CIPHER5, IDC_SSL_RESET, IDC_SSL_VERSION_MIN}))
        << "TLS 1.2, the description's default, offers the SHA-256 suites";
}

// The SHA-256 suites only with the version whose data is 3; chosen again they stay unchecked.
TEST_F(SslWindows, AVersionBelowTls12TakesTheSha256Suites) {
    StartSsl();
    StackOn();
    HWND page = Tab(kGeneral);
    ClickOn(page, IDC_SSL_USE);
    ASSERT_TRUE(Checked(page, IDC_SSL_CIPHER5)) << "loaded while SSL was unused, switched on: kept";
    const struct {
        int item;
        bool offered;
    } cases[] = {{0, false}, {1, false}, {2, false}, {3, true}};
    // The order of the cases matters: items 0 to 2 uncheck the suites first, so item 3 shows that
    // they become available again without being checked again.
    for (const auto& c : cases) {
        T::ChooseComboItem(Item(page, IDC_SSL_VERSION), c.item);
        for (int id : {IDC_SSL_CIPHER5, IDC_SSL_CIPHER6}) {
            EXPECT_EQ(Enabled(page, id), c.offered) << c.item;
            EXPECT_FALSE(Checked(page, id)) << c.item;
        }
    }
    // Item 1 stores version 1. Suite 4 stays set beside the cleared 5 and 6, which shows that the
    // version rule touches the SHA-256 suites alone.
    T::ChooseComboItem(Item(page, IDC_SSL_VERSION), 1);
    Commit();
    EXPECT_EQ(Configs().ssl.version, 1);
    EXPECT_FALSE(Configs().ssl.cipherSpec[5]);
    EXPECT_FALSE(Configs().ssl.cipherSpec[6]);
    EXPECT_TRUE(Configs().ssl.cipherSpec[4]);
}

TEST_F(SslWindows, ResetKeepsTheUseBoxAndShowsTheBuiltInDefaults) {
    StartSsl();
    StackOn();
    // The settings are written before the page is first shown, and with values unlike the
    // defaults, so that the reset has something to change in the fields checked below.
    CLirraSSL& ssl = Configs().ssl;
    ssl.enable = true;
    ssl.certSize = 4096;
    ssl.maxConnection = 5;
    ssl.cipherSpec = {false, false, false, false, false, false, false};
    ssl.allowMultiTask = true;
    ssl.version = 2;
    ssl.versionMin = 2;
    HWND page = Tab(kGeneral);
    ClickOn(page, IDC_SSL_RESET);
    EXPECT_TRUE(Checked(page, IDC_SSL_USE));
    EXPECT_TRUE(ssl.enable);
    std::vector<std::string> shown;
    // Walks the control ids as a range, so the nine fields from IDC_SSL_CERT_SIZE to
    // IDC_SSL_HASH_TMO must keep consecutive ids in the order of the expected texts.
    for (int id = IDC_SSL_CERT_SIZE; id <= IDC_SSL_HASH_TMO; ++id)
        shown.push_back(Text(page, id));
    EXPECT_EQ(shown, (std::vector<std::string>{"2048", "2", "1", "3", "1", "1576", "12", "100", "100"}));
    EXPECT_FALSE(Checked(page, IDC_SSL_ALLOW_MULTSK));
    EXPECT_EQ(Text(page, IDC_SSL_VERSION), "SSL 3.0") << "the item with data 0";
    EXPECT_EQ(Text(page, IDC_SSL_VERSION_MIN), "SSL 3.0");
    // The version rule holds after a reset: SSL 3.0 offers no SHA-256 suite,
    // so what is shown, unchecked and disabled, is what is saved.
    for (int id : kSuites) {
        const bool sha256 = id == IDC_SSL_CIPHER5 || id == IDC_SSL_CIPHER6;
        EXPECT_EQ(Checked(page, id), !sha256) << id;
        EXPECT_EQ(Enabled(page, id), !sha256) << id;
    }
    Commit();
    EXPECT_EQ(ssl.cipherSpec, (decltype(ssl.cipherSpec){{true, true, true, true, true, false, false}}));
}

// The use box registers the SSL objects and the pools; clearing it only removes the objects.
TEST_F(SslWindows, TheUseBoxRegistersTheSslObjectsAndPools) {
    StartSsl();
    StackOn();
    HWND page = Tab(kGeneral);
    ClickOn(page, IDC_SSL_USE);
    EXPECT_TRUE(Configs().ssl.enable) << "stored at once";
    for (const char* object :
         {"add 0x1 SEM ID_LIRRA_SSL_CRYP_SEM ext=1", "add 0x1 SEM ID_LIRRA_SSL_HASH_SEM ext=1"})
        EXPECT_FALSE(host.Recorded(object).empty()) << object << testing::PrintToString(host.messages);
    // The last pool message is an update carrying the block count 12 and block size 1576, the same
    // numbers a reset shows in the page's fields.
    EXPECT_EQ(Pools().back(), "update 0x8 MPF ID_LIRRA_SSL_MPF ext=1 blkcnt=12 blksz=1576");
    EXPECT_FALSE(host.Recorded("add 0x8 MPF ID_LIRRA_SSL_MPF").empty());
    EXPECT_EQ(hashPools, std::vector<int32_t>{1}) << "several tasks unchecked: one";

    host.Clear();
    hashPools.clear();
    // Allowing several tasks sends a request at once, now with the connection count. That count is
    // 1 here, the same value as before, so the request is recognised by hashPools having been
    // emptied.
    ClickOn(page, IDC_SSL_ALLOW_MULTSK);
    EXPECT_EQ(hashPools, std::vector<int32_t>{1}) << "the stored connections";
    // The box was checked above, so this click clears it. No further hash pool request follows,
    // and hashPools still holds the single value from the click before.
    ClickOn(page, IDC_SSL_USE);
    EXPECT_FALSE(host.Recorded("remove 0x1 SEM ID_LIRRA_SSL_CRYP_SEM").empty());
    EXPECT_TRUE(host.Recorded("add").empty());
    EXPECT_EQ(hashPools, std::vector<int32_t>{1}) << "nothing more on clearing";
}

// Typed buffer sizes and connections reach the pools at each keystroke while
// SSL is used: a size of the range as typed, any other text (emptied, a
// number on the way to one of the range, 0) the size the field held when
// the edit began, never the keys passed on the way.
TEST_F(SslWindows, TypingBuffersAndConnectionsKeepsThePoolsInStep) {
    StartSsl();
    StackOn();
    HWND page = Tab(kGeneral);
    // With SSL unused, typing changes the field but sends no pool message. The text is typed again
    // below once the box is checked.
    Enter(page, IDC_SSL_NET_BUF_MPF_SZ, "2048");
    EXPECT_TRUE(Pools().empty()) << "SSL not used";
    ClickOn(page, IDC_SSL_USE);
    ClickOn(page, IDC_SSL_ALLOW_MULTSK);
    host.Clear();
    hashPools.clear();
    Enter(page, IDC_SSL_NET_BUF_MPF_SZ, "2048");
    // Reduces the pool messages to the block sizes of the adds, so updates and removes between
    // keystrokes do not disturb the comparison.
    const auto added = [this] {
        std::vector<std::string> sizes;
        for (const std::string& pool : Pools())
            if (pool.rfind("add", 0) == 0)
                sizes.push_back(pool.substr(pool.find("blksz=")));
        return sizes;
    };
    // One entry gives five adds: the emptied field, "2", "20" and "204" fall back to 1576, and
    // "2048" is taken as typed.
    EXPECT_EQ(added(), (std::vector<std::string>{"blksz=1576", "blksz=1576", "blksz=1576", "blksz=1576",
                                                 "blksz=2048"}));
    host.Clear();
    // Enter does not leave the field, so the edit that began at 1576 is still open; the fallback
    // is therefore 1576 and not the 2048 typed just before.
    Enter(page, IDC_SSL_NET_BUF_MPF_SZ, "0");
    EXPECT_FALSE(added().empty());
    for (const std::string& size : added())
        EXPECT_EQ(size, "blksz=1576") << "0 is no size: the one from before the edit";
    // The count reaches the hash pool because several tasks were allowed above; otherwise the
    // request would stay at one. Just the last request is compared, as typing may send others
    // first.
    Enter(page, IDC_SSL_MAX_CONNECTION, "4");
    EXPECT_EQ(hashPools.back(), 4);
}

TEST_F(SslWindows, ACommitStoresThePageAndNoSelectionKeepsVersionZero) {
    StartSsl();
    StackOn();
    HWND page = Tab(kGeneral);
    ClickOn(page, IDC_SSL_USE);
    EnterAndLeave(page, IDC_SSL_CERT_DEPTH, "4");
    // The suite is checked by default, so one click clears it and the commit must store false.
    ClickOn(page, IDC_SSL_CIPHER0);
    Commit();
    EXPECT_EQ(Configs().ssl.certDepth, 4);
    EXPECT_FALSE(Configs().ssl.cipherSpec[0]);
    EXPECT_EQ(Configs().ssl.version, 3);
    // A version list without a selection stores the default, never an item read at -1.
    SendDlgItemMessage(page, IDC_SSL_VERSION, CB_SETCURSEL, WPARAM(-1), 0);
    // CB_SETCURSEL sends the page no selection-change notification, so it is the commit itself
    // that has to cope with the missing selection.
    Commit();
    EXPECT_EQ(Configs().ssl.version, 0);
    EXPECT_EQ(Ssl().General().GetSelectedVersion(), 0) << "no version is no TLS 1.2";
}

// New rows take the lowest free name of their list.
TEST_F(SslWindows, AddedRowsTakeTheLowestFreeName) {
    StartSsl();
    StackOn();
    // One list under test: its tab, its index on that page, its two buttons and the prefix of its
    // names. Certificates and keys share the client page and differ in the index.
    struct Case {
        SslTab tab;
        size_t list;
        int add;
        int remove;
        std::string prefix;
    };
    for (const Case& c : {Case{kRoot, 0, IDC_SSL_ROOT_ADD, IDC_SSL_ROOT_DELETE, "root_ssl_cer"},
                          Case{kClient, 0, IDC_SSL_CLIENT_ADD, IDC_SSL_CLIENT_DELETE, "cl_ssl_cer"},
                          Case{kClient, 1, IDC_SSL_KEY_ADD, IDC_SSL_KEY_DELETE, "prv_ssl_key"}}) {
        SCOPED_TRACE(c.prefix);
        HWND page = Tab(c.tab);
        CSslRecordList& list = List(c.tab, c.list);
        ClickOn(page, c.add);
        ClickOn(page, c.add);
        ASSERT_EQ(list.List().GetItemCount(), 2);
        EXPECT_EQ(list.List().GetItemText(1, 0), c.prefix + "1");
        // Removing row 0 leaves the name ending in 1 and frees 0. The next add takes 0 but goes to
        // the end, so row 1 then carries the lower number.
        T::ClickListItem(list.List().GetSafeHwnd(), 0);
        ClickOn(page, c.remove);
        ASSERT_EQ(list.List().GetItemCount(), 1);
        EXPECT_EQ(list.List().GetNextItem(-1, LVNI_SELECTED), 0) << "the row now at its place";
        ClickOn(page, c.add);
        EXPECT_EQ(list.List().GetItemText(1, 0), c.prefix + "0");
        // Deleting the last row selects the one before; the only one hides the buttons.
        T::ClickListItem(list.List().GetSafeHwnd(), 1);
        ClickOn(page, c.remove);
        EXPECT_EQ(list.List().GetNextItem(-1, LVNI_SELECTED), 0);
        ClickOn(page, c.remove);
        EXPECT_EQ(list.List().GetItemCount(), 0);
        // Column 2 holds the "..." button. The pointer may be null, so it is tested before its
        // visibility is asked for; a missing button and a hidden one both pass.
        EXPECT_FALSE(list.List().GetColumnButton(2) && list.List().GetColumnButton(2)->IsWindowVisible());
    }
    Commit();
    EXPECT_TRUE(Configs().ssl.rootCertificates.empty());
    EXPECT_TRUE(Configs().ssl.clientPrivateKeys.empty());
}

// A row shows its own record: after a delete the rows below still show,
// and store, the records that moved up, their edited texts with them.
TEST_F(SslWindows, RowsBelowADeletedOneKeepTheirRecords) {
    StartSsl();
    StackOn();
    // The middle record has empty decoded columns, so a row that showed its neighbour's record
    // after the delete would be noticed.
    Configs().ssl.clientCertificates = {{"first", "a.pem", "sha256RSA", "2048 bits", "CN=a"},
                                        {"second", "b.pem", "", "", ""},
                                        {"third", "c.pem", "sha1RSA", "1024 bits", "CN=c"}};
    HWND page = Tab(kClient);
    CSslRecordList& list = List(kClient, 0);
    ASSERT_EQ(list.List().GetItemCount(), 3);
    EXPECT_EQ(Row(list, 2),
              (std::vector<std::string>{"third", "c.pem", "", "sha1RSA", "1024 bits", "CN=c", ""}));
    // The edit is made in the cell and not yet committed. Deleting row 1 then moves it from row 2
    // to row 1, and both the text and the record's subject must move along.
    list.List().SetItemText(2, 1, "edited.pem");
    T::ClickListItem(list.List().GetSafeHwnd(), 1);
    ClickOn(page, IDC_SSL_CLIENT_DELETE);
    ASSERT_EQ(list.List().GetItemCount(), 2);
    EXPECT_EQ(Row(list, 0)[0], "first");
    EXPECT_EQ(Row(list, 1),
              (std::vector<std::string>{"third", "edited.pem", "", "sha1RSA", "1024 bits", "CN=c", ""}));
    Commit();
    const std::vector<CertificateInfo>& stored = Configs().ssl.clientCertificates;
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].variableName + " " + stored[0].path, "first a.pem");
    EXPECT_EQ(stored[1].variableName + " " + stored[1].path + " " + stored[1].subject,
              "third edited.pem CN=c");
}

// Files chosen with "..." are decoded into their rows; what is none leaves them empty with a box.
TEST_F(SslWindows, ChosenFilesAreDecodedIntoTheirRows) {
    StartSsl();
    StackOn();
    const CTestKey root(2048);
    const CTestKey device(1024);
    // The device key has 1024 bits and the signing key 2048, and subject and issuer differ, so the
    // row tells which of them each column was read from.
    const auto certificate = MakeTestCertificate(device, {{"C", "JP"}, {"O", "Kuvo"}, {"CN", "device"}},
                                                 "SHA256", &root, {{"CN", "Kuvo Root"}});
    const std::string pem = File("device.crt", certificate.pem);
    const std::string der = File("device.cer", std::string(certificate.der.begin(), certificate.der.end()));
    const std::string key = File("device.key", device.Pkcs1Pem());
    const std::string text = File("notes.txt", "not a certificate");

    HWND page = Tab(kClient);
    ClickOn(page, IDC_SSL_CLIENT_ADD);
    ClickOn(page, IDC_SSL_KEY_ADD);
    CSslRecordList& certificates = List(kClient, 0);
    CSslRecordList& keys = List(kClient, 1);
    // Answers the file dialogs from a queue: a result has to be pushed before the Browse call that
    // uses it.
    Platform::CFileDialogRecorder files;
    // The same certificate as PEM and as DER must give the same row apart from the path.
    for (const std::string& path : {pem, der}) {
        files.results.push_back({IDOK, {path}, ""});
        certificates.Browse(0);
        EXPECT_EQ(Row(certificates, 0), (std::vector<std::string>{"cl_ssl_cer0", path, "", "sha256RSA",
                                                                  "2048 bits", "JP, Kuvo, device", ""}))
            << "the subject, not the issuer; a 2048-bit signature";
    }
    EXPECT_EQ(files.requests.back().filter,
              "Certificate Files (*.crt;*.cer)|*.crt; *.cer|All Files (*.*)|*.*||");
    EXPECT_EQ(files.requests.back().fileName, pem) << "the row's path to start from";
    files.results.push_back({IDOK, {key}, ""});
    keys.Browse(0);
    EXPECT_EQ(Row(keys, 0), (std::vector<std::string>{"prv_ssl_key0", key, "", "1024 bits", "65537"}));
    EXPECT_TRUE(boxes.requests.empty());

    // A file that cannot be decoded still keeps its path in the row; the decoded columns of the
    // previous certificate are emptied, so no old data stands beside the new path.
    files.results.push_back({IDOK, {text}, ""});
    certificates.Browse(0);
    EXPECT_EQ(Row(certificates, 0), (std::vector<std::string>{"cl_ssl_cer0", text, "", "", "", "", ""}));
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].type, UINT(MB_ICONERROR | MB_TOPMOST));
    files.results.push_back({IDCANCEL, {}, ""});
    certificates.Browse(0);
    EXPECT_EQ(Row(certificates, 0)[1], text) << "Cancel changes nothing";

    Commit();
    ASSERT_EQ(Configs().ssl.clientPrivateKeys.size(), 1u);
    EXPECT_EQ(Configs().ssl.clientPrivateKeys[0].keyLength, "1024 bits");
    EXPECT_EQ(Configs().ssl.clientPrivateKeys[0].publicExponent, "65537");
    // The settings hold paths in code page 932 while Row gives UTF-8, hence the conversion. The
    // path of the undecodable file is stored like any other.
    EXPECT_EQ(Configs().ssl.clientCertificates[0].path, Cp932(text));
}

// A path typed in place is decoded when the edit ends; a missing file says so.
TEST_F(SslWindows, APathTypedInPlaceIsDecoded) {
    StartSsl();
    StackOn();
    // An exponent of 3 instead of the usual 65537 shows that the column is read from the file.
    const CTestKey key(1024, 3);
    const std::string path = File("typed.key", key.Pkcs1Pem());
    HWND page = Tab(kClient);
    ClickOn(page, IDC_SSL_KEY_ADD);
    CSslRecordList& keys = List(kClient, 1);
    // A double click on column 1, the path, opens the edit field inside the list; the text is
    // typed into that child window.
    T::DoubleClickListItem(keys.List().GetSafeHwnd(), 0, 1);
    ASSERT_TRUE(keys.List().GetInPlaceEdit());
    Enter(keys.List().GetSafeHwnd(), int(GUI::CZoltpListCtrl::kEditId), path);
    // Moving the focus from the edit field to the list ends the edit, which stores the path and
    // decodes the file.
    T::Focus(keys.List().GetSafeHwnd());
    T::Pump();
    EXPECT_EQ(Row(keys, 0), (std::vector<std::string>{"prv_ssl_key0", path, "", "1024 bits", "3"}));

    keys.Decode(0, dir + "/missing.key");
    EXPECT_EQ(Row(keys, 0)[3], "");
    // Exactly one box in the whole test: the missing file raised it, and the typed path before it
    // raised none.
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_NE(Utf8(boxes.requests[0].text).find("missing.key"), std::string::npos);
}

TEST_F(SslWindows, TheViewButtonShowsTheCertificatesText) {
    StartSsl();
    StackOn();
    const CTestKey key(1024);
    const auto certificate = MakeTestCertificate(key, {{"CN", "Kuvo Root CA"}});
    const std::string path = File("root.crt", certificate.pem);
    HWND page = Tab(kRoot);
    ClickOn(page, IDC_SSL_ROOT_ADD);
    CSslRecordList& roots = List(kRoot);
    roots.View(0);
    EXPECT_TRUE(boxes.requests.empty()) << "an empty path does nothing";
    // SetItemText puts the path in the cell without a file dialog; the viewer takes the path from
    // the row.
    roots.List().SetItemText(0, 1, path.c_str());
    Platform::CModalDialogDriver driver;
    std::string shown;
    // Queued before the button is clicked, because the text can be read just while the dialog is
    // open. OK ends the dialog and lets the click return.
    driver.handlers.push_back([&](HWND dialog) {
        shown = Text(dialog, IDC_SSL_VIEWER_TEXT);
        EXPECT_TRUE(CWnd::FromHandle(Item(dialog, IDC_SSL_VIEWER_TEXT))->GetStyle() & ES_READONLY);
        ClickOn(dialog, IDOK);
    });
    // The row's "確認" button.
    T::ClickListItem(roots.List().GetSafeHwnd(), 0);
    // The buttons belong to the selected row, so the row is clicked first; column 6 is the last
    // one of a certificate row.
    ASSERT_TRUE(roots.List().GetColumnButton(6));
    T::Click(roots.List().GetColumnButton(6)->GetSafeHwnd());
    EXPECT_NE(shown.find("CN = Kuvo Root CA"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Public-Key: (1024 bit)"), std::string::npos) << shown;
    EXPECT_EQ(driver.opened.size(), 1u);
}

} // namespace
