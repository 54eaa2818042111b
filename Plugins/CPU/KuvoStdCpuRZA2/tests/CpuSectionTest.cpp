// The CPU section of the project file as the RZ/A2 plug-in reads and writes
// it: cores, peripheral sections, and sections that are not as they should be.

#include "CpuTestSupport.h"
#include "PluginFramework/testsupport/DocumentSteps.h"

namespace {

const char kHost[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<KuvoProject fileversion=\"300\">\n";

// A project file whose CPU section holds the given elements after the chip.
std::string ProjectWith(const std::string& elements) {
    return std::string(kHost) + "  <CPU fileversion=\"300\" pluginversion=\"100\">\n" +
           "    <chip vendor=\"Kuvo\" name=\"RZ/A2M\" target=\"RZ/A2M Evaluation Board\"/>\n" + elements +
           "  </CPU>\n</KuvoProject>\n";
}

class CpuSection : public ::testing::Test {
protected:
    // The text as the project file, opened.
    ::testing::AssertionResult Opened(const std::string& text) {
        testsupport::WriteFile(file, text);
        return testsupport::Opened(*project.Document(), file);
    }
    // The text as the project file, not opened.
    ::testing::AssertionResult Refused(const std::string& text) {
        testsupport::WriteFile(file, text);
        return testsupport::OpenFails(*project.Document(), file);
    }
    std::string Save() {
        testsupport::WriteFile(file, std::string(kHost) + "</KuvoProject>\n");
        EXPECT_TRUE(testsupport::Saved(*project.Document(), file.string()));
        return testsupport::ReadFile(file);
    }

    Platform::CMessageBoxRecorder boxes;
    CShippedProject project;
    fs::path file = project.folder / "KuvoProject.tvc";
};

} // namespace

TEST_F(CpuSection, ANewProjectSavesAndReadsBackTheSameBytes) {
    const std::string first = Save();
    EXPECT_NE(first.find("<CFG_LOWPOWER_SLEEP>false</CFG_LOWPOWER_SLEEP>"), std::string::npos);
    EXPECT_NE(
        first.find("<Exception name=\"\" externaluse=\"false\" objname=\"\" no=\"2\" atr=\"0\" type=\"SVC\" "
                   "hdr=\"\"/>"),
        std::string::npos);
    ASSERT_TRUE(testsupport::Opened(*project.Document(), file.string()));
    EXPECT_EQ(Save(), first);
}

TEST_F(CpuSection, TheFileDecidesHandlersAndChannelsTheDescriptionTheCores) {
    ASSERT_TRUE(Opened(ProjectWith(R"(
    <MPCore>
      <Core id="First"><CFG_LOWPOWER_SLEEP>true</CFG_LOWPOWER_SLEEP>
        <Exception no="3" hdr="prefetch"/><Other/><Exception no="9" type="Own" hdr="h"/></Core>
      <Core id="Beyond the description"/>
    </MPCore>
    <UART/>
    <UART enable="true"/>
    <Ethernet enable="true"/>)")));
    const CRZAConfigs& configs = project.Configs();
    ASSERT_EQ(configs.cores.size(), 1u);
    EXPECT_EQ(configs.cores[0].name, "First");
    EXPECT_TRUE(configs.cores[0].lowPowerSleep);
    EXPECT_EQ(configs.cores[0].imaskMax, 248) << "the ranges are the description's";
    ASSERT_EQ(configs.cores[0].exceptions.size(), 2u);
    EXPECT_EQ(configs.cores[0].exceptions[1].excno(), 9u);
    EXPECT_EQ(configs.cores[0].exceptions[1].exctype(), "Own");
    ASSERT_EQ(configs.uarts.size(), 2u) << "an opened project holds the channels of its file";
    EXPECT_EQ(configs.uarts[0].devid, "") << "an element without content keeps the reset values";
    EXPECT_EQ(configs.uarts[1].devid, "DID_UART");
    ASSERT_EQ(configs.ethers.size(), 1u);
    EXPECT_EQ(configs.ethers[0].name, "Ethernet0");
    EXPECT_EQ(configs.clock.extal1, 10000000u) << "no Clock: the read defaults";
    EXPECT_TRUE(configs.timer.enable);

    // Written back with just those channels: nothing is padded to the chip's counts.
    const std::string saved = Save();
    EXPECT_EQ(saved.find("name=\"UART2\""), std::string::npos);
    EXPECT_NE(saved.find("<UART name=\"UART1\" enable=\"true\">"), std::string::npos);
    EXPECT_EQ(saved.find("name=\"Ethernet1\""), std::string::npos);
}

// Sections the program never writes open without a crash: what is missing
// keeps its defaults, what is unreadable reads as its default and is kept in
// the read log for validation (a number too large for its field was once
// held as the field's largest).
TEST_F(CpuSection, MalformedSectionsOpen) {
    const struct {
        const char* what;
        std::string elements;
        size_t findings;
    } cases[] = {
        {"no MPCore", "", 0},
        {"MPCore with text", "<MPCore>text</MPCore>", 0},
        {"numbers that are not",
         "<Clock><CFG_RZ_EXTAL1>x</CFG_RZ_EXTAL1><CFG_RZ_MD_CLK>1e3</CFG_RZ_MD_CLK></Clock>"
         "<Timer enable=\"maybe\"><CFG_TIM_CH>-1</CFG_TIM_CH></Timer>"
         "<UART><CFG_UART_IPL>99999999999</CFG_UART_IPL></UART>",
         4},
        {"ports and pins out of range",
         "<GPIO><PORT n=\"99\"/><PORT n=\"0\"><Pin m=\"99\"><CFG_FUNC>1</CFG_FUNC></Pin>"
         "</PORT></GPIO>",
         2},
        {"a core's handlers of every kind", "<MPCore><Core><Exception no=\"-1\" atr=\"x\"/></Core></MPCore>",
         2},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Opened(ProjectWith(c.elements))) << c.what;
        const CRZAConfigs& configs = project.Configs();
        EXPECT_EQ(configs.cores.size(), 1u) << c.what;
        EXPECT_EQ(configs.clock.extal1, 10000000u) << c.what;
        EXPECT_EQ(configs.clock.mode, 0) << c.what;
        for (const CUart& uart : configs.uarts)
            EXPECT_EQ(uart.ipl, 248) << c.what;
        EXPECT_EQ(configs.GetReadLog().GetFindings().size(), c.findings) << c.what;
        int value = -1;
        EXPECT_EQ(project.Document()->GetParam("CFG_RZ_PORT_PSEL", 0, 0, 0, &value, nullptr), 1) << c.what;
        EXPECT_EQ(value, 0) << c.what;
        Save();
    }
    EXPECT_TRUE(boxes.requests.empty());
}

// Files that hold no project: the document keeps its state; nothing is written.
TEST_F(CpuSection, FilesWithoutAProject) {
    project.Configs().timer.ipl = 64;
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"another root", "<?xml version=\"1.0\"?>\n<Other><CPU><Timer/></CPU></Other>\n"},
        {"an empty project", "<?xml version=\"1.0\"?>\n<KuvoProject/>\n"},
        {"an empty CPU section", "<?xml version=\"1.0\"?>\n<KuvoProject><CPU/></KuvoProject>\n"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Refused(c.text)) << c.what;
        EXPECT_EQ(project.Configs().timer.ipl, 64) << c.what;
    }
    testsupport::WriteFile(file, cases[0].text);
    EXPECT_TRUE(testsupport::SaveFails(*project.Document(), file.string()));
    EXPECT_EQ(testsupport::ReadFile(file), cases[0].text);
    EXPECT_TRUE(boxes.requests.empty());
}

