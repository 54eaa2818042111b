// The CPU plug-in's page tree: which pages the chip description calls for,
// in which order, with which captions, pictures and places.

#include "CpuPagesFixture.h"

namespace {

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

} // namespace
