// What all fifteen dialogs share: the keys that never close them, Cancel
// that gives nothing back, the lock of another plug-in's object, and their
// pictures in both languages (KuvoStdKnlCortexAUiTests.work/Screenshots/).

#include "EditDialogTest.h"

#include "Platform/Gui/Application.h"
#include "PluginFramework/Gui/ZoltpDialog.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"

#include <cstring>

using namespace Kernel::Standard;

namespace {

// One dialog of the family: opens it on a sample object of its kind, the
// handler acting on the open dialog; the answer is what the entry point gave.
struct Kind {
    const char* name;
    // Compared with the template id the driver recorded, and also what picks out the task dialog
    // in the lock test, where more controls stay enabled.
    UINT dialogId;
    // The flag marks the sample as another plug-in's object before its dialog opens. The answer is
    // true when OK took the entries and false after Cancel.
    std::function<bool(CKernelStdDocument*, bool external)> open;
};

// Hides the object type inside a closure, so that kinds of unrelated classes fit in one vector.
// The sample function is copied into the closure because it runs only when the dialog is opened,
// and each opening starts from a new Object, so nothing entered in one dialog reaches the next.
template <class Object> Kind KindOf(const char* name, UINT id, std::function<void(Object&)> sample) {
    return {name, id, [sample](CKernelStdDocument* document, bool external) {
                Object object;
                sample(object);
                // Has to follow the sample function, which assigns the whole object and would
                // overwrite a flag set earlier.
                object.set_externaluse(external);
                // Taken after the flag is set, so the comparison below sees only what the dialog
                // itself changed.
                const std::string before = Stored(object);
                const bool taken = KernelStdEditObject(document, nullptr, object, false);
                // Binds only when the dialog was not taken: after OK the object may differ, after
                // Cancel its stored form must equal the snapshot. Every test that opens a kind
                // gets this check with it.
                EXPECT_EQ(taken || Stored(object) == before, true) << "a cancelled dialog gives nothing back";
                return taken;
            }};
}

// The closures keep the document pointer and ask it for a sample only when a kind is opened, so
// the document must outlive the list.
std::vector<Kind> Kinds(CKernelStdDocument* d) {
    return {
        KindOf<CZoltTask>("Task", IDD_TASK_EDIT, [d](CZoltTask& o) { o = d->MakeNewTask(); }),
        KindOf<CZoltSemaphore>("Semaphore", IDD_SEM_EDIT,
                               [d](CZoltSemaphore& o) { o = d->MakeNewSemaphore(); }),
        KindOf<CZoltEventFlag>("EventFlag", IDD_FLG_EDIT,
                               [d](CZoltEventFlag& o) { o = d->MakeNewEventFlag(); }),
        KindOf<CZoltDataQueue>("DataQueue", IDD_DTQ_EDIT,
                               [d](CZoltDataQueue& o) { o = d->MakeNewDataQueue(); }),
        KindOf<CZoltMailbox>("Mailbox", IDD_MBX_EDIT, [d](CZoltMailbox& o) { o = d->MakeNewMailbox(); }),
        KindOf<CZoltMutex>("Mutex", IDD_MTX_EDIT, [d](CZoltMutex& o) { o = d->MakeNewMutex(); }),
        KindOf<CZoltMessageBuffer>("MessageBuffer", IDD_MBF_EDIT,
                                   [d](CZoltMessageBuffer& o) { o = d->MakeNewMessageBuffer(); }),
        KindOf<CZoltRendezvous>("Rendezvous", IDD_POR_EDIT,
                                [d](CZoltRendezvous& o) { o = d->MakeNewRendezvous(); }),
        KindOf<CZoltFixedMemPool>("FixedMemPool", IDD_MPF_EDIT,
                                  [d](CZoltFixedMemPool& o) {
                                      // The made object replaces the whole sample, so single
                                      // fields can be set only after it. The same order holds for
                                      // the other samples that set fields.
                                      o = d->MakeNewFixedMemPool();
                                      o.set_expression("sizeof(T_MSG)+16");
                                  }),
        KindOf<CZoltVariableMemPool>("VariableMemPool", IDD_MPL_EDIT,
                                     [d](CZoltVariableMemPool& o) { o = d->MakeNewVariableMemPool(); }),
        KindOf<CZoltCyclicHandler>("CyclicHandler", IDD_CYC_EDIT,
                                   [d](CZoltCyclicHandler& o) { o = d->MakeNewCyclicHandler(); }),
        KindOf<CZoltAlarmHandler>("AlarmHandler", IDD_ALM_EDIT,
                                  [d](CZoltAlarmHandler& o) { o = d->MakeNewAlarmHandler(); }),
        KindOf<CZoltIntHandler>("IntHandler", IDD_INH_EDIT,
                                [d](CZoltIntHandler& o) {
                                    o = d->MakeNewIntHandler();
                                    // Number and level lie inside the ranges the test CPU gives
                                    // (32 to 511 and 1 to 31), so the sample itself calls for no
                                    // correction.
                                    o.set_inhno(130);
                                    o.set_imask(10);
                                }),
        KindOf<CZoltIsr>("Isr", IDD_ISR_EDIT,
                         [d](CZoltIsr& o) {
                             o = d->MakeNewIsr();
                             o.set_intno(290);
                             o.set_imask(10);
                         }),
        KindOf<CZoltDev>("Dev", IDD_DEV_EDIT,
                         [d](CZoltDev& o) {
                             o = d->MakeNewDev();
                             o.set_ctrblk("&dev_cb");
                         }),
    };
}

class Family : public EditDialogTest {
protected:
    // The name carries the language: "Task.ja" becomes Screenshots/Task.ja.png under the test's
    // work folder, so the two passes don't overwrite each other.
    std::string Picture(const std::string& name) const {
        return std::string(KUVO_TEST_WORK_DIR) + "/Screenshots/" + name + ".png";
    }
    // Draws the dialog and checks the result in one go: a file was written, the picture isn't
    // blank, every character had a glyph, and neither the layout nor a value is cut off. The
    // checks don't stop at the first failure, so one run reports them all.
    void Render(HWND dialog, const std::string& name) {
        T::Pump();
        const T::RenderReport report = T::RenderToPng(dialog, Picture(name));
        EXPECT_TRUE(report.written) << Picture(name);
        // A window that drew nothing would come out in a single colour.
        EXPECT_GT(report.colours, 1) << name;
        EXPECT_TRUE(report.missingGlyphs.empty())
            << name << ": " << testing::PrintToString(report.missingGlyphs);
        T::ExpectLayout(dialog, T::Fit::Whole, name);
        // Compared with an empty list instead of asking empty(), so that a failure prints the
        // values that were cut.
        EXPECT_EQ(T::CutValues(dialog), std::vector<std::string>{}) << name;
    }
};

TEST_F(Family, ReturnAndEscapeNeverCloseADialog) {
    for (const Kind& kind : Kinds(document)) {
        SCOPED_TRACE(kind.name);
        // Made anew for each kind and before the dialog opens: the entry point returns only when
        // the dialog has ended, so whatever acts on it must be registered beforehand.
        Platform::CModalDialogDriver driver;
        driver.handlers.push_back([](HWND dialog) {
            // OK is the fallback for a dialog in which no other control qualifies; the keys then
            // simply go to it twice.
            HWND first = GetDlgItem(dialog, IDOK);
            for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
                // Labels share IDC_STATIC and a disabled control can't have the focus, so neither
                // is a place where a user would press a key.
                if (GetDlgCtrlID(child) != IDC_STATIC && IsWindowEnabled(child)) {
                    first = child;
                    break;
                }
            }
            // Both a field and the OK button are tried, since a button may react to Return by
            // itself where a field would pass it on.
            for (HWND target : {first, GetDlgItem(dialog, IDOK)}) {
                T::PressKey(target, VK_RETURN);
                T::PressKey(target, VK_ESCAPE);
                // An expectation and not an assertion: an assertion would leave the handler before
                // the click on Cancel that ends the dialog.
                EXPECT_TRUE(IsWindowVisible(dialog));
            }
            ClickIn(dialog, IDCANCEL);
        });
        EXPECT_FALSE(kind.open(document, false));
        // Stops the test here if no dialog or more than one was opened, because the next line
        // reads the first record.
        ASSERT_EQ(driver.opened.size(), 1u);
        EXPECT_EQ(driver.opened[0].templateId, kind.dialogId);
    }
}

