// Rows of the engine that the object dialogs of the kernel's synchronisation
// objects need: a choice loaded from fixed values (with one button for every
// other value) and saved from the elements' data, and a number shown and read
// in hexadecimal.

#include "PluginFramework/Gui/ZoltpDialog.h"

#include "Platform/testsupport/GuiTest.h"

#include <boost/property_tree/xml_parser.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using Platform::Ctl;
namespace T = Platform::Test;

namespace {

struct FakeMutexAndFlag {
    uint32_t mtxatr = 0;
    uint32_t iflgptn = 0;
};

enum : int { IDC_TFIFO = 1045, IDC_TPRI, IDC_INHERIT, IDC_CEILING, IDC_PATTERN = 1050 };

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
    }};

class CAttributeDialog : public GUI::CZoltpDialog {
public:
    CAttributeDialog(FakeMutexAndFlag& model, const DEXML::CZoltDexmlUIContainer& map)
        : CZoltpDialog(&kDialog) {
        using namespace GUI;
        const ZoltpField atr = Member(&FakeMutexAndFlag::mtxatr);
        Bind(
            {
                RadioRow(IDC_TFIFO, "TA_TFIFO", "CFG_MTXATR", atr, ZoltpChoice::Otherwise),
                RadioRow(IDC_TPRI, "TA_TPRI", "CFG_MTXATR", atr, ZoltpChoice::ValueIs, 1),
                RadioRow(IDC_INHERIT, "TA_INHERIT", "CFG_MTXATR", atr, ZoltpChoice::ValueIs, 2),
                RadioRow(IDC_CEILING, "TA_CEILING", "CFG_MTXATR", atr, ZoltpChoice::ValueIs, 3),
                TextRow(IDC_PATTERN, "IDC_ED_IFLGPTN", "CFG_IFLGPTN", Member(&FakeMutexAndFlag::iflgptn))
                    .Hex(),
            },
            [&model] { return &model; }, LookupByName([&map] { return &map; }));
    }
};

class AttributeRows : public T::CGuiTest {
protected:
    void SetUp() override {
        CGuiTest::SetUp();
        const std::pair<const char*, const char*> words[] = {
            {"TA_TFIFO", "0"}, {"TA_TPRI", "1"}, {"TA_INHERIT", "2"}, {"TA_CEILING", "0x3"}};
        for (const auto& [name, data] : words) {
            std::istringstream in("<RadioButton name=\"" + std::string(name) + "\" data=\"" + data + "\"/>");
            boost::property_tree::ptree tree;
            boost::property_tree::read_xml(in, tree);
            auto element = std::make_unique<DEXML::CZoltDexmlRadioButton>();
            element->Read(tree.front(), nullptr);
            map.Add(name, element.get());
            keep.push_back(std::move(element));
        }
    }
    std::vector<std::unique_ptr<DEXML::CZoltDexmlElement>> keep;
    DEXML::CZoltDexmlUIContainer map;
};

} // namespace

TEST_F(AttributeRows, AChoiceLoadsFromFixedValuesAndSavesTheElementsData) {
    struct Case {
        uint32_t in;
        int checked;
        std::function<void(CDialog&)> act;
        uint32_t out;
    };
    const auto none = [](CDialog&) {};
    const Case cases[] = {
        {0, IDC_TFIFO, none, 0},
        {1, IDC_TPRI, none, 1},
        {2, IDC_INHERIT, none, 2},
        {3, IDC_CEILING, none, 3},
        {7, IDC_TFIFO, none, 0}, // no word of its own: TA_TFIFO, whose data is saved
        {2, IDC_INHERIT, [](CDialog& d) { T::Click(d.GetDlgItem(IDC_CEILING)->GetSafeHwnd()); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        FakeMutexAndFlag model;
        model.mtxatr = c.in;
        CAttributeDialog dialog(model, map);
        ASSERT_TRUE(dialog.CreateIndirect(&kDialog, nullptr));
        for (int id : {IDC_TFIFO, IDC_TPRI, IDC_INHERIT, IDC_CEILING})
            EXPECT_EQ(dialog.IsDlgButtonChecked(id), id == c.checked ? BST_CHECKED : BST_UNCHECKED) << id;
        c.act(dialog);
        dialog.SaveData();
        EXPECT_EQ(model.mtxatr, c.out);
        dialog.DestroyWindow();
    }
}

TEST_F(AttributeRows, AHexadecimalNumberIsShownInCapitalsAndReadInBase16) {
    struct Case {
        uint32_t in;
        const char* shown;
        const char* typed; // replaces the text; null: left as shown
        uint32_t out;
    };
    const Case cases[] = {
        {255, "FF", nullptr, 255},
        {0, "0", nullptr, 0},
        {0xDEADBEEF, "DEADBEEF", nullptr, 0xDEADBEEF},
        {1, "1", "ff", 255},
        {1, "1", "", 0},
        {1, "1", " 0x1a ", 0x1A},
        {1, "1", "12g4", 0x12},
        {1, "1", "0x", 0},
        {1, "1", "xyz", 0},
        {1, "1", "123456789", 0xFFFFFFFF}, // past 32 bits: the largest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown + std::string(" / ") + (c.typed ? c.typed : "-"));
        FakeMutexAndFlag model;
        model.iflgptn = c.in;
        CAttributeDialog dialog(model, map);
        ASSERT_TRUE(dialog.CreateIndirect(&kDialog, nullptr));
        EXPECT_EQ(dialog.GetDlgItemText(IDC_PATTERN), c.shown);
        if (c.typed)
            dialog.SetDlgItemText(IDC_PATTERN, c.typed);
        dialog.SaveData();
        EXPECT_EQ(model.iflgptn, c.out);
        dialog.DestroyWindow();
    }
}
