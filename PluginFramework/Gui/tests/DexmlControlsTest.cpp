// The description controls' shared rules as tables of cases, and what they
// do to real controls.

#include "PluginFramework/Gui/ZoltDexmlControls.h"

#include "Platform/Gui/Dialog.h"
#include "PluginFramework/testsupport/TestXml.h"

#include "Platform/testsupport/GuiTest.h"

#include <gtest/gtest.h>

#include <climits>

using namespace DEXML;
using Platform::Ctl;

namespace {

using testxml::ReadElement;

// The limits are signed even for the unsigned correction, which reads the same 32 bits: an upper
// of -1 stands for 4294967295 there. The increments keep their order, and an empty list gives a
// spin box without any step.
std::unique_ptr<CZoltDexmlSpinBox> Spin(int32_t lower, int32_t upper, std::vector<uint32_t> increments) {
    auto spin = std::make_unique<CZoltDexmlSpinBox>();
    spin->SetRange(lower, upper);
    std::vector<CZoltDexmlSpinBox::Accel> accels;
    for (uint32_t inc : increments)
        accels.push_back({2, inc});
    spin->SetAccels(accels);
    return spin;
}

} // namespace

// Unlike the spin corrections further down, which take the number a text begins with, item data
// must be a number as a whole: "31abc" is 0 here, not 31. Blanks around it are allowed.
TEST(ItemData, TheWholeTextAsADataNumber) {
    struct Case {
        const char* text;
        uint32_t unsignedValue;
        int32_t signedValue;
    };
    // Both readings share the same 32 bits, so "-1" and "0xFFFFFFFF" give the same pair.
    // "4294967297" is 2^32 + 1; its result of 0 rather than 1 shows that it is rejected, not cut
    // down to 32 bits.
    const Case cases[] = {
        {"0x1F", 31, 31},        {"0x", 0, 0},
        {"0x1G", 0, 0},          {"0X1F", 31, 31},
        {"31", 31, 31},          {"31abc", 0, 0},
        {"abc", 0, 0},           {"", 0, 0},
        {"-1", 0xFFFFFFFFu, -1}, {"0xFFFFFFFF", 0xFFFFFFFFu, -1},
        {"4294967296", 0, 0}, // beyond 32 bits: no data number
        {"4294967297", 0, 0},    {" 12 ", 12, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseItemDataUnsigned(c.text), c.unsignedValue) << c.text;
        EXPECT_EQ(ParseItemDataSigned(c.text), c.signedValue) << c.text;
    }
}

TEST(ComboItems, FoundByDataOrByExactText) {
    // The items hold two traps: "Low" occurs twice with different data, and "-2" and "0xFFFFFFFE"
    // are the same 32 bits written differently. In both pairs the earlier item has to win,
    // whichever of the lookups is used.
    auto combo = ReadElement<CZoltDexmlComboBox>(R"(<ComboBox name="IDC_CB">
        <Item text="Low" data="0x1F"/><Item text="High" data="-2"/><Item text="Low" data="7"/>
        <Item text="Big" data="0xFFFFFFFE"/></ComboBox>)");
    ASSERT_NE(FindItemByData(*combo, 31), nullptr);
    EXPECT_EQ(FindItemByData(*combo, 31)->data, "0x1F");
    EXPECT_EQ(FindItemByData(*combo, -2)->text, "High"); // the first of two that read -2
    EXPECT_EQ(FindItemByUnsignedData(*combo, 0xFFFFFFFEu)->text, "High");
    EXPECT_EQ(FindItemByData(*combo, 8), nullptr);
    EXPECT_EQ(FindItemByText(*combo, "Low")->data, "0x1F");
    // The text is compared as it stands: a trailing blank or another case is a different text.
    EXPECT_EQ(FindItemByText(*combo, "Low "), nullptr);
    EXPECT_EQ(FindItemByText(*combo, "low"), nullptr);
}

