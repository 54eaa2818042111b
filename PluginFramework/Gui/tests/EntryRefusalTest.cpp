// What a field holds after it corrected or refused an entry: the number its
// text begins with, held to the limits (12a is 12, abc the lower limit),
// never a number the keys passed on the way; a window that stores as it is
// typed keeps the value from before the edit for what its setting cannot
// take. A label before a field or list is grey while its field is disabled.

#include "PluginFramework/Gui/ZoltpDialog.h"
#include "PluginFramework/ZoltpModuleResource.h"
#include "PluginFramework/testsupport/PageTestKit.h"
#include "PluginFramework/testsupport/ResourceTableScope.h"
#include "PluginFramework/testsupport/TestXml.h"

#include "Platform/Gui/Services.h"
#include "Platform/testsupport/GuiTest.h"

#include <gtest/gtest.h>

using namespace GUI;
using namespace pagetest;

namespace {

enum : UINT { IDS_CAPTION = 100, IDS_COUNT, IDS_CLOCK, IDS_LIST, IDS_HZ, IDS_LEVEL, IDS_SLOTS };

enum : int {
    IDC_COUNT = 7401,
    IDC_COUNT_SPIN,
    IDC_CLOCK,
    IDC_CLOCK_SPIN,
    IDC_LIST,
    IDC_USE,
    IDC_LEVEL,
    IDC_LEVEL_SPIN,
    IDC_SLOTS,
    IDC_SLOTS_SPIN,
};

const Platform::ResourceTable kTexts = [] {
    Platform::ResourceTable table;
    table.language = 1041;
    table.strings = {
        {IDS_CAPTION, "設定"},
        {IDS_COUNT, "ソケット数:"},
        {IDS_CLOCK, "クロック(Hz):"},
        {IDS_LIST, "サーバー一覧"},
        {IDS_HZ, "Hz"},
        {IDS_LEVEL, "レベル:"},
        {IDS_SLOTS, "スロット数:"},
    };
    return table;
}();

// The plug-in's texts while it lives.
class CTextsScope : public CResourceTableScope {
public:
    explicit CTextsScope(const Platform::ResourceTable& table)
        : CResourceTableScope(table, "RefusalTexts", CResourceTableScope::kAlsoBuiltIn) {}
};

struct Model {
    uint32_t count = 5;
    uint32_t clock = 500;
    uint32_t level = 10;
    uint32_t slots = 5;
};

// Count 0-32, level 1-255 and slots 0-32 stored as they are typed where the
// window refuses entries; clock, level and slots corrected when left; a list
// below its label.
class CEntryDialog : public CZoltpDialog {
public:
    CEntryDialog(Model& model, const DEXML::CZoltDexmlUIContainer& map)
        : CZoltpDialog(
              ZoltpFormSpec{7400, IDS_CAPTION, ZoltpFormKind::Dialog, 220, 150},
              {
                  NumberRow(IDC_COUNT, IDC_COUNT_SPIN, "IDC_ED_COUNT", nullptr, Member(&Model::count),
                            ZB_SELECT_ON_FOCUS)
                      .Text(IDS_COUNT),
                  NumberRow(IDC_CLOCK, IDC_CLOCK_SPIN, "IDC_ED_CLOCK", nullptr, Member(&Model::clock))
                      .Text(IDS_CLOCK),
                  StaticRow(IDC_STATIC, IDS_HZ).Beside(),
                  NumberRow(IDC_LEVEL, IDC_LEVEL_SPIN, "IDC_ED_LEVEL", nullptr, Member(&Model::level))
                      .Text(IDS_LEVEL),
                  NumberRow(IDC_SLOTS, IDC_SLOTS_SPIN, "IDC_ED_SLOTS", nullptr, Member(&Model::slots))
                      .Text(IDS_SLOTS),
                  CheckRow(IDC_USE, nullptr, nullptr, ZoltpField()).Flags(ZB_NO_ENABLE),
                  StaticRow(IDC_STATIC, IDS_LIST),
                  ListRow(IDC_LIST, 40),
              },
              [&model] { return &model; }, LookupByName([&map] { return &map; })) {
        // The use box governs the list and the clock, as a page's own code does.
        MapCommand(IDC_USE, [this] {
            const bool on = IsDlgButtonChecked(IDC_USE) == BST_CHECKED;
            GetDlgItem(IDC_LIST)->EnableWindow(on);
            GetDlgItem(IDC_CLOCK)->EnableWindow(on);
            GetDlgItem(IDC_CLOCK_SPIN)->EnableWindow(on);
        });
        for (int id : {IDC_COUNT, IDC_CLOCK, IDC_LEVEL, IDC_SLOTS})
            MapControl(EN_CHANGE, UINT(id), [this] {
                if (storesAsTyped && Engine()->IsReady() && !Engine()->IsWriting())
                    SaveData();
            });
    }
    bool storesAsTyped = false;
};

class EntryRefusal : public Platform::Test::CGuiTest {
protected:
    void Open(bool storesAsTyped) {
        texts = std::make_unique<CTextsScope>(kTexts);
        map.Add("IDC_ED_COUNT", testxml::ReadElementInto<DEXML::CZoltDexmlSpinBox>(
                                    keep, R"(<SpinBox name="IDC_ED_COUNT" lower="0" upper="32" pos="0"/>)"));
        map.Add("IDC_ED_CLOCK",
                testxml::ReadElementInto<DEXML::CZoltDexmlSpinBox>(
                    keep, R"(<SpinBox name="IDC_ED_CLOCK" lower="100" upper="900" pos="100"/>)"));
        map.Add("IDC_ED_LEVEL", testxml::ReadElementInto<DEXML::CZoltDexmlSpinBox>(
                                    keep, R"(<SpinBox name="IDC_ED_LEVEL" lower="1" upper="255" pos="1"/>)"));
        map.Add("IDC_ED_SLOTS", testxml::ReadElementInto<DEXML::CZoltDexmlSpinBox>(
                                    keep, R"(<SpinBox name="IDC_ED_SLOTS" lower="0" upper="32" pos="0"/>)"));
        dialog = std::make_unique<CEntryDialog>(model, map);
        dialog->storesAsTyped = storesAsTyped;
        ASSERT_TRUE(dialog->CreateIndirect(dialog->GetTemplate(), nullptr));
        if (storesAsTyped)
            dialog->Engine()->SetRefusesEntries(true);
        T::ShowAndActivate(dialog->GetSafeHwnd());
    }
    void TearDown() override {
        if (dialog)
            dialog->DestroyWindow();
        dialog.reset();
        texts.reset();
        CGuiTest::TearDown();
    }
    HWND Window() const { return dialog->GetSafeHwnd(); }
    void ExpectLeftFieldsHoldTheirNumbers(bool storesAsTyped);
    // Through the clipboard over the field's text, with Ctrl+V.
    void Paste(int id, const std::string& text) { pagetest::Paste(Window(), id, text); }
    void PasteFromMenu(int id, const std::string& text) {
        pagetest::Paste(Window(), id, text, PasteBy::Menu);
    }
    void Backspace(int id) { T::PressKey(Item(Window(), id), VK_BACK); }
    bool LabelEnabled(int field) {
        HWND label = ::GetWindow(Item(Window(), field), GW_HWNDPREV);
        return label && ::IsWindowEnabled(label);
    }
    bool UnitEnabled(int spin) {
        HWND unit = ::GetWindow(Item(Window(), spin), GW_HWNDNEXT);
        return unit && ::IsWindowEnabled(unit);
    }

