/*
 * Follows the options file from first start to failed save: defaults written and read back,
 * damaged files set aside, write errors reported, and an output folder taken from the ini file.
 * The fixture gives a test an empty folder of its own, a fixed locale and a recorder for message
 * boxes. A typical test prepares a file, or leaves it out, calls Load, and then compares the
 * options in memory, the bytes on disk and the recorded boxes. The last two tests go through the
 * application object instead, because it is the one that combines options and ini file.
 */
#include "Configurator/Configuration.h"
#include "Configurator/ConfiguratorApp.h"
#include "Encoding/Babel.h"
#include "HostTestFolder.h"
#include "Platform/MessageBox.h"
#include "SaveFaults.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace HostTest;

namespace {

// Compared byte for byte, so indentation, element order, the self-closed empty OutputFolder and
// the last line end all count. The language is 1033 because SetUp selects the "C" locale. The text
// has 17 lines, a number that the test of damaged files relies on.
const char* kDefaults1033 =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<ToolsOptions>\n"
    "  <ToolsOptionsCategory name=\"Environment\" RegisteredName=\"Environment\">\n"
    "    <ToolsOptionsCategory name=\"Internationalization\" RegisteredName=\"Internationalization\">\n"
    "      <PropertyValue name=\"Language\">1033</PropertyValue>\n"
    "    </ToolsOptionsCategory>\n"
    "  </ToolsOptionsCategory>\n"
    "  <ToolsOptionsCategory name=\"SourceGen\" RegisteredName=\"SourceGen\">\n"
    "    <ToolsOptionsCategory name=\"General\" RegisteredName=\"General\">\n"
    "      <PropertyValue name=\"Backup\">true</PropertyValue>\n"
    "      <PropertyValue name=\"BackupExtension\">bak</PropertyValue>\n"
    "      <PropertyValue name=\"OpenOutputFolder\">false</PropertyValue>\n"
    "      <PropertyValue name=\"OutputFolder\"/>\n"
    "      <PropertyValue name=\"SaveOutputFolder\">true</PropertyValue>\n"
    "    </ToolsOptionsCategory>\n"
    "  </ToolsOptionsCategory>\n"
    "</ToolsOptions>\n";

class Options : public ::testing::Test {
protected:
    void SetUp() override {
        // LC_ALL outranks the other locale variables, so the machine's own language cannot change
        // the default language written to the file.
        setenv("LC_ALL", "C", 1);
        FreshFolder(TestWorkFolder());
    }
    // A new reading of the file each time; the last one's options stay.
    CConfiguration* Load(const std::string& path) {
        // Assigning a new manager drops what the last reading held, so a test should use the
        // pointer from its latest Load and not an earlier one.
        optionsFile = CConfigurationManager();
        return optionsFile.Load(path);
    }

    CConfigurationManager optionsFile;

    // Takes the place of real boxes: what would be shown is collected in requests, where a test
    // can count and read it.
    Platform::CMessageBoxRecorder boxes;
};

TEST_F(Options, DefaultsAreWrittenAtFirstLoadAndReadBackByteExactly) {
    const std::string path = TestWorkFolder() + "/KuvoConfigurator.settings";
    Load(path);
    EXPECT_EQ(ReadFile(path), kDefaults1033);
    CConfiguration* root = Load(path);
    // Saved under a second name so that the comparison looks at a new write of what was read, and
    // not at the file the first load left.
    ASSERT_TRUE(root->SaveFile(TestWorkFolder() + "/again.settings"));
    EXPECT_EQ(ReadFile(TestWorkFolder() + "/again.settings"), kDefaults1033);
    EXPECT_TRUE(boxes.requests.empty());
}

TEST_F(Options, UserLanguageComesFromTheLocale) {
    // The first variable that is not empty decides, in the order LC_ALL, LC_MESSAGES, LANG. So "C"
    // in LC_ALL gives 1033 although LANG is Japanese, and "ja" in LC_MESSAGES wins over "en_US" in
    // LANG. A region or encoding is not needed for Japanese; German and no setting at all both
    // give 1033.
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        LANGID expected;
    } cases[] = {
        {"ja_JP.UTF-8", "", "", 1041}, {"", "ja", "en_US", 1041}, {"", "", "ja_JP", 1041},
        {"C", "", "ja_JP", 1033},      {"", "", "", 1033},        {"de_DE", "", "", 1033},
    };
    for (const auto& c : cases) {
        setenv("LC_ALL", c.lcAll, 1);
        setenv("LC_MESSAGES", c.lcMessages, 1);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(GetUserDefaultUILanguage(), c.expected) << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
    }
    // The environment belongs to the whole process. SetUp sets LC_ALL again for the next test but
    // not these two, so they are cleared here.
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
}

