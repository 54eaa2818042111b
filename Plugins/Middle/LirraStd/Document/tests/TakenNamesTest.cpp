// The names the generators write as C identifiers against the names the
// generated files already hold, through validation beside the real kernel:
// an ID of the kernel's, a macro of lirra_cfg.h, a name another object of
// the stack gave, each named in the line as what it stands for. The kernel's
// objects are those it holds at each validation.

#include "RealPlugins.h"

#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"

#include "PluginFramework/testsupport/LanguageLibraryScope.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

using namespace lirradoc;
using Kernel::Standard::CZoltTask;
using Lirra::Standard::CZoltNetIf;
using Lirra::Standard::CZoltSocket;

namespace {

const std::string kSample = std::string(KUVO_SOURCE_DIR) + "/samples/RZA2M-Net/KuvoProject.tvc";

std::vector<std::string> ValidationLines(CRealPlugins& plugins) {
    plugins.frame.lines.clear();
    plugins.Document()->Validate(plugins.Document()->GetLog());
    std::vector<std::string> lines;
    for (const std::string& line : plugins.frame.lines)
        lines.push_back(babel::sjis_cp932_to_utf8(line));
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The lines that hold every one of the texts.
std::vector<std::string> LinesWith(const std::vector<std::string>& lines,
                                   const std::vector<std::string>& texts) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (std::all_of(texts.begin(), texts.end(),
                        [&](const std::string& text) { return line.find(text) != std::string::npos; }))
            found.push_back(line);
    return found;
}

CLirraHttpd& Httpd(CLirraStdDocument& document) {
    auto* httpd = dynamic_cast<CLirraHttpd*>(document.GetLirraConfigs().apps.Find("HTTPd"));
    if (!httpd)
        throw std::runtime_error("no HTTPd");
    return *httpd;
}

void SetCallback(CLirraStdDocument& document, const std::string& name) {
    CLirraHttpd& httpd = Httpd(document);
    httpd.set_enable(true);
    httpd.useExtension = true;
    httpd.extensionCallback = name;
}

CZoltSocket& Socket(CLirraStdDocument& document, const std::string& id) {
    auto& sockets = document.GetLirraConfigs().sockets;
    const auto found =
        std::find_if(sockets.begin(), sockets.end(), [&](const CZoltSocket& s) { return s.socid() == id; });
    if (found == sockets.end())
        throw std::runtime_error("no socket " + id);
    return *found;
}

} // namespace

TEST(TakenNames, EachNameIsRefusedWithWhatItStandsFor) {
    const std::string task =
        std::string("カーネルのタスク ID_LIRRA_TMR_TSK (") + CZoltTask::IdentityKeyName() + ")";
    const struct {
        const char* what;
        std::function<void(CLirraStdDocument&)> change;
        std::string value;   // the name as the line shows it
        std::string meaning; // what the line says the name stands for
    } cases[] = {
        {"interface as a kernel ID",
         [](CLirraStdDocument& d) { d.GetLirraConfigs().interfaces[0].set_id("ID_LIRRA_TMR_TSK"); },
         "CFG_LIRRA_IFID = \"ID_LIRRA_TMR_TSK\"", task},
        {"interface as a macro of the stack's header",
         [](CLirraStdDocument& d) { d.GetLirraConfigs().interfaces[1].set_id("LIRRA_SOC_CNT"); },
         "CFG_LIRRA_IFID = \"LIRRA_SOC_CNT\"", "lirra_cfg.h の LIRRA_SOC_CNT"},
        {"socket as an interface",
         [](CLirraStdDocument& d) { Socket(d, "ID_SOC1").set_socid("ID_NETIF_DEV2"); },
         "CFG_LIRRA_SOCID = \"ID_NETIF_DEV2\"", "NetIf ID_NETIF_DEV2"},
        {"function as a kernel ID", [](CLirraStdDocument& d) { SetCallback(d, "ID_LIRRA_TMR_TSK"); },
         "= \"ID_LIRRA_TMR_TSK\"", task},
        {"function as a macro of the stack's header",
         [](CLirraStdDocument& d) { SetCallback(d, "LIRRA_NETIF_CNT"); }, "= \"LIRRA_NETIF_CNT\"",
         "lirra_cfg.h の LIRRA_NETIF_CNT"},
        {"function as a socket", [](CLirraStdDocument& d) { SetCallback(d, "ID_SOC2"); }, "= \"ID_SOC2\"",
         "Socket ID_SOC2"},
        {"function as an interface", [](CLirraStdDocument& d) { SetCallback(d, "ID_NETIF_DEV1"); },
         "= \"ID_NETIF_DEV1\"", "NetIf ID_NETIF_DEV1"},
    };
    CRealPlugins plugins;
    ASSERT_TRUE(plugins.Started());
    plugins.Open(kSample, true);
    ASSERT_EQ(ValidationLines(plugins), std::vector<std::string>{});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(plugins.Lirra()->OpenProject(kSample.c_str()), 0);
        c.change(*plugins.Document());
        const std::vector<std::string> lines = ValidationLines(plugins);
        EXPECT_EQ(LinesWith(lines, {c.value + ": " + c.meaning + " と同じ名前です。"}).size(), 1u)
            << Joined(lines);
        EXPECT_EQ(LinesWith(lines, {"と同じ名前です。"}).size(), 1u) << Joined(lines);
    }
}

