// The edit dialogs of the FTP, HTTP, Telnet and SNMP applications: a login
// user, an HTTP content, a shell command, and a community, manager and trap
// destination of the SNMP agent; each on the installed description, driven
// as a person drives it, the record taken back after OK or refused with
// its warnings.

#include "LirraUiFixture.h"

#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/UI/Apps/HttpContentDlg.h"
#include "Plugins/Middle/LirraStd/UI/Apps/LoginUserDlg.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ShellCommandDlg.h"
#include "Plugins/Middle/LirraStd/UI/Apps/SnmpDialogs.h"

#include "PluginFramework/testsupport/DialogCases.h"

namespace {

using namespace lirraui;

// Looks the model up by its name and casts it to the asked type. A name that is not found and a
// model of another type both end as a null pointer, and both throw, so no caller gets a reference
// to nothing.
template <class M> M& App(CLirraConfigs& configs, const char* name) {
    M* model = dynamic_cast<M*>(configs.apps.Find(name));
    if (!model)
        throw std::runtime_error(std::string("no model ") + name);
    return *model;
}

// Opens one dialog per call and reports whether it ended with IDOK. Each helper works on the
// dialog's own copy and writes the caller's record after the OK check, so a record whose dialog
// was refused or cancelled stays exactly as it was passed in.
class ServerAppDialogs : public LirraWindows {
protected:
    // A dialog of the record type run on a copy, as its page runs it.
    template <class Dialog, class Record>
    bool Run(Record& record, const std::function<void(Dialog&)>& prepare = nullptr) {
        Dialog dialog(*Document(), &frame);
        dialog.m_record = record;
        // Runs after the record is in the dialog and before the window exists, which is the moment
        // to set members such as m_taken. The default nullptr makes an empty std::function, which
        // tests false here and is skipped.
        if (prepare)
            prepare(dialog);
        if (dialog.DoModal() != IDOK)
            return false;
        record = dialog.m_record;
        return true;
    }

    // Run does not fit this dialog: its constructor takes no document and its record is m_user.
    // The names in use are handed over for a new user alone, so the same name "admin" is refused
    // for a new user and accepted for an edited one.
    bool OpenUser(LoginUser& user, bool isNew) {
        CLoginUserEdit dialog(&frame);
        dialog.m_user = user;
        if (isNew)
            dialog.m_taken = {"admin", "Guest"};
        if (dialog.DoModal() != IDOK)
            return false;
        user = dialog.m_user;
        return true;
    }

    // No list of names in use is set here, unlike for users and commands. The dialog gets the
    // document and the edit flag, and a test that wants a URL refused as registered must first put
    // it into the HTTPd model.
    bool OpenContent(HttpdContent& content, bool isNew) {
        CHttpContentEdit dialog(*Document(), &frame);
        dialog.m_content = content;
        dialog.m_editMode = !isNew;
        if (dialog.DoModal() != IDOK)
            return false;
        content = dialog.m_content;
        return true;
    }

