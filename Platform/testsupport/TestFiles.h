#pragma once

// Files of a test program: its fixtures (KUVO_TEST_DATA_DIR), and a work
// folder of each test's own under KUVO_TEST_WORK_DIR (the tests of a program
// run side by side in separate processes).

#include "Platform/testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// The whole file as bytes; "" when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// Replaces the file; its folder is made when missing.
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The folder, empty.
inline std::string FreshFolder(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

// "<work folder>/<suite>.<test>/<sub>" of the running test.
inline std::string TestWorkPath(const std::string& sub = "work") {
    return Platform::Test::RunningTestPath(sub).string();
}

// That folder, empty.
inline std::string TestWorkFolder(const std::string& sub = "work") {
    return Platform::Test::FreshTestFolder(sub).string();
}

inline std::string TestDataFile(const std::string& name) {
    return std::string(KUVO_TEST_DATA_DIR) + "/" + name;
}

// A fixture copied into folder under name; the copy's path.
inline std::string CopyTestData(const std::string& fixture, const std::string& folder,
                                const std::string& name) {
    const std::string target = folder + "/" + name;
    WriteFile(target, ReadFile(TestDataFile(fixture)));
    return target;
}

} // namespace testsupport
