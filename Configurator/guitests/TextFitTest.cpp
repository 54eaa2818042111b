// Every text of every window in both languages and in each Japanese font a
// user may have (the dialogs take the first of them installed), at the
// frame's default size and, for the pages, at 800 x 560: each label, check
// box, radio button, group box title, list heading, value of a list's rows in
// view and combo box item measured in its control's own font against its
// rectangle, its neighbours and its group box. The windows are found as a
// person finds them: every page each plug-in's tree offers (every tab of its
// sheets), every dialog a button or a double-click of a list opens from
// there, and the host's own dialogs. A label beside a disabled control is
// grey with it.

#include "WindowFixture.h"

#include "Platform/testsupport/WindowWalk.h"

#include "Configurator/FrameResources.h"

#include <functional>
#include <set>

namespace {

namespace T = Platform::Test;

// In English (or Japanese), with the dialogs in a font family.
using Language_Family = std::tuple<bool, std::string>;

class TextFit : public InstalledPluginsFixture, public ::testing::WithParamInterface<Language_Family> {
protected:
    void SetUp() override {
        InstalledPluginsFixture::SetUp();
        const std::string& family = std::get<1>(GetParam());
        if (!T::IsFontFamilyInstalled(family))
            GTEST_SKIP() << "the font family " << family << " is not installed";
        T::UseDialogFontFamily(family);
        if (English())
            UseEnglish();
        // The sample with the stack: pages of all three products.
        const std::string net = work + "/net/KuvoProject.tvc";
        fs::create_directories(work + "/net");
        // Some objects with the long IDs real projects give them: the lists
        // show them whole.
        std::string project =
            HostTest::ReadFile(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net/KuvoProject.tvc");
        for (const auto& [id, longer] :
             {std::pair<std::string, std::string>{"\"ID_SOC1\"", "\"ID_SOC_TELNET_CONSOLE_LISTENER\""},
              {"\"ID_MAIN_TASK\"", "\"ID_TASK_DISPLAY_AND_TOUCH_PANEL\""},
              {"\"ID_SEM_UART_TX\"", "\"ID_SEM_UART_TX_DEBUG_CONSOLE\""}}) {
            const size_t at = project.find(id);
            ASSERT_NE(at, std::string::npos) << id;
            project.replace(at, id.size(), longer);
        }
        HostTest::WriteFile(net, project);
        fs::copy_file(std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net/index.html",
                      work + "/net/index.html");
        Start({net});
        ASSERT_NE(Project(), nullptr);
        // The windows draw in the family under test.
        ASSERT_EQ(T::FontFamily(frame->GetSafeHwnd()), family);
    }

    // The windows below parent (not into a sheet: its pages are visited
    // by their tabs) that pass keep.
    static void Collect(HWND parent, const std::function<bool(CWnd*)>& keep, std::vector<HWND>& found) {
        T::CWindowWalk::Collect(parent, keep, found);
    }

    void Record(const std::string& where, HWND window) {
        // The whole of each window too: a view may scroll up and down at
        // the frame's default size, never sideways, and no control may lie
        // beyond its page's or dialog's edge.
        for (const std::string& line : T::LayoutFaults(T::CheckLayout(window), m_size->fit, where))
            faults.insert(where + ": " + line);
        // The English UI shows every choice in English: a choice stored by
        // its data shows the description's English text.
        std::vector<HWND> combos;
        if (English())
            Collect(
                window, [](CWnd* w) { return dynamic_cast<CComboBox*>(w) != nullptr; }, combos);
        for (HWND h : combos) {
            auto* combo = dynamic_cast<CComboBox*>(CWnd::FromHandle(h));
            for (int i = 0; i < combo->GetCount(); ++i) {
                const std::string text = combo->GetLBText(i);
                if (std::any_of(text.begin(), text.end(), [](char c) { return (unsigned char)c >= 0x80; }))
                    faults.insert(where + ": combo box " + std::to_string(::GetDlgCtrlID(h)) + " item \"" +
                                  babel::sjis_cp932_to_utf8(text) + "\" is not English");
            }
        }
        RecordLabelStates(where, window);
        ++windows;
    }

    // A label just before a field, list or combo box, and a unit on its row
    // right after it, is grey exactly while that control is disabled.
    void RecordLabelStates(const std::string& where, HWND window) {
        const auto isField = [](HWND h) {
            CWnd* w = h ? CWnd::FromHandle(h) : nullptr;
            return w && ::IsWindowVisible(h) &&
                   (dynamic_cast<CEdit*>(w) || dynamic_cast<CComboBox*>(w) || dynamic_cast<CListCtrl*>(w) ||
                    dynamic_cast<CListBox*>(w) || dynamic_cast<CIPAddressCtrl*>(w));
        };
        std::vector<HWND> labels;
        Collect(
            window, [](CWnd* w) { return dynamic_cast<CStatic*>(w) != nullptr; }, labels);
        for (HWND label : labels) {
            const std::string text = CWnd::FromHandle(label)->GetWindowText();
            if (text.empty())
                continue;
            HWND field = ::GetWindow(label, GW_HWNDNEXT);
            const char* role = "label of";
            if (!isField(field)) {
                // A unit: the field (or its spin) before it, on its row.
                field = ::GetWindow(label, GW_HWNDPREV);
                if (field && dynamic_cast<CSpinButtonCtrl*>(CWnd::FromHandle(field)))
                    field = ::GetWindow(field, GW_HWNDPREV);
                if (!isField(field))
                    continue;
                CRect l, f;
                CWnd::FromHandle(label)->GetWindowRect(&l);
                CWnd::FromHandle(field)->GetWindowRect(&f);
                if (l.left < f.right || l.top >= f.bottom || l.bottom <= f.top)
                    continue;
                role = "unit of";
            }
            const bool labelOn = ::IsWindowEnabled(label) != FALSE;
            if (labelOn != (::IsWindowEnabled(field) != FALSE))
                faults.insert(where + ": \"" + babel::sjis_cp932_to_utf8(text) + "\" (" + role + " control " +
                              std::to_string(::GetDlgCtrlID(field)) + ") is " + (labelOn ? "black" : "grey") +
                              " while its control is " + (labelOn ? "disabled" : "enabled"));
        }
    }

    void TearDown() override {
        InstalledPluginsFixture::TearDown();
        T::UseDialogFontFamily("");
    }

    bool English() const { return std::get<0>(GetParam()); }
    std::string Language() const { return English() ? "English" : "Japanese"; }

    // Every page of every plug-in's tree at a size of the frame's view area,
    // each walked down to depth (its dialogs and theirs); the number of pages.
    int WalkEveryPage(const T::ViewSize& size, int depth) {
        m_size = &size;
        T::ResizeViewArea(frame->GetSafeHwnd(), size);
        int pages = 0;
        for (CNavigationWnd* pane : frame->NavigationPanes())
            pages += VisitPages(*pane, Language() + " " + size.name + " ",
                                [this, depth](CWnd& view, const std::string& where) {
                                    Walk(depth).Walk(view.GetSafeHwnd(), where);
                                });
        return pages;
    }

    // Every window a person reaches from a page, each checked as it comes
    // and again with every feature of it turned on, as a user turns each on.
    T::CWindowWalk Walk(int depth) {
        T::CWindowWalk walk([this](HWND window, const std::string& where, bool) { Record(where, window); },
                            depth);
        walk.turnOn = &T::CWindowWalk::TickEveryBoxAndListRow;
        return walk;
    }

    std::set<std::string> faults;
    int windows = 0;
    const T::ViewSize* m_size = &T::kViewSizes[0];
};

TEST_P(TextFit, EveryPageAndDialogOfEveryPlugin) {
    ASSERT_EQ(frame->NavigationPanes().size(), 3u);
    const int pages = WalkEveryPage(T::kViewSizes[0], 2);
    // The tree of each of the three products, and from them the tabs and dialogs.
    EXPECT_GT(pages, 30);
    EXPECT_GT(windows, 3 * pages);
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

// At 800 x 560 a page may scroll; its texts and its lists' values still
// show whole (a list too narrow scrolls sideways). Dialogs keep their size.
TEST_P(TextFit, EveryPageAtTheSmallSize) {
    const int pages = WalkEveryPage(T::kViewSizes[1], 0);
    EXPECT_GT(pages, 30);
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

TEST_P(TextFit, TheHostsDialogs) {
    VisitHostDialogs(Language() + " ",
                     [this](HWND dialog, const std::string& where) { Walk(0).Walk(dialog, where); });
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

// Named "<language>_<family>", the family without its blanks.
INSTANTIATE_TEST_SUITE_P(LanguagesAndFonts, TextFit,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::ValuesIn(T::JapaneseFontFamilies())),
                         [](const ::testing::TestParamInfo<Language_Family>& info) {
                             std::string family = std::get<1>(info.param);
                             family.erase(std::remove(family.begin(), family.end(), ' '), family.end());
                             return std::string(std::get<0>(info.param) ? "English_" : "Japanese_") + family;
                         });

} // namespace
