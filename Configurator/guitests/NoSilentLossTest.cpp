// Work and settings are never lost without a question: the installed plug-ins
// and the shipped sample, driven as a person drives them. One table: each
// case starts the program afresh and checks what it leaves behind.

#include "WindowFixture.h"

#include "Configurator/tests/SaveFaults.h"

#include <functional>

namespace {

// Control ids looked up with GetDlgItem, then page and tab indexes. They have to match the dialogs
// of the installed plug-ins, which this test reaches only through their windows.
constexpr int kListObjects = 1023;
constexpr int kListAdd = 1024;
constexpr int kListDelete = 1027;
constexpr int kSemaphoreId = 1040;
constexpr int kSemaphorePage = 2;
constexpr int kOverrunTab = 2;

// Kept as UTF-8 like this source. The recorded boxes hold CP932 text, so the comparison passes it
// through Cp932() first.
const std::string kSaveQuestion = "設定変更があります。保存しますか？";

// The section of a project file's text that starts with the tag given.
std::string Section(const std::string& text, const std::string& tag) {
    // The space after the tag keeps a longer tag with the same beginning from matching, and so
    // requires an element with attributes. The text returned stops before the closing tag; a tag
    // that is missing gives an empty string.
    const size_t begin = text.find("  <" + tag + " ");
    const size_t end = text.find("  </" + tag + ">");
    return begin == std::string::npos || end == std::string::npos ? "" : text.substr(begin, end - begin);
}

// Bytes XML 1.0 cannot hold.
bool HoldsForbiddenBytes(const std::string& text) {
    // The unsigned type matters: where plain char is signed, the bytes of UTF-8 Japanese text are
    // negative, would compare below 0x20 and be reported as control bytes.
    for (unsigned char c : text)
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return true;
    return false;
}

// Hidden siblings a save writes before it moves them over their names.
std::vector<std::string> HiddenFiles(const std::string& folder) {
    // Looks at the folder itself, not at its subfolders. The names are returned rather than a
    // count so that a failed comparison prints what was left over.
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string()[0] == '.')
            found.push_back(entry.path().filename().string());
    return found;
}

// The cases of the table reach the fixture's parts.
class NoSilentLoss : public InstalledPluginsFixture {
public:
    using InstalledPluginsFixture::app;
    using InstalledPluginsFixture::boxes;
    using InstalledPluginsFixture::ChooseTab;
    using InstalledPluginsFixture::Cp932;
    using InstalledPluginsFixture::CpuPane;
    using InstalledPluginsFixture::fileDialogs;
    using InstalledPluginsFixture::folder;
    using InstalledPluginsFixture::frame;
    using InstalledPluginsFixture::Project;
    using InstalledPluginsFixture::sample;
    using InstalledPluginsFixture::ShowKernelPage;
    using InstalledPluginsFixture::work;

protected:
    void SetUp() override {
        InstalledPluginsFixture::SetUp();
        // The second project is a byte copy of the sample under another path, so `original` is the
        // reference for both files. The folder must be there first, as copy_file does not create
        // it.
        other = work + "/other/KuvoProject.tvc";
        fs::create_directories(work + "/other");
        fs::copy_file(sample, other);
        original = HostTest::ReadFile(sample);
    }

public:
    // The program stopped and started again on the sample (or on nothing).
    void Restart(bool withSample = true) {
        // The window goes first, then ExitInstance, then the object. The recorders are emptied
        // between the stop and the new start, so boxes raised by the shutdown and answers a case
        // left unused do not reach the next run, while anything the start itself reports stays
        // recorded.
        if (app) {
            if (CMainFrame* shown = app->GetWindowFrame(); shown && shown->CWnd::GetSafeHwnd())
                shown->DestroyWindow();
            app->ExitInstance();
            app.reset();
        }
        clipboard.content.clear();
        clipboard.history.clear();
        boxes.requests.clear();
        boxes.answers.clear();
        fileDialogs.requests.clear();
        fileDialogs.results.clear();
        if (withSample) {
            // A fatal assertion only leaves the function it stands in, so the macro is needed here
            // and again around the calls of Restart.
            ASSERT_NO_FATAL_FAILURE(StartWithSample());
        } else {
            ASSERT_NO_FATAL_FAILURE(Start());
        }
        // The dialogs belong to the app object just created and have to be set again after each
        // start. Only the wizard is replaced: it fills in a complete setup and returns true at
        // once, which lets the new-project cases run without a window to drive.
        HostDialogs dialogs = DefaultHostDialogs(*app);
        dialogs.newProjectWizard = [](ProjectSetup& setup) {
            setup.profile = 1;
            setup.vendor = "Kuvo";
            setup.chipName = Cp932("RZ/A2M");
            setup.target = Cp932("RZ/A2M Evaluation Board");
            return true;
        };
        app->SetHostDialogs(dialogs);
    }

