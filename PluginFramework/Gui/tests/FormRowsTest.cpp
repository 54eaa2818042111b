// Windows made from their rows: the layout the rows give (label column,
// fields, spins, groups, lines side by side, OK and Cancel), the texts of the
// language in use, and the row kinds beyond the numbers: the IPv4 address,
// the masked MAC text, rows enabled by a box, and the guard that tells a
// page a change is its own writing. Also the embedded sheet's host and the
// exact-first selection of a stored value.

#include "PluginFramework/Gui/ZoltpDialog.h"
#include "PluginFramework/Gui/ZoltpForm.h"
#include "PluginFramework/Gui/ZoltpSheetHost.h"
#include "PluginFramework/Gui/ZoltpTemplates.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/testsupport/PageTestKit.h"
#include "PluginFramework/testsupport/ResourceTableScope.h"
#include "PluginFramework/testsupport/TestXml.h"

#include "Platform/Gui/Services.h"

#include <gtest/gtest.h>

using Platform::Ctl;
using namespace GUI;
using namespace pagetest;

namespace {

enum : UINT {
    IDS_CAPTION = 100,
    IDS_SHORT,
    IDS_LONG,
    IDS_CHECK,
    IDS_BUTTON,
    IDS_GROUP,
    IDS_INNER,
    IDS_ADDRESS,
};

enum : int {
    IDC_SHORT = 1001,
    IDC_SHORT_SPIN,
    IDC_LONG,
    IDC_CHECK,
    IDC_BUTTON,
    IDC_INNER,
    IDC_INNER_SPIN,
    IDC_FRAME,
    IDC_ADDRESS,
    IDC_MAC,
    IDC_DEPENDENT,
    IDC_HIDDEN,
    IDC_HIDDEN_LABEL,
};

Platform::ResourceTable Texts(LANGID language) {
    Platform::ResourceTable table;
    table.language = language;
    const bool english = language == 1033;
    table.strings = {
        {IDS_CAPTION, english ? "Settings" : "設定"},
        {IDS_SHORT, english ? "Count" : "個数"},
        {IDS_LONG, english ? "A much longer label of the form" : "長いラベルの文字列"},
        {IDS_CHECK, english ? "Use it" : "使用する"},
        {IDS_BUTTON, english ? "Defaults" : "初期値"},
        {IDS_GROUP, english ? "Group" : "グループ"},
        {IDS_INNER, english ? "Inner" : "内側"},
        {IDS_ADDRESS, english ? "Address" : "アドレス"},
    };
    return table;
}

const Platform::ResourceTable kJapanese = Texts(1041);
const Platform::ResourceTable kEnglish = Texts(1033);

struct Model {
    uint32_t shortValue = 3;
    std::string longValue = "text";
    bool check = true;
    uint32_t inner = 5;
    std::string address = "192.168.1.10";
    std::string mac = "12-34-56-78-9A-BC";
    std::string dependent = "d";
};

ZoltpBindingTable Rows() {
    return {
        NumberRow(IDC_SHORT, IDC_SHORT_SPIN, nullptr, nullptr, Member(&Model::shortValue)).Text(IDS_SHORT),
        TextRow(IDC_LONG, nullptr, nullptr, Member(&Model::longValue)).Text(IDS_LONG),
        CheckRow(IDC_CHECK, nullptr, nullptr, Member(&Model::check)).Text(IDS_CHECK),
        ButtonRow(IDC_BUTTON, IDS_BUTTON).Beside(),
        GroupRow(IDS_GROUP),
        NumberRow(IDC_INNER, IDC_INNER_SPIN, nullptr, nullptr, Member(&Model::inner)).Text(IDS_INNER),
        GroupEndRow(),
        IPv4Row(IDC_ADDRESS, Member(&Model::address)).Text(IDS_ADDRESS),
        TextRow(IDC_MAC, nullptr, nullptr, Member(&Model::mac))
            .Mask("AA AA AA AA AA AA", "__-__-__-__-__-__")
            .Chars("1234567890ABCDEFabcdef"),
        TextRow(IDC_DEPENDENT, nullptr, nullptr, Member(&Model::dependent)).EnabledBy(IDC_CHECK),
        TextRow(IDC_HIDDEN, nullptr, nullptr, ZoltpField())
            .Text(IDS_SHORT)
            .LabelId(IDC_HIDDEN_LABEL)
            .Hidden(),
        FrameRow(IDC_FRAME, 0, 60),
    };
}

// The plug-in's texts in one language while it lives.
class CTextsScope : public CResourceTableScope {
public:
    explicit CTextsScope(const Platform::ResourceTable& table) : CResourceTableScope(table, "FormTexts") {}
};

const Platform::ControlTemplate* Control(const Platform::DialogTemplate& t, int id, Ctl kind) {
    for (const Platform::ControlTemplate& c : t.controls)
        if (c.id == id && c.kind == kind)
            return &c;
    return nullptr;
}

// The label before a field: the static just before it in the table.
const Platform::ControlTemplate* LabelOf(const Platform::DialogTemplate& t, int id) {
    for (size_t i = 1; i < t.controls.size(); ++i)
        if (t.controls[i].id == id && t.controls[i - 1].kind == Ctl::Static)
            return &t.controls[i - 1];
    return nullptr;
}

bool Inside(const Platform::ControlTemplate& outer, const Platform::ControlTemplate& inner) {
    return inner.x > outer.x && inner.y > outer.y && inner.x + inner.cx < outer.x + outer.cx &&
           inner.y + inner.cy < outer.y + outer.cy;
}

using FormRows = T::CGuiTest;

TEST_F(FormRows, TheRowsLayTheFormOut) {
    CTextsScope texts(kJapanese);
    const CZoltpForm form({7300, IDS_CAPTION, ZoltpFormKind::Page}, Rows());
    const Platform::DialogTemplate& t = *form.Template();
    EXPECT_EQ(t.id, 7300u);
    EXPECT_STREQ(t.caption, "設定");
    EXPECT_EQ(t.style, DWORD(WS_CHILD));

    // One label column as wide as its widest label (and the 2 units a
    // rounding to dialog units may take), the fields beside it.
    const auto* shortLabel = LabelOf(t, IDC_SHORT);
    const auto* longLabel = LabelOf(t, IDC_LONG);
    ASSERT_TRUE(shortLabel && longLabel);
    EXPECT_STREQ(shortLabel->text, "個数");
    EXPECT_EQ(shortLabel->x, 7);
    EXPECT_EQ(shortLabel->cx, longLabel->cx);
    EXPECT_EQ(longLabel->cx, Platform::MeasureDialogText(Cp932("長いラベルの文字列")).cx + 2);
    const auto* shortField = Control(t, IDC_SHORT, Ctl::Edit);
    const auto* longField = Control(t, IDC_LONG, Ctl::Edit);
    ASSERT_TRUE(shortField && longField);
    EXPECT_EQ(shortField->x, longField->x);
    EXPECT_GT(shortField->x, longLabel->x + longLabel->cx);
    EXPECT_TRUE(shortField->style & ES_NUMBER);
    EXPECT_GT(longField->y, shortField->y + shortField->cy);
    // The spin on the number's right edge, taking its place there.
    const auto* spin = Control(t, IDC_SHORT_SPIN, Ctl::UpDown);
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->x + spin->cx, shortField->x + shortField->cx);
    EXPECT_TRUE(spin->style & UDS_ALIGNRIGHT);
    EXPECT_EQ(spin->y, shortField->y);

