#pragma once

// Each test works in folders of its own: the tests of a program run in parallel.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

inline std::string TestWorkPath(const std::string& sub) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    return (std::filesystem::path(KUVO_TEST_WORK_DIR) / name / sub).string();
}

// An empty folder for this test.
inline std::string TestWorkFolder(const std::string& sub = "work") {
    const std::string folder = TestWorkPath(sub);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
