#include "Platform/ModulePath.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

int LocalFunction() {
    return 1;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

TEST(ModulePath, ProgramPathIsTheRunningProgram) {
    const std::string path = Platform::ProgramPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path[0], '/');
    EXPECT_TRUE(EndsWith(path, "/PlatformTests")) << path;
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST(ModulePath, AddressesFindTheirModule) {
    struct Case {
        const char* what;
        const void* address;
        std::string expectedEnd; // empty: no module
    };
    static int programData = 0;
    int onTheStack = 0;
    const Case cases[] = {
        {"function in the program", reinterpret_cast<const void*>(&LocalFunction), "/PlatformTests"},
        {"data in the program", &programData, "/PlatformTests"},
        {"function in the platform library", reinterpret_cast<const void*>(&Platform::ProgramPath),
         "/libKuvoPlatform.so"},
        {"null", nullptr, ""},
        {"stack", &onTheStack, ""},
    };
    for (const Case& c : cases) {
        const std::string path = Platform::ModulePathOfAddress(c.address);
        if (c.expectedEnd.empty()) {
            EXPECT_EQ(path, "") << c.what;
        } else {
            EXPECT_TRUE(EndsWith(path, c.expectedEnd)) << c.what << ": " << path;
            EXPECT_EQ(path[0], '/') << c.what;
        }
    }
    EXPECT_EQ(Platform::ModulePathOfAddress(reinterpret_cast<const void*>(&LocalFunction)),
              Platform::ProgramPath());
}
