// Rows of the engine that the kernel's object dialogs need beyond the task
// dialog's: a choice loaded from fixed values (with one button for every
// other value) and saved as the same values, a number shown and read in
// hexadecimal, a flag shown as a yes/no pair of radio buttons, and a number
// whose range comes from elsewhere than its element (which then only enables
// it).

#include "PluginFramework/Gui/ZoltpDialog.h"

#include "PluginFramework/testsupport/TestXml.h"

#include "Platform/testsupport/GuiTest.h"

#include <gtest/gtest.h>

#include <functional>

using Platform::Ctl;
namespace T = Platform::Test;

namespace {

// One member for each kind of row under test. The tests fill an object, let the dialog load and
// save it, and compare the member afterwards. Since direct starts true, a case for false has to
// set it.
struct FakeObject {
    uint32_t mtxatr = 0;
    uint32_t iflgptn = 0;
    bool direct = true;
    uint32_t inhno = 0;
    uint32_t ratio = 0;
};

// Entries without a value count on from the one before, so the four attribute buttons are 1045 to
// 1048 and the combo box is 1095.
enum : int {
    IDC_TFIFO = 1045,
    IDC_TPRI,
    IDC_INHERIT,
    IDC_CEILING,
    IDC_PATTERN = 1050,
    IDC_DIRECT = 1074,
    IDC_EXPRESSION = 1077,
    IDC_INHNO = 1093,
    IDC_INHNO_SPIN,
    IDC_RATIO,
};

// WS_GROUP on IDC_TFIFO opens the first radio group, and the label after IDC_CEILING, which has it
// too, ends it; IDC_DIRECT opens the second. Without these a click in one set would also clear the
// button checked in the other.
const Platform::DialogTemplate kDialog = {
    1061,
    "ミューテックス",
    200,
    100,
    DS_MODALFRAME | WS_POPUP | WS_CAPTION,
    "MS UI Gothic",
    9,
    {
        {IDC_TFIFO, Ctl::AutoRadioButton, "TA_TFIFO", 7, 7, 80, 10, WS_GROUP | WS_TABSTOP},
        {IDC_TPRI, Ctl::AutoRadioButton, "TA_TPRI", 7, 19, 80, 10},
        {IDC_INHERIT, Ctl::AutoRadioButton, "TA_INHERIT", 7, 31, 80, 10},
        {IDC_CEILING, Ctl::AutoRadioButton, "TA_CEILING", 7, 43, 80, 10},
        {IDC_STATIC, Ctl::Static, "初期パターン", 7, 62, 60, 8, WS_GROUP},
        {IDC_PATTERN, Ctl::Edit, "", 70, 60, 80, 14, WS_TABSTOP | ES_AUTOHSCROLL},
        {IDC_DIRECT, Ctl::AutoRadioButton, "サイズ指定(バイト数)", 100, 7, 90, 10, WS_GROUP | WS_TABSTOP},
        {IDC_EXPRESSION, Ctl::AutoRadioButton, "その他", 100, 19, 90, 10},
        {IDC_STATIC, Ctl::Static, "割込み番号", 7, 80, 60, 8, WS_GROUP},
        {IDC_INHNO, Ctl::Edit, "", 70, 78, 80, 14, WS_TABSTOP | ES_NUMBER},
        {IDC_INHNO_SPIN, Ctl::UpDown, "", 150, 78, 10, 14, UDS_SETBUDDYINT | UDS_ALIGNRIGHT},
        {IDC_RATIO, Ctl::ComboBox, "", 100, 40, 90, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
    }};

// The interrupt numbers a CPU offers: 10 to 40 in steps of 5.
std::unique_ptr<DEXML::CZoltDexmlSpinBox> InterruptNumbers() {
    // Built in code rather than read from xml, so the range and step owe nothing to the element
    // named IDC_ED_INHNO.
    auto spin = std::make_unique<DEXML::CZoltDexmlSpinBox>();
    spin->SetRange(10, 40);
    spin->SetPos(10);
    spin->SetAccels({{1000, 5}});
    return spin;
}

// Ties each control to a member of the object and to an element found by name. The two lambdas
// hold references to model and map, so both must outlive the dialog.
class CAttributeDialog : public GUI::CZoltpDialog {
public:
    CAttributeDialog(FakeObject& model, const DEXML::CZoltDexmlUIContainer& map) : CZoltpDialog(&kDialog) {
        using namespace GUI;
        // Shared by four rows: the member holds a single value, and each row says which value
        // checks its button.
        const ZoltpField atr = Member(&FakeObject::mtxatr);
        // The yes/no pair shares the member direct, but the yes row only loads. Saving is left to
        // the FlagClear row, so the result depends on whether no is checked: unchecked gives true,
        // even when yes is unchecked as well.
        Bind(
            {
                RadioRow(IDC_TFIFO, "TA_TFIFO", "CFG_MTXATR", atr, ZoltpChoice::Otherwise),
                RadioRow(IDC_TPRI, "TA_TPRI", "CFG_MTXATR", atr, ZoltpChoice::ValueIs, 1),
                RadioRow(IDC_INHERIT, "TA_INHERIT", "CFG_MTXATR", atr, ZoltpChoice::ValueIs, 2),
                RadioRow(IDC_CEILING, "TA_CEILING", "CFG_MTXATR", atr, ZoltpChoice::ValueIs, 3),
                TextRow(IDC_PATTERN, "IDC_ED_IFLGPTN", "CFG_IFLGPTN", Member(&FakeObject::iflgptn)).Hex(),
                RadioRow(IDC_DIRECT, "IDC_RD_BLKSZ_DIRECT", "CFG_MPFDIRECT", Member(&FakeObject::direct),
                         ZoltpChoice::Flag)
                    .Flags(ZB_LOAD_ONLY),
                RadioRow(IDC_EXPRESSION, "IDC_RD_BLKSZ_EXP", "CFG_MPFDIRECT", Member(&FakeObject::direct),
                         ZoltpChoice::FlagClear),
                NumberRow(IDC_INHNO, IDC_INHNO_SPIN, "IDC_ED_INHNO", "CFG_INHNO", Member(&FakeObject::inhno))
                    .Range(InterruptNumbers),
                ComboRow(IDC_RATIO, "IDC_CB_RATIO", "CFG_RATIO", Member(&FakeObject::ratio),
                         ZoltpComboRule::DataText),
            },
            [&model] { return &model; }, LookupByName([&map] { return &map; }));
    }
};

// Builds the elements the dialog looks up. The test framework makes a new fixture for each test,
// so a test may change an element, as the one for the interrupt number does, without affecting the
// next.
class AttributeRows : public T::CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        // These data equal the values in the dialog's rows, 0x3 being 3. Data that differ from the
        // rows are the subject of AButtonSavesTheValueItIsLoadedBy.
        const std::pair<const char*, const char*> words[] = {
            {"TA_TFIFO", "0"}, {"TA_TPRI", "1"}, {"TA_INHERIT", "2"}, {"TA_CEILING", "0x3"}};
        for (const auto& [name, data] : words)
            Add<DEXML::CZoltDexmlRadioButton>(name, "<RadioButton name=\"" + std::string(name) +
                                                        "\" data=\"" + data + "\"/>");
        // Only the enable state of the interrupt number: its range would be 0 to 5.
        inhno = Add<DEXML::CZoltDexmlSpinBox>("IDC_ED_INHNO",
                                              R"(<SpinBox name="IDC_ED_INHNO" lower="0" upper="5"/>)");
        // Texts that begin with another item's text, or differ from it only in
        // letter case.
        Add<DEXML::CZoltDexmlComboBox>("IDC_CB_RATIO", R"(<ComboBox name="IDC_CB_RATIO" selectedindex="2">
            <Item text="1:2:4" data="0x0"/><Item text="1:2" data="0x1"/>
            <Item text="Low" data="2"/><Item text="low" data="3"/></ComboBox>)");
    }
    // Reads the element into keep, which owns it for the length of the test, and registers the
    // plain pointer under name. That name has to match the one in the dialog's row, since the
    // lookup goes by it.
    template <class Element> Element* Add(const char* name, const std::string& xml) {
        Element* raw = testxml::ReadElementInto<Element>(keep, xml);
        map.Add(name, raw);
        return raw;
    }
    DEXML::CZoltDexmlSpinBox* inhno = nullptr;
    // Declared before map, so the elements are destroyed after the map that points to them.
    std::vector<std::unique_ptr<DEXML::CZoltDexmlElement>> keep;
    DEXML::CZoltDexmlUIContainer map;
};

} // namespace

