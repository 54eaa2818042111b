// Every CPU page of the sample, in Japanese and in English, in pictures.

#include "CpuPagesFixture.h"

namespace {

// Renders the pages of the sample project once per language, each picture named after its page,
// state and language. One frame serves the whole run, so a size or tab chosen for one picture
// carries over to the next unless it is set back. After the plain walk through the pages come the
// states that need a click: a second tab, a modal dialog, a small view and another port.
class Pictures : public CpuPages, public ::testing::WithParamInterface<LANGID> {};

TEST_P(Pictures, EveryPage) {
    const LANGID language = GetParam();
    Start(language);
    Open();
    T::ResizeViewArea(frame.GetSafeHwnd(), T::kViewSizes[0]);
    const std::string suffix = language == 1033 ? "English" : "Japanese";
    int count = 0;
    Request(REQ_GET_PAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count));
    // The fixed positions used below, 0 for the core and 3 for GPIO, rely on this tree.
    ASSERT_EQ(count, 11);
    for (int page = 0; page < count; ++page) {
        ASSERT_EQ(Request(REQ_SELECT_PAGE, WPARAM(page)), 1);
        T::ShowAndActivate(frame.GetSafeHwnd());
        CWnd* view = frame.GetDlgItem(int(GUI::kZoltpActivePaneId));
        ASSERT_NE(view, nullptr);
        Render("CpuPage" + std::to_string(page) + suffix, frame.GetSafeHwnd());
    }
    // The core's second tab and its handler dialog; a port whose pins are set.
    CCortexARView& core = Show<CCortexARView>(0);
    T::ClickTab(core.Sheet().GetTabControl()->GetSafeHwnd(), 1);
    Render("CpuPage0LowPower" + suffix, frame.GetSafeHwnd());
    T::ClickTab(core.Sheet().GetTabControl()->GetSafeHwnd(), 0);
    Platform::CModalDialogDriver driver;
    // Queued before the double click, because the modal dialog runs its own loop and the click
    // returns only once it has closed.
    driver.handlers.push_back([&](HWND dialog) { Render("CpuExceptionEdit" + suffix, dialog); });
    T::DoubleClickListItem(core.ExceptionPage().List().GetSafeHwnd(), 2);
    EXPECT_EQ(driver.opened.size(), 1u);
    // The core page at a small size.
    T::ResizeViewArea(frame.GetSafeHwnd(), T::kViewSizes[1]);
    Show<CCortexARView>(0);
    T::ShowAndActivate(frame.GetSafeHwnd());
    Render("CpuPage0Small" + suffix, frame.GetSafeHwnd(), T::Fit::Scrolling);
    // Back to the first size, so the port picture matches the page pictures.
    T::ResizeViewArea(frame.GetSafeHwnd(), T::kViewSizes[0]);
    CGPIOView& gpio = Show<CGPIOView>(3);
    T::ClickTab(gpio.Sheet().GetTabControl()->GetSafeHwnd(), 6);
    Render("CpuPage3Port6" + suffix, frame.GetSafeHwnd());
}

INSTANTIATE_TEST_SUITE_P(Languages, Pictures, ::testing::Values(LANGID(1041), LANGID(1033)),
                         [](const ::testing::TestParamInfo<LANGID>& info) {
                             return info.param == 1033 ? std::string("English") : std::string("Japanese");
                         });

} // namespace
