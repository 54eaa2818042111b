/*
 * Checks how an XML description becomes a tree of typed elements, and how lists of scripts, copied
 * files and driver operations are read from it. A load starts at a settings root; a factory turns
 * each known tag into an element, which reads its own attributes and children and is stored under
 * its name, where the first of a name wins. The tests then walk down with FindChild or
 * FindParameterControl and use the To... methods, which give null for another kind. Tests on the
 * fixture class load framework.dexml afresh each time, while the others use elements made by hand
 * or short XML texts.
 */
#include "PluginFramework/ZoltDexmlElement.h"

#include "Platform/MessageBox.h"
#include "PluginFramework/testsupport/TestFiles.h"
#include "PluginFramework/testsupport/TestXml.h"

#include <gtest/gtest.h>

using namespace DEXML;

namespace {

// A plug-in's settings root that reads the categories and the generation
// list of the framework fixture.
class CTestSettings : public CZoltDexmlSettings {
public:
    // The base class goes first and takes the root's own data. The children of Configurations then
    // become children of this object. A file without that element is accepted, as the node
    // converts to false.
    void Read(const DexmlNode& node, CZoltDexmlElement* owner) override {
        CZoltDexmlSettings::Read(node, owner);
        if (const DexmlNode configurations = node.Child("Configurations"))
            ReadChildren(configurations);
        // Runs over the children instead of asking for one by name, so several generation lists in
        // a file would all be read into the same list. The tag has to match in letter case.
        for (const DexmlNode child : node.Children())
            if (child.Name() == "SourceGenerationList")
                list.ReadList(child, this);
    }
    // The list is a member and not a child in the tree, so clearing the base class would not reach
    // it and old entries would remain.
    void Clear() override {
        list.Clear();
        CZoltDexmlSettings::Clear();
    }
    CZoltDexmlSourceGenList list;
};

// KUVO_TEST_DATA_DIR has to be defined by the build as a string literal.
const std::string kFixture = std::string(KUVO_TEST_DATA_DIR) + "/framework.dexml";

class DexmlFixture : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes googletest skip the test's body, so no test runs on a tree
    // that was not loaded.
    void SetUp() override { ASSERT_TRUE(settings.Load(kFixture.c_str())); }
    // Uses EXPECT because the ASSERT macros return without a value and do not compile in a
    // function that returns a reference.
    CZoltDexmlCategory& Net() {
        CZoltDexmlElement* net = settings.FindChild("Net");
        EXPECT_TRUE(net && net->ToCategory());
        return *net->ToCategory();
    }
    CTestSettings settings;
};

// The root has no name of its own and answers GetName with the file's version. A second category
// of the same name is dropped with its contents, so CFG_SECOND is not found.
TEST_F(DexmlFixture, RootKeepsFileVersionAndFirstCategoryOfAName) {
    EXPECT_EQ(settings.GetName(), "1.2.0");
    EXPECT_EQ(settings.ToSettings(), &settings);
    EXPECT_EQ(settings.GetChildren().size(), 1u);
    EXPECT_EQ(Net().FindChild("CFG_SECOND"), nullptr);
    EXPECT_EQ(Net().GetOwner(), &settings);
}

TEST_F(DexmlFixture, ParameterWithPlainTextHasValueAndNoChildren) {
    CZoltDexmlParameter* plain = Net().FindChild("CFG_PLAIN")->ToParameter();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->GetValue(), "5"); // the first of two with that symbol
    EXPECT_EQ(plain->GetAlias(), "plain");
    EXPECT_TRUE(plain->GetChildren().empty());
    EXPECT_EQ(Net().FindChild("CFG_COMMENTED")->GetValue(), "7");
}