TEST(SpinCorrection, UnsignedCases) {
    struct Case {
        const char* name;
        int32_t lower;
        int32_t upper;
        std::vector<uint32_t> incs;
        const char* typed;
        uint32_t result;
    };
    // The value is held to the limits first and then rounded up to a multiple of the first step.
    // So "100" with step 8 ends at 104 although upper is 100, and "103" with upper 102 and step 5
    // becomes 102, then 105. A text of more than 10 characters counts as 0 before that, which the
    // lower limit then raises. In the last case upper is 4294967291; rounding up by 8 would give
    // 2^32, so the result steps down to 4294967288.
    const Case cases[] = {
        {"above upper", 1, 255, {1}, "0300", 255},
        {"letters only read as 0, then lower", 1, 255, {1}, "abc", 1},
        {"blanks around", 1, 255, {1}, "  12 ", 12},
        {"leading zeros", 1, 255, {1}, "007", 7},
        {"zeros only", 1, 255, {1}, "0000000000000", 1},
        {"empty", 3, 255, {1}, "", 3},
        {"11 digits read as 0", 5, 255, {1}, "12345678901", 5},
        {"10 digits above 32 bits: upper", 0, 255, {1}, "9999999999", 255},
        {"rounded up to the step", 0, 100, {8}, "9", 16},
        {"rounding may pass upper", 0, 100, {8}, "100", 104},
        {"step 5", 0, 102, {5}, "103", 105},
        {"step 8, 1001", 0, 65536, {8, 16}, "1001", 1008},
        {"only the first step counts", 0, 100, {1, 8}, "9", 9},
        {"no step at all", 0, 100, {}, "9", 9},
        {"a sign is no digit", 4, 100, {1}, "-5", 4},
        {"unsigned limits above 2^31", 0, int32_t(0xFFFFFFF0u), {1}, "4000000000", 4000000000u},
        // Mends: no division by a zero increment ...
        {"increment 0 leaves the value", 0, 100, {0}, "9", 9},
        // ... and no wrap past 2^32: the largest multiple not above upper.
        {"near 2^32 no wrap", 0, -1, {10}, "4294967295", 4294967290u},
        {"near 2^32 upper below", 0, int32_t(0xFFFFFFFBu), {8}, "4294967295", 4294967288u},
    };
    // The trace puts the case's name into a failure, since the values alone would not tell which
    // row it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto spin = Spin(c.lower, c.upper, c.incs);
        EXPECT_EQ(CorrectedUnsigned(*spin, c.typed), c.result);
    }
}