TEST_F(Options, ValueTexts) {
    // Both readers get the same text, so a row shows where they differ: "1" is language 1 and also
    // true, while "1033" is a language but not true. Only "true" and "1" are true here, in exactly
    // that case. Hexadecimal needs a lower-case prefix: "0x411" is 4*256 + 1*16 + 1 = 1041, but
    // "0X411" gives 0. The rows over 16 bits matter most: cut to 16 bits, "0x10411" would become
    // 0x0411 and pass for Japanese, and 70000 would become 4464.
    const struct {
        const char* text;
        LANGID language;
        bool flag;
    } cases[] = {
        {"1041", 1041, false},
        {"0x411", 1041, false},
        {"0x0411", 1041, false},
        {"0x", 0, false},
        {"0X411", 0, false},
        {"abc", 0, false},
        {"1033", 1033, false},
        {"0x409", 1033, false},
        {"true", 0, true},
        {"1", 1, true},
        {"TRUE", 0, false},
        {"yes", 0, false},
        {"", 0, false},
        {"0x1f", 31, false},
        // The whole text, by the one number reader: never wrapped into 16 bits,
        // never the digits before a letter.
        {" 1041", 1041, false},
        {"+1041", 1041, false},
        {"1041abc", 0, false},
        {"70000", 0, false},
        {"0x10411", 0, false},
        {"-1", 0, false},
        {"\x82\x50", 0, false}, // full-width 1
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseLanguageIdText(c.text), c.language) << c.text;
        EXPECT_EQ(ParseBoolText(c.text), c.flag) << c.text;
    }
}

TEST_F(Options, ReadingKeepsTheFirstOfANameAndWritesSubCategoriesAsCategories) {
    const std::string path = TestWorkFolder() + "/read.settings";
    // One file with several irregular forms: a root tag in lower case, sub-category elements, a
    // name given twice, a value with a child element and an unknown element. All of them have to
    // load without the file being refused.
    WriteFile(path, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<toolsoptions>\n"
                    "  <ToolsOptionsSubCategory name=\"SourceGen\" RegisteredName=\"SG\">\n"
                    "    <ToolsOptionsSubCategory name=\"General\" RegisteredName=\"General\">\n"
                    "      <PropertyValue name=\"OutputFolder\">/出力/先</PropertyValue>\n"
                    "      <PropertyValue name=\"OutputFolder\">second</PropertyValue>\n"
                    "      <PropertyValue name=\"Nested\">x<b/></PropertyValue>\n"
                    "      <Other name=\"Ignored\"/>\n"
                    "    </ToolsOptionsSubCategory>\n"
                    "  </ToolsOptionsSubCategory>\n</toolsoptions>\n");
    CConfiguration* root = Load(path);
    CConfigurationElement* folder =
        CConfigurationManager::FindProperty(root, "SourceGen.General.OutputFolder");
    ASSERT_NE(folder, nullptr);
    // Code page 932 in memory: the bytes of 出 are 0x8F 0x6F.
    EXPECT_EQ(folder->value.substr(0, 3), "/\x8F\x6F");
    // A value that contains an element reads as empty; the "x" before the child is not kept.
    EXPECT_EQ(CConfigurationManager::FindProperty(root, "SourceGen.General.Nested")->value, "");
    EXPECT_EQ(CConfigurationManager::FindProperty(root, "SourceGen.General.Ignored"), nullptr);
    // An empty step in a path is passed over, so the doubled dot changes nothing. A path may also
    // stop at a category.
    EXPECT_EQ(CConfigurationManager::FindProperty(root, "SourceGen..General"),
              CConfigurationManager::FindProperty(root, "SourceGen.General"));
    EXPECT_EQ(CConfigurationManager::FindProperty(root, ""), nullptr);
    // Names in a path are matched with their case, unlike the root tag of the file.
    EXPECT_EQ(CConfigurationManager::FindProperty(root, "sourcegen"), nullptr);
    // Saving normalizes: sub-categories come out as categories with their RegisteredName kept,
    // values return from code page 932 to UTF-8, and the duplicate that was passed over at reading
    // is gone.
    ASSERT_TRUE(root->SaveFile(TestWorkFolder() + "/written.settings"));
    const std::string written = ReadFile(TestWorkFolder() + "/written.settings");
    EXPECT_NE(written.find("<ToolsOptionsCategory name=\"SourceGen\" RegisteredName=\"SG\">"),
              std::string::npos);
    EXPECT_EQ(written.find("SubCategory"), std::string::npos);
    EXPECT_NE(written.find("/出力/先"), std::string::npos);
    EXPECT_EQ(written.find("second"), std::string::npos);
}