TEST_F(DexmlFixture, SpinBoxAttributesTakeDefaultsWhenNotWholeNumbers) {
    CZoltDexmlParameter* param = Net().FindChild("CFG_SPIN")->ToParameter();
    ASSERT_TRUE(param);
    EXPECT_EQ(param->GetValue(), "");
    // Goes down two levels in one call: first to the parameter with that symbol, then to its
    // control with that name.
    CZoltDexmlSpinBox* spin = Net().FindParameterControl("CFG_SPIN", "SpinBox1")->ToSpinBox();
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->GetOwner(), param);
    EXPECT_EQ(spin->GetLower(), -5);
    EXPECT_EQ(spin->GetUpper(), 100); // hexadecimal is no number here
    EXPECT_EQ(spin->GetPos(), 3);
    EXPECT_EQ(spin->GetBase(), 16);
    ASSERT_EQ(spin->GetAccels().size(), 2u); // "accel" in lower case is no step
    EXPECT_EQ(spin->GetAccels()[0].sec, 2u);
    EXPECT_EQ(spin->GetAccels()[0].inc, 10u);
    EXPECT_EQ(spin->GetAccels()[1].sec, 1000u);
    EXPECT_EQ(spin->GetAccels()[1].inc, 1u);
}

TEST_F(DexmlFixture, FactoryTagsIgnoreLetterCaseBooleansDoNot) {
    CZoltDexmlSpinBox* spin = Net().FindParameterControl("CFG_LOWER", "IDC_SPIN")->ToSpinBox();
    ASSERT_TRUE(spin);
    EXPECT_FALSE(spin->IsEnabled()); // "TRUE" is not "true"
    ASSERT_EQ(spin->GetAccels().size(), 1u);
    EXPECT_EQ(spin->GetAccels()[0].sec, 1000u);
    CZoltDexmlTextBox* text = Net().FindParameterControl("CFG_LOWER", "IDC_TEXT")->ToTextBox();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), "abc");
    EXPECT_FALSE(text->IsEnabled());
}

TEST_F(DexmlFixture, RadioCheckAndComboBoxes) {
    CZoltDexmlElement* choice = Net().FindChild("CFG_CHOICE");
    ASSERT_TRUE(choice);
    // The five that remain are TA_TFIFO, TA_TPRI, TA_CLR, IDC_CB and IDC_EMPTY.
    EXPECT_EQ(choice->GetChildren().size(), 5u); // the unknown tag and the second TA_CLR are dropped
    CZoltDexmlRadioButton* fifo = choice->FindChild("TA_TFIFO")->ToRadioButton();
    ASSERT_TRUE(fifo);
    EXPECT_TRUE(fifo->IsChecked());
    EXPECT_EQ(fifo->GetData(), "0x00");
    EXPECT_EQ(fifo->GetText(), "FIFO");
    EXPECT_FALSE(choice->FindChild("TA_TPRI")->ToRadioButton()->IsChecked());
    // The conversions do not cross between kinds: asking a radio button for its check box gives
    // null, which callers can use as a test.
    EXPECT_EQ(choice->FindChild("TA_TPRI")->ToCheckBox(), nullptr);
    CZoltDexmlCheckBox* clr = choice->FindChild("TA_CLR")->ToCheckBox();
    ASSERT_TRUE(clr);
    EXPECT_TRUE(clr->IsChecked());
    EXPECT_EQ(clr->GetData(), "0");

    CZoltDexmlComboBox* combo = choice->FindChild("IDC_CB")->ToComboBox();
    ASSERT_TRUE(combo);
    ASSERT_EQ(combo->GetItems().size(), 2u); // an item must be spelt "Item"
    EXPECT_EQ(combo->GetItems()[0].data, "0x10");
    EXPECT_EQ(combo->GetItems()[1].data, "0");
    // A pointer, because a combo box may have no selected item; it is checked before it is used.
    ASSERT_TRUE(combo->GetSelectedItem());
    EXPECT_EQ(combo->GetSelectedItem()->text, "second");
    CZoltDexmlComboBox* empty = choice->FindChild("IDC_EMPTY")->ToComboBox();
    ASSERT_EQ(empty->GetItems().size(), 1u);
    EXPECT_EQ(empty->GetItems()[0].text, "");
    EXPECT_EQ(empty->GetItems()[0].data, "0");
}