TEST(SpinCorrection, SignedCases) {
    struct Case {
        const char* name;
        int32_t lower;
        int32_t upper;
        uint32_t inc;
        const char* typed;
        int32_t result;
    };
    // Rounding goes up towards larger numbers for negative values too: -9 with step 8 becomes -8,
    // and -7 becomes 0. The letter "x" reads as 0, is raised to the lower limit 5 and then rounded
    // to 8, which shows the same order of limits before step. 2147483647 would round to
    // 2147483650, beyond a signed 32-bit number, so the multiple below is taken.
    const Case cases[] = {
        {"in range", -100, 100, 1, "-42", -42},
        {"below lower", -100, 100, 1, "-500", -100},
        {"negative rounds up toward zero", -100, 100, 8, "-7", 0},
        {"negative to the next multiple", -100, 100, 8, "-9", -8},
        {"letters: 0", -100, 100, 1, "x1", 0},
        {"letters with lower above 0", 5, 100, 8, "x", 8},
        {"20 MHz", 0, 100000000, 1, "20000000", 20000000},
        {"increment 0", -100, 100, 0, "-7", -7},
        {"near 2^31 no wrap", 0, INT32_MAX, 10, "2147483647", 2147483640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto spin = Spin(c.lower, c.upper, {c.inc});
        EXPECT_EQ(CorrectedSigned(*spin, c.typed), c.result);
    }
}

// What each correction reads of the texts the field readers used to read
// apart, with the whole 32-bit range allowed.
TEST(SpinCorrection, TheTextsReadersUsedToReadApart) {
    // Reading stops at the first character that is no digit, so "0x" is its leading 0 and "12abc"
    // is 12. A minus counts for the signed reading alone. "-999999999" has exactly 10 characters
    // with its sign and is still read, while the 20 digits of 2^64 + 5 are too long and give 0
    // instead of the limit.
    const struct {
        const char* typed;
        uint32_t unsignedValue;
        int32_t signedValue;
    } cases[] = {
        {" 10", 10, 10},
        {"0x", 0, 0},
        {"12abc", 12, 12},
        {"4294967296", UINT32_MAX, INT32_MAX}, // 2^32: the limit it passes
        {"4294967301", UINT32_MAX, INT32_MAX}, // 2^32 + 5
        {"18446744073709551621", 0, 0},        // 2^64 + 5: more than 10 characters
        {"+5", 5, 5},                          // a '+' was no number to the unsigned reading
        {"-5", 0, -5},
        {"-999999999", 0, -999999999},
        {"\x82\x50\x82\x51", 0, 0}, // full-width 12
    };
    // Limits as wide as the type and a step of 1 leave the number unchanged, so the results show
    // the reading itself.
    const auto unsignedSpin = Spin(0, -1, {1});
    const auto signedSpin = Spin(INT32_MIN, INT32_MAX, {1});
    for (const auto& c : cases) {
        EXPECT_EQ(CorrectedUnsigned(*unsignedSpin, c.typed), c.unsignedValue) << c.typed;
        EXPECT_EQ(CorrectedSigned(*signedSpin, c.typed), c.signedValue) << c.typed;
    }
}

namespace {

enum : int { IDC_EDIT = 100, IDC_SPIN, IDC_CHECK, IDC_RADIO, IDC_COMBO, IDC_SORTED };

// The up-down has no automatic buddy style, so which edit belongs to it is up to the code that
// gets both controls. The last two combo boxes differ only in CBS_SORT, which makes an entry's
// index differ from its place in the description.
const Platform::DialogTemplate kControls = {
    800,
    "コントロール",
    200,
    120,
    DS_MODALFRAME | WS_POPUP | WS_CAPTION,
    "MS UI Gothic",
    9,
    {
        {IDC_EDIT, Ctl::Edit, "", 7, 7, 80, 14, ES_NUMBER | WS_TABSTOP},
        {IDC_SPIN, Ctl::UpDown, "", 87, 7, 10, 14, UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS},
        {IDC_CHECK, Ctl::AutoCheckBox, "チェック", 7, 27, 80, 10, WS_TABSTOP},
        {IDC_RADIO, Ctl::AutoRadioButton, "ラジオ", 7, 41, 80, 10, WS_GROUP},
        {IDC_COMBO, Ctl::ComboBox, "", 7, 55, 100, 60, CBS_DROPDOWNLIST},
        {IDC_SORTED, Ctl::ComboBox, "", 7, 75, 100, 60, CBS_DROPDOWNLIST | CBS_SORT},
    }};

class DescriptionControls : public Platform::Test::CGuiTest {
protected:
    // The base is set up before the dialog is made and taken down after it is destroyed, as the
    // windows live within what the base provides. A failed creation ends the setup with a fatal
    // failure, and the test body is then not run.
    void SetUp() override {
        CGuiTest::SetUp();
        ASSERT_TRUE(dialog.CreateIndirect(&kControls, nullptr));
    }
    void TearDown() override {
        dialog.DestroyWindow();
        CGuiTest::TearDown();
    }
    // Gives null when the id is absent or the control is of another class, so T has to fit the
    // template's entry.
    template <class T> T* Item(int id) { return dynamic_cast<T*>(dialog.GetDlgItem(id)); }
    CDialog dialog;
};

} // namespace

// The description's name differs from the control ids on purpose of the call: ApplyTo is handed
// the controls directly and no lookup by name takes part.
TEST_F(DescriptionControls, SpinBoxSetsTheSpinAndItsBuddy) {
    auto spin = ReadElement<CZoltDexmlSpinBox>(
        R"(<SpinBox name="IDC_ED" lower="1" upper="255" pos="7" base="16" enable="false">
           <Accel sec="0" inc="2"/><Accel sec="3" inc="10"/></SpinBox>)");
    auto* edit = Item<CEdit>(IDC_EDIT);
    auto* upDown = Item<CSpinButtonCtrl>(IDC_SPIN);
    ApplyTo(*spin, upDown, edit);
    int lower = 0;
    int upper = 0;
    upDown->GetRange32(lower, upper);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 255);
    UDACCEL accel[3];
    // Room for three is offered and two come back, so the count is what the control holds and not
    // the size of the array. It is asserted because the next lines read the second entry.
    ASSERT_EQ(upDown->GetAccel(3, accel), 2u);
    EXPECT_EQ(accel[1].nSec, 3u);
    EXPECT_EQ(accel[1].nInc, 10u);
    EXPECT_EQ(upDown->GetBase(), 16u);
    EXPECT_EQ(upDown->GetPos32(), 7);
    // 7 is written the same in base 10 and base 16, so this checks that the position reached the
    // edit, not how it is formatted.
    EXPECT_EQ(edit->GetWindowText(), "7");
    // 10 characters are enough for 4294967295, and it is also the longest text the corrections
    // read as a number.
    EXPECT_EQ(edit->GetLimitText(), 10u);
    EXPECT_FALSE(edit->IsWindowEnabled());
    EXPECT_FALSE(upDown->IsWindowEnabled());
}

