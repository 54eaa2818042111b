#pragma once

// What the CPU plug-in's tests share: a host frame that keeps the output
// lines, and the plug-in object started as the host starts it.

#include "Plugins/CPU/KuvoStdCpuRZA2/KuvoStdCpuRZA.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/RZADocument.h"

#include "PluginFramework/ZoltpPluginExports.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include "Encoding/Babel.h"
#include "Platform/MessageBox.h"
#include "Platform/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// A text of this source (UTF-8) as the plug-in holds it (code page 932).
inline std::string Cp932(const std::string& utf8) {
    return babel::utf8_to_sjis_cp932(utf8);
}

// What a generation of a new project on the shipped description makes, in
// the order of its result lines: the core's list, the interrupt controller's
// and the OS timer's drivers (on by default), the common list, the board's
// copies.
inline const std::vector<std::string>& NewProjectCpuFiles() {
    static const std::vector<std::string> files = {
        "rza2m_core.h", "rza2m_gcc.ld", "rza2m_intc_cfg.c", "rza2m_ostm_cfg.c", "rza2m_cpu_cfg.h",
        "rza2m_pins.c", "rza2m_cpu.h",  "rza2m_drivers.h",  "rza2m_evb.h"};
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

// The host frame: keeps every UM_OUTPUT_TEXT line and every other message.
class CFakeHostFrame {
public:
    CFakeHostFrame()
        : m_window([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
              if (message == UM_OUTPUT_TEXT) {
                  const auto* log = reinterpret_cast<const ZoltpLogMessage*>(lParam);
                  lines.push_back({log->type, std::string(log->text, static_cast<size_t>(log->length))});
                  return 1;
              }
              others.push_back(message);
              (void)wParam;
              return 0;
          }) {}

    HWND Handle() const { return m_window.GetSafeHwnd(); }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const LoggedLine& line : lines)
            texts.push_back(line.text);
        return texts;
    }

    std::vector<LoggedLine> lines;
    std::vector<UINT> others;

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