TEST_F(DexmlFixture, SubCategoryRangeOtherAndPools) {
    CZoltDexmlCategory* inner = Net().FindChild("Inner")->ToCategory();
    ASSERT_TRUE(inner);
    CZoltDexmlRange* range = inner->FindChild("CFG_ID_RANGE")->ToRange();
    ASSERT_TRUE(range);
    EXPECT_EQ(range->GetLower(), 1);
    EXPECT_EQ(range->GetUpper(), 255);
    // An element of this kind reads no name, so it is stored under the empty string and found with
    // it.
    CZoltDexmlOther* other = inner->FindChild("")->ToOther();
    ASSERT_TRUE(other);
    EXPECT_EQ(other->GetOwner(), nullptr); // reads nothing, not even the owner
    CZoltDexmlFixedMemPool* pools = inner->FindChild("POOLS")->ToFixedMemPool();
    ASSERT_TRUE(pools);
    ASSERT_EQ(pools->GetPools().size(), 1u);
    EXPECT_EQ(pools->GetPools()[0].mpfid(), "ID_MPF_NET");
    EXPECT_EQ(pools->GetPools()[0].blkcnt(), 4u);
    EXPECT_EQ(pools->GetPools()[0].blksz(), 512u);
}

TEST_F(DexmlFixture, SourceGenerationEntriesByNameAndCore) {
    const auto& entries = settings.list.GetEntries();
    EXPECT_EQ(entries.size(), 2u);
    CZoltDexmlSourceGen* gen = settings.list.FindEntry("gen0");
    ASSERT_TRUE(gen);
    EXPECT_EQ(gen->GetCore(), "0");
    EXPECT_EQ(gen->GetOwner(), &settings.list);
    // Copied into a vector so that order can be compared. The files are sorted by compiler name,
    // so those with an empty name come before "B", and x.lua and y.lua share a key.
    std::vector<std::pair<std::string, std::string>> scripts(gen->GetScriptFiles().begin(),
                                                             gen->GetScriptFiles().end());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"", "x.lua"}, {"", "y.lua"}, {"B", "b.lua"}};
    EXPECT_EQ(scripts, expected);
    ASSERT_EQ(gen->GetCopyFiles().size(), 1u);
    EXPECT_EQ(gen->GetCopyFiles().begin()->second, "c.h");
    EXPECT_TRUE(settings.list.FindEntry("gen1"));
    // The list counts as an element of the "other" kind: the conversion returns the object itself.
    EXPECT_EQ(settings.list.ToOther(), &settings.list);
}

// A file that cannot be read leaves the tree as it was and gives the
// reader's positioned text back; nothing is shown.
TEST_F(DexmlFixture, FailedLoadKeepsTheTreeAndReports) {
    const std::string folder = testsupport::TestWorkFolder("dexml-bad");
    testsupport::WriteFile(folder + "/text.dexml", "Settings");
    testsupport::WriteFile(folder + "/truncated.dexml", "<Settings>\n  <Configurations>\n");
    testsupport::WriteFile(folder + "/mismatch.dexml", "<Settings>\n</Configurations>\n");
    const struct {
        std::string file;
        const char* error; // after the file's name
    } cases[] = {
        {folder + "/missing.dexml", "\", line 0\n  Message: cannot open file"},
        {folder + "/text.dexml", "\", line 1\n  Message: expected <"},
        {folder + "/truncated.dexml", "\", line 3\n  Message: unexpected end of data"},
        {folder + "/mismatch.dexml", "\", line 2\n  Message: invalid closing tag name"},
    };
    // Has to be in place before the loads, so that a box shown by any of them would be recorded
    // and fail the check after the loop.
    Platform::CMessageBoxRecorder boxes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_FALSE(settings.Load(c.file.c_str()));
        EXPECT_EQ(settings.GetReadError(), "XMLException Error at file \"" + c.file + c.error);
        // These values come from the load in SetUp. They show that a failed read does not clear
        // the tree first.
        EXPECT_TRUE(settings.FindChild("Net"));
        EXPECT_EQ(settings.GetName(), "1.2.0");
    }
    EXPECT_TRUE(boxes.requests.empty());
    // A successful load over a filled tree also clears the error text of the failed one.
    ASSERT_TRUE(settings.Load(kFixture.c_str()));
    EXPECT_EQ(settings.GetReadError(), "");
}

