// The stack's installation data as staged into the program folder: every
// reader takes it without a message, every feature it names is installed,
// and no secret has a default.

#include "LirraTestSupport.h"

#include "LirraClientApps.h"
#include "LirraConfigs.h"
#include "LirraPPPSettings.h"
#include "LirraSSL.h"
#include "LirraServerApps.h"
#include "LirraSettings.h"

#include "Common/PathUtils.h"
#include "PluginFramework/ZoltpPluginFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

using namespace DEXML;
using lirratest::ptree;

namespace {

// The folder is a macro of the build, so these tests read the staged data and depend on the
// staging having run before them.
const std::string kPluginDir = KUVO_LIRRA_PLUGIN_DIR;

// Whether every file of the list exists, with the macros taken from the program folder.
bool Installed(const FileNames& files) {
    // The configuration folder is the program folder itself and the root is the folder above it.
    // Both are passed on, because a path in the list may start from either macro.
    const std::string cfg = KUVO_BIN_DIR;
    const std::string root = std::filesystem::path(cfg).parent_path().string();
    for (const std::string& file : files)
        if (!FileExists(ExpandPathMacros(file, root, cfg)))
            return false;
    // An empty list counts as not installed. A feature whose Install element is lost from the
    // description therefore fails the tests just as one with a missing file does.
    return !files.empty();
}

// Loads the stack's description for one test. The message boxes are declared before the
// description, so they are in place when the constructor's body loads it. A failed load is
// reported with EXPECT, as a fatal assertion cannot be used in a constructor, and the test's body
// then still runs.
struct Installation {
    lirratest::MessageBoxes boxes;
    CLirraSettings description;
    Installation() {
        description.SetPluginFolder(kPluginDir);
        EXPECT_TRUE(description.Load((kPluginDir + "/LirraStd.dexml").c_str()));
    }
};

// The order of the presets and of the devices is part of what is checked, since other checks take
// them by index: preset 1 is the standard mode and device 0 is Ethernet0.
TEST(InstalledData, StackDescriptionPresetsAndDevices) {
    Installation i;
    const CLirraSettings& d = i.description;
    EXPECT_EQ(d.GetName(), "310");
    ASSERT_EQ(d.GetParameterPresets().size(), 3u);
    // The buffer counts have to rise strictly from preset to preset, so two presets with the same
    // count fail as well.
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
    // The text after the check is evaluated only when the check fails. Then the list holds at
    // least one message, so taking its front is valid.
    EXPECT_TRUE(i.boxes.texts.empty()) << i.boxes.texts.front();
}

// Goes through the IP versions, two feature categories, the extra sockets, the versions and the
// applications. Pointers are tested with ASSERT before use, while the files are tested with
// EXPECT, so one run names each element that lacks files.
TEST(InstalledData, EveryFeatureAndApplicationIsInstalled) {
    Installation i;
    const CLirraSettings& d = i.description;
    ASSERT_NE(d.GetIPVer(false), nullptr);
    ASSERT_NE(d.GetIPVer(true), nullptr);
    EXPECT_TRUE(Installed(d.GetIPVer(false)->GetInstall()));
    EXPECT_TRUE(Installed(d.GetIPVer(true)->GetInstall()));
    for (const char* feature : {"Forwarding", "IGMPv3"}) {
        // The cast gives null both when the child is absent and when it is of another kind, so the
        // one check below covers both.
        auto* category = dynamic_cast<CZoltDexmlInstallCategory*>(d.FindChild(feature));
        ASSERT_NE(category, nullptr) << feature;
        EXPECT_TRUE(Installed(category->GetInstall())) << feature;
    }
    ASSERT_NE(d.GetExSocketList(), nullptr);
    for (const CZoltDexmlSocket* socket : d.GetExSocketList()->GetItems())
        EXPECT_TRUE(Installed(socket->GetInstall())) << socket->GetName();
    ASSERT_NE(d.GetVersionList(), nullptr);
    // The start value 0 is also the number of a version whose name cannot be read, so such a
    // version does not raise the maximum.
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
    // Both lists are sorted because the order of applications in the description does not matter
    // here. Comparing them whole finds a missing name, an extra one and a repeated one.
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

// The version element gives both the path of a header and a regular expression for the line that
// holds the version. The test applies one to the other, so changing the header's wording means
// changing the pattern too.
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
        // The pattern has to match the whole line, and its first group is the version number. The
        // group is copied into found because match only points into the line. If no line matches,
        // found stays empty and the comparison below fails.
        if (std::regex_match(text, match, line)) {
            found = match[1];
            break;
        }
    }
    EXPECT_EQ(found, "03010000");
}

