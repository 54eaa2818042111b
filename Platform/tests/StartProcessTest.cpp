#include "Platform/Process.h"

#include "Encoding/Babel.h"

#include "Platform/testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The started program runs on its own: the file it writes is waited for.
std::string WaitForFile(const fs::path& file) {
    for (int i = 0; i < 1000 && !fs::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (int i = 0; i < 100; ++i) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!text.str().empty())
            return text.str();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::string();
}

TEST(StartProcess, StartsTheProgramInItsFolderWithoutWaiting) {
    const fs::path folder = Platform::Test::FreshTestFolder("ヘルプ");
    const std::string cp932Folder = babel::utf8_to_sjis_cp932(folder.string());
    ASSERT_TRUE(Platform::StartProcess(cp932Folder, "sh", {"-c", "pwd > where.txt"}));
    EXPECT_EQ(WaitForFile(folder / "where.txt"), folder.string() + "\n");
}

TEST(StartProcess, FailsForAMissingProgramOrFolder) {
    const fs::path folder = Platform::Test::FreshTestFolder("missing");
    struct Case {
        std::string folder;
        std::string program;
    };
    const Case cases[] = {
        {folder.string(), (folder / "viewer").string()}, // no such program
        {folder.string(), "kuvo-no-such-program"},       // not on PATH
        {(folder / "gone").string(), "true"},            // no such folder
        {folder.string(), ""},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(Platform::StartProcess(c.folder, c.program, {})) << c.folder << " " << c.program;
    // A file that is no program.
    std::ofstream(folder / "text.txt") << "text\n";
    EXPECT_FALSE(Platform::StartProcess(folder.string(), (folder / "text.txt").string(), {}));
}

} // namespace