// A value of the file no setting takes is reported until the project file
// holds the model's values: saving it (through the hidden file the host
// writes beside it) ends the report; the host's comparison copy elsewhere and
// the export do not.
TEST_F(CpuSection, AValueReadIsReportedUntilTheProjectFileIsSaved) {
    testsupport::WriteFile(file, ProjectWith("<Clock><CFG_RZ_EXTAL1>12abc</CFG_RZ_EXTAL1></Clock>\n"));
    ASSERT_EQ(ZoltpEntry::GetApi()->OpenProject(file.string().c_str()), 0);
    const auto refused = [&] {
        project.Frame().lines.clear();
        const bool valid = project.Document()->Validate(project.Document()->GetLog());
        const std::vector<std::string> texts = project.Frame().Texts();
        return !valid && texts.size() == 1 &&
               texts[0].find("Clock: CFG_RZ_EXTAL1 = \"12abc\"") != std::string::npos;
    };
    const auto saveAs = [&](const fs::path& path) {
        testsupport::WriteFile(path, std::string(kHost) + "</KuvoProject>\n");
        return testsupport::Saved(*project.Document(), path);
    };
    EXPECT_TRUE(refused());
    EXPECT_TRUE(refused()) << "validation reports it every time";
    ASSERT_TRUE(saveAs(fs::path(testsupport::TestWorkFolder("elsewhere")) / "qzt0a1b2c.tvc"));
    EXPECT_TRUE(refused()) << "the comparison copy";
    {
        // The export fails here (no style sheet beside the test's plug-in);
        // only what it does to the report counts.
        testsupport::WriteFile(project.folder / "KuvoProject.xml", std::string(kHost) + "</KuvoProject>\n");
        ZoltErrors errors;
        project.Document()->SaveAs((project.folder / "KuvoProject.xml").string().c_str(), errors);
    }
    EXPECT_TRUE(refused()) << "the export";
    ASSERT_TRUE(saveAs(project.folder / ".KuvoProject.tvc.4711-0.tvc"));
    project.Frame().lines.clear();
    EXPECT_TRUE(project.Document()->Validate(project.Document()->GetLog()))
        << project.Frame().Texts().front();
}

// A file the reader refuses: the document hands the reader's message back and
// shows nothing; the plug-in's open and save, which answer the host, show it
// once each.
TEST_F(CpuSection, AFileTheReaderRefusesIsShownOnceByTheHostsCall) {
    testsupport::WriteFile(file, std::string(kHost) + "  <CPU>\n");
    ZoltErrors opened;
    ZoltErrors saved;
    EXPECT_FALSE(project.Document()->Open(file.string().c_str(), opened));
    EXPECT_FALSE(project.Document()->SaveAs(file.string().c_str(), saved));
    EXPECT_TRUE(boxes.requests.empty());
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(saved.size(), 1u);
    for (const std::string& text : {opened[0], saved[0]}) {
        EXPECT_NE(text.find(file.string()), std::string::npos) << text;
        EXPECT_NE(text.find("Message: "), std::string::npos) << text;
    }

    EXPECT_EQ(ZoltpEntry::GetApi()->OpenProject(file.string().c_str()), 0);
    ASSERT_EQ(boxes.requests.size(), 1u);
    EXPECT_EQ(boxes.requests[0].text, opened[0]);
    EXPECT_EQ(boxes.requests[0].type, MB_OK | MB_ICONERROR);
    EXPECT_FALSE(ZoltpEntry::GetApi()->SaveProject(file.string().c_str()));
    ASSERT_EQ(boxes.requests.size(), 2u);
    EXPECT_EQ(boxes.requests[1].text, saved[0]);
}
