/*
 * Checks how the general kernel settings travel between the object and a property tree. Load takes
 * values by section and key and puts defaults in place of missing or unusable ones; Save appends
 * sections to the node it is given. The tests set fields or build a tree, run one of these, and
 * compare getters or the saved XML text.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/ZoltKernelStdGeneral.h"

#include "PluginFramework/testsupport/TestXml.h"

#include <gtest/gtest.h>

using namespace Kernel::Standard;
using boost::property_tree::ptree;

namespace {

// Turns everything Save writes into one compact string, so two objects can be compared by their
// saved content.
std::string Saved(const CZoltKernelStdGeneral& general) {
    ptree node;
    general.Save(node);
    return testxml::Compact(node, "Kernel");
}

TEST(KernelGeneral, MissingSectionsLoadNewObjectValues) {
    CZoltKernelStdGeneral general;
    // Values other than the defaults go in first, so the test can tell a reset from fields that
    // were merely left alone.
    general.set_tick(9);
    general.set_trace("TRACE_ENABLE");
    general.Load(testxml::Element(R"(<Kernel kernelversion="250"/>)"));
    EXPECT_EQ(Saved(general), Saved(CZoltKernelStdGeneral()));
    EXPECT_EQ(general.inistk(), "STACK_ZERO_INIT");
    EXPECT_EQ(general.trace(), "TRACE_DISABLE");
    EXPECT_EQ(general.agent(), "AGENT_DISABLE");
    // The kernelversion attribute of 250 is not taken over; the object keeps its own 180.
    EXPECT_EQ(general.version(), 180u);
}

// Out-of-range numbers give the default and are not clamped or wrapped: 70000 becomes 8, while
// 65535 is still accepted. Blanks around a number are tolerated. An empty text is a value of its
// own, so CFG_AGENT stays empty and does not become AGENT_DISABLE.
TEST(KernelGeneral, ValuesAndTheirDefaults) {
    const struct {
        const char* path;
        const char* text;
        std::function<std::string(const CZoltKernelStdGeneral&)> field;
        const char* expected;
    } cases[] = {
        {"Misc.CFG_OVR_ENA", "1", [](auto& g) { return std::to_string(g.enable_ovr()); }, "1"},
        {"Misc.CFG_OVR_ENA", "on", [](auto& g) { return std::to_string(g.enable_ovr()); }, "0"},
        {"General.CFG_PROFILE", "1", [](auto& g) { return std::to_string(int(g.CompatibleMode())); }, "1"},
        {"General.CFG_PROFILE", "2", [](auto& g) { return std::to_string(int(g.CompatibleMode())); }, "0"},
        {"General.CFG_MAXTSKPRI", "70000", [](auto& g) { return std::to_string(g.tskpri_max()); }, "8"},
        {"General.CFG_MAXTSKPRI", "65535", [](auto& g) { return std::to_string(g.tskpri_max()); }, "65535"},
        {"General.CFG_SYSMEM_SIZE", "-1", [](auto& g) { return std::to_string(g.sysmem_size_usr()); },
         "1024"},
        {"General.CFG_SYSMEM_SIZE", " 4096 ", [](auto& g) { return std::to_string(g.sysmem_size_usr()); },
         "4096"},
        {"IDMAX.CFG_DEVID_MAX", "3", [](auto& g) { return std::to_string(g.devid_max_usr()); }, "3"},
        {"General.CFG_IDLEFUNC", "idle", [](auto& g) { return g.sysidl(); }, "idle"},
        {"Misc.CFG_AGENT", "", [](auto& g) { return g.agent(); }, ""},
    };
    for (const auto& c : cases) {
        ptree node;
        // put() creates the section and the key from the dotted path, so every other setting is
        // missing in this tree.
        node.put(c.path, c.text);
        CZoltKernelStdGeneral general;
        general.Load(node);
        EXPECT_EQ(c.field(general), c.expected) << c.path << "=" << c.text;
    }
}

// Save does not replace what the node already holds, so a caller that wants one set must pass a
// node without these sections.
TEST(KernelGeneral, SavingTwiceAddsASecondSetAndLoadReadsTheFirst) {
    CZoltKernelStdGeneral first;
    first.set_tick(5);
    CZoltKernelStdGeneral second;
    second.set_tick(7);
    ptree node;
    first.Save(node);
    second.Save(node);
    EXPECT_EQ(node.count("General"), 2u);
    EXPECT_EQ(node.count("IDMAX"), 2u);
    EXPECT_EQ(node.count("Misc"), 2u);
    CZoltKernelStdGeneral loaded;
    loaded.Load(node);
    EXPECT_EQ(loaded.tick(), 5);
}

TEST(KernelGeneral, LoadKeepsVersionAndCtrtim) {
    CZoltKernelStdGeneral general;
    general.set_version(200);
    general.set_ctrtim("t");
    // An empty tree resets the loaded settings, but these two fields are outside what Load
    // touches. Only Reset brings them back to 180 and empty.
    general.Load(ptree());
    EXPECT_EQ(general.version(), 200u);
    EXPECT_EQ(general.ctrtim(), "t");
    CZoltKernelStdGeneral copy;
    copy.Copy(general);
    EXPECT_EQ(copy.ctrtim(), "t");
    copy.Reset();
    EXPECT_EQ(copy.version(), 180u);
    EXPECT_EQ(copy.ctrtim(), "");
}

TEST(KernelGeneral, SaveWithResolvedValues) {
    CZoltKernelStdGeneral general;
    general.set_tskid_max_usr(2);
    ptree node;
    // A value in the map wins over the object's own, so 5 is written although the user set 2. Keys
    // absent from the map, such as CFG_TICK, are saved from the object.
    general.SaveWith(node, {{"CFG_TSKID_MAX", 5}, {"CFG_SYSMEM_SIZE", 1500}});
    EXPECT_EQ(node.get<std::string>("IDMAX.CFG_TSKID_MAX"), "5");
    EXPECT_EQ(node.get<std::string>("General.CFG_SYSMEM_SIZE"), "1500");
    EXPECT_EQ(node.get<std::string>("General.CFG_TICK"), "1");
    EXPECT_EQ(node.get<std::string>("Misc.CFG_OVR_ENA"), "false");
}

} // namespace
