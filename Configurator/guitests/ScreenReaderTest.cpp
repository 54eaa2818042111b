// What a screen reader reads of a real start with the installed plug-ins,
// in both languages: every control a user can reach -- the frame's menus,
// tool bar and panes, every page of each plug-in's tree (every tab of its
// sheets, each with every feature on), the dialogs its buttons and lists
// open, the wizard, the project's properties and the options -- has a
// name, in the UI's language, and the role of its kind.

#include "WindowFixture.h"

#include "Configurator/TreePropertySheet.h"
#include "Platform/testsupport/WindowWalk.h"

#include <set>

namespace {

namespace T = Platform::Test;

// What is read: the frame itself, the pages of one plug-in's tree (0 to 2),
// or the host's dialogs.
enum class Area { Frame, Plugin0, Plugin1, Plugin2, HostDialogs };
using Language_Area = std::tuple<bool, Area>;

// Kana, kanji and full-width forms: a name with any of them is not English.
bool HasJapanese(const std::string& utf8) {
    for (size_t i = 0; i + 2 < utf8.size(); ++i) {
        const auto b = [&](size_t k) { return unsigned(static_cast<unsigned char>(utf8[i + k])); };
        if ((b(0) & 0xF0) != 0xE0)
            continue;
        const unsigned code = ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        if ((code >= 0x3000 && code <= 0x30FF) || (code >= 0x4E00 && code <= 0x9FFF) ||
            (code >= 0xFF00 && code <= 0xFFEF))
            return true;
    }
    return false;
}

class ScreenReader : public InstalledPluginsFixture, public ::testing::WithParamInterface<Language_Area> {
protected:
    void SetUp() override {
        InstalledPluginsFixture::SetUp();
        if (English())
            UseEnglish();
        StartWithNetSample();
        T::ResizeViewArea(frame->GetSafeHwnd(), T::kViewSizes[0]);
        T::ShowAndActivate(frame->GetSafeHwnd());
    }

    bool English() const { return std::get<0>(GetParam()); }
    std::string Language() const { return English() ? "English" : "Japanese"; }

    void Read(HWND window, const std::string& where) {
        std::vector<T::AccessibleLook> seen;
        for (const std::string& fault : T::AccessibilityFaults(window, &seen))
            faults.insert(where + ": " + fault);
        for (const T::AccessibleLook& look : seen) {
            ++controls;
            if (look.role == "RadioButton")
                ++radios;
            if (English() && HasJapanese(look.name))
                faults.insert(where + ": " + look.role + " named \"" + look.name +
                              "\" in an English session");
        }
        ++windows;
    }

    void Report() {
        int shown = 0;
        for (const std::string& fault : faults)
            if (++shown <= 60)
                ADD_FAILURE() << fault;
        if (faults.size() > 60)
            ADD_FAILURE() << "... " << faults.size() << " faults in all";
    }

    std::set<std::string> faults;
    int windows = 0;
    int controls = 0;
    int radios = 0;
};

TEST_P(ScreenReader, ReadsEveryControlItReaches) {
    const Area area = std::get<1>(GetParam());
    switch (area) {
    case Area::Frame: {
        // The frame with a page shown, every pane and the tool bar.
        Read(frame->GetSafeHwnd(), Language() + " frame");
        EXPECT_GT(controls, 40);
        break;
    }
    case Area::Plugin0:
    case Area::Plugin1:
    case Area::Plugin2: {
        ASSERT_EQ(frame->NavigationPanes().size(), 3u);
        CNavigationWnd& pane = *frame->NavigationPanes()[size_t(area) - size_t(Area::Plugin0)];
        const int pages = VisitPages(pane, Language() + " ", [this](CWnd& view, const std::string& where) {
            T::CWindowWalk walk([this](HWND window, const std::string& at, bool) { Read(window, at); }, 2);
            walk.turnOn = &T::CWindowWalk::TickEveryBoxAndListRow;
            walk.Walk(view.GetSafeHwnd(), where);
        });
        EXPECT_GT(pages, 5);
        EXPECT_GT(windows, 2 * pages);
        break;
    }
    case Area::HostDialogs:
        VisitHostDialogs(Language() + " ", [this](HWND dialog, const std::string& where) {
            T::CWindowWalk([this](HWND window, const std::string& at, bool) { Read(window, at); }, 0)
                .Walk(dialog, where);
            // The pages of a sheet in the tree look, as its tree shows them.
            if (auto* sheet = dynamic_cast<CTreePropertySheet*>(CWnd::FromHandle(dialog)))
                for (int page = 0; page < sheet->GetPageCount(); ++page) {
                    T::ClickTreeItem(sheet->GetNavigationTree().GetSafeHwnd(), sheet->GetPageItem(page));
                    T::Pump();
                    Read(dialog, where + " page " + std::to_string(page));
                }
        });
        EXPECT_GE(windows, 8);
        break;
    }
    // The pages' choices are radio buttons, read as such.
    if (area != Area::Frame && area != Area::HostDialogs) {
        EXPECT_GT(radios, 0);
    }
    Report();
}

std::string CaseName(const ::testing::TestParamInfo<Language_Area>& info) {
    static const char* const kAreas[] = {"Frame", "Plugin1", "Plugin2", "Plugin3", "HostDialogs"};
    return std::string(std::get<0>(info.param) ? "English_" : "Japanese_") +
           kAreas[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndAreas, ScreenReader,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(Area::Frame, Area::Plugin0, Area::Plugin1,
                                                              Area::Plugin2, Area::HostDialogs)),
                         CaseName);

} // namespace
