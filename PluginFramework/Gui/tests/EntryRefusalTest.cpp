// What a field holds after it refused or corrected an entry: the value it
// held before the edit for a text that is no number, the limit for a number
// outside the range, never the digits a text begins with; a window that
// stores as it is typed keeps the value from before the edit, never one the
// keys passed on the way. A label before a field or list is grey while its field is disabled.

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

enum : UINT { IDS_CAPTION = 100, IDS_COUNT, IDS_CLOCK, IDS_LIST, IDS_HZ };

enum : int { IDC_COUNT = 7401, IDC_COUNT_SPIN, IDC_CLOCK, IDC_CLOCK_SPIN, IDC_LIST, IDC_USE };

const Platform::ResourceTable kTexts = [] {
    Platform::ResourceTable table;
    table.language = 1041;
    table.strings = {
        {IDS_CAPTION, "設定"},
        {IDS_COUNT, "ソケット数:"},
        {IDS_CLOCK, "クロック(Hz):"},
        {IDS_LIST, "サーバー一覧"},
        {IDS_HZ, "Hz"},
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
};

// Count 0-32 stored as it is typed where the window refuses entries; clock
// 100-900 corrected when left; a list below its label.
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
        MapControl(EN_CHANGE, IDC_COUNT, [this] {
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

// Left with Tab: a text that begins with a number but is none goes back to
// the value from before the edit (the last one the field was left with); a
// number outside the range takes the limit; a text with no number at all,
// or an emptied field, the lower one.
TEST_F(EntryRefusal, ALeftFieldHoldsTheValueBeforeTheEditOrALimit) {
    Open(false);
    struct Case {
        const char* name;
        std::function<void()> input;
        const char* left;
    };
    const Case cases[] = {
        {"typed in range", [this] { Enter(Window(), IDC_CLOCK, "650"); }, "650"},
        {"pasted with a letter", [this] { Paste(IDC_CLOCK, "12a"); }, "650"},
        {"pasted in range, then a letter", [this] { Paste(IDC_CLOCK, "700x"); }, "650"},
        // No number at all: read as 0, the lower limit.
        {"pasted letters only", [this] { Paste(IDC_CLOCK, "abc"); }, "100"},
        {"back in range", [this] { Enter(Window(), IDC_CLOCK, "650"); }, "650"},
        {"pasted digits, a blank, digits", [this] { Paste(IDC_CLOCK, "7 00"); }, "650"},
        {"the letter deleted again",
         [this] {
             Paste(IDC_CLOCK, "720x");
             Backspace(IDC_CLOCK);
         },
         "720"},
        // A typed letter never goes in: 12 is below the range.
        {"typed with a letter", [this] { Enter(Window(), IDC_CLOCK, "12a"); }, "100"},
        {"above the range", [this] { Enter(Window(), IDC_CLOCK, "950"); }, "900"},
        {"pasted above the range", [this] { Paste(IDC_CLOCK, "99999"); }, "900"},
        {"pasted from the menu with a letter",
         [this] {
             Enter(Window(), IDC_CLOCK, "450");
             Leave();
             PasteFromMenu(IDC_CLOCK, "8b");
         },
         "450"},
        {"emptied", [this] { Enter(Window(), IDC_CLOCK, ""); }, "100"},
        {"partly deleted into range",
         [this] {
             Enter(Window(), IDC_CLOCK, "3000");
             Backspace(IDC_CLOCK);
         },
         "300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.input();
        Leave();
        EXPECT_EQ(Text(Window(), IDC_CLOCK), c.left);
    }
    dialog->SaveData();
    EXPECT_EQ(model.clock, 300u);
}

// A window that stores what is typed as it is typed: a count its setting
// cannot take leaves the setting at the value from before the edit (never
// a prefix in range), and leaving the window names the field and shows
// that value again.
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
        {"pasted 4a", [this] { Paste(IDC_COUNT, "4a"); }, 5, "5"},
        {"pasted 40 from the menu", [this] { PasteFromMenu(IDC_COUNT, "40"); }, 5, "5"},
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

// A field that is neither corrected nor refused when left (the count here)
// and is saved holding a text that is no number stores none of its digits:
// the setting takes the value from before the edit.
TEST_F(EntryRefusal, ASavedTextThatIsNoNumberStoresTheValueBeforeTheEdit) {
    Open(false);
    Enter(Window(), IDC_COUNT, "12");
    Leave();
    dialog->SaveData();
    ASSERT_EQ(model.count, 12u);
    const struct {
        const char* pasted;
        uint32_t stored;
    } cases[] = {
        {"7a", 12}, {"0x1f", 12}, {"2 0", 12}, {"\x82\x50", 12}, // full-width 1
        {" 20 ", 20}, {"", 0},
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
