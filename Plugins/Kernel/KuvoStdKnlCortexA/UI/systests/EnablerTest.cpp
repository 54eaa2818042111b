// Every setting whose entry names an enabler, in the window that shows it:
// a click on the enabler's button of the enabling value turns the setting's
// row on, a click on another value's turns it off, at once.

#include "SysViewFixture.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdKeys.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdDialogIds.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdEditDialogs.h"

#include <set>

namespace {

using namespace KernelStdKeys;

struct EnablerCase {
    const char* what;
    const KernelStdKey* setting;
    const KernelStdKey* enabler;
    // The window: an edit dialog of that kind, or the overrun handler page.
    enum Window { kMailbox, kMutex, kFixedPool, kOverrunPage } window;
    int row; // the setting's control
    int on;  // the enabler's button that enables it
    int off; // one that disables it (clicked when checked: a check box cleared)
};

const EnablerCase kCases[] = {
    {"maximum message priority by TA_MPRI", &kMaxmpri, &kMbxatr, EnablerCase::kMailbox, IDC_MAXMPRI,
     IDC_TA_MPRI, IDC_TA_MFIFO},
    {"ceiling priority by TA_CEILING", &kCeilpri, &kMtxatr, EnablerCase::kMutex, IDC_CEILPRI, IDC_TA_CEILING,
     IDC_TA_INHERIT},
    {"block size in bytes by its button", &kBlksz, &kMpfdirect, EnablerCase::kFixedPool, IDC_BLKSZ,
     IDC_BLKSZ_DIRECT, IDC_BLKSZ_OTHER},
    {"block size expression by \"other\"", &kMpfexp, &kMpfdirect, EnablerCase::kFixedPool, IDC_BLKSZ_EXP,
     IDC_BLKSZ_OTHER, IDC_BLKSZ_DIRECT},
    {"overrun handler function by use", &kOvrhdr, &kOvrEna, EnablerCase::kOverrunPage, IDC_OVRHDR,
     IDC_OVR_USE, IDC_OVR_USE},
    {"overrun handler attribute by use", &kOvratr, &kOvrEna, EnablerCase::kOverrunPage, IDC_OVR_TA_FPU,
     IDC_OVR_USE, IDC_OVR_USE},
};

class Enablers : public SysViewTest {
protected:
    // The check on the window of the case: the dialog of a new object of its
    // kind, cancelled after, or the page.
    void InWindow(const EnablerCase& c, const std::function<void(HWND)>& check) {
        if (c.window == EnablerCase::kOverrunPage) {
            check(Tab(kOverrunTab));
            return;
        }
        Platform::CModalDialogDriver driver;
        driver.handlers.push_back([&](HWND dialog) {
            check(dialog);
            pagetest::ClickOn(dialog, IDCANCEL);
        });
        switch (c.window) {
        case EnablerCase::kMailbox: {
            Kernel::Standard::CZoltMailbox object = document->MakeNewMailbox();
            KernelStdEditObject(document, nullptr, object, true);
            break;
        }
        case EnablerCase::kMutex: {
            Kernel::Standard::CZoltMutex object = document->MakeNewMutex();
            KernelStdEditObject(document, nullptr, object, true);
            break;
        }
        case EnablerCase::kFixedPool: {
            Kernel::Standard::CZoltFixedMemPool object = document->MakeNewFixedMemPool();
            KernelStdEditObject(document, nullptr, object, true);
            break;
        }
        case EnablerCase::kOverrunPage:
            break;
        }
        EXPECT_EQ(driver.opened.size(), 1u) << c.what;
    }
};

} // namespace

TEST_F(Enablers, EveryEnablerTurnsItsRowOnAndOff) {
    std::set<const KernelStdKey*> named;
    for (const KernelStdKey* entry : kAll)
        if (entry->enabler)
            named.insert(entry);
    std::set<const KernelStdKey*> tried;
    Open();
    for (const EnablerCase& c : kCases) {
        SCOPED_TRACE(c.what);
        tried.insert(c.setting);
        EXPECT_EQ(c.setting->enabler, c.enabler);
        InWindow(c, [&c](HWND window) {
            if (!pagetest::Checked(window, c.on))
                pagetest::ClickOn(window, c.on);
            EXPECT_TRUE(pagetest::Checked(window, c.on));
            EXPECT_TRUE(pagetest::Enabled(window, c.row)) << "on";
            pagetest::ClickOn(window, c.off);
            EXPECT_FALSE(pagetest::Checked(window, c.on));
            EXPECT_FALSE(pagetest::Enabled(window, c.row)) << "off";
            pagetest::ClickOn(window, c.on);
            EXPECT_TRUE(pagetest::Enabled(window, c.row)) << "on again";
        });
    }
    EXPECT_EQ(tried, named) << "an entry names an enabler that no case tries";
}