    // A button beside the check box, on its line.
    const auto* check = Control(t, IDC_CHECK, Ctl::AutoCheckBox);
    const auto* button = Control(t, IDC_BUTTON, Ctl::PushButton);
    ASSERT_TRUE(check && button);
    EXPECT_STREQ(check->text, "使用する");
    EXPECT_GT(button->x, check->x + check->cx);
    EXPECT_EQ(button->y + button->cy / 2, check->y + check->cy / 2);

    // The group box around its rows, which are indented.
    const auto* group = Control(t, IDC_STATIC, Ctl::GroupBox);
    const auto* inner = Control(t, IDC_INNER, Ctl::Edit);
    ASSERT_TRUE(group && inner);
    EXPECT_STREQ(group->text, "グループ");
    EXPECT_TRUE(Inside(*group, *LabelOf(t, IDC_INNER)));
    EXPECT_TRUE(Inside(*group, *inner));
    EXPECT_EQ(LabelOf(t, IDC_INNER)->x, 13);
    EXPECT_EQ(group->x + group->cx, t.cx - 7) << "as wide as the form";
    const auto* address = Control(t, IDC_ADDRESS, Ctl::IPAddress);
    ASSERT_TRUE(address);
    EXPECT_GT(address->y, group->y + group->cy);

    // The masked text is a masked edit; the hidden row and its label are made hidden.
    EXPECT_TRUE(Control(t, IDC_MAC, Ctl::MaskedEdit));
    const auto* hiddenLabel = Control(t, IDC_HIDDEN_LABEL, Ctl::Static);
    ASSERT_TRUE(hiddenLabel);
    EXPECT_EQ(hiddenLabel->flags, Platform::CTF_HIDDEN);
    EXPECT_EQ(Control(t, IDC_HIDDEN, Ctl::Edit)->flags, Platform::CTF_HIDDEN);
    // The frame fills the width below the rest; the form ends below it.
    const auto* frame = Control(t, IDC_FRAME, Ctl::Frame);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->x, 7);
    EXPECT_EQ(frame->x + frame->cx, t.cx - 7);
    EXPECT_EQ(frame->cy, 60);
    EXPECT_EQ(frame->y + frame->cy + 7, t.cy);
    for (const Platform::ControlTemplate& c : t.controls)
        EXPECT_LE(c.x + c.cx, t.cx) << c.id;
}

// The same rows in English: the texts of the library in use, and a label
// column as wide as the English labels need.
TEST_F(FormRows, TheTextsAreThoseOfTheLanguageInUse) {
    short japaneseField = 0;
    {
        CTextsScope texts(kJapanese);
        const CZoltpForm form({7300, IDS_CAPTION, ZoltpFormKind::Dialog}, Rows());
        japaneseField = Control(*form.Template(), IDC_SHORT, Ctl::Edit)->x;
        EXPECT_STREQ(Control(*form.Template(), IDCANCEL, Ctl::PushButton)->text, "キャンセル");
    }
    CTextsScope texts(kEnglish);
    const CZoltpForm form({7300, IDS_CAPTION, ZoltpFormKind::Dialog}, Rows());
    const Platform::DialogTemplate& t = *form.Template();
    EXPECT_STREQ(t.caption, "Settings");
    EXPECT_STREQ(LabelOf(t, IDC_LONG)->text, "A much longer label of the form");
    EXPECT_GT(Control(t, IDC_SHORT, Ctl::Edit)->x, japaneseField);
    // A dialog: OK and Cancel at the bottom right.
    const auto* ok = Control(t, IDOK, Ctl::DefPushButton);
    const auto* cancel = Control(t, IDCANCEL, Ctl::PushButton);
    ASSERT_TRUE(ok && cancel);
    EXPECT_STREQ(cancel->text, "Cancel");
    EXPECT_EQ(cancel->x + cancel->cx, t.cx - 7);
    EXPECT_LT(ok->x, cancel->x);
    EXPECT_EQ(ok->y + ok->cy + 7, t.cy);
    EXPECT_TRUE(t.style & WS_POPUP);
}

