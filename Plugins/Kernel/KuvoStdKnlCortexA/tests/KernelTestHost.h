#pragma once

// The kernel plug-in object started in the test program, with a host frame
// that records every message it gets.

#include "KernelPluginStart.h"

#include "Platform/Window.h"
#include "PluginFramework/ZoltpPluginExports.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

struct HostMessage {
    UINT message;
    WPARAM wParam;
    std::string text;          // UM_OUTPUT_TEXT: the line
    ZoltpParamRequest request; // UM_GET_PLUGIN_VALUE: the request as it came
};

class KernelPluginTest : public ::testing::Test {
protected:
    // Starts the plug-in with a *.plugin file naming the fixture description
    // and a style sheet in the test's work folder.
    void StartPlugin(LANGID lang = 1041) {
        dir = testsupport::TestWorkFolder();
        styleSheet = dir + "/style/KuvoStdKnlCortexA.xsl";
        std::filesystem::create_directories(dir + "/style");
        testsupport::WriteFile(styleSheet, "<xsl:stylesheet/>\n");
        pluginFile = dir + "/KuvoStdKnlCortexA.plugin";
        const ZoltpChipInfo chip{"vendor", "chip", "board", {0, 0, 0, 0}};
        plugin = StartKernelPlugin(host, frame.GetSafeHwnd(), dir, testsupport::TestDataFile("kernel.dexml"),
                                   chip, lang, styleSheet);
        ASSERT_TRUE(plugin);
        document = plugin->GetKernelDocument();
        ASSERT_TRUE(document);
    }

    void TearDown() override { ZoltpEntry::Finish(); }

    int Request(unsigned code, WPARAM wParam, LPARAM lParam) {
        return plugin->HandleRequest(code, wParam, lParam);
    }

    std::vector<HostMessage> messages;
    // What the host answers to UM_GET_PLUGIN_VALUE; 0 by default.
    std::function<LRESULT(ZoltpParamRequest&)> answerValue;
    Platform::CMessageWindow frame{[this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        HostMessage seen{message, wParam, std::string(), ZoltpParamRequest{}};
        if (message == UM_OUTPUT_TEXT)
            seen.text = reinterpret_cast<const ZoltpLogMessage*>(lParam)->text;
        LRESULT answer = 0;
        if (message == UM_GET_PLUGIN_VALUE) {
            seen.request = *reinterpret_cast<ZoltpParamRequest*>(lParam);
            if (answerValue)
                answer = answerValue(*reinterpret_cast<ZoltpParamRequest*>(lParam));
        }
        messages.push_back(seen);
        return answer;
    }};
    ZoltpHostInfo host{};
    std::string dir;
    std::string styleSheet;
    std::string pluginFile;
    CKuvoStdKnlCortexA* plugin = nullptr;
    CKernelStdDocument* document = nullptr;
};