    // Brings the semaphore page up as a side effect. Ask again after a project was closed, created
    // or opened instead of keeping the reference.
    CListCtrl& SemaphoreList() {
        return *dynamic_cast<CListCtrl*>(ShowKernelPage(kSemaphorePage).GetDlgItem(kListObjects));
    }

    // The second semaphore deleted through its page: a change of the project.
    void DeleteASemaphore() {
        // Rows count from 0, so row 1 is the second semaphore, ID_SEM_I2C in the sample. The
        // counts before and after prove that the project really changed; without a change the
        // question about saving would not be due.
        CWnd& page = ShowKernelPage(kSemaphorePage);
        auto& list = *dynamic_cast<CListCtrl*>(page.GetDlgItem(kListObjects));
        ASSERT_EQ(list.GetItemCount(), 2);
        Platform::Test::ClickListItem(list.GetSafeHwnd(), 1);
        Platform::Test::Click(page.GetDlgItem(kListDelete)->GetSafeHwnd());
        ASSERT_EQ(list.GetItemCount(), 1);
    }

    std::string other;    // a second project, for the open command
    std::string original; // the sample's bytes
    // `content` is what the next paste reads, and a case may edit it in place; `history` shows
    // whether anything was copied at all.
    Platform::CClipboardRecorder clipboard;
};

// `name` labels failures in the trace. `run` gets the fixture freshly started on the sample, with
// both project files back at their original bytes.
struct LossCase {
    const char* name;
    std::function<void(NoSilentLoss&)> run;
};

// Close, new and open with unsaved changes: Yes saves into the chosen file,
// No discards, Cancel keeps everything (the project, its path, the change);
// a Yes whose save dialog is cancelled keeps everything too.
enum class Leave { Close, New, Open };
// YesNoFile answers the question with Yes but queues no result for the save dialog that follows.
enum class Answer { Yes, No, Cancel, YesNoFile };

