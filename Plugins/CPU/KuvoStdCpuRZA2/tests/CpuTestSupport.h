#pragma once

// What the CPU plug-in's tests share: a host frame that keeps the output
// lines, and the plug-in object started as the host starts it.

#include "Plugins/CPU/KuvoStdCpuRZA2/Document/KuvoStdCpuRZA.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Document/RZADocument.h"

#include "PluginFramework/ZoltKernelObjects.h"

#include "PluginFramework/ZoltpPluginExports.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include "Encoding/Babel.h"
#include "Platform/MessageBox.h"
#include "Platform/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// A text of this source (UTF-8) as the plug-in holds it (code page 932).
inline std::string Cp932(const std::string& utf8) {
    return babel::utf8_to_sjis_cp932(utf8);
}

// What a generation of a new project on the shipped description makes, in
// the order of its result lines: the core's list, the drivers of the
// interrupt controller, the OS timer, the UART and Ethernet0 (each whether
// used or not), the common list, the board's copies.
inline const std::vector<std::string>& NewProjectCpuFiles() {
    static const std::vector<std::string> files = {
        "rza2m_core.h",     "rza2m_exc_cfg.c",  "rza2m_gcc.ld",      "rza2m_intc_cfg.c",
        "rza2m_ostm_cfg.c", "rza2m_scif_cfg.c", "rza2m_ether_cfg.c", "rza2m_cpu_cfg.h",
        "rza2m_pins.c",     "rza2m_cpu.h",      "rza2m_drivers.h",   "rza2m_evb.h"};
    return files;
}

// The result lines of those files in a folder.
inline std::vector<std::string> ResultLines(const fs::path& folder, const std::string& result) {
    std::vector<std::string> lines;
    for (const std::string& file : NewProjectCpuFiles())
        lines.push_back((folder / file).string() + " :" + result);
    return lines;
}

// One output line as the host's pane receives it.
struct LoggedLine {
    int type;
    std::string text;
};

// A message the frame received besides the output lines; a kernel object as
// "<kind> <identity> ext=<0|1>", with " imask=<n>" for a routine.
struct HostMessage {
    UINT message;
    WPARAM wParam;
    std::string object;
};

inline std::string DescribeKernelObject(WPARAM kind, LPARAM lParam) {
    using namespace Kernel::Standard;
    const auto* object = reinterpret_cast<const Kernel::CZoltKernelObjBase*>(lParam);
    if (!object)
        return "";
    const std::string ext = std::string(" ext=") + (object->externaluse() ? "1" : "0");
    switch (kind & 0xFFFF) {
    case Kernel::kKindTask:
        return "TSK " + static_cast<const CZoltTask*>(object)->tskid() + ext;
    case Kernel::kKindEventFlag:
        return "FLG " + static_cast<const CZoltEventFlag*>(object)->flgid() + ext;
    case Kernel::kKindMailbox:
        return "MBX " + static_cast<const CZoltMailbox*>(object)->mbxid() + ext;
    case Kernel::kKindIsr: {
        const auto* isr = static_cast<const CZoltIsr*>(object);
        return "ISR " + isr->isrid() + ext + " imask=" + std::to_string(isr->imask());
    }
    case Kernel::kKindDev:
        return "DEV " + static_cast<const CZoltDev*>(object)->devid() + ext;
    case Kernel::kKindExc: {
        const auto* exc = static_cast<const CZoltExc*>(object);
        return "EXC " + std::to_string(exc->excno()) + " " + exc->exchdr();
    }
    default:
        return "kind " + std::to_string(kind);
    }
}

// The host frame: keeps every UM_OUTPUT_TEXT line and every other message;
// value and control requests are answered by answer when one is set (0 otherwise).
class CFakeHostFrame {
public:
    using Answer = std::function<LRESULT(UINT message, WPARAM wParam, LPARAM lParam)>;

    CFakeHostFrame()
        : m_window([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
              if (message == UM_OUTPUT_TEXT) {
                  const auto* log = reinterpret_cast<const ZoltpLogMessage*>(lParam);
                  lines.push_back({log->type, std::string(log->text, static_cast<size_t>(log->length))});
                  return 1;
              }
              others.push_back(message);
              const bool object = message == UM_ADD_KERNEL_OBJECT || message == UM_REMOVE_KERNEL_OBJECT ||
                                  message == UM_UPDATE_KERNEL_OBJECT;
              messages.push_back({message, wParam, object ? DescribeKernelObject(wParam, lParam) : ""});
              return answer ? answer(message, wParam, lParam) : 0;
          }) {}

    HWND Handle() const { return m_window.GetSafeHwnd(); }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const LoggedLine& line : lines)
            texts.push_back(line.text);
        return texts;
    }
    // The kernel objects sent, as "add|remove|update <object>".
    std::vector<std::string> ObjectMessages() const {
        std::vector<std::string> sent;
        for (const HostMessage& m : messages) {
            if (m.message == UM_ADD_KERNEL_OBJECT)
                sent.push_back("add " + m.object);
            else if (m.message == UM_REMOVE_KERNEL_OBJECT)
                sent.push_back("remove " + m.object);
            else if (m.message == UM_UPDATE_KERNEL_OBJECT)
                sent.push_back("update " + m.object);
        }
        return sent;
    }

    std::vector<LoggedLine> lines;
    std::vector<UINT> others;
    std::vector<HostMessage> messages;
    Answer answer;