// Another plug-in's object: nothing but OK and Cancel can be used (the task
// keeps its priority and stack size); OK gives the object back as it came.
TEST_F(Family, AnotherPluginsObjectIsLocked) {
    for (const Kind& kind : Kinds(document)) {
        SCOPED_TRACE(kind.name);
        Platform::CModalDialogDriver driver;
        driver.handlers.push_back([&kind](HWND dialog) {
            const std::vector<int> disabled = DisabledControls(dialog);
            std::vector<int> enabled;
            for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
                const int id = GetDlgCtrlID(child);
                // The block size help is left out of the list, so whether it is enabled has no
                // influence on the result.
                if (id != IDC_STATIC && id != IDC_BLKSZ_HELP && IsWindowEnabled(child))
                    enabled.push_back(id);
            }
            // The window order of the controls says nothing about their ids. Only this list is
            // sorted, so the expected ids below must be written in ascending order of value.
            std::sort(enabled.begin(), enabled.end());
            const std::vector<int> expected =
                kind.dialogId == IDD_TASK_EDIT
                    ? std::vector<int>{IDOK,      IDCANCEL,      IDC_ITSKPRI, IDC_ITSKPRI_SPIN,
                                       IDC_STKSZ, IDC_STKSZ_SPIN}
                    : std::vector<int>{IDOK, IDCANCEL};
            EXPECT_EQ(enabled, expected);
            EXPECT_FALSE(disabled.empty());
            ClickIn(dialog, IDOK);
        });
        EXPECT_TRUE(kind.open(document, true));
    }
}