    Platform::CMessageBoxRecorder boxes;
    std::vector<std::unique_ptr<DEXML::CZoltDexmlElement>> keep;
    DEXML::CZoltDexmlUIContainer map;
    Model model;
    std::unique_ptr<CTextsScope> texts;
    std::unique_ptr<CEntryDialog> dialog;
};

} // namespace

// Typed or pasted, left with Tab and saved: the number the text begins
// with, held to the limits; a text with no number at all, or an emptied
// field, the lower one; never a number the keys passed on the way. The same
// in a window that stores as it is typed (while typed it may keep the value
// from before the edit), where nothing is refused once the fields are left.
void EntryRefusal::ExpectLeftFieldsHoldTheirNumbers(bool storesAsTyped) {
    Open(storesAsTyped);
    struct Case {
        const char* name;
        int id;
        std::function<void()> input;
        const char* left; // shown after leaving, and stored
    };
    const auto typed = [this](int id, const char* text) { return [=] { Enter(Window(), id, text); }; };
    const auto pasted = [this](int id, const char* text) { return [=] { Paste(id, text); }; };
    const Case cases[] = {
        // level 1-255
        {"pasted 12a", IDC_LEVEL, pasted(IDC_LEVEL, "12a"), "12"},
        {"pasted 7 00", IDC_LEVEL, pasted(IDC_LEVEL, "7 00"), "7"},
        {"pasted abc", IDC_LEVEL, pasted(IDC_LEVEL, "abc"), "1"},
        {"typed 0300", IDC_LEVEL, typed(IDC_LEVEL, "0300"), "255"},
        {"pasted 12 between blanks", IDC_LEVEL, pasted(IDC_LEVEL, " 12 "), "12"},
        {"pasted 300a", IDC_LEVEL, pasted(IDC_LEVEL, "300a"), "255"},
        {"pasted 8b from the menu", IDC_LEVEL, [this] { PasteFromMenu(IDC_LEVEL, "8b"); }, "8"},
        {"11 digits put past the text limit", IDC_LEVEL, [this] { Put(Window(), IDC_LEVEL, "12345678901"); },
         "1"},
        {"emptied", IDC_LEVEL, typed(IDC_LEVEL, ""), "1"},
        // clock 100-900: the 12 of 12a is below the range
        {"pasted 12a below the range", IDC_CLOCK, pasted(IDC_CLOCK, "12a"), "100"},
        {"pasted 700x", IDC_CLOCK, pasted(IDC_CLOCK, "700x"), "700"},
        {"pasted 720x, the letter deleted", IDC_CLOCK,
         [this] {
             Paste(IDC_CLOCK, "720x");
             Backspace(IDC_CLOCK);
         },
         "720"},
        {"typed 3000, a digit deleted", IDC_CLOCK,
         [this] {
             Enter(Window(), IDC_CLOCK, "3000");
             Backspace(IDC_CLOCK);
         },
         "300"},
        // slots 0-32
        {"typed 99999", IDC_SLOTS, typed(IDC_SLOTS, "99999"), "32"},
        {"pasted 99999", IDC_SLOTS, pasted(IDC_SLOTS, "99999"), "32"},
        {"typed 40", IDC_SLOTS, typed(IDC_SLOTS, "40"), "32"},
        {"typed 9", IDC_SLOTS, typed(IDC_SLOTS, "9"), "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.input();
        Leave();
        EXPECT_EQ(Text(Window(), c.id), c.left);
        if (storesAsTyped) {
            boxes.requests.clear();
            EXPECT_TRUE(dialog->Engine()->RestoreRefusedEntries());
            EXPECT_TRUE(boxes.requests.empty());
        } else {
            dialog->SaveData();
        }
        const uint32_t stored = c.id == IDC_LEVEL ? model.level : c.id == IDC_CLOCK ? model.clock : model.slots;
        EXPECT_EQ(std::to_string(stored), c.left);
    }
}

TEST_F(EntryRefusal, ALeftFieldHoldsTheNumberItBeginsWithHeldToTheLimits) {
    ExpectLeftFieldsHoldTheirNumbers(false);
}

TEST_F(EntryRefusal, AFieldStoredAsTypedHoldsTheSameNumbersOnceLeft) {
    ExpectLeftFieldsHoldTheirNumbers(true);
}

// A window that stores what is typed as it is typed: a count its setting
// cannot take leaves the setting at the value from before the edit (never
// a prefix in range), and leaving the window names the field and shows
// that value again. A count with a letter after it is the count (the field
// is not corrected when left: its text stays).
TEST_F(EntryRefusal, AWindowStoringAsTypedKeepsTheValueBeforeTheEdit) {
    Open(true);
    struct Case {
        const char* name;
        std::function<void()> input;
        uint32_t stored; // after the input, and after the window was left
        const char* shown;
    };
    const Case cases[] = {
        {"typed 99999", [this] { Enter(Window(), IDC_COUNT, "99999"); }, 5, "5"},
        {"typed 40", [this] { Enter(Window(), IDC_COUNT, "40"); }, 5, "5"},
        {"pasted 99999", [this] { Paste(IDC_COUNT, "99999"); }, 5, "5"},
        {"pasted 40 from the menu", [this] { PasteFromMenu(IDC_COUNT, "40"); }, 5, "5"},
        {"pasted 7a", [this] { Paste(IDC_COUNT, "7a"); }, 7, "7a"},
        {"typed 400, Backspace twice",
         [this] {
             Enter(Window(), IDC_COUNT, "400");
             Backspace(IDC_COUNT);
             Backspace(IDC_COUNT);
         },
         4, "4"},
        // The value before this edit is now 4.
        {"typed 70 after 4", [this] { Enter(Window(), IDC_COUNT, "70"); }, 4, "4"},
        {"typed 32", [this] { Enter(Window(), IDC_COUNT, "32"); }, 32, "32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.input();
        EXPECT_EQ(model.count, c.stored) << "while typed";
        Leave();
        boxes.requests.clear();
        const bool accepted = dialog->Engine()->RestoreRefusedEntries();
        EXPECT_EQ(accepted, boxes.requests.empty());
        EXPECT_EQ(Text(Window(), IDC_COUNT), c.shown);
        EXPECT_EQ(model.count, c.stored);
    }
}

// A field that is not corrected when left (the count here) and is saved
// stores the number its text begins with, held to its limits.
TEST_F(EntryRefusal, ASavedFieldStoresTheNumberItBeginsWithHeldToItsLimits) {
    Open(false);
    const struct {
        const char* pasted;
        uint32_t stored;
    } cases[] = {
        {"7a", 7}, {"0x1f", 0}, {"2 0", 2}, {"\x82\x50", 0}, // full-width 1: no number
        {" 20 ", 20}, {"", 0}, {"40", 32}, {"99999", 32}, {"-5", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        Enter(Window(), IDC_COUNT, "12");
        Leave();
        Paste(IDC_COUNT, c.pasted);
        Leave();
        dialog->SaveData();
        EXPECT_EQ(model.count, c.stored);
    }
}

// The label of a field, its unit and the text above a list go grey with it
// and back.
TEST_F(EntryRefusal, ALabelFollowsItsFieldsEnabledState) {
    Open(false);
    EXPECT_TRUE(LabelEnabled(IDC_LIST));
    EXPECT_TRUE(LabelEnabled(IDC_CLOCK));
    ClickOn(Window(), IDC_USE);
    ClickOn(Window(), IDC_USE);
    ASSERT_FALSE(Enabled(Window(), IDC_LIST));
    EXPECT_FALSE(LabelEnabled(IDC_LIST));
    EXPECT_FALSE(LabelEnabled(IDC_CLOCK));
    EXPECT_FALSE(UnitEnabled(IDC_CLOCK_SPIN));
    EXPECT_TRUE(LabelEnabled(IDC_COUNT));
    ClickOn(Window(), IDC_USE);
    EXPECT_TRUE(LabelEnabled(IDC_LIST));
    EXPECT_TRUE(LabelEnabled(IDC_CLOCK));
    EXPECT_TRUE(UnitEnabled(IDC_CLOCK_SPIN));
}
