// The stack's installation data as staged into the program folder: every
// reader takes it without a message, every feature it names is installed,
// and no secret has a default.

#include "LirraTestSupport.h"

#include "LirraConfigs.h"
#include "LirraPPPSettings.h"
#include "LirraSSL.h"
#include "LirraSettings.h"

#include "Common/PathUtils.h"
#include "PluginFramework/ZoltpPluginFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

using namespace DEXML;

namespace {

const std::string kPluginDir = KUVO_LIRRA_PLUGIN_DIR;

// Whether every file of the list exists, with the macros taken from the program folder.
bool Installed(const FileNames& files) {
    const std::string cfg = KUVO_BIN_DIR;
    const std::string root = std::filesystem::path(cfg).parent_path().string();
    for (const std::string& file : files)
        if (!FileExists(ExpandPathMacros(file, root, cfg)))
            return false;
    return !files.empty();
}

struct Installation {
    lirratest::MessageBoxes boxes;
    CLirraSettings description;
    Installation() {
        description.SetPluginFolder(kPluginDir);
        EXPECT_TRUE(description.Load((kPluginDir + "/LirraStd.dexml").c_str()));
    }
};

TEST(InstalledData, StackDescriptionPresetsAndDevices) {
    Installation i;
    const CLirraSettings& d = i.description;
    EXPECT_EQ(d.GetName(), "310");
    ASSERT_EQ(d.GetParameterPresets().size(), 3u);
    EXPECT_LT(d.GetParameterPresets()[0].CFG_LIRRA_NETBUF_CNT,
              d.GetParameterPresets()[1].CFG_LIRRA_NETBUF_CNT);
    EXPECT_LT(d.GetParameterPresets()[1].CFG_LIRRA_NETBUF_CNT,
              d.GetParameterPresets()[2].CFG_LIRRA_NETBUF_CNT);
    std::vector<std::string> devices;
    for (const auto& device : d.GetNetDevices())
        devices.push_back(device.GetName());
    EXPECT_EQ(devices, (std::vector<std::string>{"Ethernet0", "Ethernet1", "Loopback", "PPP0"}));
    EXPECT_EQ(d.GetNetDevices()[0].GetTemplates().Get<CZoltTask>().size(), 1u);
    EXPECT_EQ(d.GetDefaultParameters(), d.GetParameterPresets()[1])
        << "the standard mode is the custom start";
    EXPECT_TRUE(i.boxes.texts.empty()) << i.boxes.texts.front();
}

TEST(InstalledData, EveryFeatureAndApplicationIsInstalled) {
    Installation i;
    const CLirraSettings& d = i.description;
    ASSERT_NE(d.GetIPVer(false), nullptr);
    ASSERT_NE(d.GetIPVer(true), nullptr);
    EXPECT_TRUE(Installed(d.GetIPVer(false)->GetInstall()));
    EXPECT_TRUE(Installed(d.GetIPVer(true)->GetInstall()));
    for (const char* feature : {"Forwarding", "IGMPv3"}) {
        auto* category = dynamic_cast<CZoltDexmlInstallCategory*>(d.FindChild(feature));
        ASSERT_NE(category, nullptr) << feature;
        EXPECT_TRUE(Installed(category->GetInstall())) << feature;
    }
    ASSERT_NE(d.GetExSocketList(), nullptr);
    for (const CZoltDexmlSocket* socket : d.GetExSocketList()->GetItems())
        EXPECT_TRUE(Installed(socket->GetInstall())) << socket->GetName();
    ASSERT_NE(d.GetVersionList(), nullptr);
    unsigned latest = 0;
    for (const CZoltDexmlVersion* version : d.GetVersionList()->GetItems()) {
        EXPECT_TRUE(Installed(version->GetInstall())) << version->GetName();
        latest = std::max(latest, version->GetVersionNumber());
    }
    EXPECT_EQ(latest, 310u);
    ASSERT_NE(d.GetNetAppList(), nullptr);
    std::vector<std::string> names;
    for (const CZoltDexmlNetApp* app : d.GetNetAppList()->GetItems()) {
        names.push_back(app->GetName());
        EXPECT_TRUE(Installed(app->GetInstall())) << app->GetName();
    }
    std::vector<std::string> expected = NetAppNames();
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

TEST(InstalledData, TheVersionHeaderMatchesItsPattern) {
    Installation i;
    const CZoltDexmlElement* version = i.description.GetVersionList()->FindChild("310");
    ASSERT_NE(version, nullptr);
    const CZoltDexmlElement* header = version->FindChild("CFG_LIRRA_VERHDR");
    const CZoltDexmlElement* pattern = version->FindChild("CFG_LIRRA_VERSTR");
    ASSERT_TRUE(header && pattern);
    const std::string path = ExpandPathMacros(header->GetValue(), "", KUVO_BIN_DIR);
    const std::regex line(pattern->GetValue());
    std::string found;
    for (const std::string& text : testsupport::ReadLines(path)) {
        std::smatch match;
        if (std::regex_match(text, match, line)) {
            found = match[1];
            break;
        }
    }
    EXPECT_EQ(found, "03010000");
}

TEST(InstalledData, PppAndSslExtensions) {
    lirratest::MessageBoxes boxes;
    CLirraPPPSettings ppp;
    ppp.SetPluginFolder(kPluginDir);
    ASSERT_TRUE(ppp.Load((kPluginDir + "/ppp/LirraPpp.dexml").c_str()));
    // Installation is told by the files the macros name, which the plug-in
    // expands with its folders: here taken from the program folder.
    auto* version1 = dynamic_cast<CZoltDexmlPPP*>(ppp.FindChild("PPP_v1"));
    ASSERT_NE(version1, nullptr);
    EXPECT_TRUE(Installed(version1->GetInstall()));
    ppp.SetSelectedName("PPP_v1");
    EXPECT_EQ(ppp.GetTasks(0).at(0).tskid(), "ID_LIRRA_PPP0_RCV_TSK");
    EXPECT_EQ(ppp.GetMailboxes(1).at(0).mbxid(), "ID_LIRRA_PPP1_MBX");
    EXPECT_EQ(ppp.GetDeviceDriver(0).GetOperations().at(0), "lirra_ppp0_open");
    // The driver definition the version names.
    const CZoltDexmlElement* definition = version1->FindChild("CFG_LIRRA_PPP_DRIVER_DEF");
    ASSERT_NE(definition, nullptr);
    CLirraPPPSettings driver;
    ASSERT_TRUE(driver.Load((kPluginDir + "/" + definition->GetValue()).c_str()));
    EXPECT_EQ(driver.GetTarget("RZA2M").name, "-");

    CLirraSSLSettings ssl;
    ASSERT_TRUE(ssl.Load((kPluginDir + "/ssl/LirraSsl.dexml").c_str()));
    EXPECT_TRUE(ssl.IsLoaded());
    ASSERT_NE(ssl.GetSSL(), nullptr);
    EXPECT_TRUE(Installed(ssl.GetSSL()->GetInstall()));
    CLirraSSL model;
    model.ApplyDescription(ssl.GetSSL());
    std::vector<std::string> errors;
    model.Validate(310, errors);
    EXPECT_TRUE(errors.empty()) << "the default versions are a valid range";
    EXPECT_TRUE(boxes.texts.empty());
}

TEST(InstalledData, ConfigsTakeTheDescriptionAndNoSecretHasADefault) {
    Installation i;
    CLirraConfigs configs(&i.description);
    configs.ApplyDescription(&i.description);
    EXPECT_FALSE(configs.use);
    EXPECT_EQ(configs.paramMode, "Params/LirraParamsStandard.xml");
    EXPECT_EQ(configs.presetOptions, i.description.GetParameterPresets()[1]);
    // Every text box of a password or community starts empty.
    const std::regex secret(".*(PASS|PWD|COMMUNITY|COM_NAME).*");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kPluginDir)) {
        if (entry.path().extension() != ".dexml")
            continue;
        const std::string text = testsupport::ReadFile(entry.path());
        const std::regex box("<Parameter symbol=\"([A-Z0-9_]+)\">\\s*<TextBox[^>]*text=\"([^\"]*)\"");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), box); it != std::sregex_iterator();
             ++it) {
            if (std::regex_match((*it)[1].str(), secret)) {
                EXPECT_EQ((*it)[2].str(), "") << (*it)[1].str();
            }
        }
    }
}

} // namespace
