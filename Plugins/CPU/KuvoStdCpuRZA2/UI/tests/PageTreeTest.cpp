// The CPU plug-in's page tree: which pages the chip description calls for,
// in which order, with which captions, pictures and places.

#include "CpuPagesFixture.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageTree.h"

namespace {

// Compares the whole page tree, flattened to one string per page, with an expected list, so a
// missing, extra or reordered page fails. A variant chip comes from editing the description text
// passed to Start; the project is then opened or created, and only after that are pages shown.
// Show takes a position in the same list, which shifts with the number of core pages. The last
// test skips the tree and hands RZACreatePages its own entries.
TEST_F(CpuPages, TheSampleChipHasItsCorePeripheralAndChannelPages) {
    Start();
    Open();
    EXPECT_EQ(PageTree(), (std::vector<std::string>{
                              "Cortex-A9 CortexA9 0/0 -1",
                              "クロック 1/1 -1",
                              "周期タイマ 7/7 -1",
                              "GPIO Port 3/3 -1",
                              "SCIF0 2/2 -1",
                              "SCIF1 2/2 -1",
                              "SCIF2 2/2 -1",
                              "SCIF3 2/2 -1",
                              "SCIF4 2/2 -1",
                              "Ethernet0 5/5 -1",
                              "Ethernet1 5/5 -1",
                          }));
}

// Three cores, two UART channels and one Ethernet channel: the pages in the
// order of the tree, each core page with its index.
TEST_F(CpuPages, TheTreeFollowsTheChipsCoresAndChannels) {
    Start(1041, "RZ/A2M", ChangedDescriptions("RZA2M.dexml", [](std::string& text) {
              Replace(text, "uart=\"5\" ether=\"2\"", "uart=\"2\" ether=\"1\"");
              // The lazy match ends at the first closing tag; a greedy one would take in the
              // categories that follow.
              const std::regex core(
                  "(<Category name=\"Core0\" CoreName=\"CortexA9\"[\\s\\S]*?</Category>\n)");
              std::smatch found;
              // A failed assertion returns from this lambda only, not from the test.
              ASSERT_TRUE(std::regex_search(text, found, core));
              std::string more = found[1];
              for (const char* name : {"1", "2"}) {
                  // Copied from the untouched match, so the pattern for Core0 fits on both rounds.
                  std::string copy = found[1];
                  Replace(copy, "name=\"Core0\" CoreName=\"CortexA9\" CoreID=\"0\"",
                          std::string("name=\"Core") + name + "\" CoreName=\"Sub" + name + "\" CoreID=\"" +
                              name + "\"");
                  more += "      " + copy;
              }
              // Must come last: the match holds iterators into text, which this replacement
              // invalidates.
              text.replace(size_t(found.position(1)), size_t(found.length(1)), more);
          }));
    Open();
    EXPECT_EQ(PageTree(), (std::vector<std::string>{
                              "Cortex-A9 CortexA9 0/0 -1",
                              "Cortex-A9 Sub1 0/0 -1",
                              "Cortex-A9 Sub2 0/0 -1",
                              "クロック 1/1 -1",
                              "周期タイマ 7/7 -1",
                              "GPIO Port 3/3 -1",
                              "SCIF0 2/2 -1",
                              "SCIF1 2/2 -1",
                              "Ethernet0 5/5 -1",
                          }));
    // Cores take positions 0 to 2, clock, timer and GPIO 3 to 5, so position 7 is the second UART
    // channel, index 1.
    EXPECT_EQ(Show<CCortexARView>(2).Index(), 2);
    EXPECT_EQ(Show<CUartView>(7).Index(), 1);
}

TEST_F(CpuPages, AChipNotInTheCatalogueHasOnlyTheClockTimerAndGpioPages) {
    Start(1041, "RZ/A2X");
    New();
    EXPECT_EQ(PageTree(),
              (std::vector<std::string>{"クロック 1/1 -1", "周期タイマ 7/7 -1", "GPIO Port 3/3 -1"}));
    // Shown and committed, they have nothing to show and take nothing.
    CGPIOView& gpio = Show<CGPIOView>(2);
    // Without core pages GPIO moves up to position 2, and its sheet has no port tabs at all.
    EXPECT_EQ(gpio.Sheet().GetPageCount(), 0);
    Show<CTimerView>(1);
    Request(REQ_COMMIT_PAGE);
    // For the sample chip, showing the timer page already sends an add message for its routine;
    // here neither showing nor committing sends one.
    EXPECT_TRUE(frame.sent.empty());
}

TEST_F(CpuPages, TheTreeIsInEnglishFromTheLanguageLibrary) {
    Start(1033);
    Open();
    const std::vector<std::string> tree = PageTree();
    ASSERT_EQ(tree.size(), 11u);
    EXPECT_EQ(tree[1], "Clock 1/1 -1");
    EXPECT_EQ(tree[2], "Cyclic timer 7/7 -1");
}

// A failure of the window system while the pages are made: its box, false,
// and the pages made before it stay.
TEST_F(CpuPages, AFailureWhileThePagesAreMadeIsShownAndEndsIt) {
    Start();
    New();
    static const GUI::ZoltpViewClass failing{
        "failing", []() -> GUI::CZoltpFormView* { throw std::runtime_error("no room for the view"); }};
    GUI::CZoltpFormManager forms;
    forms.SetFrame(&frame);
    // The failing entry stands in the middle, so the test tells a page made before it from one
    // that must not be tried after it.
    const std::vector<RZAPageEntry> pages = {
        {ZOLTP_RUNTIME_VIEW(CClockView), "A", 0, 1},
        {&failing, "B", 0, 2},
        {ZOLTP_RUNTIME_VIEW(CTimerView), "C", 0, 7},
    };
    EXPECT_FALSE(RZACreatePages(forms, Document(), pages));
    ASSERT_EQ(forms.GetPageCount(), 1u);
    EXPECT_EQ(forms.Pages()[0].caption, "A");
    EXPECT_EQ(forms.Pages()[0].image, 1);
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, "no room for the view");
    // The mask drops the button bits, leaving just the icon to compare.
    EXPECT_EQ(boxes.requests[0].type & MB_ICONMASK, UINT(MB_ICONERROR));
}

} // namespace