TEST_F(FormRows, AGivenPlaceIsKept) {
    CTextsScope texts(kJapanese);
    const CZoltpForm form({7300, 0, ZoltpFormKind::View, 300, 200},
                          {
                              NumberRow(IDC_SHORT, IDC_SHORT_SPIN, nullptr, nullptr, ZoltpField())
                                  .Text(IDS_SHORT)
                                  .At(100, 40, 60, 14),
                              TextRow(IDC_LONG, nullptr, nullptr, ZoltpField())
                                  .Text(IDS_LONG)
                                  .At(100, 60, 60, 14)
                                  .LabelAt(7, 63, 80),
                              FrameRow(IDC_FRAME, 0, 0).At(14, 60, 200, 100),
                          });
    const Platform::DialogTemplate& t = *form.Template();
    EXPECT_EQ(t.cx, 300);
    EXPECT_EQ(t.cy, 200);
    const auto* field = Control(t, IDC_SHORT, Ctl::Edit);
    EXPECT_EQ(field->x, 100);
    EXPECT_EQ(field->y, 40);
    EXPECT_EQ(Control(t, IDC_SHORT_SPIN, Ctl::UpDown)->x, 160);
    EXPECT_LT(LabelOf(t, IDC_SHORT)->x + LabelOf(t, IDC_SHORT)->cx, 100);
    EXPECT_EQ(LabelOf(t, IDC_LONG)->x, 7);
    EXPECT_EQ(LabelOf(t, IDC_LONG)->y, 63);
    EXPECT_EQ(LabelOf(t, IDC_LONG)->cx, 80);
    const auto* frame = Control(t, IDC_FRAME, Ctl::Frame);
    EXPECT_EQ(frame->x, 14);
    EXPECT_EQ(frame->cx, 200);
    EXPECT_EQ(form.Place(IDC_FRAME).cy, 100);
}

// A dialog of a given size has OK and Cancel at its bottom right, 7 units apart.
TEST_F(FormRows, AGivenDialogSizeKeepsItsButtonsAtTheBottom) {
    CTextsScope texts(kJapanese);
    const CZoltpForm form(
        {7300, IDS_CAPTION, ZoltpFormKind::Dialog, 250, 317},
        {TextRow(IDC_LONG, nullptr, nullptr, ZoltpField()).Text(IDS_LONG).At(94, 7, 132, 14)});
    const Platform::DialogTemplate& t = *form.Template();
    EXPECT_EQ(t.cy, 317);
    const auto* ok = Control(t, IDOK, Ctl::DefPushButton);
    const auto* cancel = Control(t, IDCANCEL, Ctl::PushButton);
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->x, 136);
    EXPECT_EQ(ok->y, 296);
    EXPECT_EQ(cancel->x, 193);
    EXPECT_EQ(cancel->y, 296);
}

// A template placed by hand may list labels after OK and Cancel and have
// its OK button elsewhere: marked labels follow every other control in row
// order, in their places; unmarked forms keep each label before its field.
TEST_F(FormRows, MarkedLabelsFollowTheButtonsAndOkGoesWhereGiven) {
    CTextsScope texts(kJapanese);
    struct Case {
        bool marked;
        short okX;
        std::vector<int> order;
        short okAt;
    };
    const Case cases[] = {
        {false, 0, {IDC_STATIC, IDC_LONG, IDC_STATIC, IDC_SHORT, IDC_SHORT_SPIN, IDOK, IDCANCEL}, 137},
        {true, 136, {IDC_STATIC, IDC_LONG, IDC_SHORT, IDC_SHORT_SPIN, IDOK, IDCANCEL, IDC_STATIC}, 136},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        ZoltpBinding number = NumberRow(IDC_SHORT, IDC_SHORT_SPIN, nullptr, nullptr, ZoltpField())
                                  .Text(IDS_SHORT)
                                  .At(94, 30, 132, 14)
                                  .LabelAt(7, 33, 80);
        if (c.marked)
            number.LabelLast();
        ZoltpFormSpec spec{7303, IDS_CAPTION, ZoltpFormKind::Dialog, 251, 317};
        spec.okX = c.okX;
        const CZoltpForm form(spec, {TextRow(IDC_LONG, nullptr, nullptr, ZoltpField())
                                         .Text(IDS_LONG)
                                         .At(94, 7, 132, 14)
                                         .LabelAt(7, 10, 80),
                                     number});
        const Platform::DialogTemplate& t = *form.Template();
        std::vector<int> order;
        for (const Platform::ControlTemplate& control : t.controls)
            order.push_back(control.id);
        EXPECT_EQ(order, c.order);
        // The label keeps its place and its group mark wherever it is listed.
        const Platform::ControlTemplate& label = c.marked ? t.controls.back() : t.controls[2];
        EXPECT_EQ(label.x, 7);
        EXPECT_EQ(label.y, 33);
        EXPECT_EQ(label.style & WS_GROUP, DWORD(WS_GROUP));
        EXPECT_EQ(Control(t, IDOK, Ctl::DefPushButton)->x, c.okAt);
        EXPECT_EQ(Control(t, IDCANCEL, Ctl::PushButton)->x, 194);
    }
}