TEST_F(DexmlFixture, ClearEmptiesEverything) {
    settings.Clear();
    EXPECT_TRUE(settings.GetChildren().empty());
    EXPECT_TRUE(settings.list.GetEntries().empty());
}

// The tags are written in mixed letter case on purpose, as the factory ignores it. Names such as
// Settings, SourceGeneration and Item belong to the format but are read elsewhere, so the factory
// gives null for them.
TEST(DexmlElement, FactoryKnowsItsKindsOnly) {
    const struct {
        const char* tag;
        bool made;
    } cases[] = {{"Category", true},  {"subcategory", true},       {"PARAMETER", true},
                 {"SpinBox", true},   {"textbox", true},           {"RadioButton", true},
                 {"checkbox", true},  {"ComboBox", true},          {"other", true},
                 {"Range", true},     {"fixedmempool", true},      {"<xmlattr>", false},
                 {"Settings", false}, {"SourceGeneration", false}, {"Item", false},
                 {"", false}};
    for (const auto& c : cases) {
        // The caller owns what the factory returns. A null result is fine here, since an empty
        // unique_ptr deletes nothing.
        std::unique_ptr<CZoltDexmlElement> e(CreateElement(c.tag));
        EXPECT_EQ(bool(e), c.made) << c.tag;
    }
    EXPECT_EQ(CreateElement(nullptr), nullptr);
    std::unique_ptr<CZoltDexmlElement> sub(CreateElement("SubCategory"));
    EXPECT_TRUE(sub->ToCategory());
}

// An accepted child belongs to the category, which deletes it, so it must come from new. A refused
// one stays with the caller, which is why an object on the stack can be passed the second time.
TEST(DexmlElement, AddChildRefusesATakenName) {
    CZoltDexmlCategory category;
    auto* first = new CZoltDexmlTextBox;
    EXPECT_TRUE(category.AddChild({"a", first}));
    CZoltDexmlTextBox second;
    EXPECT_FALSE(category.AddChild({"a", &second}));
    EXPECT_EQ(category.FindChild("a"), first);
    // The name "a" exists, but the text box under it has no control "b"; in the next line even the
    // first step fails. Both give null.
    EXPECT_EQ(category.FindParameterControl("a", "b"), nullptr);
    EXPECT_EQ(category.FindParameterControl("x", "b"), nullptr);
}

TEST(DexmlElement, UIContainerNeverOwns) {
    CZoltDexmlTextBox box;
    {
        CZoltDexmlUIContainer container;
        EXPECT_TRUE(container.Add("IDC_X", &box));
        EXPECT_FALSE(container.AddChild({"IDC_X", &box}));
        EXPECT_EQ(container.Find("IDC_X"), &box);
        container.Clear();
        EXPECT_TRUE(container.IsEmpty());
        // Added again so that the container's destructor runs with an entry in it. If it deleted
        // its entries, it would do so to an object on the stack.
        container.Add("IDC_X", &box);
    }
    EXPECT_EQ(box.GetText(), ""); // still alive
}