TEST_F(DescriptionControls, CheckAndRadioTakeEnableAndCheck) {
    auto check =
        ReadElement<CZoltDexmlCheckBox>(R"(<CheckBox name="TA_ACT" checked="true" enable="false"/>)");
    auto radio = ReadElement<CZoltDexmlRadioButton>(R"(<RadioButton name="TA_ASM" checked="false"/>)");
    auto* box = Item<CButton>(IDC_CHECK);
    auto* button = Item<CButton>(IDC_RADIO);
    // Checked beforehand, so that the description's "false" has something to clear. Its element
    // has no enable attribute, and the button stays enabled.
    button->SetCheck(BST_CHECKED);
    ApplyTo(*check, box);
    ApplyTo(*radio, button);
    EXPECT_EQ(box->GetCheck(), int(BST_CHECKED));
    EXPECT_FALSE(box->IsWindowEnabled());
    EXPECT_EQ(button->GetCheck(), int(BST_UNCHECKED));
    EXPECT_TRUE(button->IsWindowEnabled());
    ApplyTo(*check, nullptr); // no control: nothing
}

TEST_F(DescriptionControls, ComboIsRefilledWithItsDataAndSelection) {
    auto combo = ReadElement<CZoltDexmlComboBox>(
        R"(<ComboBox name="IDC_CB" selectedindex="1"><Item text="b" data="0x1F"/><Item text="a" data="7"/>
           <Item text="c" data="x"/></ComboBox>)");
    auto* box = Item<CComboBox>(IDC_COMBO);
    // An entry from before, which must be gone afterwards: a count of 3 and not 4 shows that the
    // box is emptied before it is filled.
    box->AddString("old");
    ApplyTo(*combo, box, true);
    ASSERT_EQ(box->GetCount(), 3);
    EXPECT_EQ(box->GetLBText(0), "b");
    EXPECT_EQ(box->GetItemData(0), 31u);
    EXPECT_EQ(box->GetItemData(2), 0u);
    EXPECT_EQ(box->GetCurSel(), 1);

    // A sorted box: each entry gets the data of its own item.
    auto* sorted = Item<CComboBox>(IDC_SORTED);
    // Sorting puts "a" first although it is the second item. Its data must be 7; data set by the
    // item's place in the description would have given it the 31 of "b".
    ApplyTo(*combo, sorted, true);
    EXPECT_EQ(sorted->GetLBText(0), "a");
    EXPECT_EQ(sorted->GetItemData(0), 7u);
    EXPECT_EQ(sorted->GetItemData(1), 31u);

    // Without item data; an element with no items leaves no selection.
    auto empty =
        ReadElement<CZoltDexmlComboBox>(R"(<ComboBox name="IDC_CB" selectedindex="0" enable="false"/>)");
    // The same box held 31 at index 0 from the first fill; 0 shows that the entries were made anew
    // and their data left unset.
    ApplyTo(*combo, box, false);
    EXPECT_EQ(box->GetItemData(0), 0u);
    ApplyTo(*empty, box, true);
    EXPECT_EQ(box->GetCount(), 1); // the element's one default item
    EXPECT_FALSE(box->IsWindowEnabled());
}

TEST_F(DescriptionControls, ValidationRewritesTheEditsText) {
    const auto spin = Spin(1, 255, {1});
    auto* edit = Item<CEdit>(IDC_EDIT);
    // "0300" reads as 300, is held to the upper limit and written back without the leading zero.
    edit->SetWindowText("0300");
    ValidateEditText(*spin, edit);
    EXPECT_EQ(edit->GetWindowText(), "255");
    const auto signedSpin = Spin(-50, 50, {1});
    // Set by code, since ES_NUMBER keeps a minus from being typed but doesn't filter
    // SetWindowText. "-0070" reads as -70 and is held to -50.
    edit->SetWindowText("-0070");
    ValidateEditTextSigned(*signedSpin, edit);
    EXPECT_EQ(edit->GetWindowText(), "-50");
    ValidateEditText(*spin, nullptr);
    // A window object that was never created, as distinct from the null pointer above: there is an
    // object but no control behind it, and validation has to get through both without a text to
    // read.
    CWnd noWindow;
    ValidateEditText(*spin, &noWindow);
}
