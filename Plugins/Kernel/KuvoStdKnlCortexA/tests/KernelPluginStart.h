#pragma once

// The kernel plug-in object of the test program started as the host starts
// it: a plug-in file in the folder naming the description (and a style
// sheet, when given), the host's frame and folders, the chip.

#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KuvoStdKnlCortexA.h"

#include "PluginFramework/ZoltpPluginExports.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include <gtest/gtest.h>

#include <string>

// The plug-in, or null (with a test failure) when it did not start. host is
// filled and must outlive the plug-in: it points into dir.
inline CKuvoStdKnlCortexA* StartKernelPlugin(ZoltpHostInfo& host, HWND frame, const std::string& dir,
                                             const std::string& description, const ZoltpChipInfo& chip,
                                             LANGID language = 1041, const std::string& styleSheet = "") {
    const std::string pluginFile = dir + "/KuvoStdKnlCortexA.plugin";
    testsupport::WriteFile(pluginFile,
                           "<?xml version=\"1.0\"?>\n<Plugin class=\"cfgKernelPlugin\">\n"
                           "  <DllFile>KuvoStdKnlCortexA.so</DllFile>\n"
                           "  <DexmlFile>" +
                               description + "</DexmlFile>\n" +
                               (styleSheet.empty() ? "" : "  <StyleSheet>" + styleSheet + "</StyleSheet>\n") +
                               "</Plugin>\n");
    host = ZoltpHostInfo{frame, language, dir.c_str(), dir.c_str()};
    EXPECT_EQ(ZoltpEntry::Start(&ZoltpEntry::Create<CKuvoStdKnlCortexA>, &host, &chip, pluginFile.c_str()),
              0);
    auto* plugin = dynamic_cast<CKuvoStdKnlCortexA*>(ZoltpEntry::Instance());
    EXPECT_NE(plugin, nullptr);
    return plugin;
}