// The dialog groups and tab stops: by default every control but a following
// radio button starts a group; a template placed by hand keeps the marks its
// rows ask for, so that the arrow keys move through the same controls.
TEST_F(FormRows, PlacedGroupsKeepTheMarksOfTheRows) {
    CTextsScope texts(kJapanese);
    enum : int { IDC_FIRST = 1101, IDC_SECOND, IDC_FIELD, IDC_FIELD_SPIN, IDC_NOTE, IDC_PLAIN_CHECK };
    const ZoltpBindingTable rows = {
        GroupRow(IDS_GROUP).At(7, 7, 200, 60),
        StaticRow(IDC_NOTE, IDS_SHORT).At(13, 20, 80, 8).Style(WS_GROUP),
        RadioRow(IDC_FIRST, nullptr, nullptr, ZoltpField(), ZoltpChoice::Flag).At(13, 30, 80, 10),
        RadioRow(IDC_SECOND, nullptr, nullptr, ZoltpField(), ZoltpChoice::FlagClear).At(13, 42, 80, 10),
        CheckRow(IDC_PLAIN_CHECK, nullptr, nullptr, ZoltpField()).At(13, 54, 80, 10),
        NumberRow(IDC_FIELD, IDC_FIELD_SPIN, nullptr, nullptr, ZoltpField())
            .Text(IDS_INNER)
            .At(94, 80, 100, 14)
            .LabelAt(7, 83, 80),
        ButtonRow(IDC_BUTTON, IDS_BUTTON).At(94, 100, 50, 14),
    };
    const DWORD marks = WS_GROUP | WS_TABSTOP;
    struct Case {
        int id;
        Ctl kind;
        DWORD byDefault; // WS_GROUP and WS_TABSTOP of each mode
        DWORD placed;
    };
    const Case cases[] = {
        {IDC_STATIC, Ctl::GroupBox, WS_GROUP, 0},
        {IDC_NOTE, Ctl::Static, WS_GROUP, WS_GROUP},
        {IDC_FIRST, Ctl::AutoRadioButton, WS_TABSTOP, WS_GROUP | WS_TABSTOP},
        {IDC_SECOND, Ctl::AutoRadioButton, WS_TABSTOP, 0},
        {IDC_PLAIN_CHECK, Ctl::AutoCheckBox, marks, WS_TABSTOP},
        {IDC_FIELD, Ctl::Edit, marks, WS_TABSTOP},
        {IDC_BUTTON, Ctl::PushButton, marks, 0},
        {IDOK, Ctl::DefPushButton, marks, 0},
        {IDCANCEL, Ctl::PushButton, marks, 0},
    };
    for (bool placed : {false, true}) {
        ZoltpBindingTable table = rows;
        // The first radio button starts its group in the hand-placed form.
        if (placed)
            table[2].Layout(ZL_NEW_GROUP);
        ZoltpFormSpec spec{7302, IDS_CAPTION, ZoltpFormKind::Dialog, 250, 160};
        spec.placedGroups = placed;
        const CZoltpForm form(spec, table);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (placed ? "placed " : "laid out ") << c.id);
            const Platform::ControlTemplate* control = Control(*form.Template(), c.id, c.kind);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->style & marks, placed ? c.placed : c.byDefault);
        }
        // The label of the field starts a group in both.
        EXPECT_EQ(LabelOf(*form.Template(), IDC_FIELD)->style & WS_GROUP, DWORD(WS_GROUP));
    }
}

// A value only shown may be passed over by the tab key, and a spin may have
// a style of its own (one never usable beside a read-only number), in forms
// laid out and placed alike, and a place of its own where its row has one; the rows that ask for neither keep
// their styles.
TEST_F(FormRows, MarkedRowsLeaveTheTabOrderAndSpinsTakeTheirOwnStyleAndPlace) {
    CTextsScope texts(kJapanese);
    enum : int { IDC_SHOWN = 1201, IDC_OWN, IDC_OWN_SPIN };
    constexpr DWORD ownSpin = UDS_ARROWKEYS | WS_DISABLED;
    struct Case {
        bool placed;
        bool marked;
    };
    for (const Case& c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << (c.placed ? "placed " : "laid out ") << c.marked);
        ZoltpBinding shown = LabelRow(IDC_SHOWN, ZoltpField()).Text(IDS_SHORT);
        ZoltpBinding own = NumberRow(IDC_OWN, IDC_OWN_SPIN, nullptr, nullptr, ZoltpField()).Text(IDS_INNER);
        ZoltpBinding plain =
            NumberRow(IDC_SHORT, IDC_SHORT_SPIN, nullptr, nullptr, ZoltpField()).Text(IDS_LONG);
        if (c.placed) {
            shown.At(94, 7, 100, 14).LabelAt(7, 10, 80);
            own.At(94, 27, 90, 14).LabelAt(7, 30, 80);
            plain.At(94, 47, 90, 14).LabelAt(7, 50, 80);
        }
        if (c.marked) {
            shown.NoTabStop();
            own.SpinStyle(ownSpin);
            if (c.placed)
                own.SpinAt(80, 25);
        }
        ZoltpFormSpec spec{7304, IDS_CAPTION, ZoltpFormKind::Page, 250, 100};
        spec.placedGroups = c.placed;
        const CZoltpForm form(spec, {shown, own, plain});
        const Platform::DialogTemplate& t = *form.Template();
        const Platform::ControlTemplate* shownEdit = Control(t, IDC_SHOWN, Ctl::Edit);
        ASSERT_NE(shownEdit, nullptr);
        EXPECT_EQ(shownEdit->style & WS_TABSTOP, c.marked ? 0u : DWORD(WS_TABSTOP));
        EXPECT_EQ(shownEdit->style & (ES_READONLY | WS_BORDER), DWORD(ES_READONLY | WS_BORDER));
        EXPECT_EQ(Control(t, IDC_OWN_SPIN, Ctl::UpDown)->style, c.marked ? ownSpin : kZoltpSpinStyle);
        // A spin placed by hand goes where its row says, else on its field's right.
        const Platform::ControlTemplate* ownSpinControl = Control(t, IDC_OWN_SPIN, Ctl::UpDown);
        const Platform::ControlTemplate* ownEdit = Control(t, IDC_OWN, Ctl::Edit);
        const bool spinPlaced = c.placed && c.marked;
        EXPECT_EQ(ownSpinControl->x, spinPlaced ? 80 : ownEdit->x + ownEdit->cx - (c.placed ? 0 : 10));
        EXPECT_EQ(ownSpinControl->y, spinPlaced ? 25 : ownEdit->y);
        EXPECT_EQ(ownSpinControl->cy, ownEdit->cy);
        EXPECT_EQ(Control(t, IDC_OWN, Ctl::Edit)->style & WS_TABSTOP, DWORD(WS_TABSTOP));
        EXPECT_EQ(Control(t, IDC_SHORT_SPIN, Ctl::UpDown)->style, kZoltpSpinStyle);
        EXPECT_EQ(Control(t, IDC_SHORT, Ctl::Edit)->style & WS_TABSTOP, DWORD(WS_TABSTOP));
    }
}

