// The description elements' factory and the adding of children the stack's
// description kinds read through: the kind each tag makes, whatever its
// letter case, and nothing for a tag that only resembles one; the first
// child of a name kept, however it is added.

#include "LirraTestSupport.h"

#include "ZoltDexmlNetKinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

using namespace DEXML;

namespace {

TEST(DexmlFactory, FactoryKnowsItsKindsOnly) {
    // The kind each tag makes, named by the kind query that answers.
    const auto kindOf = [](CZoltDexmlElement& e) -> std::string {
        if (e.ToCategory())
            return "category";
        if (e.ToParameter())
            return "parameter";
        if (e.ToSpinBox())
            return "spin";
        if (e.ToTextBox())
            return "text";
        if (e.ToRadioButton())
            return "radio";
        if (e.ToCheckBox())
            return "check";
        if (e.ToComboBox())
            return "combo";
        if (e.ToOther())
            return "other";
        if (e.ToRange())
            return "range";
        if (e.ToFixedMemPool())
            return "pool";
        return "?";
    };
    const struct {
        const char* tag;
        const char* kind; // null: none made
    } cases[] = {{"Category", "category"},
                 {"subcategory", "category"},
                 {"SUBCATEGORY", "category"},
                 {"PARAMETER", "parameter"},
                 {"SpinBox", "spin"},
                 {"textbox", "text"},
                 {"RadioButton", "radio"},
                 {"rADIObUTTON", "radio"},
                 {"checkbox", "check"},
                 {"CheckBox", "check"},
                 {"ComboBox", "combo"},
                 {"cOMBObOX", "combo"},
                 {"other", "other"},
                 {"OTHER", "other"},
                 {"Range", "range"},
                 {"fixedmempool", "pool"},
                 {"FixedMemPool", "pool"},
                 {"<xmlattr>", nullptr},
                 {"Settings", nullptr},
                 {"SourceGeneration", nullptr},
                 {"Item", nullptr},
                 {"", nullptr},
                 {"C", nullptr},
                 {"Categor", nullptr},
                 {"Categoryy", nullptr},
                 {"CheckBoxes", nullptr},
                 {"Combo", nullptr},
                 {"SpinBo", nullptr},
                 {"Sub", nullptr},
                 {"Rangee", nullptr},
                 {"Radio", nullptr},
                 {"Param", nullptr},
                 {"TextBox1", nullptr},
                 {"Others", nullptr},
                 {"FixedMemPools", nullptr},
                 {" Category", nullptr},
                 {"_Range", nullptr},
                 {"kategory", nullptr}};
    for (const auto& c : cases) {
        std::unique_ptr<CZoltDexmlElement> e(CreateElement(c.tag));
        ASSERT_EQ(bool(e), c.kind != nullptr) << c.tag;
        if (e) {
            EXPECT_EQ(kindOf(*e), c.kind) << c.tag;
        }
        // The same through the text overload.
        std::unique_ptr<CZoltDexmlElement> viewed(CreateElement(std::string_view(c.tag)));
        EXPECT_EQ(bool(viewed), c.kind != nullptr) << c.tag;
    }
    EXPECT_EQ(CreateElement(nullptr), nullptr);
}

TEST(DexmlFactory, AddChildRefusesATakenName) {
    CZoltDexmlCategory category;
    auto* first = new CZoltDexmlTextBox;
    EXPECT_TRUE(category.AddChild({"a", first}));
    CZoltDexmlTextBox second;
    EXPECT_FALSE(category.AddChild({"a", &second}));
    EXPECT_FALSE(category.AddChild({"b", nullptr}));
    EXPECT_EQ(category.FindChild("a"), first);
    EXPECT_EQ(category.FindChild("b"), nullptr);
    EXPECT_EQ(category.GetChildren().size(), 1u);
    EXPECT_EQ(category.FindParameterControl("a", "b"), nullptr);
    EXPECT_EQ(category.FindParameterControl("x", "b"), nullptr);
}

// An element added under its own name: the first of a name is kept, a later
// one of that name (whichever way it comes) is refused and left to the caller.
TEST(DexmlFactory, AddNamedChildTakesTheElementsOwnName) {
    CZoltDexmlCategory category;
    auto* box = new CZoltDexmlTextBox; // named "TextBox1" until read
    EXPECT_TRUE(category.AddNamedChild(box));
    EXPECT_EQ(category.FindChild("TextBox1"), box);
    CZoltDexmlTextBox same;
    EXPECT_FALSE(category.AddNamedChild(&same));
    EXPECT_FALSE(category.AddChild({"TextBox1", &same}));
    EXPECT_FALSE(category.AddNamedChild(nullptr));
    // A child added under another name than its own is found by that name only.
    auto* inner = new CZoltDexmlCategory;
    inner->Read(lirratest::Element("<Category name=\"TextBox2\"/>"), nullptr);
    EXPECT_TRUE(category.AddChild({"spin", inner}));
    CZoltDexmlCategory named;
    named.Read(lirratest::Element("<Category name=\"spin\"/>"), nullptr);
    EXPECT_FALSE(category.AddNamedChild(&named));
    EXPECT_EQ(category.FindChild("spin"), inner);
    EXPECT_EQ(category.FindChild("TextBox2"), nullptr);
    EXPECT_EQ(category.GetChildren().size(), 2u);
}

// Children read from a file: the first of each name is the one kept, in a
// category of the stack's kinds and in the plain categories below it.
TEST(DexmlFactory, ReadingKeepsTheFirstChildOfEachName) {
    CZoltDexmlNetGeneral general;
    general.Read(lirratest::Element(R"(<Category name="General">
        <Parameter symbol="A">1</Parameter>
        <Parameter symbol="A">2</Parameter>
        <Category name="A"/>
        <Category name="Inner">
          <SpinBox name="S" upper="5"/><SpinBox name="S" upper="6"/><CheckBox name="S"/>
          <Unknown name="U"/>
        </Category>
        <Parameter symbol="B"><ComboBox name="C" selectedindex="1"/><ComboBox name="C"/></Parameter>
      </Category>)"),
                 nullptr);
    EXPECT_EQ(general.GetName(), "General");
    ASSERT_EQ(general.GetChildren().size(), 3u);
    CZoltDexmlElement* a = general.FindChild("A");
    ASSERT_TRUE(a && a->ToParameter());
    EXPECT_EQ(a->GetValue(), "1");
    EXPECT_EQ(a->GetOwner(), &general);
    CZoltDexmlElement* inner = general.FindChild("Inner");
    ASSERT_TRUE(inner && inner->ToCategory());
    ASSERT_EQ(inner->GetChildren().size(), 1u);
    CZoltDexmlElement* spin = inner->FindChild("S");
    ASSERT_TRUE(spin && spin->ToSpinBox());
    EXPECT_EQ(spin->ToSpinBox()->GetUpper(), 5);
    EXPECT_EQ(spin->GetOwner(), inner);
    CZoltDexmlElement* combo = general.FindParameterControl("B", "C");
    ASSERT_TRUE(combo && combo->ToComboBox());
    EXPECT_EQ(combo->ToComboBox()->GetSelectedIndex(), 1);
}

} // namespace