// An options file that cannot be used is still the user's output folder and
// backup settings: kept beside it as ".bad", ".bad.1", ... (no copy ever
// replaces an earlier one), one line says so, and the defaults go on.
TEST_F(Options, AFileThatCannotBeReadIsKeptAsBadAndTheDefaultsAreUsed) {
    const std::string path = TestWorkFolder() + "/KuvoConfigurator.settings";
    std::string misspelt = kDefaults1033;
    // The 14 characters are the start tag alone. The end tag keeps its right spelling, and so the
    // two no longer match.
    misspelt.replace(misspelt.find("<ToolsOptions>"), 14, "<ToolOptions>");
    const std::string truncated = std::string(kDefaults1033).substr(0, std::string(kDefaults1033).size() - 8);
    const struct {
        const char* name;
        std::string text;
        std::string reason;
    } cases[] = {
        // The form check finds the end tag that does not match before any parser runs.
        {"misspelt root tag", misspelt, "XMLException Error at file \"" + path + "\", line "},
        {"truncated last line", truncated, "XMLException Error at file \"" + path + "\", line 17 Message: "},
        {"another root", "<Other/>\n", "ToolsOptions 要素がありません"},
    };
    // The suffix expected for the next copy. The rounds share one folder on purpose, so that each
    // bad file meets the copies of the earlier ones.
    std::string kept = ".bad";
    for (const auto& c : cases) {
        WriteFile(path, c.text);
        boxes.requests.clear();
        CConfiguration* root = Load(path);
        EXPECT_NE(CConfigurationManager::FindProperty(root, "SourceGen.General.Backup"), nullptr) << c.name;
        // After the load the original name holds fresh defaults and the unusable bytes are found
        // under the new name, unchanged.
        EXPECT_EQ(ReadFile(path), kDefaults1033) << c.name;
        EXPECT_EQ(ReadFile(path + kept), c.text) << c.name;
        ASSERT_EQ(boxes.requests.size(), 1u) << c.name;
        // Box texts are in code page 932; they are turned into UTF-8 to compare them with the
        // literals here.
        const std::string text = babel::sjis_cp932_to_utf8(boxes.requests[0].text);
        const std::string expected = "オプションファイル " + path + " を読めないため " + path + kept +
                                     " として残し、既定のオプションで続けます: " + c.reason;
        // Just the beginning is compared, since the details after it come from the parser.
        EXPECT_EQ(text.substr(0, expected.size()), expected) << c.name;
        EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";
        // ".bad" is followed by ".bad.1"; after that the number behind the five characters ".bad."
        // is raised by one, so ".bad.1" becomes ".bad.2". After three rounds this holds ".bad.3",
        // the name that must not exist at the end.
        kept = kept == ".bad" ? ".bad.1" : ".bad." + std::to_string(std::stoi(kept.substr(5)) + 1);
    }
    // Read back as it was written: nothing more to say.
    boxes.requests.clear();
    Load(path);
    EXPECT_TRUE(boxes.requests.empty());
    // Every copy is still there.
    EXPECT_EQ(ReadFile(path + ".bad"), misspelt);
    EXPECT_EQ(ReadFile(path + ".bad.1"), truncated);
    EXPECT_EQ(ReadFile(path + ".bad.2"), "<Other/>\n");
    EXPECT_FALSE(fs::exists(path + ".bad.3"));
}