TEST_F(Family, PicturesInJapaneseAndEnglish) {
    for (const bool english : {false, true}) {
        // Stays empty in the Japanese pass. In the English pass it lives until the end of that
        // pass, covering every dialog opened in it, and is gone before anything else runs.
        std::unique_ptr<CEnglishResources> resources;
        if (english)
            resources = std::make_unique<CEnglishResources>();
        for (const Kind& kind : Kinds(document)) {
            SCOPED_TRACE(kind.name);
            Platform::CModalDialogDriver driver;
            driver.handlers.push_back([&](HWND dialog) {
                const std::string caption = Utf8(CWnd::FromHandle(dialog)->GetWindowText());
                // An English caption must be pure ASCII, and a Japanese one must have at least one
                // byte of 0x80 or more in UTF-8. The unsigned parameter matters: as signed
                // characters those bytes would be negative and pass as ASCII.
                EXPECT_EQ(
                    std::all_of(caption.begin(), caption.end(), [](unsigned char c) { return c < 0x80; }),
                    english)
                    << caption;
                Render(dialog, std::string(kind.name) + (english ? ".en" : ".ja"));
            });
            kind.open(document, false);
        }
    }
}

// The English library's dialogs are the built-in ones, translated: the same
// controls at the same places, every text in English.
TEST_F(Family, TheEnglishDialogsAreTheBuiltInOnesTranslated) {
    std::string error;
    const HINSTANCE library = Platform::LoadResourceLibrary(
        std::string(KUVO_KERNEL_PLUGIN_DIR) + "/KuvoStdKnlCortexA.1033.so", &error);
    ASSERT_NE(library, nullptr) << error;
    const Platform::ResourceTable* english = Platform::GetResourceTable(library);
    // Calls strlen on its argument, so captions and control texts must not be null. An empty text
    // counts as ASCII.
    const auto ascii = [](const char* text) {
        return std::all_of(text, text + std::strlen(text), [](unsigned char c) { return c < 0x80; });
    };
    const auto& builtIn = KernelStdResourceTable().dialogs;
    // The dialogs are paired by position, so both tables need the same length before the loop
    // indexes them together. The id comparison inside then reports a different order.
    ASSERT_EQ(english->dialogs.size(), builtIn.size());
    for (size_t i = 0; i < builtIn.size(); ++i) {
        const Platform::DialogTemplate& ja = *builtIn[i];
        const Platform::DialogTemplate& en = *english->dialogs[i];
        SCOPED_TRACE(ja.id);
        EXPECT_EQ(en.id, ja.id);
        EXPECT_TRUE(ascii(en.caption)) << en.caption;
        EXPECT_EQ(std::make_pair(en.cx, en.cy), std::make_pair(ja.cx, ja.cy));
        // Guards the inner loop in the same way, as it reads both control lists with one index.
        ASSERT_EQ(en.controls.size(), ja.controls.size());
        for (size_t c = 0; c < ja.controls.size(); ++c) {
            const Platform::ControlTemplate& a = ja.controls[c];
            const Platform::ControlTemplate& b = en.controls[c];
            // Everything but the text has to agree, down to the style bits; the text is checked
            // separately, for being ASCII.
            EXPECT_EQ(std::make_tuple(b.id, int(b.kind), b.x, b.y, b.cx, b.cy, b.style),
                      std::make_tuple(a.id, int(a.kind), a.x, a.y, a.cx, a.cy, a.style));
            EXPECT_TRUE(ascii(b.text)) << b.text;
        }
    }
    // Comes after the last read of the English table, which was obtained from this library.
    Platform::FreeResourceLibrary(library);
}

} // namespace