// A form keeps the font every form has unless its declaration names another.
// A table placed by hand, in each family the dialogs may draw Japanese in:
// headings that wrap into more lines than their height holds grow down
// together, the rows below and the form's bottom moving down as far; a
// column of combo boxes widens to the widest item of any of them, and what
// lies right of it moves right as the form grows.
TEST_F(FormRows, ATablePlacedByHandMakesRoomForItsTextsAndItems) {
    CTextsScope texts(kJapanese);
    const std::vector<std::string> wide = {Cp932("とても長い項目の名前です")};
    const ZoltpBindingTable rows = {
        StaticRow(IDC_STATIC, IDS_LONG).At(7, 7, 30, 16).Style(WS_GROUP),
        StaticRow(IDC_STATIC, IDS_SHORT).At(45, 7, 30, 16).Style(WS_GROUP),
        ComboRow(IDC_SHORT, "A", "A", ZoltpField(), ZoltpComboRule::Text, 0).At(7, 27, 30, 60),
        ComboRow(IDC_LONG, "B", "B", ZoltpField(), ZoltpComboRule::Text, 0).At(45, 27, 30, 60),
        ComboRow(IDC_INNER, "C", "C", ZoltpField(), ZoltpComboRule::Text, 0).At(7, 46, 30, 60),
    };
    int families = 0;
    for (const std::string& family : T::JapaneseFontFamilies()) {
        if (!T::IsFontFamilyInstalled(family))
            continue;
        ++families;
        SCOPED_TRACE(family);
        T::UseDialogFontFamily(family);
        ZoltpFormSpec spec{7306, IDS_CAPTION, ZoltpFormKind::Page, 200, 100};
        spec.placedGroups = true;
        // The items of the second line's first box are wide; the rest are short.
        spec.comboItems = [&wide](const ZoltpBinding& row) {
            return row.id == IDC_INNER ? wide : std::vector<std::string>{"1"};
        };
        const CZoltpForm form(spec, rows);
        const Platform::DialogTemplate& t = *form.Template();
        const int heading = Platform::WrappedDialogTextHeight(Cp932("長いラベルの文字列"), 7, 7, 30, 16);
        ASSERT_GT(heading, 16) << "the heading wraps into more lines than 16 units hold";
        const short grow = short(heading - 16);
        EXPECT_EQ(t.controls[0].cy, heading);
        EXPECT_EQ(t.controls[1].cy, heading) << "the headings of a line alike";
        EXPECT_EQ(t.cy, 100 + grow);

        const int widest = Platform::ComboBoxWidthFor(wide, false, 7, 30);
        ASSERT_GT(widest, 30);
        const auto* a = Control(t, IDC_SHORT, Ctl::ComboBox);
        const auto* b = Control(t, IDC_LONG, Ctl::ComboBox);
        const auto* c = Control(t, IDC_INNER, Ctl::ComboBox);
        EXPECT_EQ(c->cx, widest);
        EXPECT_EQ(a->cx, widest) << "its column widens with it";
        EXPECT_EQ(a->y, 27 + grow);
        EXPECT_EQ(c->y, 46 + grow);
        EXPECT_EQ(b->cx, 30);
        EXPECT_EQ(b->x, 7 + widest + 4) << "4 units apart, as a text from the control beside it";
        EXPECT_EQ(t.controls[1].x, b->x) << "its heading moved with it";
        EXPECT_EQ(t.cx, 200 + b->x - 45);
    }
    T::UseDialogFontFamily("");
    EXPECT_GT(families, 0);
}

TEST_F(FormRows, TheFontIsTheFormsOwnUnlessNamed) {
    CTextsScope texts(kJapanese);
    const ZoltpBindingTable rows = {ListRow(IDC_FRAME, 60)};
    const char* const ownFace = Platform::DialogTemplate().fontFace;
    struct Case {
        const char* named;
        const char* face;
    };
    for (const Case& c : {Case{nullptr, ownFace}, Case{"MS Shell Dlg", "MS Shell Dlg"}}) {
        ZoltpFormSpec spec{7305, IDS_CAPTION, ZoltpFormKind::Page, 200, 100};
        spec.fontFace = c.named;
        const CZoltpForm form(spec, rows);
        EXPECT_STREQ(form.Template()->fontFace, c.face);
        EXPECT_EQ(form.Template()->pointSize, Platform::DialogTemplate().pointSize);
    }
}

// A dialog made from the rows, run with a person's input.
class CRowsDialog : public CZoltpDialog {
public:
    explicit CRowsDialog(Model& model)
        : CZoltpDialog(
              {7301, IDS_CAPTION}, Rows(), [&model] { return &model; }, ZoltpElementLookup()) {
        MapControl(EN_CHANGE, IDC_LONG, [this] {
            if (CZoltpPageEngine* engine = Engine())
                writing.push_back(engine->IsWriting());
        });
    }
    std::vector<bool> writing;
};

