#pragma once

// The work folder of the running test. ctest runs every test of a program as
// a process of its own, side by side, so a folder named only by what a test
// puts in it ("out", "files") would be emptied by one test while another
// writes there; each test's folders are under its own name.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Platform::Test {

// "<work folder of the program>/<suite>.<test>/<sub>" of the running test.
inline std::filesystem::path RunningTestPath(const std::string& sub) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "no-test";
    for (char& c : name)
        if (c == '/')
            c = '_';
    return std::filesystem::path(KUVO_TEST_WORK_DIR) / name / sub;
}

// That folder, made empty.
inline std::filesystem::path FreshTestFolder(const std::string& sub) {
    const std::filesystem::path folder = RunningTestPath(sub);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace Platform::Test
