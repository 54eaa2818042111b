#pragma once

#include <filesystem>
#include <fstream>
#include <string>

// A fresh folder under the test work folder for one test; native (UTF-8) path.
inline std::filesystem::path FreshTestFolder(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(KUVO_TEST_WORK_DIR) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