// The four characters take twelve bytes in UTF-8 and eight in code page 932, which is what the
// item must hold. The check box gets the same text and keeps the twelve bytes.
TEST(DexmlElement, OnlyComboItemTextsAreConvertedFromUtf8) {
    // "優先度表" in UTF-8; the last character's second byte in code page 932 is a backslash.
    const std::string utf8 = "\xE5\x84\xAA\xE5\x85\x88\xE5\xBA\xA6\xE8\xA1\xA8";
    const DexmlNode node =
        testxml::DescriptionNode("<Parameter symbol=\"CFG_PRI\"><ComboBox name=\"IDC_PRI\"><Item text=\"" + utf8 +
                                 "\" data=\"0x2\"/></ComboBox><CheckBox name=\"IDC_CHK\" text=\"" + utf8 +
                                 "\"/></Parameter>");
    CZoltDexmlParameter parameter;
    parameter.Read(node, nullptr);
    CZoltDexmlComboBox* combo = parameter.FindChild("IDC_PRI")->ToComboBox();
    ASSERT_TRUE(combo);
    ASSERT_EQ(combo->GetItems().size(), 1u);
    EXPECT_EQ(combo->GetItems()[0].text, "\x97\x44\x90\xE6\x93\x78\x95\x5C");
    EXPECT_EQ(combo->GetItems()[0].data, "0x2");
    EXPECT_EQ(parameter.FindChild("IDC_CHK")->ToCheckBox()->GetText(), utf8) << "taken as it stands";
}

// Only file elements directly below the node are taken, so g.c inside Compiler is left out. New
// names are added behind those already in the vector, hence "kept" stays in front.
TEST(DexmlElement, FileNamesInDocumentOrder) {
    const DexmlNode node =
        testxml::DescriptionNode("<Files><file>b.c</file><Compiler name=\"GCC\"><file>g.c</file></Compiler>"
                                 "<file>a.c</file><other>x</other></Files>");
    std::vector<std::string> names{"kept"};
    ReadFileNames(names, node);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "b.c", "a.c"}));
}

// Each read starts from an empty driver, so reading twice gives the same as once. Operations are
// collected in document order, while for init the last element wins: eth_init replaces first_init.
TEST(DeviceDriver, ReadResetsAndCollectsOperationsAndFiles) {
    const DexmlNode node = testxml::DescriptionNode(R"(<Driver>
        <init>first_init</init><operation>open</operation><Task CFG_TSKID="ID_X"/>
        <ScriptFiles><file>a.lua</file></ScriptFiles><init>eth_init</init><operation>close</operation>
        <ScriptFiles><Compiler name="GCC"><file>g.lua</file></Compiler><file>b.lua</file></ScriptFiles>
        <CopyFiles><file>eth.c</file></CopyFiles></Driver>)");
    CPU::CZoltDeviceDriver driver;
    driver.Read(node);
    driver.Read(node); // reading again does not double anything
    EXPECT_EQ(driver.GetInitName(), "eth_init");
    EXPECT_EQ(driver.GetOperations(), (std::vector<std::string>{"open", "close"}));
    std::vector<std::pair<std::string, std::string>> scripts(driver.GetScriptFiles().begin(),
                                                             driver.GetScriptFiles().end());
    // Sorted by compiler name, not by position: g.lua stands before b.lua in the text but comes
    // last, because "GCC" sorts after the empty name.
    EXPECT_EQ(scripts, (std::vector<std::pair<std::string, std::string>>{
                           {"", "a.lua"}, {"", "b.lua"}, {"GCC", "g.lua"}}));
    EXPECT_EQ(driver.GetCopyFiles().size(), 1u);

    CPU::CZoltDeviceDriver copy(driver);
    EXPECT_EQ(copy.GetOperations(), driver.GetOperations());
    // Copying an object onto itself must keep its contents. Emptying the target before reading the
    // source would leave no script files here.
    copy.Copy(copy);
    EXPECT_EQ(copy.GetScriptFiles().size(), 3u);

    CPU::CZoltDeviceDriver none;
    // The free function fills a driver as well, and a description without init gives an empty
    // name.
    ReadDeviceDriver(testxml::DescriptionNode("<Driver><operation>x</operation></Driver>"), none);
    EXPECT_EQ(none.GetInitName(), "");
    EXPECT_EQ(none.GetOperations().size(), 1u);
}

} // namespace
