// The core page: the core's exception handlers, whose names the kernel
// plug-in keeps, edited in their dialog; the low-power setting.

#include "CpuPagesFixture.h"

namespace {

// Drives the core page with real clicks and keys and checks that the list, the project's core
// object and the kernel plug-in's handler table agree. A test calls Start, then New or Open, and
// only then View, because the page is made from the open project. Names travel both ways: showing
// the page takes over names the kernel holds, while OK in the edit dialog stores the name in the
// core and sends the handlers to the kernel. The LowPower cases reuse the same fixture with an
// altered chip description to test the check box on the other tab.
constexpr int kCorePage = 0;

// Used as tab positions by ClickTab, so the order must match that of the tabs on the sheet.
enum CoreTab { kExceptionTab, kLowPowerTab };

std::string WindowText(HWND window) {
    return CWnd::FromHandle(window)->GetWindowText();
}

// The rows of the exception list: "<number> <type> <name>".
std::vector<std::string> Rows(CCortexARException& page) {
    // A handler without a name leaves a trailing blank in its text, as in "2 SVC ".
    std::vector<std::string> rows;
    CListCtrl& list = page.List();
    for (int i = 0; i < list.GetItemCount(); ++i)
        rows.push_back(list.GetItemText(i, 0) + " " + list.GetItemText(i, 1) + " " + list.GetItemText(i, 2));
    return rows;
}

class CorePage : public CpuPages {
protected:
    // Not a plain getter: each call selects the page in the plug-in again, and throws if the pane
    // shown is another view.
    CCortexARView& View() { return Show<CCortexARView>(kCorePage); }
    CPU::Standard::CZoltCpuCortexA& Core() { return Configs().cores.at(0); }

    // The kernel's exception handlers: "<number> <name>".
    std::vector<std::string> KernelHandlers() {
        std::vector<std::string> handlers;
        // Stays 0 if the request is not answered, which gives an empty list.
        int count = 0;
        ZoltpParamRequest countRequest{"CFG_EXC_COUNT", ZOLTP_VALUE_INT, 0, 0, &count, nullptr};
        Kernel()->HandleRequest(REQ_GET_PARAM, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&countRequest));
        for (int i = 0; i < count; ++i) {
            // Both buffers are cleared for each handler, so an unanswered request cannot repeat
            // the previous handler's values.
            int number = 0;
            char name[ZOLTP_PARAM_TEXT_SIZE] = {};
            // The third field is the position in the kernel's table, not the exception number:
            // with handlers 1, 9 and 10, position 1 gives 9.
            ZoltpParamRequest numberRequest{"CFG_EXCNO", ZOLTP_VALUE_INT, i, 0, &number, nullptr};
            ZoltpParamRequest nameRequest{"CFG_EXCHDR", ZOLTP_VALUE_TEXT, i, 0, name, nullptr};
            Kernel()->HandleRequest(REQ_GET_PARAM, ZOLTP_KIND_KERNEL,
                                    reinterpret_cast<LPARAM>(&numberRequest));
            Kernel()->HandleRequest(REQ_GET_PARAM, ZOLTP_KIND_KERNEL, reinterpret_cast<LPARAM>(&nameRequest));
            handlers.push_back(std::to_string(number) + " " + name);
        }
        return handlers;
    }

    // Double-clicks a row; handler runs in the edit dialog.
    void EditRow(CCortexARException& page, int row, std::function<void(HWND)> handler) {
        // Must exist before the double-click, because the modal dialog runs inside that call. The
        // handler has to close the dialog, with OK or Cancel, for the call to return.
        Platform::CModalDialogDriver driver;
        driver.handlers.push_back(std::move(handler));
        T::DoubleClickListItem(page.List().GetSafeHwnd(), row);
        // A failure here leaves only this helper; the calling test runs on.
        ASSERT_EQ(driver.opened.size(), 1u);
    }
};

TEST_F(CorePage, ANewProjectShowsTheFourHandlersWithoutNames) {
    Start();
    New();
    CCortexARView& view = View();
    EXPECT_EQ(Rows(view.ExceptionPage()), (std::vector<std::string>{"1 Undefined instruction ", "2 SVC ",
                                                                    "3 Prefetch abort ", "4 Data abort "}));
    EXPECT_EQ(view.ExceptionPage().List().GetColumnText(2), Cp932("起動番地"));
}