// Makes one change, queues the answers, sends the command and then compares the files and the open
// project with what the answer allows. Answers must be queued beforehand, because the boxes and
// dialogs come up inside the SendMessage call.
void LeaveChangedProject(NoSilentLoss& t, Leave leave, Answer answer) {
    ASSERT_NO_FATAL_FAILURE(t.DeleteASemaphore());
    const bool proceeds = answer == Answer::Yes || answer == Answer::No;
    // Open with Yes needs two files from the same queue: `other` to open and the sample to save
    // into. Swapping the two pushes would hand each dialog the wrong file.
    if (leave == Leave::Open)
        t.fileDialogs.results.push_back(Chosen(t.other));
    // Yes and YesNoFile both end up as IDYES; they differ only in the file queued below.
    t.boxes.answers.push_back(answer == Answer::No ? IDNO : answer == Answer::Cancel ? IDCANCEL : IDYES);
    if (answer == Answer::Yes)
        t.fileDialogs.results.push_back(Chosen(t.sample));
    const UINT command = leave == Leave::Close ? ID_FILE_CLOSE_PROJECT
                         : leave == Leave::New ? ID_FILE_NEW_PROJECT
                                               : ID_FILE_OPEN_PROJECT;
    t.frame->SendMessage(WM_COMMAND, command, 0);

    // Further boxes are allowed, but the question has to be the first. The assertion also guards
    // the index 0 used next.
    ASSERT_GE(t.boxes.requests.size(), 1u);
    EXPECT_EQ(t.boxes.requests[0].text, NoSilentLoss::Cp932(kSaveQuestion));
    // The mask leaves the buttons only, so the icon and the default button are not fixed by this
    // test.
    EXPECT_EQ(t.boxes.requests[0].type & MB_TYPEMASK, MB_YESNOCANCEL);
    EXPECT_EQ(t.boxes.requests[0].caption, "KuvoConfigurator");
    const std::string now = HostTest::ReadFile(t.sample);
    // Checks both directions: Yes must alter the file, and the other three answers must leave it
    // byte for byte, including a Yes without a file.
    EXPECT_EQ(now != t.original, answer == Answer::Yes) << "the sample saved only on Yes";
    if (answer == Answer::Yes) {
        EXPECT_EQ(Section(now, "Kernel").find("ID_SEM_I2C"), std::string::npos) << "saved with the change";
    }
    // Holds for each command and answer. It would catch a save of the changed project that went
    // into the file about to be opened.
    EXPECT_EQ(HostTest::ReadFile(t.other), t.original);
    CProject* project = t.Project();
    // Cancel and YesNoFile: the same project must still be open under its own path, with one
    // semaphore left of two.
    if (!proceeds) {
        ASSERT_NE(project, nullptr);
        EXPECT_EQ(project->projectFile, t.sample);
        EXPECT_EQ(t.SemaphoreList().GetItemCount(), 1) << "the change is still there";
        return;
    }
    switch (leave) {
    case Leave::Close:
        EXPECT_EQ(project, nullptr);
        break;
    case Leave::New:
        ASSERT_NE(project, nullptr);
        // The new project must not inherit the sample's path, or its first save would overwrite
        // the sample.
        EXPECT_EQ(project->projectFile, CProject::kDefaultFileName);
        break;
    case Leave::Open:
        ASSERT_NE(project, nullptr);
        EXPECT_EQ(project->projectFile, t.other);
        // Two semaphores again: the list shows the opened file, not the changed project that was
        // left.
        EXPECT_EQ(t.SemaphoreList().GetItemCount(), 2);
        break;
    }
}

