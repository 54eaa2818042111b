// Numbers held in range while typing (signed and unsigned rows), raised to
// the lower bound only when left, saved as the number the text begins with
// held to the row's limits (here those of the field's kind), and a combo box that shows its first
// entry for a value no item carries.

#include "PluginFramework/Gui/ZoltpDialog.h"
#include "PluginFramework/Gui/ZoltpText.h"

#include "PluginFramework/testsupport/TestXml.h"

#include "Platform/testsupport/GuiTest.h"

#include <gtest/gtest.h>

#include <climits>

using Platform::Ctl;
namespace T = Platform::Test;

namespace {

struct FakeChannel {
    int32_t level = 10;
    uint32_t clock = 500;
    int32_t mode = 2;
    uint32_t big = 0;
    // Saved as read, each by its field's kind.
    int64_t plainLevel = 0;
    int64_t count = 0;
    int64_t wide = 0;
    int64_t pattern = 0;
};

enum : int {
    IDC_LEVEL = 7200,
    IDC_CLOCK,
    IDC_MODE,
    IDC_OTHER,
    IDC_BIG,
    IDC_PLAIN,
    IDC_COUNT,
    IDC_WIDE,
    IDC_PATTERN
};

const Platform::DialogTemplate kChannel = {7210,
                                           "Channel",
                                           200,
                                           190,
                                           DS_MODALFRAME | WS_POPUP | WS_CAPTION,
                                           "MS UI Gothic",
                                           9,
                                           {
                                               {IDC_LEVEL, Ctl::Edit, "", 7, 7, 80, 14, WS_TABSTOP},
                                               {IDC_CLOCK, Ctl::Edit, "", 7, 27, 80, 14, WS_TABSTOP},
                                               {IDC_MODE, Ctl::ComboBox, "", 7, 47, 80, 60, CBS_DROPDOWNLIST},
                                               {IDC_OTHER, Ctl::Edit, "", 7, 67, 80, 14, WS_TABSTOP},
                                               {IDC_BIG, Ctl::Edit, "", 7, 87, 80, 14, WS_TABSTOP},
                                               {IDC_PLAIN, Ctl::Edit, "", 7, 107, 80, 14, WS_TABSTOP},
                                               {IDC_COUNT, Ctl::Edit, "", 7, 127, 80, 14, WS_TABSTOP},
                                               {IDC_WIDE, Ctl::Edit, "", 7, 147, 80, 14, WS_TABSTOP},
                                               {IDC_PATTERN, Ctl::Edit, "", 7, 167, 80, 14, WS_TABSTOP},
                                           }};

// An unsigned range above the largest signed 32-bit value.
std::unique_ptr<DEXML::CZoltDexmlSpinBox> BigRange() {
    auto spin = std::make_unique<DEXML::CZoltDexmlSpinBox>();
    spin->SetRange(0, int32_t(3000000000u));
    return spin;
}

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
                NumberRow(IDC_BIG, 0, nullptr, nullptr, Member(&FakeChannel::big), live).Range(BigRange),
                NumberRow(IDC_PLAIN, 0, nullptr, nullptr, Member(&FakeChannel::plainLevel)).Signed(),
                NumberRow(IDC_COUNT, 0, nullptr, nullptr, Member(&FakeChannel::count)),
                NumberRow(IDC_WIDE, 0, nullptr, nullptr, Member(&FakeChannel::wide)).Wide(),
                TextRow(IDC_PATTERN, nullptr, nullptr, Member(&FakeChannel::pattern)).Hex(),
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

namespace {

constexpr int64_t kU32 = UINT32_MAX;

} // namespace

// The texts the readers of the fields used to read each their own way: the
// number a text begins with is saved, held to the range of the field's kind
// (none: 0).
TEST_F(LiveCorrections, EachKindSavesTheNumberTheTextBeginsWithInItsRange) {
    const struct {
        const char* text;
        int64_t level;   // signed 32 bits
        int64_t count;   // unsigned 32 bits
        int64_t wide;    // unsigned 64 bits, read up to the largest signed 64-bit value
        int64_t pattern; // hexadecimal, unsigned 32 bits
    } cases[] = {
        {" 10", 10, 10, 10, 0x10},
        {"0x", 0, 0, 0, 0},
        {"0x1f", 0, 0, 0, 0x1F},
        {"12abc", 12, 12, 12, 0x12ABC},
        {"12g4", 12, 12, 12, 0x12},
        {"1 2", 1, 1, 1, 1},
        {"4294967296", INT32_MAX, kU32, 4294967296, kU32},          // 2^32
        {"4294967301", INT32_MAX, kU32, 4294967301, kU32},          // 2^32 + 5
        {"18446744073709551621", INT32_MAX, kU32, INT64_MAX, kU32}, // 2^64 + 5: was -1 as 64 bits
        {"-18446744073709551621", INT32_MIN, 0, 0, 0},
        {"+5", 5, 5, 5, 5},  // a '+' was no number but for signed fields
        {"-5", -5, 0, 0, 0}, // a '-' only where the range goes below 0
        {"-2147483649", INT32_MIN, 0, 0, 0},
        {"\x82\x50\x82\x51", 0, 0, 0, 0}, // full-width 12
        {"xyz", 0, 0, 0, 0},
        {"", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (int id : {IDC_PLAIN, IDC_COUNT, IDC_WIDE, IDC_PATTERN})
            dialog.SetDlgItemText(id, c.text);
        model.plainLevel = model.count = model.wide = model.pattern = -77;
        dialog.SaveData();
        EXPECT_EQ(model.plainLevel, c.level);
        EXPECT_EQ(model.count, c.count);
        EXPECT_EQ(model.wide, c.wide);
        EXPECT_EQ(model.pattern, c.pattern);
    }
}

// An unsigned row whose upper bound lies above 2^31 is held to it as an
// unsigned number, and corrected with the bound as it shows it.
TEST_F(LiveCorrections, AnUnsignedRangeAboveTheSignedOneIsHeldAsUnsigned) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"4000000000", "3000000000"},
        {"5000000000", "3000000000"}, // past 32 bits
        {"-1", "3000000000"},         // a negative value is above any limit
        {"", "0"},
        {"2999999999", "2999999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Enter(IDC_BIG, c.typed);
        EXPECT_EQ(dialog.GetDlgItemText(IDC_BIG), c.shown);
    }
    T::Focus(Item(IDC_OTHER));
    dialog.SaveData();
    EXPECT_EQ(model.big, 2999999999u);
}