// Every number of every dialog given a number beyond its range, one with a
// letter and one partly deleted: left, the field keeps the value from
// before the edit or takes its limit, one with a letter is the number it
// begins with, and the dialog's object holds what the field shows; OK then
// takes it without a word.
TEST_F(Family, EveryNumberKeepsItsValueOrTakesItsLimit) {
    // Sums the numbers tried over all dialogs. A dialog without number fields adds nothing, and
    // the minimum of 15 at the end keeps the test from passing if hardly any field was found.
    size_t walked = 0;
    for (const Kind& kind : Kinds(document)) {
        SCOPED_TRACE(kind.name);
        // Collects the message boxes of this one dialog, so the count checked after OK must be
        // zero for each kind by itself.
        Platform::CMessageBoxRecorder boxes;
        Platform::CModalDialogDriver driver;
        driver.handlers.push_back([&](HWND window) {
            // The handler receives a bare window handle. The dialog class is needed to reach its
            // engine and SaveData, which the walk over the fields uses.
            auto* dialog = dynamic_cast<GUI::CZoltpDialog*>(CWnd::FromHandle(window));
            ASSERT_NE(dialog, nullptr);
            // SaveData is handed over as a callback, so the walk can bring the entries into the
            // object in mid-edit, before OK is clicked.
            walked += pagetest::ExpectEntriesKeepTheirValues(
                window, *dialog->Engine(), [&] { dialog->SaveData(); }, kind.name);
            ClickIn(window, IDOK);
        });
        EXPECT_TRUE(kind.open(document, false));
        EXPECT_EQ(boxes.requests.size(), 0u);
    }
    EXPECT_GE(walked, 15u);
}

// The interrupt handler's dialog in a real window in either language: a
// level beyond its range takes the limit, one with a letter is the level it
// begins with, and a number another handler has is refused
// at OK in a real box in that language, the dialog staying open.
TEST_F(Family, TheInterruptHandlerRefusesInARealWindowInEitherLanguage) {
    // Remembered because each pass sets the language to 1041 or 1033; it is put back after the
    // last one.
    const LANGID ui = Platform::UiLanguage();
    CZoltIntHandler taken = document->MakeNewIntHandler();
    taken.set_inhno(130);
    // Stays in the configuration for both passes and is what makes 130 a duplicate.
    document->GetConfigs()->intHandlers.push_back(taken);
    for (const bool english : {false, true}) {
        const std::string suffix = english ? ".en" : ".ja";
        std::unique_ptr<CEnglishResources> resources;
        if (english)
            resources = std::make_unique<CEnglishResources>();
        Platform::SetUiLanguage(english ? 1033 : 1041);
        CZoltIntHandler handler = document->MakeNewIntHandler();
        Platform::CModalDialogDriver driver;
        // Declared outside the handler so that it can still be examined after the dialog has
        // closed.
        T::MessageBoxLook box;
        driver.handlers.push_back([&](HWND dialog) {
            // 999 is above the highest level, 31, so leaving the field turns it into 31.
            Enter(dialog, IDC_IMASK, "999");
            pagetest::Leave(dialog, IDC_IMASK);
            EXPECT_EQ(ControlText(dialog, IDC_IMASK), "31");
            // Of "5a" only the leading 5 counts, and as it lies between 1 and 31 it stays as it
            // is.
            pagetest::Paste(dialog, IDC_IMASK, "5a");
            pagetest::Leave(dialog, IDC_IMASK);
            EXPECT_EQ(ControlText(dialog, IDC_IMASK), "5");
            // 130 is within the CPU's range, so leaving the field corrects nothing and the clash
            // comes up only at OK.
            Enter(dialog, IDC_INHNO, "130");
            pagetest::Leave(dialog, IDC_INHNO);
            Render(dialog, "InterruptRefusal.typed" + suffix);
            // Makes the refusal appear as a real window that can be drawn. The earlier handler is
            // put back right after the click, so the change covers this one box.
            const Platform::MessageBoxHandler previous =
                Platform::SetMessageBoxHandler(Platform::WindowMessageBox);
            // The click is passed as a function because a message box is modal: the click returns
            // only once the box is gone, so the picture has to be taken while it is still running.
            box = T::RenderMessageBoxToPng([&] { ClickIn(dialog, IDOK); },
                                           Picture("InterruptRefusal.box" + suffix));
            Platform::SetMessageBoxHandler(previous);
            EXPECT_TRUE(IsWindowVisible(dialog));
            EXPECT_EQ(ControlText(dialog, IDC_INHNO), "130");
            ClickIn(dialog, IDCANCEL);
        });
        // False because the handler ended the dialog with Cancel after the refusal.
        EXPECT_FALSE(KernelStdEditObject(document, nullptr, handler, true));
        ASSERT_TRUE(box.shown);
        EXPECT_TRUE(box.picture.missingGlyphs.empty()) << ::testing::PrintToString(box.picture.missingGlyphs);
        EXPECT_EQ(box.text, english ? "Interrupt number 130 is already registered."
                                    : "割込み番号 130 は既に登録済みです。");
        EXPECT_LE(box.widestRun, box.textWidth);
    }
    Platform::SetUiLanguage(ui);
}