// A name the kernel takes between two validations is refused by the second
// only; given back, the next validation passes again.
TEST(TakenNames, EachValidationSeesTheKernelAsItIsThen) {
    CRealPlugins plugins;
    ASSERT_TRUE(plugins.Started());
    plugins.Open(kSample, true);
    plugins.Document()->GetLirraConfigs().interfaces[0].set_id("ID_SOON_TSK");
    const std::vector<std::string> before = ValidationLines(plugins);
    EXPECT_TRUE(LinesWith(before, {"ID_SOON_TSK ("}).empty()) << Joined(before);

    CZoltTask task;
    task.set_tskid("ID_SOON_TSK");
    plugins.kernelLibrary.table->HandleRequest(REQ_ADD_KERNEL_OBJECT, WPARAM(task.GetKind()),
                                               reinterpret_cast<LPARAM>(&task));
    const std::vector<std::string> taken = ValidationLines(plugins);
    EXPECT_EQ(taken.size(), before.size() + 1) << Joined(taken);
    EXPECT_EQ(LinesWith(taken, {"[Middle-Lirra] NetIf ID_SOON_TSK: CFG_LIRRA_IFID = \"ID_SOON_TSK\": "
                                "カーネルのタスク ID_SOON_TSK (" +
                                std::string(CZoltTask::IdentityKeyName()) + ") と同じ名前です。"})
                  .size(),
              1u)
        << Joined(taken);

    plugins.kernelLibrary.table->HandleRequest(REQ_REMOVE_KERNEL_OBJECT, WPARAM(task.GetKind()),
                                               reinterpret_cast<LPARAM>(&task));
    EXPECT_EQ(ValidationLines(plugins), before);
}

// The same in English, from the plug-in's language library.
TEST(TakenNames, LinesInEnglish) {
    CRealPlugins plugins(1033);
    ASSERT_TRUE(plugins.Started());
    CLanguageLibraryScope language;
    ASSERT_TRUE(language.Load(std::string(KUVO_LIRRA_PLUGIN_DIR) + "/LirraStd.1033.so")) << language.error;
    plugins.Open(kSample, true);
    plugins.Document()->GetLirraConfigs().interfaces[0].set_id("ID_LIRRA_TMR_TSK");
    plugins.Document()->GetLirraConfigs().interfaces[1].set_id("LIRRA_SOC_CNT");
    SetCallback(*plugins.Document(), "ID_SOC2");
    const std::vector<std::string> lines = ValidationLines(plugins);
    const std::string key = CZoltTask::IdentityKeyName();
    for (const std::string& expected :
         {"NetIf ID_LIRRA_TMR_TSK: CFG_LIRRA_IFID = \"ID_LIRRA_TMR_TSK\": the name of the kernel's task "
          "ID_LIRRA_TMR_TSK (" +
              key + ") as well.",
          std::string("NetIf LIRRA_SOC_CNT: CFG_LIRRA_IFID = \"LIRRA_SOC_CNT\": the name of lirra_cfg.h's "
                      "LIRRA_SOC_CNT as well."),
          std::string("= \"ID_SOC2\": the name of Socket ID_SOC2 as well.")})
        EXPECT_EQ(LinesWith(lines, {expected}).size(), 1u) << expected << "\n" << Joined(lines);
}