// Follows the chain a project uses: the PPP description, the version chosen in it, the driver
// definition which that version names, and then the SSL description with the model filled from it.
// One set of message boxes spans all the loads and has to be empty at the end.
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
    // The version is selected before the getters below are called. Their argument is the channel,
    // which appears in the names: 0 gives PPP0 and 1 gives PPP1. The at() calls throw on a list
    // that is too short, which the test framework reports as a failure.
    ppp.SetSelectedName("PPP_v1");
    EXPECT_EQ(ppp.GetTasks(0).at(0).tskid(), "ID_LIRRA_PPP0_TIM_TSK");
    EXPECT_EQ(ppp.GetMailboxes(1).at(1).mbxid(), "ID_LIRRA_PPP1_RCV_MBX");
    EXPECT_EQ(ppp.GetDeviceDriver(0).GetOperations().at(0), "lirra_ppp0_open");
    // The driver definition the version names.
    const CZoltDexmlElement* definition = version1->FindChild("CFG_LIRRA_PPP_DRIVER_DEF");
    ASSERT_NE(definition, nullptr);
    // The definition's value is a path relative to the plug-in folder. The file is read by a
    // second object of the same class, so the selection made in the first one is left alone.
    CLirraPPPSettings driver;
    ASSERT_TRUE(driver.Load((kPluginDir + "/" + definition->GetValue()).c_str()));
    // The name - is that of the common entry, so this target is served by the fallback and not by
    // an entry of its own.
    EXPECT_EQ(driver.GetTarget("RZA2M").name, "-");

    CLirraSSLSettings ssl;
    ASSERT_TRUE(ssl.Load((kPluginDir + "/ssl/LirraSsl.dexml").c_str()));
    EXPECT_TRUE(ssl.IsLoaded());
    ASSERT_NE(ssl.GetSSL(), nullptr);
    EXPECT_TRUE(Installed(ssl.GetSSL()->GetInstall()));
    CLirraSSL model;
    model.ApplyDescription(ssl.GetSSL());
    std::vector<std::string> errors;
    // Validate reports by adding to errors, so an empty list afterwards means that it accepted the
    // default range for version 310.
    model.Validate(310, errors);
    EXPECT_TRUE(errors.empty()) << "the default versions are a valid range";
    EXPECT_TRUE(boxes.texts.empty());
}

// Two checks share this test: what the configuration takes over from the description, and a search
// through the raw text of the description files for password boxes with a preset text.
TEST(InstalledData, ConfigsTakeTheDescriptionAndNoPasswordHasADefault) {
    Installation i;
    CLirraConfigs configs(&i.description);
    configs.ApplyDescription(&i.description);
    EXPECT_FALSE(configs.use);
    EXPECT_EQ(configs.paramMode, "Params/LirraParamsStandard.xml");
    EXPECT_EQ(configs.presetOptions, i.description.GetParameterPresets()[1]);
    // Every text box of a password or community starts empty (the SNMP
    // communities a new project starts with are a list of their own, below).
    const std::regex secret(".*(PASS|PWD|COMMUNITY|COM_NAME).*");
    const std::regex prompt(".*_PRMPT"); // the shell's password prompt is no password
    // The search goes down into the subfolders, so the PPP and SSL descriptions are covered along
    // with the stack's own, and so is a description added later.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kPluginDir)) {
        if (entry.path().extension() != ".dexml")
            continue;
        // The text is kept in a variable because the regex iterator below holds positions in it,
        // as it also holds a pointer to box. Neither may be a temporary.
        const std::string text = testsupport::ReadFile(entry.path());
        // Group 1 is the parameter's symbol and group 2 the box's text. The pattern expects the
        // TextBox directly after the Parameter tag with only white space between, and [^>]* keeps
        // the search for the text attribute inside that one tag.
        const std::regex box("<Parameter symbol=\"([A-Z0-9_]+)\">\\s*<TextBox[^>]*text=\"([^\"]*)\"");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), box); it != std::sregex_iterator();
             ++it) {
            // The prompt test comes on top of the first because a symbol ending in _PRMPT can also
            // contain PASS. Such a box is allowed a default text.
            if (std::regex_match((*it)[1].str(), secret) && !std::regex_match((*it)[1].str(), prompt)) {
                EXPECT_EQ((*it)[2].str(), "") << (*it)[1].str();
            }
        }
    }
}