// A missing file is a first start: defaults, no ".bad", nothing to say.
TEST_F(Options, AMissingFileIsNoBadFile) {
    const std::string path = TestWorkFolder() + "/KuvoConfigurator.settings";
    Load(path);
    EXPECT_EQ(ReadFile(path), kDefaults1033);
    EXPECT_FALSE(fs::exists(path + ".bad"));
    EXPECT_TRUE(boxes.requests.empty());
}

// Nowhere to make the file (its folder cannot be made): the defaults, said
// once as a notice, not as an error; later saves that fail say nothing more.
TEST_F(Options, OptionsThatCannotBeKeptAnywhereAreSaidOnceAsANotice) {
    // A plain file stands where the path needs a folder, so making the folders below it fails
    // whatever rights the user running the test has.
    const std::string file = TestWorkFolder() + "/a-file";
    WriteFile(file, "");
    const std::string path = file + "/kuvo-configurator/KuvoConfigurator.settings";
    std::vector<OptionsNotice> notices;
    // Called on the manager directly, because the fixture's Load passes no list. With a list, the
    // notice goes there and no box appears.
    CConfiguration* root = optionsFile.Load(path, &notices);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(CConfigurationManager::FindProperty(root, "SourceGen.General.Backup")->value, "true");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].unwritten);
    EXPECT_EQ(notices[0].path, path);
    EXPECT_EQ(notices[0].reason, "Not a directory");
    // The save still returns false, so a caller can tell that it failed; the box is left out
    // because the load has already said that this path cannot be written.
    EXPECT_FALSE(root->SaveFile(path));
    EXPECT_TRUE(boxes.requests.empty());
    // Without a caller that collects notices: one box, of information.
    Load(path);
    ASSERT_EQ(boxes.requests.size(), 1u);
    // The type also carries other flags, so the mask picks out the icon before the comparison.
    EXPECT_EQ(boxes.requests[0].type & MB_ICONMASK, MB_ICONINFORMATION);
}

TEST_F(Options, AFailedSaveIsReportedAndKeepsTheOldFile) {
    // Saving does not make the missing folder. Unlike in the test above, the options were loaded
    // from a usable place, so this failure is news to the user and gives an error box.
    const std::string path = TestWorkFolder() + "/missing-folder/x.settings";
    CConfiguration* root = Load(TestWorkFolder() + "/ok.settings");
    EXPECT_FALSE(root->SaveFile(path));
    ASSERT_EQ(boxes.requests.size(), 1u);
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins
    // with". The line is 0 because a failed write has no place in the text to point to.
    EXPECT_EQ(
        boxes.requests[0].text.rfind("XMLException Error at file \"" + path + "\", line 0\n  Message: ", 0),
        0u)
        << boxes.requests[0].text;
    EXPECT_EQ(boxes.requests[0].type & MB_ICONMASK, MB_ICONERROR);
}