TEST_F(AttributeRows, AChoiceLoadsAndSavesFixedValues) {
    struct Case {
        uint32_t in;
        int checked;
        // What happens between load and save; none leaves the dialog as loaded, so out then shows
        // what saving alone makes of in.
        std::function<void(CDialog&)> act;
        uint32_t out;
    };
    const auto none = [](CDialog&) {};
    const Case cases[] = {
        {0, IDC_TFIFO, none, 0},
        {1, IDC_TPRI, none, 1},
        {2, IDC_INHERIT, none, 2},
        {3, IDC_CEILING, none, 3},
        {7, IDC_TFIFO, none, 0}, // no word of its own: TA_TFIFO, which saves 0
        {2, IDC_INHERIT, [](CDialog& d) { T::Click(d.GetDlgItem(IDC_CEILING)->GetSafeHwnd()); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        FakeObject model;
        model.mtxatr = c.in;
        CAttributeDialog dialog(model, map);
        ASSERT_TRUE(dialog.CreateIndirect(&kDialog, nullptr));
        // Looks at all four buttons and not just the expected one, so a second button left checked
        // fails as well.
        for (int id : {IDC_TFIFO, IDC_TPRI, IDC_INHERIT, IDC_CEILING})
            EXPECT_EQ(dialog.IsDlgButtonChecked(id), id == c.checked ? BST_CHECKED : BST_UNCHECKED) << id;
        c.act(dialog);
        dialog.SaveData();
        EXPECT_EQ(model.mtxatr, c.out);
        dialog.DestroyWindow();
    }
}

// The value a button is loaded by is the value it saves, whatever data the
// description gives its word: a box saved checked opens checked again.
TEST_F(AttributeRows, AButtonSavesTheValueItIsLoadedBy) {
    struct Case {
        const char* word;
        const char* data; // the description's data of the word; null: no element
        int clicked;
        uint32_t out;
    };
    // Where data is given, it differs from the value in the word's row: 0x10 is 16, yet TA_TPRI
    // must save 1, and 0x7 must not turn TA_CEILING's 3 into 7.
    const Case cases[] = {
        {"TA_CEILING", "0x7", IDC_CEILING, 3},
        {"TA_TPRI", "0x10", IDC_TPRI, 1},
        {"TA_TFIFO", "5", IDC_TFIFO, 0},
        {"TA_INHERIT", nullptr, IDC_INHERIT, 0}, // no element: adds nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // A container for this case alone, because one word has other data or is left out, which
        // the fixture's map does not offer.
        DEXML::CZoltDexmlUIContainer own;
        std::vector<std::unique_ptr<DEXML::CZoltDexmlElement>> elements;
        const std::pair<const char*, const char*> words[] = {
            {"TA_TFIFO", "0"}, {"TA_TPRI", "1"}, {"TA_INHERIT", "2"}, {"TA_CEILING", "3"}};
        for (const auto& [word, usual] : words) {
            const bool changed = std::string(word) == c.word;
            if (changed && !c.data)
                continue;
            const std::string xml = "<RadioButton name=\"" + std::string(word) + "\" data=\"" +
                                    (changed ? c.data : usual) + "\"/>";
            own.Add(word, testxml::ReadElementInto<DEXML::CZoltDexmlRadioButton>(elements, xml));
        }
        FakeObject model;
        // Starts at TA_INHERIT's value, which no case expects back, so a save that changes nothing
        // fails in each of them.
        model.mtxatr = 2;
        {
            // The first dialog is gone before the second is made, so the second can learn the
            // choice only from the model.
            CAttributeDialog dialog(model, own);
            ASSERT_TRUE(dialog.CreateIndirect(&kDialog, nullptr));
            T::Click(dialog.GetDlgItem(c.clicked)->GetSafeHwnd());
            dialog.SaveData();
            dialog.DestroyWindow();
        }
        EXPECT_EQ(model.mtxatr, c.out);
        CAttributeDialog reopened(model, own);
        ASSERT_TRUE(reopened.CreateIndirect(&kDialog, nullptr));
        // Without an element the save left 0, which loads as TA_TFIFO, so the clicked button is
        // not expected to be checked again.
        if (c.data) {
            EXPECT_EQ(reopened.IsDlgButtonChecked(c.clicked), BST_CHECKED);
        }
        reopened.DestroyWindow();
    }
}

TEST_F(AttributeRows, AHexadecimalNumberIsShownInCapitalsAndReadInBase16) {
    struct Case {
        uint32_t in;
        const char* shown;
        const char* typed; // replaces the text; null: left as shown
        uint32_t out;
    };
    // 0xDEADBEEF has its top bit set and so shows that the value is treated as unsigned. 123456789
    // has nine hexadecimal digits, one more than 32 bits can hold.
    const Case cases[] = {
        {255, "FF", nullptr, 255},
        {0, "0", nullptr, 0},
        {0xDEADBEEF, "DEADBEEF", nullptr, 0xDEADBEEF},
        {1, "1", "ff", 255},
        {1, "1", "", 0},
        {1, "1", " 0x1a ", 0x1A},
        // The number the text begins with; none: 0.
        {1, "1", "12g4", 0x12},
        {1, "1", "0x", 0},
        {1, "1", "xyz", 0},
        {1, "1", "123456789", 0xFFFFFFFF}, // past 32 bits: the largest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown + std::string(" / ") + (c.typed ? c.typed : "-"));
        FakeObject model;
        model.iflgptn = c.in;
        CAttributeDialog dialog(model, map);
        ASSERT_TRUE(dialog.CreateIndirect(&kDialog, nullptr));
        EXPECT_EQ(dialog.GetDlgItemText(IDC_PATTERN), c.shown);
        // Null and empty differ here: null keeps the shown text, while an empty string clears the
        // field and must save 0.
        if (c.typed)
            dialog.SetDlgItemText(IDC_PATTERN, c.typed);
        dialog.SaveData();
        EXPECT_EQ(model.iflgptn, c.out);
        dialog.DestroyWindow();
    }
}

TEST_F(AttributeRows, AFlagShownAsAYesNoPairIsTrueUnlessNoIsChecked) {
    struct Case {
        bool in;
        int checked;
        int click; // 0: none, -1: uncheck both
        bool out;
    };
    const Case cases[] = {
        {true, IDC_DIRECT, 0, true},
        {false, IDC_EXPRESSION, 0, false},
        {true, IDC_DIRECT, IDC_EXPRESSION, false},
        {false, IDC_EXPRESSION, IDC_DIRECT, true},
        {false, IDC_EXPRESSION, -1, true}, // neither checked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.in) + " " + std::to_string(c.click));
        FakeObject model;
        model.direct = c.in;
        CAttributeDialog dialog(model, map);
        ASSERT_TRUE(dialog.CreateIndirect(&kDialog, nullptr));
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_DIRECT),
                  c.checked == IDC_DIRECT ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_EXPRESSION),
                  c.checked == IDC_EXPRESSION ? BST_CHECKED : BST_UNCHECKED);
        // Both control ids are positive, so one int can hold an id to click, 0 or -1.
        if (c.click > 0) {
            T::Click(dialog.GetDlgItem(c.click)->GetSafeHwnd());
        } else if (c.click < 0) {
            // Set directly, because a click on a radio button checks it and could not leave the
            // pair empty.
            dialog.CheckDlgButton(IDC_DIRECT, BST_UNCHECKED);
            dialog.CheckDlgButton(IDC_EXPRESSION, BST_UNCHECKED);
        }
        dialog.SaveData();
        EXPECT_EQ(model.direct, c.out);
        dialog.DestroyWindow();
    }
}

