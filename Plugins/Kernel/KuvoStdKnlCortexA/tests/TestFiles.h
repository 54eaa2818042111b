#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Files of the kernel plug-in's tests: fixtures in tests/data, scratch files
// in the test program's work folder.
namespace testfiles {

inline std::string Data(const std::string& name) {
    return std::string(KUVO_TEST_DATA_DIR) + "/" + name;
}

inline std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void Write(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// A fresh work folder for one test; its path ends without a separator.
inline std::string WorkDir(const std::string& test) {
    const std::filesystem::path dir = std::filesystem::path(KUVO_TEST_WORK_DIR) / test;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// Copies a fixture into the work folder and answers the copy's path.
inline std::string Copy(const std::string& fixture, const std::string& dir, const std::string& name) {
    const std::string target = dir + "/" + name;
    Write(target, Read(Data(fixture)));
    return target;
}

} // namespace testfiles