private:
    Platform::CMessageWindow m_window;
};

// A plug-in file whose paths start with $(KUVO_CFG), the folder the test hands over as the configuration
// folder.
inline std::string CpuPluginFileText(const std::string& chipFile,
                                     const std::string& styleSheet = "sheet.xsl") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<KuvoPlugin class=\"cfgCpuPlugin\">\n"
           "  <DllFile>$(KUVO_CFG)/KuvoStdCpuRZA2.so</DllFile>\n"
           "  <DexmlFile>$(KUVO_CFG)/chip.dexml</DexmlFile>\n"
           "  <KernelPlugin>$(KUVO_CFG)/Kernel.plugin</KernelPlugin>\n"
           "  <StyleSheet>$(KUVO_CFG)/" +
           styleSheet +
           "</StyleSheet>\n"
           "  <ChipFile>$(KUVO_CFG)/" +
           chipFile + "</ChipFile>\n</KuvoPlugin>\n";
}

// The library's plug-in object, started by the entry behaviour the exports use,
// so that the framework's GetPluginApp reaches it. Finished when the fixture goes.
class CStartedCpuPlugin {
public:
    // cfgDir is $(KUVO_CFG); pluginFile the *.plugin path handed to the start.
    CStartedCpuPlugin(const std::string& cfgDir, const std::string& pluginFile, const std::string& vendor,
                      const std::string& chip, const std::string& target, LANGID lang = 1041)
        : m_cfgDir(cfgDir), m_rootDir(fs::path(cfgDir).parent_path().string()) {
        ZoltpHostInfo host{frame.Handle(), lang, m_rootDir.c_str(), m_cfgDir.c_str()};
        ZoltpChipInfo chipInfo{vendor.c_str(), chip.c_str(), target.c_str(), {0, 0, 0, 0}};
        startResult =
            ZoltpEntry::Start(&ZoltpEntry::Create<CKuvoStdCpuRZA>, &host, &chipInfo, pluginFile.c_str());
    }
    ~CStartedCpuPlugin() { ZoltpEntry::Finish(); }

    CKuvoStdCpuRZA* Plugin() const { return dynamic_cast<CKuvoStdCpuRZA*>(ZoltpEntry::Instance()); }
    CRZADocument* Document() const { return dynamic_cast<CRZADocument*>(Plugin()->GetDocument()); }

    CFakeHostFrame frame;
    int startResult = -2;

private:
    std::string m_cfgDir;
    std::string m_rootDir;
};

// A started plug-in whose catalogue lists one chip with the given description
// (and further files beside it), a new project made for it.
class CCpuProject {
public:
    // files: name -> text, written into the test's folder with the
    // description "chip.dexml" and the catalogue.
    CCpuProject(const std::string& description, const std::map<std::string, std::string>& files = {},
                const std::string& target = "-", const std::string& chipName = "CHIP")
        : folder(testsupport::TestWorkFolder()) {
        testsupport::WriteFile(folder / "chip.dexml", description);
        for (const auto& file : files)
            testsupport::WriteFile(folder / file.first, file.second);
        testsupport::WriteFile(
            folder / "chips.xml",
            "<?xml version=\"1.0\"?>\n<Catalogue vendor=\"V\" family=\"F\" core=\"Cortex-A9\">\n"
            "  <chip name=\"" +
                chipName + "\" dexml_file=\"chip.dexml\"/>\n</Catalogue>\n");
        const std::string pluginFile = (folder / "KuvoStdCpuRZA2.plugin").string();
        testsupport::WriteFile(pluginFile, CpuPluginFileText("chips.xml"));
        started = std::make_unique<CStartedCpuPlugin>(folder.string(), pluginFile, "V", chipName, target);
        ZoltpEntry::GetApi()->NewProject(nullptr);
        // The drivers' objects the new project sent: the tests that look at them keep their own copy.
        newProjectMessages = started->frame.ObjectMessages();
        started->frame.messages.clear();
    }

    CRZADocument* Document() const { return started->Document(); }
    CRZAConfigs& Configs() const { return *Document()->GetRZAConfigs(); }
    CRZASettings& Settings() const { return *Document()->GetRZASettings(); }
    CFakeHostFrame& Frame() const { return started->frame; }

    fs::path folder;
    std::unique_ptr<CStartedCpuPlugin> started;
    std::vector<std::string> newProjectMessages;
};

// The shipped descriptions of the build's program folder, as files of a CCpuProject.
inline std::string ShippedFile(const std::string& name) {
    return testsupport::ReadFile(fs::path(KUVO_RZA2_PLUGIN_DIR) / name);
}

// A started plug-in on the shipped RZ/A2M descriptions, a new project made.
class CShippedProject : public CCpuProject {
public:
    explicit CShippedProject(const std::string& target = "RZ/A2M Evaluation Board")
        : CCpuProject(ShippedFile("RZA2M.dexml"),
                      {{"RZA2M_GPIO.dexml", ShippedFile("RZA2M_GPIO.dexml")},
                       {"Ethernet.dexml", ShippedFile("Ethernet.dexml")}},
                      target, "RZ/A2M") {}
};