class FormDialogs : public T::CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        texts = std::make_unique<CTextsScope>(kJapanese);
    }
    void TearDown() override {
        texts.reset();
        CGuiTest::TearDown();
    }
    std::unique_ptr<CTextsScope> texts;
    Platform::CBeepRecorder beeps;
};

TEST_F(FormDialogs, TheRowKindsLoadAndSave) {
    Model model;
    CRowsDialog dialog(model);
    Platform::CModalDialogDriver driver;
    std::string shownAddress, shownMac;
    bool dependentEnabled = true;
    Platform::CMessageBoxRecorder boxes;
    bool refusedOpen = false;
    driver.handlers.push_back([&](HWND d) {
        shownAddress = Text(d, IDC_ADDRESS);
        shownMac = Text(d, IDC_MAC);
        // The box off: the row it enables follows.
        ClickOn(d, IDC_CHECK);
        dialog.UpdateControlStates();
        dependentEnabled = Enabled(d, IDC_DEPENDENT);
        // A blank address field counts as 0.
        CWnd::FromHandle(Item(d, IDC_ADDRESS))->SendMessage(IPM_CLEARADDRESS);
        Enter(d, IDC_MAC, "");
        T::Type(Item(d, IDC_MAC), "0a1g2");
        // Half typed: refused, the dialog stays.
        ClickOn(d, IDOK);
        refusedOpen = IsWindowVisible(d);
        Enter(d, IDC_MAC, "");
        T::Type(Item(d, IDC_MAC), "0a1g2345678bc");
        ClickOn(d, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(refusedOpen);
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_NE(boxes.requests[0].text.find("0a-12-"), std::string::npos) << boxes.requests[0].text;
    EXPECT_EQ(shownAddress, "192.168.1.10");
    EXPECT_EQ(shownMac, "12-34-56-78-9A-BC");
    EXPECT_FALSE(dependentEnabled);
    EXPECT_FALSE(model.check);
    EXPECT_EQ(model.address, "0.0.0.0");
    // The mask's text; each g refused with a beep.
    EXPECT_EQ(model.mac, "0a-12-34-56-78-bc");
    EXPECT_EQ(beeps.beeps.size(), 2u);
}

TEST_F(FormDialogs, TheGuardTellsOwnWritingFromTyping) {
    Model model;
    CRowsDialog dialog(model);
    Platform::CModalDialogDriver driver;
    driver.handlers.push_back([&](HWND d) {
        dialog.LoadData();
        T::Type(Item(d, IDC_LONG), "x");
        ClickOn(d, IDCANCEL);
    });
    dialog.DoModal();
    // Loaded twice (once when made), typed once.
    EXPECT_EQ(dialog.writing, (std::vector<bool>{true, true, false}));
}

TEST_F(FormDialogs, ReturnAndEscapeLeaveTheDialogOpen) {
    Model model;
    CRowsDialog dialog(model);
    Platform::CModalDialogDriver driver;
    bool open = false;
    driver.handlers.push_back([&](HWND d) {
        T::PressKey(Item(d, IDC_LONG), VK_RETURN);
        T::PressKey(Item(d, IDC_LONG), VK_ESCAPE);
        open = IsWindowVisible(d);
        ClickOn(d, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(open);
    EXPECT_EQ(model.longValue, "text");
}

// The masked edit of the platform: what is typed fills the mask's places,
// what is read back is what is shown.
TEST_F(FormDialogs, AMaskedEditReadsAsShown) {
    Model model;
    model.mac = "";
    CRowsDialog dialog(model);
    Platform::CModalDialogDriver driver;
    std::vector<std::string> seen;
    driver.handlers.push_back([&](HWND d) {
        seen.push_back(Text(d, IDC_MAC));
        T::Type(Item(d, IDC_MAC), "123");
        seen.push_back(Text(d, IDC_MAC));
        SetWindowText(Item(d, IDC_MAC), "AA-BB-CC-DD-EE-FF");
        seen.push_back(Text(d, IDC_MAC));
        ClickOn(d, IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(seen,
              (std::vector<std::string>{"  -  -  -  -  -  ", "12-3 -  -  -  -  ", "AA-BB-CC-DD-EE-FF"}));
}

// ---- a use box governing rows, and numbers taken as they are typed

struct UseModel {
    bool use = false;
    uint32_t level = 3;
};

class CUseDialog : public CZoltpDialog {
public:
    CUseDialog(UseModel& model, const DEXML::CZoltDexmlUIContainer& map)
        : CZoltpDialog(
              {7302, IDS_CAPTION},
              {
                  CheckRow(IDC_CHECK, "IDC_CHK_USE", "CFG_USE", Member(&UseModel::use)).Text(IDS_CHECK),
                  NumberRow(IDC_SHORT, IDC_SHORT_SPIN, "IDC_ED_LEVEL", "CFG_LEVEL", Member(&UseModel::level))
                      .Text(IDS_SHORT)
                      .Groups(kGoverned),
              },
              [&model] { return &model; }, LookupByName([&map] { return &map; })) {
        MapCommand(IDC_CHECK, [this] { UpdateControlStates(); });
        MapControl(EN_CHANGE, IDC_SHORT, [this] {
            if (CZoltpPageEngine* engine = Engine())
                taken.push_back(engine->TypedInRange(IDC_SHORT));
        });
    }
    void UpdateControlStates() override {
        if (CZoltpPageEngine* engine = Engine())
            on = engine->ApplyUseBox(IDC_CHECK, kGoverned);
    }
    static constexpr UINT kGoverned = 0x2;
    bool on = false;
    std::vector<std::optional<uint32_t>> taken;
};

class UseBoxes : public FormDialogs {
protected:
    void Describe(bool useEnabled) {
        keep.clear();
        map.Clear();
        map.Add("IDC_CHK_USE", testxml::ReadElementInto<DEXML::CZoltDexmlCheckBox>(
                                   keep, std::string(R"(<CheckBox name="IDC_CHK_USE" enable=")") +
                                             (useEnabled ? "true" : "false") + "\"/>"));
        map.Add("IDC_ED_LEVEL", testxml::ReadElementInto<DEXML::CZoltDexmlSpinBox>(
                                    keep, R"(<SpinBox name="IDC_ED_LEVEL" lower="1" upper="15" pos="3"/>)"));
    }
    std::vector<std::unique_ptr<DEXML::CZoltDexmlElement>> keep;
    DEXML::CZoltDexmlUIContainer map;
};

TEST_F(UseBoxes, TheBoxGovernsItsRowsAndTypedNumbersAreTakenInRange) {
    Describe(true);
    UseModel model;
    CUseDialog dialog(model, map);
    Platform::CModalDialogDriver driver;
    std::vector<bool> states;
    driver.handlers.push_back([&](HWND d) {
        states.push_back(Enabled(d, IDC_SHORT));
        ClickOn(d, IDC_CHECK);
        states.push_back(Enabled(d, IDC_SHORT) && Enabled(d, IDC_SHORT_SPIN));
        Enter(d, IDC_SHORT, "12");
        T::Type(Item(d, IDC_SHORT), "3");
        ClickOn(d, IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
    // The load's own writing is not taken; "1" and "12" are, "123" is past
    // 15 and gives the value from before the edit (3); leaving the field
    // corrects it to 15, which is taken.
    ASSERT_GE(dialog.taken.size(), 4u);
    EXPECT_EQ(dialog.taken.front(), std::nullopt) << "loaded, not typed";
    EXPECT_EQ(std::vector<std::optional<uint32_t>>(dialog.taken.end() - 4, dialog.taken.end()),
              (std::vector<std::optional<uint32_t>>{1u, 12u, 3u, 15u}));
}

TEST_F(UseBoxes, ADisabledUseElementKeepsEverythingOff) {
    Describe(false);
    UseModel model;
    model.use = true;
    CUseDialog dialog(model, map);
    Platform::CModalDialogDriver driver;
    bool box = true, field = true;
    driver.handlers.push_back([&](HWND d) {
        box = Enabled(d, IDC_CHECK);
        field = Enabled(d, IDC_SHORT);
        ClickOn(d, IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_FALSE(box);
    EXPECT_FALSE(field);
    EXPECT_FALSE(dialog.on);
}

// The number a row holds as typed where no spin element gives its range:
// the number the text begins with, within the row's own limits, else those
// of its kind; past them, the value from before the edit, never a number
// the keys passed on the way.
TEST_F(FormDialogs, ATypedNumberWithoutSpinIsTheNumberItBeginsWithInTheRowsLimits) {
    struct Numbers {
        uint32_t ranged = 12;
        int32_t signedValue = 7;
        uint32_t plain = 9;
    } model;
    enum : int { IDC_RANGED = 1301, IDC_SIGNED, IDC_PLAIN };
    CZoltpDialog dialog(
        {7303, IDS_CAPTION},
        {
            NumberRow(IDC_RANGED, 0, nullptr, nullptr, Member(&Numbers::ranged), 0).Between(10, 20),
            NumberRow(IDC_SIGNED, 0, nullptr, nullptr, Member(&Numbers::signedValue), 0).Signed(),
            NumberRow(IDC_PLAIN, 0, nullptr, nullptr, Member(&Numbers::plain), 0),
        },
        [&model] { return &model; }, ZoltpElementLookup());
    struct Case {
        int id;
        const char* typed;
        std::optional<int64_t> taken;
    };
    const Case cases[] = {
        {IDC_RANGED, "15", 15},       {IDC_RANGED, " 20 ", 20},
        {IDC_RANGED, "1", 12}, // on the way to 15: the value from before
        {IDC_RANGED, "25", 12},       {IDC_RANGED, "13a", 13},
        {IDC_RANGED, "25a", 12},      {IDC_RANGED, "", 12}, // read as 0, no value of the row
        {IDC_SIGNED, "-5", -5},       {IDC_SIGNED, "3x", 3},
        {IDC_SIGNED, "", 0},          {IDC_PLAIN, "4294967295", 4294967295},
        {IDC_PLAIN, "4294967296", 9}, {IDC_PLAIN, "-1", 9},
        {IDC_PLAIN, "0x10", 0},       {IDC_PLAIN, "abc", 0},
    };
    Platform::CModalDialogDriver driver;
    driver.handlers.push_back([&](HWND d) {
        for (const Case& c : cases) {
            Put(d, c.id, c.typed);
            EXPECT_EQ(dialog.Engine()->TypedNumber(c.id), c.taken) << c.id << " \"" << c.typed << "\"";
        }
        ClickOn(d, IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(driver.opened.size(), 1u);
}

// ---- the sheet host

const Platform::DialogTemplate kOwner = {
    7310,
    "",
    300,
    200,
    WS_POPUP | WS_CAPTION,
    "MS UI Gothic",
    9,
    {{IDC_FRAME, Ctl::Frame, "", 20, 30, 240, 150, 0, 0, Platform::CTF_HIDDEN}}};

class CCountingPage : public CZoltpPropertyPage {
public:
    explicit CCountingPage(UINT caption)
        : CZoltpPropertyPage(
              {7320, caption}, {TextRow(IDC_LONG, nullptr, nullptr, Member(&Model::longValue))},
              [this] { return &model; }, ZoltpElementLookup()) {}
    Model model;
};

class SheetHosts : public FormDialogs {
protected:
    void SetUp() override {
        FormDialogs::SetUp();
        ASSERT_TRUE(owner.CreateIndirect(&kOwner, nullptr));
        T::ShowAndActivate(owner.GetSafeHwnd());
    }
    void TearDown() override {
        owner.DestroyWindow();
        FormDialogs::TearDown();
    }
    CDialog owner;
};

TEST_F(SheetHosts, TheSheetLiesOverTheFrameAndMakesPagesWhenShown) {
    CZoltpSheetHost host;
    auto* first = new CCountingPage(IDS_SHORT);
    CCountingPage second(IDS_LONG);
    host.AddPage(std::unique_ptr<CZoltpPropertyPage>(first));
    host.AddPage(&second);
    ASSERT_TRUE(host.Create(&owner, IDC_FRAME, false));
    CRect frame, sheet;
    owner.GetDlgItem(IDC_FRAME)->GetWindowRect(&frame);
    host.Sheet().GetWindowRect(&sheet);
    EXPECT_EQ(sheet, CRect(frame.left - 7, frame.top, frame.right - 7, frame.bottom));
    EXPECT_FALSE(host.IsShown());
    EXPECT_NE(first->GetSafeHwnd(), nullptr) << "the first page at once, also hidden";
    EXPECT_EQ(second.GetSafeHwnd(), nullptr);
    EXPECT_EQ(Utf8(host.Sheet().GetTabControl()->GetItemText(1)), "長いラベルの文字列");

    first->SetDlgItemText(IDC_LONG, "first");
    second.model.longValue = "kept";
    host.SaveData();
    EXPECT_EQ(first->model.longValue, "first");
    EXPECT_EQ(second.model.longValue, "kept") << "never shown: never saved";
    host.SetEnable(FALSE);
    EXPECT_FALSE(host.Sheet().IsWindowEnabled());
    host.Show(true);
    host.Sheet().SetActivePage(1);
    EXPECT_FALSE(Enabled(second.GetSafeHwnd(), IDC_LONG)) << "a page made later takes the sheet's state";
}

// A page wider than its frame (its texts in a wider font) widens the sheet
// by what the frame lacks: the page shows whole, to its right edge.
TEST_F(SheetHosts, APageWiderThanTheFrameWidensTheSheet) {
    class CWidePage : public CZoltpPropertyPage {
    public:
        CWidePage()
            : CZoltpPropertyPage(
                  {7321, IDS_SHORT, ZoltpFormKind::Page, 260, 100},
                  {StaticRow(IDC_CHECK, IDS_SHORT).At(210, 7, 40, 8)}, [] { return nullptr; },
                  ZoltpElementLookup()) {}
    };
    CZoltpSheetHost host;
    CWidePage page;
    host.AddPage(&page);
    ASSERT_TRUE(host.Create(&owner, IDC_FRAME, true));
    T::Pump();
    CRect frame, sheet;
    owner.GetDlgItem(IDC_FRAME)->GetWindowRect(&frame);
    host.Sheet().GetWindowRect(&sheet);
    EXPECT_EQ(sheet.left, frame.left - 7);
    EXPECT_GT(sheet.Width(), frame.Width());
    EXPECT_EQ(sheet.Height(), frame.Height()) << "as tall as the frame";
    EXPECT_EQ(T::CheckLayout(page.GetSafeHwnd()).offPage, std::vector<std::string>());
    const std::vector<std::string> off = T::CheckLayout(owner.GetSafeHwnd()).offPage;
    EXPECT_FALSE(std::any_of(off.begin(), off.end(), [](const std::string& line) {
        return line.find("label") == 0;
    })) << testing::PrintToString(off);
}

// Two sheets over one frame, one shown at a time.
TEST_F(SheetHosts, TwoSheetsShareAFrame) {
    CZoltpSheetHost a, b;
    a.AddPage(std::make_unique<CCountingPage>(IDS_SHORT));
    b.AddPage(std::make_unique<CCountingPage>(IDS_LONG));
    ASSERT_TRUE(a.Create(&owner, IDC_FRAME, true));
    ASSERT_TRUE(b.Create(&owner, IDC_FRAME, false));
    CRect ra, rb;
    a.Sheet().GetWindowRect(&ra);
    b.Sheet().GetWindowRect(&rb);
    EXPECT_EQ(ra, rb);
    a.Show(false);
    b.Show(true);
    EXPECT_FALSE(a.IsShown());
    EXPECT_TRUE(b.IsShown());
    EXPECT_FALSE(a.Create(&owner, IDC_FRAME)) << "made once";
}

// ---- a stored value in a drop-down

TEST_F(FormDialogs, AStoredValueSelectsItsOwnEntryFirst) {
    const Platform::DialogTemplate combo = {7330,
                                            "",
                                            100,
                                            40,
                                            WS_POPUP | WS_CAPTION,
                                            "MS UI Gothic",
                                            9,
                                            {{IDC_LONG, Ctl::ComboBox, "", 7, 7, 80, 60, CBS_DROPDOWNLIST}}};
    CDialog window;
    ASSERT_TRUE(window.CreateIndirect(&combo, nullptr));
    auto* box = dynamic_cast<CComboBox*>(window.GetDlgItem(IDC_LONG));
    ASSERT_NE(box, nullptr);
    for (const char* item : {"Ethernet1", "Ethernet", "ID_NETIF_DEV1", "ID_NETIF_DEV", "Loopback"})
        box->AddString(item);
    struct Case {
        std::string stored;
        int selected;
    };
    for (const Case& c : {Case{"Ethernet", 1}, Case{"ID_NETIF_DEV", 3}, Case{"loopback", 4},
                          Case{"ID_NET", 2}, Case{"PPP0", -1}}) {
        box->SetCurSel(0);
        EXPECT_EQ(ZoltpSelectString(*box, c.stored), c.selected) << c.stored;
        EXPECT_EQ(box->GetCurSel(), c.selected < 0 ? 0 : c.selected) << c.stored;
    }
    window.DestroyWindow();
}

} // namespace
