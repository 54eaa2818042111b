#pragma once

// A host for the tiny test plug-ins: binds a library, resolves its three
// exports, and plays the host frame (output lines, relayed queries).

#include "PluginFramework/ZoltpPluginApi.h"
#include "PluginFramework/testsupport/PluginBinding.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include "Platform/Module.h"
#include "Platform/Window.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

inline std::string TinyPluginDir() {
    return KUVO_TINY_PLUGIN_DIR;
}

inline std::string TinyLibrary(const std::string& name) {
    return TinyPluginDir() + "/" + name + "/" + name + ".so";
}

// A *.plugin file for a tiny plug-in; tinyAttributes go on its <Tiny> element.
inline std::string TinyPluginFileText(const std::string& cls, const std::string& library,
                                      const std::string& dexml, const std::string& styleSheet,
                                      const std::string& tinyAttributes,
                                      const std::string& tinyChildren = "") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Plugin class=\"" + cls + "\">\n  <DllFile>" +
           library + "</DllFile>\n  <DexmlFile>" + dexml + "</DexmlFile>\n  <StyleSheet>" + styleSheet +
           "</StyleSheet>\n  <Tiny " + tinyAttributes + ">" + tinyChildren + "</Tiny>\n</Plugin>\n";
}

// The host frame: keeps output lines and relays queries between loaded
// plug-ins by kind, refusing a kind already under way.
class CTinyHostFrame {
public:
    CTinyHostFrame()
        : m_window([this](UINT message, WPARAM wParam, LPARAM lParam) {
              return OnMessage(message, wParam, lParam);
          }) {}

    HWND Handle() const { return m_window.GetSafeHwnd(); }
    void AddPlugin(int kind, CZoltpPluginFunctions* table) { m_plugins.push_back({kind, table}); }

    std::vector<std::string> lines;
    std::vector<int> underWay;
    int relayed = 0;

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == UM_OUTPUT_TEXT) {
            const auto* log = reinterpret_cast<const ZoltpLogMessage*>(lParam);
            lines.push_back(log && log->text ? log->text : "(null)");
            return 1;
        }
        if (message != UM_GET_PLUGIN_VALUE)
            return 0;
        ++relayed;
        const int kind = static_cast<int>(wParam);
        if (std::find(underWay.begin(), underWay.end(), kind) != underWay.end()) {
            underWay.clear();
            return 0;
        }
        underWay.push_back(kind);
        LRESULT answer = 0;
        for (const auto& plugin : m_plugins) {
            if (plugin.first != kind)
                continue;
            answer = plugin.second->HandleRequest(REQ_GET_PARAM, wParam, lParam);
            if (answer)
                break;
        }
        underWay.clear();
        return answer;
    }

    Platform::CMessageWindow m_window;
    std::vector<std::pair<int, CZoltpPluginFunctions*>> m_plugins;
};