// Options are written beside the file and moved over it: a write that fails
// part way (a full disk) leaves the user's options as they were.
TEST_F(Options, AWriteThatFailsPartWayKeepsTheOldOptions) {
    const std::string path = TestWorkFolder() + "/KuvoConfigurator.settings";
    CConfiguration* root = Load(path);
    const std::string old = ReadFile(path);
    // Makes the new text about 2000 characters longer than the old file. The limit below allows
    // 100 more than the old size, so the write can start and then fails before its end.
    CConfigurationManager::FindProperty(root, "SourceGen.General.OutputFolder")->value =
        std::string(2000, 'o');
    {
        // The block limits the fault to the save, so that the checks after it run under normal
        // conditions.
        SaveFaults::FileSizeLimit full(old.size() + 100);
        EXPECT_FALSE(root->SaveFile(path));
    }
    EXPECT_EQ(ReadFile(path), old);
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text.rfind("XMLException Error at file \"" + path + "\", line 0", 0), 0u)
        << boxes.requests[0].text;
    // The one entry is the options file itself; an unfinished new file left behind would make it
    // two.
    EXPECT_EQ(std::distance(fs::directory_iterator(TestWorkFolder()), fs::directory_iterator()), 1)
        << "nothing is left beside it";
}

TEST_F(Options, EmptyOutputFolderTakesSrcDirOfTheIni) {
    // The rows fix how the ini is read: the section name is matched without regard to case, keys
    // in other sections are ignored, spaces and a carriage return around key and value are
    // dropped, enclosing quotes are removed, and the first of two equal keys wins. No key, no
    // section content or an empty file gives "".
    const struct {
        const char* ini;
        const char* expected;
    } cases[] = {
        {"[KuvoConfigurator]\nSRC_DIR=/home/u/src\n", "/home/u/src"},
        {"[other]\nSRC_DIR=/no\n[kuvoconfigurator]\r\n src_dir = /spaced \r\n", "/spaced"},
        {"[KuvoConfigurator]\nOTHER=/no\n", ""},
        {"", ""},
        // The last line needs no line end; comments and blank lines are passed over.
        {"; note\n\n# more\n[KuvoConfigurator]\n\nSRC_DIR=\"/quoted dir\"", "/quoted dir"},
        {"[KuvoConfigurator]\nSRC_DIR=/first\nSRC_DIR=/second\n", "/first"},
        {"[KuvoConfigurator]", ""},
    };
    for (const auto& c : cases) {
        // A stored folder takes precedence over the ini, so options left from the last round would
        // hide this round's value.
        FreshFolder(TestWorkFolder() + "/prog");
        WriteFile(TestWorkFolder() + "/prog/KuvoConfigurator.ini", c.ini);
        CConfiguratorApp app(TestWorkFolder() + "/prog");
        // Asked before the options are loaded: this reads the ini alone, and LoadOptions then puts
        // the value into the empty OutputFolder.
        EXPECT_EQ(app.ReadDefaultOutputFolder(), c.expected);
        app.LoadOptions();
        EXPECT_EQ(
            CConfigurationManager::FindProperty(app.GetOptions(), "SourceGen.General.OutputFolder")->value,
            c.expected);
        // Stored at once.
        if (*c.expected) {
            // The angle brackets make the match cover the element's whole content, so a longer
            // path that merely contains the expected one would not pass.
            EXPECT_NE(ReadFile(app.GetSettingsFilePath()).find(std::string(">") + c.expected + "<"),
                      std::string::npos);
        }
        app.ExitInstance();
    }
}

TEST_F(Options, SrcDirDoesNotReplaceAFolderAlreadyStored) {
    FreshFolder(TestWorkFolder() + "/prog");
    WriteFile(TestWorkFolder() + "/prog/KuvoConfigurator.ini", "[KuvoConfigurator]\nSRC_DIR=/from/ini\n");
    CConfiguratorApp app(TestWorkFolder() + "/prog");
    app.LoadOptions();
    // The first load has taken "/from/ini" into the options. The replacement is saved and the
    // instance ended, so the second load has to get "/kept" from the file, with the ini still
    // offering its own value.
    CConfigurationManager::FindProperty(app.GetOptions(), "SourceGen.General.OutputFolder")->value = "/kept";
    app.GetOptions()->SaveFile(app.GetSettingsFilePath());
    app.ExitInstance();
    app.LoadOptions();
    EXPECT_EQ(CConfigurationManager::FindProperty(app.GetOptions(), "SourceGen.General.OutputFolder")->value,
              "/kept");
}

} // namespace