// Whether every control a model's table names is in the element, of a kind
// the row takes (a window's own control of any kind).
template <class M> void ExpectControlsOfTable(const CZoltDexmlNetApp& element) {
    // A row without a parameter has no counterpart in the description. It is skipped before where
    // is built, since a null pointer must not be added to a string.
    for (const NetAppKey<M>& row : M::Keys()) {
        if (!row.parameter)
            continue;
        const std::string where = element.GetName() + " " + row.parameter + " " + row.control;
        // The Telnet server's box under the TFTP server's key is for older descriptions.
        if (std::string(row.parameter) == "CFG_LIRRA_TFTPD_MAINOUT" && element.GetName() == "Telnetd")
            continue;
        // The SNMP agent's interface box lists the project's interfaces; the
        // installed description has no control for it.
        if (std::string(row.control) == "IDC_CB_NET_DEV_NUM" && (row.flags & kKeyWindowOnly))
            continue;
        CZoltDexmlElement* control = element.FindParameterControl(row.parameter, row.control);
        // A missing control ends this function, so the later rows of the same table go unchecked.
        // The caller carries on with the next application.
        ASSERT_NE(control, nullptr) << where;
        // A window's own control gives no value: any kind.
        if (row.flags & kKeyWindowOnly)
            continue;
        const bool bySelection = row.flags & (kKeyComboData | kKeyRadioData);
        // The row's field is a variant of member pointers, and visit calls the lambda with the one
        // it holds. T is the type of that member. It is worked out with declval, which is not
        // evaluated, so no model object is needed.
        const bool fits = std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(std::declval<M>().*member)>;
                // The flags are asked before the type. A number chosen through a combo box has the
                // same T as one typed into a spin box, and only the flag tells them apart.
                if (row.flags & kKeyComboData)
                    return control->ToComboBox() != nullptr;
                if (row.flags & kKeyRadioData)
                    return control->ToRadioButton() != nullptr;
                // Without a selection flag the type decides: bool needs a check box, a string
                // needs a text box, and what is left is taken as a number and needs a spin box.
                if (std::is_same<T, bool>::value)
                    return control->ToCheckBox() != nullptr;
                if (std::is_same<T, std::string>::value)
                    return control->ToTextBox() != nullptr;
                return control->ToSpinBox() != nullptr;
            },
            row.field);
        EXPECT_TRUE(fits) << where << (bySelection ? " (a selection)" : "");
    }
}

// Ties a model class to the name of its application. The assertion leaves only this helper, so one
// absent application does not stop the checks of the others.
template <class M> void ExpectControls(const CZoltDexmlNetAppList& list, const char* name) {
    const CZoltDexmlNetApp* element = list.FindNetApp("", name);
    ASSERT_NE(element, nullptr) << name;
    ExpectControlsOfTable<M>(*element);
}

