// The description the kernel plug-in installs: new objects and new projects
// take the class defaults, every control of every page is there, and the
// attribute controls carry the attribute values the generated sources use.

#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/ParseRadioData.h"

#include <boost/property_tree/ptree.hpp>

#include <gtest/gtest.h>

#include <map>

using namespace Kernel::Standard;
namespace pt = boost::property_tree;

namespace {

// The description is read from the source tree, so an edit to it is tested without installing.
const std::string kDescription =
    std::string(KUVO_SOURCE_DIR) + "/Plugins/Kernel/KuvoStdKnlCortexA/data/KuvoStdKnlCortexA.dexml";

class InstalledDescription : public ::testing::Test {
protected:
    // Loads the description anew for each test; when loading fails, the fatal assertion keeps the
    // test body from running on empty settings.
    void SetUp() override { ASSERT_TRUE(settings.Load(kDescription.c_str())); }
    CKernelStdSettings settings;
};

// Turns an object into the tree its Save writes, so two objects count as equal when they would be
// saved alike. A field that Save leaves out is not compared.
template <class T> pt::ptree Saved(const T& obj) {
    pt::ptree node;
    obj.Save(node, false);
    return node;
}

TEST_F(InstalledDescription, DefaultsAreTheClassDefaults) {
    pt::ptree general;
    // Written out by hand because this Save takes the node alone, without the second argument that
    // Saved passes.
    settings.GetDefaultGeneral().Save(general);
    pt::ptree fresh;
    CZoltKernelStdGeneral().Save(fresh);
    EXPECT_EQ(general, fresh);
    // Property trees are equal only with the same values and the same children in the same order.
    // Changing a default in a class therefore means changing the description as well, and the
    // other way round.
    EXPECT_EQ(Saved(settings.GetDefaultTask()), Saved(CZoltTask()));
    EXPECT_EQ(Saved(settings.GetDefaultSemaphore()), Saved(CZoltSemaphore()));
    EXPECT_EQ(Saved(settings.GetDefaultEventFlag()), Saved(CZoltEventFlag()));
    EXPECT_EQ(Saved(settings.GetDefaultDataQueue()), Saved(CZoltDataQueue()));
    EXPECT_EQ(Saved(settings.GetDefaultMailbox()), Saved(CZoltMailbox()));
    EXPECT_EQ(Saved(settings.GetDefaultMutex()), Saved(CZoltMutex()));
    EXPECT_EQ(Saved(settings.GetDefaultMessageBuffer()), Saved(CZoltMessageBuffer()));
    EXPECT_EQ(Saved(settings.GetDefaultRendezvous()), Saved(CZoltRendezvous()));
    EXPECT_EQ(Saved(settings.GetDefaultFixedMemPool()), Saved(CZoltFixedMemPool()));
    EXPECT_EQ(Saved(settings.GetDefaultVariableMemPool()), Saved(CZoltVariableMemPool()));
    EXPECT_EQ(Saved(settings.GetDefaultCyclicHandler()), Saved(CZoltCyclicHandler()));
    EXPECT_EQ(Saved(settings.GetDefaultAlarmHandler()), Saved(CZoltAlarmHandler()));
    EXPECT_EQ(Saved(settings.GetDefaultOverrunHandler()), Saved(CZoltOverrunHandler()));
    EXPECT_EQ(Saved(settings.GetDefaultIntHandler()), Saved(CZoltIntHandler()));
    EXPECT_EQ(Saved(settings.GetDefaultIsr()), Saved(CZoltIsr()));
    EXPECT_EQ(Saved(settings.GetDefaultDev()), Saved(CZoltDev()));
}

TEST_F(InstalledDescription, EveryControlOfEveryPage) {
    // Entries per page: one per control name of the page's table.
    const std::pair<KernelStdControls, size_t> pages[] = {
        {kControlsGeneral, 26},
        {kControlsTask, 10},
        {kControlsSemaphore, 5},
        {kControlsEventFlag, 7},
        {kControlsDataQueue, 4},
        {kControlsMailbox, 6},
        {kControlsMutex, 6},
        {kControlsMessageBuffer, 5},
        {kControlsRendezvous, 5},
        {kControlsFixedMemPool, 8},
        {kControlsVariableMemPool, 4},
        {kControlsCyclicHandler, 10},
        {kControlsAlarmHandler, 6},
        {kControlsOverrunHandler, 4},
        {kControlsIntHandler, 6},
        {kControlsIsr, 8},
        {kControlsDev, 3},
    };
    // The page number is added to the message because the two sizes alone would not tell which
    // page differs.
    for (const auto& page : pages)
        EXPECT_EQ(settings.GetControls(page.first)->Size(), page.second) << page.first;

    // A default the page's own limits would correct is no default.
    for (int page = 0; page < kControlsCount; ++page) {
        // Goes through the pages by number up to kControlsCount, so a page added to the
        // enumeration is covered here even without a row in the table above.
        for (const auto& control : settings.GetControls(KernelStdControls(page))->GetElements()) {
            // Null for a control of another kind, which has no range to check.
            const DEXML::CZoltDexmlSpinBox* spin = control.second->ToSpinBox();
            if (!spin)
                continue;
            // Both limits are allowed positions: a default equal to the lower or upper limit
            // passes.
            EXPECT_LE(spin->GetLower(), spin->GetPos()) << page << " " << control.first;
            EXPECT_LE(spin->GetPos(), spin->GetUpper()) << page << " " << control.first;
        }
    }

    // A name has one value on whichever page it appears, but a value may belong to several names:
    // TA_MPRI, TA_ACT, TA_WMUL and TA_STA are all 0x02. They are told apart by the attribute they
    // belong to, so the map is keyed by name.
    const std::map<std::string, unsigned> values = {
        {"TA_HLNG", 0x00}, {"TA_ASM", 0x01}, {"TA_TFIFO", 0x00}, {"TA_TPRI", 0x01}, {"TA_MFIFO", 0x00},
        {"TA_MPRI", 0x02}, {"TA_ACT", 0x02}, {"TA_USR", 0x10},   {"TA_FPU", 0x40},  {"TA_WSGL", 0x00},
        {"TA_WMUL", 0x02}, {"TA_CLR", 0x04}, {"TA_STA", 0x02},   {"TA_PHS", 0x04},
    };
    for (int page = 0; page < kControlsCount; ++page) {
        for (const auto& control : settings.GetControls(KernelStdControls(page))->GetElements()) {
            const auto value = values.find(control.first);
            // Controls that carry no attribute value, such as edit fields, are passed over.
            if (value == values.end())
                continue;
            // Only these two kinds are expected to hold an attribute value; the value itself is
            // then parsed from the control's data.
            EXPECT_TRUE(control.second->ToRadioButton() || control.second->ToCheckBox()) << control.first;
            EXPECT_EQ(ParseRadioDataUInt(control.second), value->second) << page << " " << control.first;
        }
    }
    // A mutex's attribute is one of four values.
    const auto* mutex = settings.GetMutexControls();
    // These are whole values and not bits to be combined: TA_CEILING is 3 in its own right, not
    // the sum of a 1 and a 2.
    EXPECT_EQ(ParseRadioDataUInt(mutex->Find("TA_INHERIT")), 2u);
    EXPECT_EQ(ParseRadioDataUInt(mutex->Find("TA_CEILING")), 3u);
}

TEST_F(InstalledDescription, ChoicesRangesAndSourceLists) {
    // Lists the data behind each choice, not the text shown for it. The order counts, because the
    // vectors are compared element by element.
    const struct {
        const char* control;
        std::vector<std::string> data;
    } combos[] = {
        {"IDC_CB_INISTK", {"STACK_ZERO_INIT", "STACK_NO_INIT"}},
        {"IDC_CB_TRACE", {"TRACE_DISABLE", "TRACE_ENABLE"}},
        {"IDC_CB_AGENT", {"AGENT_DISABLE", "AGENT_ENABLE"}},
    };
    for (const auto& combo : combos) {
        const DEXML::CZoltDexmlComboBox* box =
            settings.GetGeneralControls()->Find(combo.control)->ToComboBox();
        // The box is dereferenced right below, so a control of another kind must end the test
        // here.
        ASSERT_TRUE(box) << combo.control;
        std::vector<std::string> data;
        for (const auto& item : box->GetItems())
            data.push_back(item.data);
        EXPECT_EQ(data, combo.data);
    }
    // Room for a project of 10,000 objects of one kind.
    for (const auto range :
         {settings.GetTaskIdRange(), settings.GetSemaphoreIdRange(), settings.GetEventFlagIdRange(),
          settings.GetDataQueueIdRange(), settings.GetMailboxIdRange(), settings.GetMutexIdRange(),
          settings.GetMessageBufferIdRange(), settings.GetRendezvousIdRange(),
          settings.GetFixedMemPoolIdRange(), settings.GetVariableMemPoolIdRange(),
          settings.GetCyclicHandlerIdRange(), settings.GetAlarmHandlerIdRange(), settings.GetIsrIdRange(),
          settings.GetDevIdRange()}) {
        // The lower limit must be exactly 1, while the upper one may grow beyond 10,000 without
        // breaking the test.
        EXPECT_EQ(range.lower, 1u);
        EXPECT_GE(range.upper, 10000u);
    }
    using Entries = std::vector<std::pair<std::string, std::string>>;
    // Copied into a vector of pairs so that the whole list, its order included, is compared in one
    // step.
    const Entries scripts(settings.GetScriptFiles().begin(), settings.GetScriptFiles().end());
    const Entries expected = {
        {"", "Scripts/kernel_id.h.lua"}, {"", "Scripts/kernel_cfg.h.lua"}, {"", "Scripts/kernel_cfg.c.lua"}};
    EXPECT_EQ(scripts, expected);
    // Must be fatal: the next check dereferences begin(), which an empty list does not allow.
    ASSERT_EQ(settings.GetCopyFiles().size(), 1u);
    // The path is still the one written in the description, with its $(KUVO_CFG_STD) variable not
    // yet replaced.
    EXPECT_EQ(settings.GetCopyFiles().begin()->second,
              "$(KUVO_CFG_STD)/Kernel/KuvoStdKnlCortexA/Templates/kernel_types.h");
}

} // namespace