    // The record goes in through SetCommand but is read back from m_command. As with the users,
    // the words in use are set for a new command alone.
    bool OpenCommand(ShellCommand& command, bool isNew) {
        CShCommandEdit dialog(*Document(), &frame);
        dialog.SetCommand(command);
        if (isNew)
            dialog.m_taken = {"help", "reboot"};
        if (dialog.DoModal() != IDOK)
            return false;
        command = dialog.m_command;
        return true;
    }
};

// Joins the fields into one string, so a single comparison covers the whole record and a failure
// prints all of it. Two empty fields give "|". The separator is not escaped, so test values should
// not contain it.
std::string Stored(const LoginUser& user) {
    return user.name + "|" + user.password;
}
// The flags are written in decimal: an extension of 0x0a appears as 10 in the expected strings.
std::string Stored(const HttpdContent& c) {
    return c.url + "|" + c.resource + "|" + c.contentType + "|" + std::to_string(c.extension);
}
std::string Stored(const ShellCommand& c) {
    return c.name + "|" + c.function + "|" + c.description + "|" + c.usage + "|" +
           std::to_string(c.argumentCount);
}

// ---- login user

TEST_F(ServerAppDialogs, LoginUser) {
    Start();
    // Has to be alive before the first dialog opens, and it counts over all the cases together;
    // the sum is checked after the loop.
    Platform::CBeepRecorder beeps;
    const std::vector<DialogCase<LoginUser>> cases = {
        DialogCase<LoginUser>("opens on the record; the password echoed as a password")
            .Given([](LoginUser& u) {
                u = {"alice", "secret"};
            })
            .Shows({{IDC_LOGIN_USER_NAME, "alice"}, {IDC_LOGIN_PASSWORD, "secret"}})
            .Act([](HWND d) {
                // The password style changes what is drawn, not the text of the window, so the
                // case can still read "secret" from the field while asserting that it is masked.
                EXPECT_TRUE(CWnd::FromHandle(Item(d, IDC_LOGIN_PASSWORD))->GetStyle() & ES_PASSWORD);
                EXPECT_FALSE(CWnd::FromHandle(Item(d, IDC_LOGIN_USER_NAME))->GetStyle() & ES_PASSWORD);
            })
            .Expect([](const LoginUser& u) { EXPECT_EQ(Stored(u), "alice|secret"); }),
        DialogCase<LoginUser>("typed characters outside the set are dropped; '-' and '_' taken")
            .Act([](HWND d) {
                // Three of the typed characters are outside the set, the space, the dot and the at
                // sign, so "abcd-e_f" is left and three beeps are recorded.
                Enter(d, IDC_LOGIN_USER_NAME, "a b.c@d-e_f");
                // The space and the dot are dropped, leaving "pw1" and adding two beeps.
                Enter(d, IDC_LOGIN_PASSWORD, "p w.1");
            })
            .Then({{IDC_LOGIN_USER_NAME, "abcd-e_f"}, {IDC_LOGIN_PASSWORD, "pw1"}})
            .Expect([](const LoginUser& u) { EXPECT_EQ(Stored(u), "abcd-e_f|pw1"); }),
        DialogCase<LoginUser>("a 33rd character is not typed")
            .Act([](HWND d) { Enter(d, IDC_LOGIN_USER_NAME, std::string(33, 'x')); })
            .Expect([](const LoginUser& u) { EXPECT_EQ(u.name, std::string(32, 'x')); }),
        DialogCase<LoginUser>("pasted text is not filtered but trimmed")
            .Act([](HWND d) {
                // Put bypasses the filter on typed keys, so blanks reach the field and it is the
                // trimming that removes them. The password " a b " loses its outer blanks and
                // keeps the inner one; typed, it would have lost all three.
                Put(d, IDC_LOGIN_USER_NAME, "  bob ");
                Put(d, IDC_LOGIN_PASSWORD, " a b ");
            })
            .Expect([](const LoginUser& u) { EXPECT_EQ(Stored(u), "bob|a b"); }),
        DialogCase<LoginUser>("both empty is accepted").Expect([](const LoginUser& u) {
            EXPECT_EQ(Stored(u), "|");
        }),
        DialogCase<LoginUser>("a new user may not take a name of the list")
            .New()
            .Act([](HWND d) { Enter(d, IDC_LOGIN_USER_NAME, "admin"); })
            .Refused({"ユーザ名「admin」は登録済みです。"}),
        DialogCase<LoginUser>("names differ by letter case")
            .New()
            .Act([](HWND d) { Enter(d, IDC_LOGIN_USER_NAME, "Admin"); })
            .Expect([](const LoginUser& u) { EXPECT_EQ(u.name, "Admin"); }),
        DialogCase<LoginUser>("an edited user may take any name")
            .Given([](LoginUser& u) {
                // Opened as an edited user, so OpenUser sets no names in use and "admin" passes,
                // although the same text is refused for a new user above.
                u = {"bob", "x"};
            })
            .Act([](HWND d) { Enter(d, IDC_LOGIN_USER_NAME, "admin"); })
            .Expect([](const LoginUser& u) { EXPECT_EQ(u.name, "admin"); }),
    };
    // The table above only describes the cases; the dialogs open here. Stored has an overload for
    // each record type, and the lambda picks the one for this type.
    for (const auto& c : cases)
        RunDialogCase<LoginUser>(
            c, [this](LoginUser& u, bool isNew) { return OpenUser(u, isNew); },
            [](const LoginUser& u) { return Stored(u); });
    // Three beeps from the name and two from the password of the filter case. The total also shows
    // that the other cases add none, the 33rd character and the pasted blanks included.
    EXPECT_EQ(beeps.beeps.size(), 5u) << "space, dot and at sign; space and dot";
}

// ---- HTTP content

const std::string k63 = std::string(63, 'a');

TEST_F(ServerAppDialogs, HttpContent) {
    Start();
    // A reference into the configuration, so the assignment below changes the model the dialog
    // sees. The one content registered there makes "/index.html" a duplicate for a new content,
    // while the edited content further down may keep it.
    auto& httpd = App<CLirraHttpd>(Configs(), "HTTPd");
    httpd.contents = {{"/index.html", "/www/index.html", "text/html", 0}};
    // The content dialog's fields as the user fills them: a type chosen by its
    // text (typed when the list has none), a URL and a resource.
    auto fill = [](const std::string& type, const std::string& url, const std::string& resource) {
        // Captures by value because the lambda runs long after fill has returned: the strings made
        // from the literals in the table are gone by then, and captured references would dangle.
        return [=](HWND d) {
            auto* box = dynamic_cast<CComboBox*>(CWnd::FromHandle(Item(d, IDC_CONTENT_TYPE)));
            // The whole text has to match, so "text" does not find "text/html" and is typed
            // instead. A prefix search would pick the list's entry, and the case of a type without
            // a subtype would no longer test anything. With no match the result is negative.
            const int entry = box->FindStringExact(-1, type.c_str());
            if (entry >= 0)
                T::ChooseComboItem(box->GetSafeHwnd(), entry);
            else
                Enter(d, IDC_CONTENT_TYPE, type);
            Enter(d, IDC_CONTENT_URL, url);
            Enter(d, IDC_CONTENT_RESOURCE, resource);
        };
    };
    // A slash and 31 characters of two bytes each make 1 + 62 = 63 bytes in code page 932. One "b"
    // more gives 64, the last length accepted; one more kana gives 65 and is refused. Both URLs
    // have 33 characters, so the pair proves that bytes are counted.
    const std::string kana31 = "/" + [] {
        std::string s;
        for (int i = 0; i < 31; ++i)
            s += "あ";
        return s;
    }();
    // The refused cases have one fault each, except where the order of the checks is the point:
    // "a.html" with an empty resource has two faults and expects the resource's warning alone, so
    // the resource is judged before the leading slash of the URL. A change of that order in the
    // dialog shows up here.
    const std::vector<DialogCase<HttpdContent>> cases = {
        DialogCase<HttpdContent>("a new content: the first type, no flag checked")
            .New()
            .Shows({{IDC_CONTENT_TYPE, "text/html"},
                    {IDC_CONTENT_URL, ""},
                    {IDC_CONTENT_HINT, "HTMLファイル名を入力してください。"}})
            .Act(fill("text/html", "/a.html", " /www/a.html "))
            .Expect([](const HttpdContent& c) { EXPECT_EQ(Stored(c), "/a.html|/www/a.html|text/html|0"); }),
        DialogCase<HttpdContent>("a URL of 64 bytes")
            .New()
            .Act(fill("text/html", "/" + k63, "a.html"))
            .Expect([](const HttpdContent& c) { EXPECT_EQ(c.url.size(), 64u); }),
        DialogCase<HttpdContent>("a URL of 65 bytes")
            .New()
            .Act(fill("text/html", "/" + k63 + "b", "a.html"))
            .Refused({"URL入力可能文字数は64文字までです。"}),
        DialogCase<HttpdContent>("32 characters but 63 bytes")
            .New()
            .Act(fill("text/html", kana31 + "b", "a.html"))
            .Expect([](const HttpdContent& c) { EXPECT_EQ(c.url.size(), 64u); }),
        DialogCase<HttpdContent>("the bytes of code page 932 counted")
            .New()
            .Act(fill("text/html", kana31 + "あ", "a.html"))
            .Refused({"URL入力可能文字数は64文字までです。"}),
        DialogCase<HttpdContent>("an empty URL")
            .New()
            .Act(fill("text/html", "", "a.html"))
            .Refused({"URLが正しくありません。"}),
        DialogCase<HttpdContent>("no '/' and no resource: the resource first")
            .New()
            .Act(fill("text/html", "a.html", ""))
            .Refused({"Resourceが正しくありません。"}),
        DialogCase<HttpdContent>("no '/'")
            .New()
            .Act(fill("text/html", "a.html", "a.html"))
            .Refused({"URLは'/'から開始してください。"}),
        DialogCase<HttpdContent>("a CGI function with a dot")
            .New()
            .Act(fill("cgi", "/run", "a.b"))
            .Refused({"Resourceが正しくありません。"}),
        DialogCase<HttpdContent>("a CGI function with a slash")
            .New()
            .Act(fill("cgi", "/run", "a/b"))
            .Refused({"Resourceが正しくありません。"}),
        DialogCase<HttpdContent>("a CGI content: hint, no browsing, the function stored")
            .New()
            .Act(fill("cgi", "/run", "cgi_run"))
            .Then({{IDC_CONTENT_HINT, "CGIを実行する関数名を入力してください。"}})
            .Disabled({IDC_CONTENT_BROWSE})
            .Expect([](const HttpdContent& c) { EXPECT_EQ(Stored(c), "/run|cgi_run|cgi|0"); }),
        DialogCase<HttpdContent>("a top-level type typed without subtype")
            .New()
            .Act(fill("text", "/a", "a.txt"))
            .Refused({"Content-Typeが正しくありません。'/'を含めタイプ/サブタイプを指定してください。"}),
        DialogCase<HttpdContent>("a type typed that the list lacks is stored as typed")
            .New()
            .Act(fill("application/x-kuvo", "/k", "k.bin"))
            .Expect([](const HttpdContent& c) { EXPECT_EQ(c.contentType, "application/x-kuvo"); }),
        DialogCase<HttpdContent>("a new content may not take a URL of the server")
            .New()
            .Act(fill("text/html", "/index.html", "b.html"))
            .Refused({"そのURLは登録済みです。"}),
        DialogCase<HttpdContent>("an edited content keeps its URL")
            .Given([](HttpdContent& c) {
                // The flags 10 are 0x08 + 0x02. The dialog checks the rows of these values when it
                // opens and adds them up again on OK, so an untouched record has to come back with
                // 10.
                c = {"/index.html", "/www/index.html", "image/png", 10};
            })
            .Shows({{IDC_CONTENT_TYPE, "image/png"},
                    {IDC_CONTENT_HINT, "画像ファイル名を入力してください。"},
                    {IDC_CONTENT_RESOURCE, "/www/index.html"}})
            .Expect([](const HttpdContent& c) {
                EXPECT_EQ(Stored(c), "/index.html|/www/index.html|image/png|10")
                    << "the flags of the checked rows";
            }),
        DialogCase<HttpdContent>("a stored type the list lacks is shown as it is")
            .Given([](HttpdContent& c) {
                // The combo box has no entry to select for this type, so the text itself must be
                // put in its edit field; otherwise an OK without any change would lose the stored
                // type.
                c = {"/x", "x.bin", "application/x-kuvo", 0};
            })
            .Shows({{IDC_CONTENT_TYPE, "application/x-kuvo"}})
            .Expect([](const HttpdContent& c) { EXPECT_EQ(c.contentType, "application/x-kuvo"); }),
    };
    for (const auto& c : cases)
        RunDialogCase<HttpdContent>(
            c, [this](HttpdContent& r, bool isNew) { return OpenContent(r, isNew); },
            [](const HttpdContent& r) { return Stored(r); });
}

// The flags are the checked rows' values; the browse button offers the
// files of the chosen type and puts the chosen path into the resource.
TEST_F(ServerAppDialogs, HttpContentFlagsAndBrowsing) {
    Start();
    // The driver and the file recorder must exist before OpenContent is called: DoModal does not
    // return until the dialog ends, so everything done to the dialog has to happen in a handler
    // queued beforehand.
    Platform::CModalDialogDriver driver;
    Platform::CFileDialogRecorder files;
    // The answer waiting for the browse button: OK with this path. It is queued before the click,
    // since the file dialog is opened and answered within that click.
    files.results.push_back({IDOK, {"/home/user/www/logo.png"}, ""});
    driver.handlers.push_back([&](HWND d) {
        auto* list = dynamic_cast<CListCtrl*>(CWnd::FromHandle(Item(d, IDC_CONTENT_FLAGS)));
        // A failed ASSERT inside the handler leaves the lambda, not the test; the test goes on
        // with the result of OpenContent.
        ASSERT_TRUE(list);
        ASSERT_EQ(list->GetItemCount(), 4);
        EXPECT_EQ(list->GetItemText(3, 1), "0x08");
        EXPECT_EQ(list->GetCheck(0), FALSE);
        // The flags start as 0x0a, binary 1010, so rows 1 and 3 are checked and row 0 is not. The
        // row's index is the number of its bit.
        EXPECT_EQ(list->GetCheck(1), TRUE) << "0x02 of 0x0a";
        EXPECT_EQ(list->GetCheck(3), TRUE);
        // Each click toggles its row: row 0 goes on and adds 0x01, row 3 goes off and takes 0x08
        // away. From 0x0a this leaves 0x02 + 0x01 = 0x03, the value expected after OK.
        T::ClickListCheckBox(list->GetSafeHwnd(), 0);
        T::ClickListCheckBox(list->GetSafeHwnd(), 3);
        // Must come before OK, as the chosen path goes into the field of the open dialog and
        // reaches the record when OK takes it over.
        ClickOn(d, IDC_CONTENT_BROWSE);
        EXPECT_EQ(Text(d, IDC_CONTENT_RESOURCE), "/home/user/www/logo.png");
        ClickOn(d, IDOK);
    });
    // The old path matters too: it is expected below as the file name the browse dialog starts
    // with.
    HttpdContent content{"/logo.png", "/old/folder/logo.png", "image/png", 0x0a};
    ASSERT_TRUE(OpenContent(content, false));
    EXPECT_EQ(content.extension, 0x03);
    EXPECT_EQ(content.resource, "/home/user/www/logo.png");
    ASSERT_EQ(files.requests.size(), 1u);
    const Platform::FileDialogRequest& asked = files.requests[0];
    EXPECT_TRUE(asked.open);
    // Built from the two halves of "image/png": the first names the files, the second gives the
    // pattern and the default extension. Descriptions and patterns alternate between single bars,
    // and a double bar ends the list.
    EXPECT_EQ(asked.filter, "image files (*.png)|*.png|All Files (*.*)|*.*||");
    EXPECT_EQ(asked.defaultExt, "png");
    EXPECT_EQ(asked.fileName, "/old/folder/logo.png");
    EXPECT_TRUE(asked.flags & OFN_FILEMUSTEXIST);

    // Called directly, with no dialog open. A type that lacks the slash, the subtype or the
    // top-level part has no usable pattern, so the filter falls back to all files.
    EXPECT_EQ(CHttpContentEdit::FileFilter("text"), "All Files (*.*)|*.*||");
    EXPECT_EQ(CHttpContentEdit::FileFilter("text/"), "All Files (*.*)|*.*||");
    EXPECT_EQ(CHttpContentEdit::FileFilter("/html"), "All Files (*.*)|*.*||");
}

// ---- shell command

TEST_F(ServerAppDialogs, ShellCommand) {
    Start();
    // Fills the four text fields with acceptable values, two of them with outer blanks for the
    // trimming to remove. Cases that need one particular fault call it first and then spoil a
    // single field.
    auto full = [](HWND d) {
        Enter(d, IDC_SHCMD_NAME, " ping ");
        Enter(d, IDC_SHCMD_FUNCTION, "sh_ping");
        Enter(d, IDC_SHCMD_DESCRIPTION, " sends an echo ");
        Enter(d, IDC_SHCMD_USAGE, "ping 10.0.0.1");
    };
    // The command is judged before the function: a new record with both empty expects the
    // command's warning alone. The function's warning appears once a command has been entered.
    const std::vector<DialogCase<ShellCommand>> cases = {
        DialogCase<ShellCommand>("a command, trimmed")
            .New()
            .Shows({{IDC_SHCMD_ARGS, "0"}})
            .Act([&](HWND d) {
                full(d);
                EnterAndLeave(d, IDC_SHCMD_ARGS, "2");
            })
            .Expect([](const ShellCommand& c) {
                EXPECT_EQ(Stored(c), "ping|sh_ping|sends an echo|ping 10.0.0.1|2");
            }),
        DialogCase<ShellCommand>("an empty command, also with an empty function")
            .New()
            .Refused({"コマンドが空白です。"}),
        DialogCase<ShellCommand>("a command of spaces only")
            .New()
            .Act([&](HWND d) {
                full(d);
                // Put replaces the name that full typed, so the blank command is the only fault
                // and the warning can come from nothing else. Three blanks count as empty after
                // trimming.
                Put(d, IDC_SHCMD_NAME, "   ");
            })
            .Refused({"コマンドが空白です。"}),
        DialogCase<ShellCommand>("an empty function")
            .New()
            .Act([](HWND d) { Enter(d, IDC_SHCMD_NAME, "ping"); })
            .Refused({"実行関数名が空白です。"}),
        DialogCase<ShellCommand>("a function takes letters, digits, '-' and '_' as typed")
            .Act([](HWND d) {
                Enter(d, IDC_SHCMD_NAME, "x");
                // The dot and the space are dropped as they are typed; the hyphen, the underscore
                // and the digit stay, which leaves "abc-d_9".
                Enter(d, IDC_SHCMD_FUNCTION, "a.b c-d_9");
            })
            .Then({{IDC_SHCMD_FUNCTION, "abc-d_9"}}),
        DialogCase<ShellCommand>("an argument count above the limit is the limit once left")
            .Given([](ShellCommand& c) {
                // Starts from a valid count of 3, so the 16 expected at the end can come from
                // neither the stored value nor an untouched field: it is the typed 99 lowered to
                // the limit when the field is left.
                c = {"x", "f", "", "", 3};
            })
            .Shows({{IDC_SHCMD_ARGS, "3"}})
            .Act([](HWND d) { EnterAndLeave(d, IDC_SHCMD_ARGS, "99"); })
            .Then({{IDC_SHCMD_ARGS, "16"}})
            .Expect([](const ShellCommand& c) { EXPECT_EQ(c.argumentCount, 16u); }),
        DialogCase<ShellCommand>("a new command may not take a word of the list")
            .New()
            .Act([&](HWND d) {
                full(d);
                // Replaces the name from full with one of the two words OpenCommand sets as taken;
                // all the other fields are valid, so the duplicate is the only fault.
                Enter(d, IDC_SHCMD_NAME, "reboot");
            })
            .Refused({"コマンド「reboot」は登録済みです。"}),
        DialogCase<ShellCommand>("an edited command may take any word")
            .Given([](ShellCommand& c) {
                c = {"x", "f", "", "", 0};
            })
            .Act([](HWND d) { Enter(d, IDC_SHCMD_NAME, "reboot"); })
            .Expect([](const ShellCommand& c) { EXPECT_EQ(c.name, "reboot"); }),
    };
    for (const auto& c : cases)
        RunDialogCase<ShellCommand>(
            c, [this](ShellCommand& r, bool isNew) { return OpenCommand(r, isNew); },
            [](const ShellCommand& r) { return Stored(r); });
}

// A refused OK puts the focus where the fault is.
TEST_F(ServerAppDialogs, ARefusalFocusesTheFaultyField) {
    Start();
    struct Case {
        std::string what;
        // Each case carries its own way of opening a dialog, so the shell command and the HTTP
        // content can share one loop.
        std::function<bool()> open;
        std::function<void(HWND)> act;
        int focus;
    };
    // Shared by all the cases, which is possible because the helpers do not write back after a
    // refusal: both records are still empty when the next case opens.
    HttpdContent content;
    ShellCommand command;
    // The table follows the order of the checks. In the "empty resource" case the URL "a" lacks
    // its slash as well, yet the focus belongs on the resource, since that is judged first.
    const Case cases[] = {
        {"empty command and function", [&] { return OpenCommand(command, true); }, [](HWND) {},
         IDC_SHCMD_NAME},
        {"empty function", [&] { return OpenCommand(command, true); },
         [](HWND d) { Enter(d, IDC_SHCMD_NAME, "ping"); }, IDC_SHCMD_FUNCTION},
        {"empty resource", [&] { return OpenContent(content, true); },
         [](HWND d) { Enter(d, IDC_CONTENT_URL, "a"); }, IDC_CONTENT_RESOURCE},
        {"URL without '/'", [&] { return OpenContent(content, true); },
         [](HWND d) {
             Enter(d, IDC_CONTENT_URL, "a");
             Enter(d, IDC_CONTENT_RESOURCE, "a");
         },
         IDC_CONTENT_URL},
        {"Content-Type", [&] { return OpenContent(content, true); },
         [](HWND d) {
             // Typed and not chosen, so the bare "text" stays in the field. URL and resource are
             // valid, which leaves the type as the only fault.
             Enter(d, IDC_CONTENT_TYPE, "text");
             Enter(d, IDC_CONTENT_URL, "/a");
             Enter(d, IDC_CONTENT_RESOURCE, "a");
         },
         IDC_CONTENT_TYPE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Recorder and driver are made anew for each case, so the count of one request below
        // stands for this refusal alone.
        Platform::CMessageBoxRecorder recorder;
        Platform::CModalDialogDriver driver;
        driver.handlers.push_back([&](HWND d) {
            c.act(d);
            // Expected to be refused, so the dialog is still open after this click and its focus
            // can be examined. The handler does not close it itself.
            ClickOn(d, IDOK);
            ASSERT_EQ(recorder.requests.size(), 1u);
            HWND focus = GetFocus();
            // A combo box that can be typed in holds the focus in its inner edit window, so for
            // the content type the focused window is a child of the item. Plain edit fields match
            // directly.
            EXPECT_TRUE(focus == Item(d, c.focus) || GetParent(focus) == Item(d, c.focus));
        });
        // False means that the dialog ended with something other than IDOK, so the record was not
        // written.
        EXPECT_FALSE(c.open());
    }
}

// ---- SNMP

TEST_F(ServerAppDialogs, SnmpCommunity) {
    Start();
    // The first access mode stands for the value 2 and read-write for 6. A stored 9 matches no
    // item, so the first one is selected and OK stores 2: just opening and confirming such a
    // record changes it.
    const std::vector<DialogCase<SnmpCommunity>> cases = {
        DialogCase<SnmpCommunity>("a new community: the name typed, the first mode")
            .New()
            .Shows({{IDC_SNMP_ACCESS_MODE, "読み取り専用"}})
            .Act([](HWND d) { Enter(d, IDC_SNMP_COM_NAME, "pub lic-_1"); })
            .Then({{IDC_SNMP_COM_NAME, "public-_1"}})
            .Expect([](const SnmpCommunity& c) {
                EXPECT_EQ(c.name, "public-_1");
                EXPECT_EQ(c.accessMode, 2u);
            }),
        DialogCase<SnmpCommunity>("the stored mode selected; another chosen")
            .Given([](SnmpCommunity& c) {
                c = {"wendrat", 6};
            })
            .Shows({{IDC_SNMP_COM_NAME, "wendrat"}, {IDC_SNMP_ACCESS_MODE, "読み書き"}})
            .Act([](HWND d) { T::ChooseComboItem(Item(d, IDC_SNMP_ACCESS_MODE), 0); })
            .Expect([](const SnmpCommunity& c) { EXPECT_EQ(c.accessMode, 2u); }),
        DialogCase<SnmpCommunity>("a mode of no item keeps the first item")
            .Given([](SnmpCommunity& c) {
                c = {"x", 9};
            })
            .Shows({{IDC_SNMP_ACCESS_MODE, "読み取り専用"}})
            .Expect([](const SnmpCommunity& c) { EXPECT_EQ(c.accessMode, 2u); }),
        DialogCase<SnmpCommunity>("an empty name").New().Refused({"コミュニティ名が空白です。"}),
        DialogCase<SnmpCommunity>("a name of blanks read from a file")
            .Given([](SnmpCommunity& c) {
                // Blanks cannot be typed into this field, as the first case shows with "pub
                // lic-_1", so this fault has to come in with the record. It is still caught on OK.
                c = {"   ", 2};
            })
            .Refused({"コミュニティ名が空白です。"}),
        DialogCase<SnmpCommunity>("a new community may not take a name of the list")
            .New()
            .Act([](HWND d) { Enter(d, IDC_SNMP_COM_NAME, "gormle"); })
            .Refused({"コミュニティ名「gormle」は登録済みです。"}),
    };
    for (const auto& c : cases)
        RunDialogCase<SnmpCommunity>(
            c,
            [this](SnmpCommunity& r, bool isNew) {
                // The names in use go in through the prepare step of Run, before the dialog opens,
                // and for a new community alone.
                return Run<CSnmpComEdit>(r, std::function<void(CSnmpComEdit&)>([isNew](CSnmpComEdit& d) {
                                             if (isNew)
                                                 d.m_taken = {"gormle", "wendrat"};
                                         }));
            },
            [](const SnmpCommunity& r) { return r.name + "|" + std::to_string(r.accessMode); });
}

// The manager's and trap destination's fields: the port corrected when it
// is left only, IP versions by the description's value, the project's
// interfaces, the address in dotted form.
TEST_F(ServerAppDialogs, SnmpManagerAndTrapDestination) {
    Start();
    // Two interfaces with known ids fill the dialogs' lists: entry 0 is ID_NETIF_ETH0, entry 1 is
    // ID_NETIF_ETH1. The cases below rely on this order, both for their choices and for the
    // fallback to the first.
    Configs().interfaces.resize(2);
    Configs().interfaces[0].set_id("ID_NETIF_ETH0");
    Configs().interfaces[1].set_id("ID_NETIF_ETH1");
    using M = SnmpManager;
    const std::vector<DialogCase<M>> managers = {
        // The port has the focus first: OK leaves it.
        DialogCase<M>("a new manager: port 0 shown, address 0.0.0.0")
            .New()
            .Shows(
                {{IDC_SNMP_PORT, "0"}, {IDC_SNMP_IP_VERSION, "IPv4"}, {IDC_SNMP_INTERFACE, "ID_NETIF_ETH0"}})
            .Expect([](const M& m) {
                // Shown as 0 but stored as 1: pressing OK takes the focus from the port, and
                // leaving the field raises it to the lower limit before the record is read.
                EXPECT_EQ(m.port, 1);
                EXPECT_EQ(m.ipaddr, "0.0.0.0");
                EXPECT_EQ(m.bindIf, "ID_NETIF_ETH0");
                EXPECT_EQ(m.ipVersion, 0);
            }),
        DialogCase<M>("a port left is corrected into the range")
            .New()
            .Act([](HWND d) {
                // Here the field is left explicitly, so the corrected 1 is already visible in the
                // dialog and not just in the stored record.
                EnterAndLeave(d, IDC_SNMP_PORT, "0");
                T::ChooseComboItem(Item(d, IDC_SNMP_INTERFACE), 1);
                Put(d, IDC_SNMP_IP_ADDRESS, "192.168.0.9");
            })
            .Then({{IDC_SNMP_PORT, "1"}})
            .Expect([](const M& m) {
                EXPECT_EQ(m.port, 1);
                EXPECT_EQ(m.bindIf, "ID_NETIF_ETH1");
                EXPECT_EQ(m.ipaddr, "192.168.0.9");
            }),
        DialogCase<M>("a stored manager")
            .Given([](M& m) {
                m = {161, 0, "ID_NETIF_ETH1", "10.0.0.2"};
            })
            .Shows({{IDC_SNMP_PORT, "161"},
                    {IDC_SNMP_INTERFACE, "ID_NETIF_ETH1"},
                    {IDC_SNMP_IP_ADDRESS, "10.0.0.2"}})
            .Expect([](const M& m) {
                EXPECT_EQ(m, (M{161, 0, "ID_NETIF_ETH1", "10.0.0.2"}));
            }),
        DialogCase<M>("an interface of no interface: the first")
            .Given([](M& m) {
                // The id names no interface of the project. The list falls back to its first
                // entry, and OK replaces the stale id in the record with that entry's.
                m = {161, 0, "ID_GONE", "10.0.0.2"};
            })
            .Shows({{IDC_SNMP_INTERFACE, "ID_NETIF_ETH0"}})
            .Expect([](const M& m) { EXPECT_EQ(m.bindIf, "ID_NETIF_ETH0"); }),
    };
    // The flag for a new record is ignored: this dialog has no list of names in use, so new and
    // edited managers open the same way.
    for (const auto& c : managers)
        RunDialogCase<M>(
            c, [this](M& r, bool) { return Run<CSnmpMngrEdit>(r); },
            [](const M& r) {
                return std::to_string(r.port) + r.bindIf + r.ipaddr + std::to_string(r.ipVersion);
            });

    using R = SnmpTrap;
    // In these cases the port is not left before OK, so it is judged and not corrected: a port of
    // 0 is refused with its range, where the manager's dialog turned it into 1. That is why the
    // new destinations are given 162 first.
    const std::vector<DialogCase<R>> traps = {
        DialogCase<R>("a new destination: the first trap version")
            .New()
            .Given([](R& r) { r.port = 162; })
            .Shows({{IDC_SNMP_TRAP_VERSION, "SNMPv1 Trap"}})
            .Act([](HWND d) {
                Enter(d, IDC_SNMP_COM_NAME, "public");
                // Entry 2 is stored as version 2. With 0 shown as SNMPv1 and 1 as SNMPv2c, the
                // stored value equals the index of the entry.
                T::ChooseComboItem(Item(d, IDC_SNMP_TRAP_VERSION), 2);
            })
            .Expect([](const R& r) {
                EXPECT_EQ(r.community, "public");
                EXPECT_EQ(r.version, 2u);
                EXPECT_EQ(r.bindIf, "ID_NETIF_ETH0");
            }),
        DialogCase<R>("an empty community name")
            .New()
            .Given([](R& r) { r.port = 162; })
            .Refused({"コミュニティ名が空白です。"}),
        DialogCase<R>("a port the description does not allow")
            .Given([](R& r) { r = {"gormle", 0, 0, "ID_NETIF_ETH1", "10.1.1.1", 1}; })
            .Refused({"「ポート」の値 \"0\" は範囲 1～65535 の外です。"}),
        DialogCase<R>("a stored destination")
            .Given([](R& r) { r = {"gormle", 162, 0, "ID_NETIF_ETH1", "10.1.1.1", 1}; })
            .Shows({{IDC_SNMP_COM_NAME, "gormle"},
                    {IDC_SNMP_PORT, "162"},
                    {IDC_SNMP_TRAP_VERSION, "SNMPv2c Trap"}})
            .Expect([](const R& r) {
                EXPECT_EQ(r, (R{"gormle", 162, 0, "ID_NETIF_ETH1", "10.1.1.1", 1}));
            }),
    };
    for (const auto& c : traps)
        RunDialogCase<R>(
            c, [this](R& r, bool) { return Run<CSnmpTrapEdit>(r); },
            [](const R& r) { return r.community + std::to_string(r.port) + r.bindIf + r.ipaddr; });
}

// IPv6 when the stack has it: a manager stored with any version but 0 shows
// IPv6 and takes the description's value; without IPv6 it shows IPv4.
TEST_F(ServerAppDialogs, SnmpIpVersions) {
    struct Case {
        bool ipv6Installed;
        int32_t stored;
        std::string shown;
        int32_t saved;
    };
    // With IPv6 installed, 1 and 7 both show IPv6 and are saved as 1, so an unusual value is
    // normalized by an OK, and 0 stays IPv4. Without it, even a stored 1 shows IPv4 and is saved
    // as 0.
    const Case cases[] = {
        {true, 1, "IPv6", 1}, {true, 7, "IPv6", 1}, {true, 0, "IPv4", 0}, {false, 1, "IPv4", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown + " from " + std::to_string(c.stored));
        // Each case needs its own description, so a plug-in still running from the case before is
        // finished first and the flag cleared before Start is called again.
        if (started) {
            ZoltpEntry::Finish();
            started = false;
        }
        // IPv6 counts as installed when its source file is found. Pointing the description at a
        // file name that does not exist switches it off.
        Start(Description([&](std::string& text) {
            if (!c.ipv6Installed)
                Replace(text, "Source/lirra_ipv6.c", "Source/missing_ipv6.c");
        }));
        // The port is valid and the other fields are empty, so nothing but the IP version decides
        // the outcome.
        SnmpManager manager{161, c.stored, "", ""};
        Platform::CModalDialogDriver driver;
        driver.handlers.push_back([&](HWND d) {
            EXPECT_EQ(Text(d, IDC_SNMP_IP_VERSION), c.shown);
            ClickOn(d, IDOK);
        });
        ASSERT_TRUE(Run<CSnmpMngrEdit>(manager));
        EXPECT_EQ(manager.ipVersion, c.saved);
    }
}

// The refusals naming a record speak the language in use.
TEST_F(ServerAppDialogs, RefusalsInEnglish) {
    Start(kInstalledDescription, 1033);
    Platform::CMessageBoxRecorder recorder;
    Platform::CModalDialogDriver driver;
    // One handler for each of the three dialogs opened below. They are identical, since each finds
    // out for itself which dialog it was given.
    for (int i = 0; i < 3; ++i)
        driver.handlers.push_back([](HWND d) {
            // Looks for all three name fields and fills the one this dialog has. The text is a
            // name its opener below marks as taken.
            for (int id : {int(IDC_LOGIN_USER_NAME), int(IDC_SHCMD_NAME), int(IDC_SNMP_COM_NAME)})
                if (Item(d, id))
                    Enter(d, id,
                          id == IDC_SNMP_COM_NAME ? "gormle"
                          : id == IDC_SHCMD_NAME  ? "help"
                                                  : "admin");
            // Present in the shell command dialog only. Without a function the command would have
            // a second fault besides the duplicate name.
            if (Item(d, IDC_SHCMD_FUNCTION))
                Enter(d, IDC_SHCMD_FUNCTION, "f");
            ClickOn(d, IDOK);
        });
    LoginUser user;
    // The three dialogs open in the order user, command, community, and the expected texts at the
    // end are listed in the same order.
    EXPECT_FALSE(OpenUser(user, true));
    ShellCommand command;
    EXPECT_FALSE(OpenCommand(command, true));
    SnmpCommunity community;
    EXPECT_FALSE(Run<CSnmpComEdit>(
        community, std::function<void(CSnmpComEdit&)>([](CSnmpComEdit& d) { d.m_taken = {"gormle"}; })));
    std::vector<std::string> texts;
    for (const auto& box : recorder.requests)
        texts.push_back(Utf8(box.text));
    // Comparing the whole list also proves that each refusal showed exactly one message box, and
    // that the taken name was put into the English text.
    EXPECT_EQ(texts, (std::vector<std::string>{"The user name \"admin\" is already registered.",
                                               "The command \"help\" is already registered.",
                                               "The community name \"gormle\" is already registered."}));
}

} // namespace
