// Numbers held in range while typing (signed and unsigned rows), raised to
// the lower bound only when left, and a combo box that shows its first entry
// for a value no item carries.

#include "PluginFramework/Gui/ZoltpDialog.h"

#include "PluginFramework/testsupport/TestXml.h"

#include "Platform/testsupport/GuiTest.h"

#include <gtest/gtest.h>

using Platform::Ctl;
namespace T = Platform::Test;

namespace {

struct FakeChannel {
    int32_t level = 10;
    uint32_t clock = 500;
    int32_t mode = 2;
};

enum : int { IDC_LEVEL = 7200, IDC_CLOCK, IDC_MODE, IDC_OTHER };

const Platform::DialogTemplate kChannel = {7210,
                                           "Channel",
                                           200,
                                           90,
                                           DS_MODALFRAME | WS_POPUP | WS_CAPTION,
                                           "MS UI Gothic",
                                           9,
                                           {
                                               {IDC_LEVEL, Ctl::Edit, "", 7, 7, 80, 14, WS_TABSTOP},
                                               {IDC_CLOCK, Ctl::Edit, "", 7, 27, 80, 14, WS_TABSTOP},
                                               {IDC_MODE, Ctl::ComboBox, "", 7, 47, 80, 60, CBS_DROPDOWNLIST},
                                               {IDC_OTHER, Ctl::Edit, "", 7, 67, 80, 14, WS_TABSTOP},
                                           }};

class CChannelDialog : public GUI::CZoltpDialog {
public:
    CChannelDialog(FakeChannel& model, const DEXML::CZoltDexmlUIContainer& map) : CZoltpDialog(&kChannel) {
        using namespace GUI;
        constexpr UINT live = ZB_LIVE_RANGE | ZB_KILLFOCUS_LOWER;
        Bind(
            {
                NumberRow(IDC_LEVEL, 0, "IDC_ED_LEVEL", nullptr, Member(&FakeChannel::level), live).Signed(),
                NumberRow(IDC_CLOCK, 0, "IDC_ED_CLOCK", nullptr, Member(&FakeChannel::clock),
                          live | ZB_QUIET_CORRECTION),
                ComboRow(IDC_MODE, "IDC_CB_MODE", nullptr, Member(&FakeChannel::mode),
                         ZoltpComboRule::DataText)
                    .Flags(ZB_FIRST_IF_UNMATCHED),
            },
            [&model] { return &model; }, LookupByName([&map] { return &map; }));
    }
};

class LiveCorrections : public T::CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        map.Add("IDC_ED_LEVEL", testxml::ReadElementInto<DEXML::CZoltDexmlSpinBox>(
                                    keep, R"(<SpinBox name="IDC_ED_LEVEL" lower="-20" upper="40"/>)"));
        map.Add("IDC_ED_CLOCK", testxml::ReadElementInto<DEXML::CZoltDexmlSpinBox>(
                                    keep, R"(<SpinBox name="IDC_ED_CLOCK" lower="100" upper="900"/>)"));
        map.Add("IDC_CB_MODE", testxml::ReadElementInto<DEXML::CZoltDexmlComboBox>(
                                   keep, R"(<ComboBox name="IDC_CB_MODE" selectedindex="1">
              <Item text="A" data="1"/><Item text="B" data="2"/><Item text="C" data="3"/></ComboBox>)"));
        ASSERT_TRUE(dialog.CreateIndirect(&kChannel, nullptr));
        T::ShowAndActivate(dialog.GetSafeHwnd());
    }
    void TearDown() override {
        dialog.DestroyWindow();
        CGuiTest::TearDown();
    }
    HWND Item(int id) { return dialog.GetDlgItem(id)->GetSafeHwnd(); }
    std::string Text(int id) { return dialog.GetDlgItemText(id); }
    bool AllSelected(int id) {
        T::Pump();
        auto* edit = dynamic_cast<CEdit*>(dialog.GetDlgItem(id));
        int start = -1;
        int end = -1;
        edit->GetSel(start, end);
        return start == 0 && end == int(edit->GetWindowText().size());
    }
    // Emptied with Backspace, as the user does, then typed.
    void Enter(int id, const std::string& text) {
        T::Focus(Item(id));
        SendMessage(Item(id), EM_SETSEL, 0, -1);
        T::PressKey(Item(id), VK_BACK);
        T::Type(Item(id), text);
    }

    std::vector<std::unique_ptr<DEXML::CZoltDexmlElement>> keep;
    DEXML::CZoltDexmlUIContainer map;
    FakeChannel model;
    CChannelDialog dialog{model, map};
};

} // namespace

TEST_F(LiveCorrections, TypingIsHeldWithinTheRange) {
    // Emptied: the lower bound, selected, so that typing replaces it.
    Enter(IDC_CLOCK, "");
    EXPECT_EQ(Text(IDC_CLOCK), "100");
    EXPECT_TRUE(AllSelected(IDC_CLOCK));
    T::Type(Item(IDC_CLOCK), "950");
    EXPECT_EQ(Text(IDC_CLOCK), "900");
    EXPECT_TRUE(AllSelected(IDC_CLOCK));
    // A signed row compares signed: a negative value is no value above the upper bound.
    Enter(IDC_LEVEL, "-5");
    EXPECT_EQ(Text(IDC_LEVEL), "-5");
    Enter(IDC_LEVEL, "41");
    EXPECT_EQ(Text(IDC_LEVEL), "40");
}

TEST_F(LiveCorrections, LeavingRaisesOnlyAValueBelowTheLowerBound) {
    struct Case {
        int id;
        const char* typed;
        const char* left;
    };
    const Case cases[] = {
        {IDC_LEVEL, "-25", "-20"}, {IDC_LEVEL, "-19", "-19"}, {IDC_LEVEL, "7", "7"}, // no step, no rounding
        {IDC_CLOCK, "99", "100"},  {IDC_CLOCK, "123", "123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Enter(c.id, c.typed);
        T::Focus(Item(IDC_OTHER));
        EXPECT_EQ(Text(c.id), c.left);
    }
}

// The raised text is selected, unless the row is quiet; the focus stays, so
// that what the edit shows can be seen.
TEST_F(LiveCorrections, TheRaisedTextIsSelectedUnlessTheRowIsQuiet) {
    GUI::CZoltpPageEngine* engine = dialog.Engine();
    dialog.SetDlgItemText(IDC_LEVEL, "-30");
    dialog.SetDlgItemText(IDC_CLOCK, "5");
    dynamic_cast<CEdit*>(dialog.GetDlgItem(IDC_CLOCK))->SetSel(1, 1);
    engine->OnControlNotify(IDC_LEVEL, EN_KILLFOCUS);
    engine->OnControlNotify(IDC_CLOCK, EN_KILLFOCUS);
    EXPECT_EQ(Text(IDC_LEVEL), "-20");
    EXPECT_TRUE(AllSelected(IDC_LEVEL));
    EXPECT_EQ(Text(IDC_CLOCK), "100");
    EXPECT_FALSE(AllSelected(IDC_CLOCK));
}

TEST_F(LiveCorrections, AValueNoItemCarriesShowsTheFirstEntry) {
    auto& box = *dynamic_cast<CComboBox*>(dialog.GetDlgItem(IDC_MODE));
    EXPECT_EQ(box.GetCurSel(), 1);
    model.mode = 9;
    dialog.LoadData();
    EXPECT_EQ(box.GetCurSel(), 0);
    dialog.SaveData();
    EXPECT_EQ(model.mode, 1);
    model.mode = 3;
    dialog.LoadData();
    EXPECT_EQ(box.GetCurSel(), 2);
}