TEST(InstalledData, EveryApplicationHasTheControlsOfItsDefaults) {
    Installation i;
    const CZoltDexmlNetAppList& list = *i.description.GetNetAppList();
    // Each class is paired with its name by hand, because a template argument cannot be looked up
    // from a name. An application added to the plug-in needs its own line here; nothing in this
    // test notices if it is left out.
    ExpectControls<CLirraBootpc>(list, "BOOTPc");
    ExpectControls<CLirraBSDwrp>(list, "BSDwrp");
    ExpectControls<CLirraDnsc>(list, "DNSc");
    ExpectControls<CLirraPing>(list, "Ping");
    ExpectControls<CLirraDhcpCli>(list, "DHCPClient");
    ExpectControls<CLirraFfsys>(list, "FFSYS");
    ExpectControls<CLirraFtpc>(list, "FTPc");
    ExpectControls<CLirraHttpc>(list, "HTTPc");
    ExpectControls<CLirraMqttc>(list, "MQTTc");
    ExpectControls<CLirraPop3c>(list, "POP3c");
    ExpectControls<CLirraRSTP>(list, "RSTP");
    ExpectControls<CLirraSmtpua>(list, "SMTPua");
    ExpectControls<CLirraSntpc>(list, "SNTPc");
    ExpectControls<CLirraTftpc>(list, "TFTPc");
    ExpectControls<CLirraDhcpd>(list, "DHCPd");
    ExpectControls<CLirraFtpd>(list, "FTPd");
    ExpectControls<CLirraHttpd>(list, "HTTPd");
    ExpectControls<CLirraSnmp>(list, "SNMP");
    ExpectControls<CLirraSntpd>(list, "SNTPd");
    ExpectControls<CLirraTelnetd>(list, "Telnetd");
    ExpectControls<CLirraTftpd>(list, "TFTPd");
    const CZoltDexmlNetApp* snmp = list.FindNetApp("", "SNMP");
    // These boxes are checked by name, apart from the tables above. Symbol and control share their
    // ending: COLD_STA gives CFG_LIRRA_SNMP_GEN_TRP_COLD_STA and IDC_CHK_TRP_COLD_STA.
    for (const char* trap : {"COLD_STA", "WARM_STA", "LINK_DOWN", "LINK_UP", "AUTH_FAIL", "EPG_LOSS"}) {
        CZoltDexmlElement* box = snmp->FindParameterControl(std::string("CFG_LIRRA_SNMP_GEN_TRP_") + trap,
                                                            std::string("IDC_CHK_TRP_") + trap);
        EXPECT_TRUE(box && box->ToCheckBox()) << trap;
    }
    for (const auto& combo : {std::make_pair("CFG_LIRRA_SNMP_COM_STS", "IDC_CB_COM_STS"),
                              std::make_pair("CFG_LIRRA_SNMP_TRAP_VER", "IDC_CB_TRP_VER")}) {
        CZoltDexmlElement* box = snmp->FindParameterControl(combo.first, combo.second);
        ASSERT_TRUE(box && box->ToComboBox()) << combo.first;
        // A combo box with fewer than two items would leave nothing to choose.
        EXPECT_GE(box->ToComboBox()->GetItems().size(), 2u) << combo.first;
    }
}

// The ID names of a template list.
template <class T, class Id> std::vector<std::string> Ids(const std::vector<T>& templates, Id id) {
    std::vector<std::string> ids;
    // The getter comes in as a member pointer, so one helper serves tasks, semaphores, sockets and
    // the rest. The names keep the order of the templates, which the comparisons below rely on.
    for (const T& t : templates)
        ids.push_back((t.*id)());
    return ids;
}

