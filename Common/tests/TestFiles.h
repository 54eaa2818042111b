#pragma once

#include "Platform/testsupport/TestFolder.h"

#include <filesystem>
#include <fstream>
#include <string>

// A fresh folder under the running test's own work folder; native (UTF-8) path.
inline std::filesystem::path FreshTestFolder(const std::string& name) {
    return Platform::Test::FreshTestFolder(name);
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
