#include "KernelTestHost.h"

#include <gtest/gtest.h>

namespace {

class KernelPluginGenerate : public KernelPluginTest {};

// The table entries pass a failure on, so that a headless run ends with the
// status of a failed generation; every line still reaches the host.
TEST_F(KernelPluginGenerate, FailuresReachTheHost) {
    StartPlugin();
    ASSERT_EQ(plugin->NewProject(nullptr), 0);
    const std::string out = dir + "/out";
    std::filesystem::create_directories(out);
    // The fixture description names scripts and a copy that are not there.
    messages.clear();
    EXPECT_EQ(plugin->GenerateSource(out.c_str(), "GCC"), -1);
    size_t lines = 0;
    for (const HostMessage& message : messages)
        lines += message.message == UM_OUTPUT_TEXT ? 1 : 0;
    EXPECT_EQ(lines, 6u); // x.lua, y.lua and the copy: a result and a reason each

    std::filesystem::create_directories(dir + "/scripts");
    // Each script writes its file: one that writes nothing fails.
    testsupport::WriteFile(dir + "/scripts/x.lua", "ZoltWriteFile(ZoltGetOutputFile(), {})\n");
    testsupport::WriteFile(dir + "/scripts/y.lua", "ZoltWriteFile(ZoltGetOutputFile(), {})\n");
    testsupport::WriteFile(dir + "/kernel_id.h", "");
    document->SetScriptFolder(dir + "/scripts");
    // Copy sources without a folder macro are taken as they are written.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    EXPECT_EQ(plugin->GenerateSource(out.c_str(), "GCC"), 0);
    std::filesystem::current_path(previous);

    EXPECT_EQ(plugin->OutputResource(out.c_str()), 0);
    EXPECT_EQ(plugin->OutputResource((dir + "/missing").c_str()), -1);
}

} // namespace