// Renaming, adding or reordering a template in the description breaks these comparisons, because
// whole lists are compared in order.
TEST(InstalledData, TheTemplatesTheDocumentLooksForByName) {
    Installation i;
    const CZoltDexmlNetAppList& list = *i.description.GetNetAppList();
    // With sub left out the application itself is asked; with a core's name the templates come
    // from that core's element.
    auto tasks = [&](const char* app, const std::string& sub = "") {
        return Ids(list.FindNetApp(sub, app)->GetTemplates().Get<CZoltTask>(), &CZoltTask::tskid);
    };
    EXPECT_EQ(tasks("DHCPd"), (std::vector<std::string>{"ID_DHCPS_TSK", "ID_DHCPS_RCV_TSK"}));
    EXPECT_EQ(tasks("TFTPd"), std::vector<std::string>{"ID_TFTPD_TSK"});
    EXPECT_EQ(tasks("SNTPd"), (std::vector<std::string>{"ID_SNTPD_TSK", "ID_SNTP_MC_TSK"}));
    EXPECT_EQ(tasks("MQTTc"),
              (std::vector<std::string>{"ID_MQTTC_SND_TSK", "ID_MQTTC_RCV_TSK", "ID_MQTTC_APPRCV_TSK"}));
    const CZoltDexmlNetApp* mqtt = list.FindNetApp("", "MQTTc");
    EXPECT_EQ(Ids(mqtt->GetTemplates().Get<CZoltFixedMemPool>(), &CZoltFixedMemPool::mpfid),
              (std::vector<std::string>{"ID_MQTTC_SND_MPF", "ID_MQTTC_RCV_MPF"}));
    EXPECT_EQ(Ids(mqtt->GetTemplates().Get<CZoltSemaphore>(), &CZoltSemaphore::semid),
              std::vector<std::string>{"ID_MQTTC_LOC_SEM"});
    EXPECT_EQ(Ids(mqtt->GetTemplates().Get<CZoltEventFlag>(), &CZoltEventFlag::flgid),
              std::vector<std::string>{"ID_MQTTC_FLG"});
    // Sockets are not part of the template set and come from the application's own list.
    EXPECT_EQ(Ids(mqtt->GetSockets(), &Lirra::Standard::CZoltSocket::socid),
              std::vector<std::string>{"ID_MQTTC_SOC"});
    const CZoltDexmlNetApp* snmp = list.FindNetApp("", "SNMP");
    EXPECT_EQ(tasks("SNMP"), (std::vector<std::string>{"ID_SNMP_TSK", "ID_SNMP_TSK_TRP"}));
    EXPECT_EQ(Ids(snmp->GetTemplates().Get<CZoltSemaphore>(), &CZoltSemaphore::semid),
              (std::vector<std::string>{"ID_SNMP_SEM", "ID_SNMP_SEM_TRP"}));
    EXPECT_EQ(Ids(snmp->GetTemplates().Get<CZoltEventFlag>(), &CZoltEventFlag::flgid),
              (std::vector<std::string>{"ID_SNMP_FLG", "ID_SNMP_FLG_TRP"}));
    EXPECT_EQ(Ids(snmp->GetTemplates().Get<CZoltMailbox>(), &CZoltMailbox::mbxid),
              (std::vector<std::string>{"ID_SNMP_MBX", "ID_SNMP_MBX_TRP"}));

    // The SNTP server of a core of a multi-core chip keeps time with the core's timer.
    const CZoltDexmlNetApp* sntpd = list.FindNetApp("", "SNTPd");
    const CZoltDexmlNetApp* core = list.FindNetApp("CortexA9", "SNTPd");
    // An unknown core gives the application itself, as the last check of this group shows. Only a
    // differing pointer proves that the description has an entry for this core.
    ASSERT_NE(core, sntpd);
    EXPECT_EQ(tasks("SNTPd", "CortexA9"), tasks("SNTPd"));
    ASSERT_EQ(core->GetTemplates().Get<CZoltIsr>().size(), 1u);
    // The interrupt number is the point of the core's entry: the task names are equal, but the
    // timer interrupt has to differ from the application's.
    EXPECT_NE(core->GetTemplates().Get<CZoltIsr>()[0].intno(),
              sntpd->GetTemplates().Get<CZoltIsr>().at(0).intno());
    EXPECT_EQ(list.FindNetApp("NoSuchCore", "SNTPd"), sntpd);

    // The HTTP client's pool of custom headers.
    const CZoltDexmlElement* headers = list.FindNetApp("", "HTTPc")->FindChild("CustomHeader");
    ASSERT_NE(headers, nullptr);
    const CZoltDexmlElement* pool = headers->FindChild("HTTPカスタムヘッダー");
    // The cast lets the kind query be called on an element reached through a const pointer. The
    // element is only read.
    ASSERT_TRUE(pool && const_cast<CZoltDexmlElement*>(pool)->ToFixedMemPool());
    EXPECT_EQ(const_cast<CZoltDexmlElement*>(pool)->ToFixedMemPool()->GetPools().at(0).mpfid(),
              "ID_HTTPC_CHDR_MPF");

    // The DHCP client's stack socket and the numbers records keep as IP versions.
    EXPECT_EQ(i.description.GetIPVer(false)->GetSockets().at(0).socid(), "ID_SOC_DHCPC");
    EXPECT_EQ(i.description.GetIPVer(false)->FindChild("CFG_LIRRA_IP_VER")->GetValue(), "0");
    EXPECT_EQ(i.description.GetIPVer(true)->FindChild("CFG_LIRRA_IP_VER")->GetValue(), "1");
    for (const char* app : {"DHCPClient", "SNTPc"})
        EXPECT_TRUE(Installed(list.FindNetApp("", app)->GetSampleFiles())) << app;
}