TEST_F(CorePage, ANameGivenInTheDialogGoesToTheKernelAndAClearedOneLeavesIt) {
    Start();
    Open();
    CCortexARException& page = View().ExceptionPage();
    EXPECT_EQ(Rows(page)[0], "1 Undefined instruction undef_handler");
    EXPECT_TRUE(KernelHandlers().empty()) << "the sample's kernel section holds none yet";

    // Row 1 is the second row, exception 2.
    EditRow(page, 1, [](HWND dialog) {
        EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_EXC_NUMBER)), "2");
        EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_EXC_TYPE)), "SVC");
        T::TypeUtf8(GetDlgItem(dialog, IDC_EXC_HANDLER), "svc_handler");
        T::Click(GetDlgItem(dialog, IDOK));
    });
    EXPECT_EQ(Core().exceptions[1].exchdr(), "svc_handler");
    EXPECT_EQ(Rows(page)[1], "2 SVC svc_handler");
    EXPECT_EQ(page.List().GetNextItem(-1, LVNI_SELECTED), 1) << "the edited handler stays selected";
    // One OK sends every named handler: only row 1 was edited, yet 1, 3 and 4 arrive with it.
    EXPECT_EQ(KernelHandlers(),
              (std::vector<std::string>{"1 undef_handler", "2 svc_handler", "3 prefetch_abort_handler",
                                        "4 data_abort_handler"}));

    EditRow(page, 0, [](HWND dialog) {
        HWND name = GetDlgItem(dialog, IDC_EXC_HANDLER);
        T::Focus(name);
        // Selects the whole text, so that the single Backspace empties the field.
        SendMessage(name, EM_SETSEL, 0, -1);
        T::PressKey(name, VK_BACK);
        T::Click(GetDlgItem(dialog, IDOK));
    });
    EXPECT_EQ(Rows(page)[0], "1 Undefined instruction ");
    EXPECT_EQ(KernelHandlers(), (std::vector<std::string>{"2 svc_handler", "3 prefetch_abort_handler",
                                                          "4 data_abort_handler"}));
    // Cancel changes nothing.
    EditRow(page, 1, [](HWND dialog) {
        T::TypeUtf8(GetDlgItem(dialog, IDC_EXC_HANDLER), "x");
        T::Click(GetDlgItem(dialog, IDCANCEL));
    });
    EXPECT_EQ(Core().exceptions[1].exchdr(), "svc_handler");
}

TEST_F(CorePage, TheFunctionNameTakesIdentifierCharactersAndIsStoredTrimmed) {
    Start();
    Open();
    CCortexARException& page = View().ExceptionPage();
    // Has to be recording before the dialog opens, since the beeps come while typing.
    Platform::CBeepRecorder beeps;
    EditRow(page, 1, [](HWND dialog) {
        HWND name = GetDlgItem(dialog, IDC_EXC_HANDLER);
        T::TypeUtf8(name, "svc -\xE3\x81\x82_1");
        EXPECT_EQ(WindowText(name), "svc_1");
        // Pasted text is not filtered; its blanks go when it is stored.
        SetWindowText(name, "  svc_entry ");
        T::Click(GetDlgItem(dialog, IDOK));
    });
    // One beep each for the blank, the hyphen and the three-byte character, which counts as one;
    // the text set directly adds none.
    EXPECT_EQ(beeps.beeps.size(), 3u);
    EXPECT_EQ(Core().exceptions[1].exchdr(), "svc_entry");
}

// Rows are in the order of their numbers' texts, so 10 comes before 9: each
// row still saves into its own handler.
TEST_F(CorePage, RowsOutOfNumberOrderKeepTheirHandlers) {
    Start();
    Open([](std::string& text) {
        // Handlers 9 and 10 take the places of 3 and 4, at indexes 2 and 3 of the core, while the
        // list shows them in rows 3 and 1.
        Replace(text, "<Exception [^\n]*no=\"3\"[^\n]*/>\n\\s*<Exception [^\n]*no=\"4\"[^\n]*/>",
                "<Exception name=\"\" externaluse=\"false\" objname=\"\" no=\"9\" atr=\"0\" type=\"IRQ\" "
                "hdr=\"irq_handler\"/>\n        <Exception name=\"\" externaluse=\"false\" objname=\"\" "
                "no=\"10\" "
                "atr=\"0\" type=\"FIQ\" hdr=\"fiq_handler\"/>");
    });
    CCortexARException& page = View().ExceptionPage();
    EXPECT_EQ(Rows(page), (std::vector<std::string>{"1 Undefined instruction undef_handler",
                                                    "10 FIQ fiq_handler", "2 SVC ", "9 IRQ irq_handler"}));
    // Save commits the page before writing the file, so a row matched to the wrong handler would
    // swap the two names checked below.
    ASSERT_TRUE(Save());
    EXPECT_EQ(Core().exceptions[2].exchdr(), "irq_handler");
    EXPECT_EQ(Core().exceptions[3].exchdr(), "fiq_handler");
    // The kernel gets them in the core's order, not the list's, and without handler 2, which has
    // no name.
    EXPECT_EQ(KernelHandlers(),
              (std::vector<std::string>{"1 undef_handler", "9 irq_handler", "10 fiq_handler"}));
    // The edit dialog of the second row is handler 10's.
    EditRow(page, 1, [](HWND dialog) {
        EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_EXC_NUMBER)), "10");
        T::Click(GetDlgItem(dialog, IDCANCEL));
    });
    EXPECT_NE(testsupport::ReadFile(project).find("no=\"10\" atr=\"0\" type=\"FIQ\" hdr=\"fiq_handler\""),
              std::string::npos);
}