// The one reader of typed numbers: the number a text begins with, in the
// range asked for, and whether there was one.
TEST(FieldTexts, TypedNumbersReadByTheOneReader) {
    const struct {
        const char* text;
        int64_t lowest;
        int64_t highest;
        int64_t value;
        bool began;
    } cases[] = {
        {" 10", 0, 100, 10, true},
        {"12a", 0, 100, 12, true},
        {"7 00", 0, 100, 7, true},
        {"0300", 1, 255, 255, true}, // the limit it passes
        {"abc", 1, 255, 1, false},   // no number: 0, held to the range
        {"", 5, 9, 5, false},
        {"0x", 0, 100, 0, true},
        {"-5", 0, 100, 0, false}, // a '-' leads no number where the range stays above 0
        {"-5", -100, 100, -5, true},
        {"+5", 0, 100, 5, true},
        {"18446744073709551621", INT64_MIN, INT64_MAX, INT64_MAX, true}, // 2^64 + 5, never wrapped
        {"\x82\x50\x82\x51", 0, 100, 0, false},                        // full-width 12
        {" \t-", -100, 100, 0, false},
    };
    for (const auto& c : cases) {
        bool began = !c.began;
        EXPECT_EQ(GUI::ReadTypedNumber(c.text, c.lowest, c.highest, Platform::NumberSyntax::kDecimal, &began),
                  c.value)
            << c.text;
        EXPECT_EQ(began, c.began) << c.text;
    }
}