// A new project's applications: each model as the installed description makes it.
TEST(InstalledData, NewApplicationsTakeTheDescriptionsDefaults) {
    // Without the plug-in the folder macros are unknown: a copy of the
    // description names its files by their paths in the program folder.
    lirratest::MessageBoxes boxes;
    const std::string cfg = KUVO_BIN_DIR;
    const std::string standard =
        ExpandPathMacros("$(KUVO_CFG_STD)", std::filesystem::path(cfg).parent_path().string(), cfg);
    std::string text = testsupport::ReadFile(kPluginDir + "/LirraStd.dexml");
    // Each search starts again at the beginning of the text, so the loop ends only if the expanded
    // path does not itself contain the macro.
    for (size_t at = text.find("$(KUVO_CFG_STD)"); at != std::string::npos; at = text.find("$(KUVO_CFG_STD)"))
        text.replace(at, std::string("$(KUVO_CFG_STD)").size(), standard);
    const std::string copy = testsupport::TestWorkFolder() + "/LirraStd.dexml";
    testsupport::WriteFile(copy, text);
    CLirraSettings description;
    // The plug-in folder stays the real one, although the description that is loaded is the copy
    // in the work folder.
    description.SetPluginFolder(kPluginDir);
    ASSERT_TRUE(description.Load(copy.c_str()));
    CLirraNetAppList apps;
    apps.Build(*description.GetNetAppList());
    ASSERT_EQ(apps.GetApps().size(), NetAppNames().size());
    for (const CLirraNetApp* app : apps.GetApps()) {
        SCOPED_TRACE(app->name());
        EXPECT_FALSE(app->enable());
        // What the description gives is what a new model holds, but for the
        // lists it adds and the trap mask.
        std::unique_ptr<CLirraNetApp> fresh(CreateNetApp(app->name()));
        // Both models are saved to property trees and compared as text, which covers each value
        // that Save writes without a list of fields here.
        ptree built, made;
        app->Save(built, false, false);
        fresh->Save(made, false, false);
        if (app->name() == "SNMP") {
            // The description's mask is checked first and then replaced by the fresh model's
            // value, so that the comparison below covers the remaining values. 27 is 16 + 8 + 2 +
            // 1, four bits set, while 63 has all six low bits set.
            EXPECT_EQ(built.get<std::string>("CFG_LIRRA_SNMP_GEN_TRP_ENA"), "27");
            built.put("CFG_LIRRA_SNMP_GEN_TRP_ENA", "63");
        }
        // Erasing a key that is not there does nothing, so both lines can run for every
        // application, not just for those that have such lists.
        built.erase("Community");
        built.erase("Command");
        EXPECT_EQ(testxml::Compact(built, "a"), testxml::Compact(made, "a"));
    }
    const auto& snmp = *dynamic_cast<const CLirraSnmp*>(apps.Find("SNMP"));
    // The size is asserted before the entries are indexed. These lists were erased from the
    // comparison above, so their content is checked here on its own.
    ASSERT_EQ(snmp.communities.size(), 2u);
    EXPECT_EQ(snmp.communities[0].name, "gormle");
    EXPECT_EQ(snmp.communities[0].accessMode, 2u);
    EXPECT_EQ(snmp.communities[1].name, "wendrat");
    EXPECT_EQ(snmp.communities[1].accessMode, 6u);
    const auto& telnet = *dynamic_cast<const CLirraTelnetd*>(apps.Find("Telnetd"));
    std::vector<std::string> commands;
    for (const ShellCommand& command : telnet.commands)
        commands.push_back(command.name);
    // The order counts too: the commands have to stand in the model exactly in this sequence.
    EXPECT_EQ(commands, (std::vector<std::string>{"ip", "quit", "help", "?"}));
}

} // namespace