// The rows are independent, since the test restarts the program before each one. The lambdas
// capture nothing and reach the fixture only through `t`.
const LossCase kCases[] = {
    {"close, Yes", [](NoSilentLoss& t) { LeaveChangedProject(t, Leave::Close, Answer::Yes); }},
    {"close, No", [](NoSilentLoss& t) { LeaveChangedProject(t, Leave::Close, Answer::No); }},
    {"close, Cancel", [](NoSilentLoss& t) { LeaveChangedProject(t, Leave::Close, Answer::Cancel); }},
    {"close, Yes but no file",
     [](NoSilentLoss& t) { LeaveChangedProject(t, Leave::Close, Answer::YesNoFile); }},
    {"new, Yes", [](NoSilentLoss& t) { LeaveChangedProject(t, Leave::New, Answer::Yes); }},
    {"new, No", [](NoSilentLoss& t) { LeaveChangedProject(t, Leave::New, Answer::No); }},
    {"new, Cancel", [](NoSilentLoss& t) { LeaveChangedProject(t, Leave::New, Answer::Cancel); }},
    {"open, Yes", [](NoSilentLoss& t) { LeaveChangedProject(t, Leave::Open, Answer::Yes); }},
    {"open, No", [](NoSilentLoss& t) { LeaveChangedProject(t, Leave::Open, Answer::No); }},
    {"open, Cancel", [](NoSilentLoss& t) { LeaveChangedProject(t, Leave::Open, Answer::Cancel); }},

    // Visiting the overrun handler's tab and leaving it changes nothing: the
    // handler keeps its name and object name, closing asks nothing.
    {"overrun tab visited",
     [](NoSilentLoss& t) {
         // Goes into the tab, back to the first one and then off the page, so that both ways of
         // leaving are covered before the save is compared.
         CWnd& system = t.ShowKernelPage(0);
         NoSilentLoss::ChooseTab(system, kOverrunTab);
         NoSilentLoss::ChooseTab(system, 0);
         t.ShowKernelPage(kSemaphorePage);
         const std::string copy = t.work + "/visited.tvc";
         ASSERT_TRUE(t.app->SaveProjectAs(copy));
         EXPECT_EQ(HostTest::ReadFile(copy), t.original);
         // The project gets the sample's path back before it is closed. No answer is queued, as no
         // box is expected.
         t.Project()->projectFile = t.sample;
         t.frame->SendMessage(WM_COMMAND, ID_FILE_CLOSE_PROJECT, 0);
         EXPECT_TRUE(t.boxes.requests.empty());
         EXPECT_EQ(t.Project(), nullptr);
     }},

    // A chip the catalogue does not list: one message at open says why the
    // CPU has no pages, and its section is saved byte for byte.
    {"unknown chip",
     [](NoSilentLoss& t) {
         std::string text = t.original;
         // The text includes the start of the next attribute, so the match is the element whose
         // name is followed by a target, not just any mention of the chip.
         const std::string chip = "name=\"RZ/A2M\" target";
         ASSERT_NE(text.find(chip), std::string::npos);
         text.replace(text.find(chip), chip.size(), "name=\"RZ/A2X\" target");
         HostTest::WriteFile(t.other, text);
         t.frame->SendMessage(WM_COMMAND, ID_FILE_CLOSE_PROJECT, 0);
         // Drops whatever was recorded before, so that the count of one below belongs to the
         // opening alone.
         t.boxes.requests.clear();
         t.app->OpenProjectFrom(t.other);
         ASSERT_NE(t.Project(), nullptr);
         ASSERT_EQ(t.boxes.requests.size(), 1u);
         const std::string said = babel::sjis_cp932_to_utf8(t.boxes.requests[0].text);
         EXPECT_NE(said.find("\"RZ/A2X\""), std::string::npos) << said;
         EXPECT_NE(said.find("読み込んだまま"), std::string::npos) << said;
         EXPECT_EQ(t.CpuPane().Tree().GetCount(), 0u);
         ASSERT_TRUE(t.app->SaveProjectAs(t.other));
         const std::string saved = HostTest::ReadFile(t.other);
         // Without this check, two missing sections would compare equal as empty strings.
         EXPECT_FALSE(Section(text, "CPU").empty());
         EXPECT_EQ(Section(saved, "CPU"), Section(text, "CPU"));
         EXPECT_NE(Section(saved, "CPU").find("<Pin "), std::string::npos);
         EXPECT_EQ(saved, text);
     }},

    // Every options file that cannot be read is kept: .bad, .bad.1, ...
    {"a second unreadable options file",
     [](NoSilentLoss& t) {
         const std::string settings = t.folder.Path("KuvoConfigurator.settings");
         // Round one moves "<first" to .bad; round two finds that name taken and moves "<second"
         // to .bad.1. Each text is written while the previous program still runs, so its shutdown
         // must not overwrite the file either.
         for (const char* text : {"<first", "<second"}) {
             HostTest::WriteFile(settings, text);
             ASSERT_NO_FATAL_FAILURE(t.Restart(false));
         }
         EXPECT_EQ(HostTest::ReadFile(settings + ".bad"), "<first");
         EXPECT_EQ(HostTest::ReadFile(settings + ".bad.1"), "<second");
         EXPECT_NE(HostTest::ReadFile(settings).find("<ToolsOptions>"), std::string::npos);
     }},

    // A full disk (files of this process held to a size): an export either
    // succeeds whole or says why, naming its file, and leaves the export and
    // its style sheet as they were, no half-written sibling beside them.
    {"export on a full disk",
     [](NoSilentLoss& t) {
         const std::string folder = t.work + "/export";
         fs::create_directories(folder);
         const std::string path = folder + "/KuvoProject.xml";
         const std::string sheet = folder + "/KuvoProject.xsl";
         // The first export runs without a limit and supplies the bytes that later attempts must
         // leave in place.
         ASSERT_TRUE(t.Project()->Export(path));
         const std::string exported = HostTest::ReadFile(path);
         const std::string styled = HostTest::ReadFile(sheet);
         const std::string link = "<?xml-stylesheet type=\"text/xsl\" href=\"file:KuvoProject.xsl\"?>";
         ASSERT_NE(exported.find("\n" + link + "\n\n"), std::string::npos);
         const rlim_t full = exported.size();
         int failed = 0;
         // The third limit is the export without its style sheet link and two line ends. The link
         // has 62 characters, so an export of 10,000 bytes gives the limits 1, 100, 9,936, 9,999
         // and 14,096; the first four are too small.
         for (const rlim_t limit : {rlim_t(1), rlim_t(100), full - link.size() - 2, full - 1, full + 4096}) {
             t.boxes.requests.clear();
             bool done = false;
             {
                 // The inner block holds the limit for the export alone and lifts it before the
                 // checks run.
                 SaveFaults::FileSizeLimit disk(limit);
                 done = t.Project()->Export(path);
             }
             // Valid for success as well: the project has not changed, so a complete second export
             // has the same bytes.
             EXPECT_EQ(HostTest::ReadFile(path), exported) << limit;
             EXPECT_EQ(HostTest::ReadFile(sheet), styled) << limit;
             EXPECT_EQ(HiddenFiles(folder), std::vector<std::string>()) << limit;
             if (done) {
                 EXPECT_TRUE(t.boxes.requests.empty()) << limit;
                 continue;
             }
             ++failed;
             ASSERT_FALSE(t.boxes.requests.empty()) << limit;
             const std::string said = t.boxes.requests.back().text;
             // Either file may be the one that did not fit, so the message may name the export or
             // its style sheet.
             EXPECT_TRUE(said.find(path) != std::string::npos || said.find(sheet) != std::string::npos)
                 << limit << ": " << said;
             EXPECT_EQ(t.boxes.requests.back().type & MB_ICONMASK, MB_ICONERROR);
         }
         EXPECT_EQ(failed, 4) << "only the last size holds the whole export";
     }},

    // Pasted records whose texts hold control bytes: the bytes are dropped,
    // and the saved file holds nothing XML 1.0 cannot hold.
    {"control bytes pasted",
     [](NoSilentLoss& t) {
         CListCtrl& list = t.SemaphoreList();
         Platform::Test::ClickListItem(list.GetSafeHwnd(), 0);
         Platform::Test::PressKey(list.GetSafeHwnd(), 'C', false, true);
         ASSERT_EQ(t.clipboard.content.size(), 1u);
         std::string block = t.clipboard.content[0].data;
         // The replacements are shorter than the originals. The literal "a\x01" "b" is split
         // because \x01b would be read as one hexadecimal escape.
         for (const auto& [from, to] :
              {std::pair<std::string, std::string>("ID_SEM_UART_TX", "ID_SEM_\x01NEW"),
               std::pair<std::string, std::string>("uart_tx", std::string("a\x01"
                                                                          "b"))}) {
             // Searching with the terminating zero finds the whole text and not the beginning of a
             // longer one.
             const size_t at = block.find(from + '\0');
             ASSERT_NE(at, std::string::npos) << from;
             // Pads with zeros to the old length so that the rest of the record keeps its offsets:
             // 14 + 1 bytes become 11 + 4, and 7 + 1 become 3 + 5.
             block.replace(at, from.size() + 1, to + std::string(from.size() + 1 - to.size(), '\0'));
         }
         t.clipboard.content[0].data = block;
         Platform::Test::PressKey(list.GetSafeHwnd(), 'V', false, true);
         ASSERT_EQ(list.GetItemCount(), 3);
         EXPECT_EQ(list.GetItemText(2, 0), "ID_SEM_NEW");
         const std::string copy = t.work + "/pasted.tvc";
         ASSERT_TRUE(t.app->SaveProjectAs(copy));
         const std::string saved = HostTest::ReadFile(copy);
         EXPECT_FALSE(HoldsForbiddenBytes(saved));
         EXPECT_NE(saved.find("objname=\"ab\" CFG_SEMID=\"ID_SEM_NEW\""), std::string::npos)
             << Section(saved, "Kernel");
     }},

    // An ID another object of the kind has: a message, nothing added. An ID
    // too long for the clipboard's record: a message, nothing copied.
    {"an ID that is taken, an ID too long to copy",
     [](NoSilentLoss& t) {
         CWnd& page = t.ShowKernelPage(kSemaphorePage);
         Platform::CModalDialogDriver driver;
         // The handler is queued before the click, because the click returns only after the modal
         // dialog has closed.
         driver.handlers.push_back([](HWND dialog) {
             const HWND edit = GetDlgItem(dialog, kSemaphoreId);
             Platform::Test::Focus(edit);
             SetWindowText(edit, "ID_SEM_I2C");
             Platform::Test::Click(GetDlgItem(dialog, IDOK));
         });
         Platform::Test::Click(page.GetDlgItem(kListAdd)->GetSafeHwnd());
         CListCtrl& list = t.SemaphoreList();
         EXPECT_EQ(list.GetItemCount(), 2);
         ASSERT_EQ(t.boxes.requests.size(), 1u);
         EXPECT_EQ(t.boxes.requests[0].text,
                   NoSilentLoss::Cp932("ID \"ID_SEM_I2C\" は既に使われているため、追加しませんでした。"));

         // 303 bytes, over the 255 the message names. The project itself takes such an ID, as the
         // third row shows; only the copy is refused.
         const std::string longId = "ID_" + std::string(300, 'L');
         driver.handlers.push_back([&longId](HWND dialog) {
             const HWND edit = GetDlgItem(dialog, kSemaphoreId);
             Platform::Test::Focus(edit);
             SetWindowText(edit, longId.c_str());
             Platform::Test::Click(GetDlgItem(dialog, IDOK));
         });
         Platform::Test::Click(page.GetDlgItem(kListAdd)->GetSafeHwnd());
         ASSERT_EQ(list.GetItemCount(), 3);
         ASSERT_EQ(list.GetItemText(2, 0), longId);
         // Removes the message about the taken ID, so that the single box expected below comes
         // from the copy.
         t.boxes.requests.clear();
         Platform::Test::ClickListItem(list.GetSafeHwnd(), 2);
         Platform::Test::PressKey(list.GetSafeHwnd(), 'C', false, true);
         EXPECT_TRUE(t.clipboard.history.empty()) << "nothing copied";
         ASSERT_EQ(t.boxes.requests.size(), 1u);
         EXPECT_EQ(
             t.boxes.requests[0].text,
             NoSilentLoss::Cp932("ID \"" + longId + "\" は 255 バイトを超えるため、コピーしませんでした。"));
     }},
};

TEST_F(NoSilentLoss, NothingIsLostWithoutAQuestion) {
    // Files are restored before the restart, because the start opens the sample and an earlier
    // case may have saved into it. A fatal failure inside a case ends that case only and the loop
    // goes on; a failed restart ends the test. Nothing here empties the work folder, so cases
    // should use file names of their own.
    for (const LossCase& c : kCases) {
        SCOPED_TRACE(c.name);
        HostTest::WriteFile(sample, original);
        HostTest::WriteFile(other, original);
        ASSERT_NO_FATAL_FAILURE(Restart());
        c.run(*this);
    }
}

} // namespace