TEST_F(CorePage, TheKernelsNamesAreShownWhenThePageIsShown) {
    Start();
    Open();
    Kernel::Standard::CZoltExc handler;
    handler.set_excno(4);
    handler.set_exctype("Data abort");
    handler.set_exchdr("abort_trap");
    // Sent before View, because showing the page is what reads the kernel's names. The cast to the
    // base class comes first, since an LPARAM carries no type by which the pointer could be
    // adjusted later.
    Kernel()->HandleRequest(REQ_ADD_KERNEL_OBJECT, Kernel::kKindExc,
                            reinterpret_cast<LPARAM>(static_cast<Kernel::CZoltKernelObjBase*>(&handler)));
    CCortexARException& page = View().ExceptionPage();
    EXPECT_EQ(Rows(page)[3], "4 Data abort abort_trap");
    // Showing the page is enough to change the core: the kernel's name replaces the sample's
    // data_abort_handler without any edit.
    EXPECT_EQ(Core().exceptions[3].exchdr(), "abort_trap");
}

struct LowPowerCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique.
    const char* name;
    const char* element; // the check box element's attributes after its text
    // The flag in the project file before the page is shown.
    bool stored;
    // Whether the box is expected to accept input, which the element's enable attribute decides.
    bool enabled;
};

// Found by GoogleTest through the argument's namespace, so it must stay in the same one as
// LowPowerCase; without it a failure prints the case as raw bytes.
void PrintTo(const LowPowerCase& c, std::ostream* os) {
    *os << c.name;
}

class LowPower : public CorePage, public ::testing::WithParamInterface<LowPowerCase> {};

TEST_P(LowPower, TheBoxFollowsTheCoreAndItsElement) {
    const LowPowerCase& c = GetParam();
    // The description is changed before the plug-in starts, because Start is given the plug-in
    // file that names it. The closing tags in the pattern pick out the one box meant.
    Start(1041, "RZ/A2M", ChangedDescriptions("RZA2M.dexml", [&c](std::string& text) {
              Replace(text, "checked=\"false\"/>\n        </Parameter>\n      </Category>\n    </Category>",
                      std::string(c.element) +
                          "/>\n        </Parameter>\n      </Category>\n    </Category>");
          }));
    Open([&c](std::string& text) {
        // The sample stores false, so only the cases with a stored true edit the project.
        if (c.stored)
            Replace(text, "<CFG_LOWPOWER_SLEEP>false<", "<CFG_LOWPOWER_SLEEP>true<");
    });
    CCortexARView& view = View();
    T::ClickTab(view.Sheet().GetTabControl()->GetSafeHwnd(), kLowPowerTab);
    T::Pump();
    CCortexARLowpower& page = view.LowpowerPage();
    // The stored flag is shown even when the box is disabled.
    EXPECT_EQ(Checked(page, IDC_SLEEP), c.stored);
    EXPECT_EQ(Enabled(page, IDC_SLEEP), c.enabled);
    if (c.enabled) {
        T::Click(Item(page, IDC_SLEEP));
        // Leaving the tab saves it.
        T::ClickTab(view.Sheet().GetTabControl()->GetSafeHwnd(), kExceptionTab);
        // The click inverts the flag: EnabledOff ends true and EnabledOn ends false.
        EXPECT_EQ(Core().lowPowerSleep, !c.stored);
    }
}

// Each element says checked="false", so the two cases with a stored true also show that the
// project's flag wins over the description's.
INSTANTIATE_TEST_SUITE_P(Core, LowPower,
                         ::testing::Values(LowPowerCase{"EnabledOff", "checked=\"false\"", false, true},
                                           LowPowerCase{"EnabledOn", "checked=\"false\"", true, true},
                                           LowPowerCase{"DisabledStillShowsTheFlag",
                                                        "checked=\"false\" enable=\"false\"", true, false}),
                         [](const ::testing::TestParamInfo<LowPowerCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