TEST_F(AttributeRows, ANumberMayTakeItsRangeFromElsewhereAndOnlyItsEnableFromItsElement) {
    FakeObject model;
    // Inside 10 to 40 but outside the element's 0 to 5, so a field held to the element's range
    // could not show it.
    model.inhno = 25;
    inhno->SetEnabled(false);
    CAttributeDialog dialog(model, map);
    ASSERT_TRUE(dialog.CreateIndirect(&kDialog, nullptr));
    // The loop below types into a field and moves the focus, which calls for a shown, active
    // dialog.
    T::ShowAndActivate(dialog.GetSafeHwnd());
    auto* spin = static_cast<CSpinButtonCtrl*>(dialog.GetDlgItem(IDC_INHNO_SPIN));
    int lower = 0;
    int upper = 0;
    spin->GetRange32(lower, upper);
    EXPECT_EQ(lower, 10);
    EXPECT_EQ(upper, 40);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_INHNO), "25");
    EXPECT_FALSE(dialog.GetDlgItem(IDC_INHNO)->IsWindowEnabled()) << "the element disables the pair";
    EXPECT_FALSE(spin->IsWindowEnabled());

    inhno->SetEnabled(true);
    // Carries the element's new state over to the controls of the open dialog.
    dialog.UpdateControlStates();
    ASSERT_TRUE(dialog.GetDlgItem(IDC_INHNO)->IsWindowEnabled());
    struct Case {
        const char* typed;
        const char* corrected;
    };
    // Below the range gives 10, above it 40. 21 is inside but off the steps 10, 15, 20, 25, and
    // goes up to 25 although 20 is nearer.
    for (const Case& c : {Case{"3", "10"}, Case{"99", "40"}, Case{"21", "25"}}) {
        SCOPED_TRACE(c.typed);
        // Emptied first, so that the typed digits are the whole text and do not join what the
        // previous case left.
        dialog.SetDlgItemText(IDC_INHNO, "");
        T::Type(dialog.GetDlgItem(IDC_INHNO)->GetSafeHwnd(), c.typed);
        // The correction is expected once the focus leaves the field, so another field takes it
        // before the text is compared.
        T::Focus(dialog.GetDlgItem(IDC_PATTERN)->GetSafeHwnd());
        EXPECT_EQ(dialog.GetDlgItemText(IDC_INHNO), c.corrected);
    }
    // The last case left 25 in the field, and that is the number saved.
    dialog.SaveData();
    EXPECT_EQ(model.inhno, 25u);
    dialog.DestroyWindow();
}

TEST_F(AttributeRows, AValueIsShownInADropDownAtThePositionOfTheItemWithItsData) {
    struct Case {
        uint32_t in;
        int selected;
        uint32_t out;
    };
    // The data of the four items equal their positions, 0 to 3, so selected and out agree in every
    // case. Only for 9 does in differ: position 2 stays selected and its item's 2 is saved.
    const Case cases[] = {
        {0, 0, 0}, {1, 1, 1}, // not "1:2:4", the first entry that begins with "1:2"
        {3, 3, 3},            // not "Low"
        {2, 2, 2}, {9, 2, 2}, // no item has it: the description's selection stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        FakeObject model;
        model.ratio = c.in;
        CAttributeDialog dialog(model, map);
        ASSERT_TRUE(dialog.CreateIndirect(&kDialog, nullptr));
        auto* box = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_RATIO));
        // Compared before saving, so that a wrong item on load and a wrong value on save are told
        // apart.
        EXPECT_EQ(box->GetCurSel(), c.selected);
        dialog.SaveData();
        EXPECT_EQ(model.ratio, c.out);
        dialog.DestroyWindow();
    }
}
