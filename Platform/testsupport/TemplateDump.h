#pragma once

// Templates as text, one line per dialog and per control, so that a test can
// hold them against a recorded copy and name the first line that moved.

#include "Platform/Gui/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Platform::Test {

inline std::string DumpTemplate(const DialogTemplate& d) {
    std::ostringstream out;
    out << "dialog " << d.id << " \"" << d.caption << "\" " << d.cx << 'x' << d.cy << " style=" << std::hex
        << d.style << std::dec << " font=\"" << d.fontFace << "\" " << d.pointSize << '\n';
    for (const ControlTemplate& c : d.controls)
        out << "  " << c.id << " kind=" << int(c.kind) << " \"" << c.text << "\" " << c.x << ',' << c.y << ' '
            << c.cx << 'x' << c.cy << " style=" << std::hex << c.style << " ex=" << c.exStyle << std::dec
            << " flags=" << c.flags << '\n';
    return out.str();
}

inline std::string DumpTemplates(const std::vector<const DialogTemplate*>& dialogs) {
    std::string out;
    for (const DialogTemplate* d : dialogs)
        out += DumpTemplate(*d);
    return out;
}

inline std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Empty when the two are equal; otherwise the first line where they part.
inline std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string x, y;
    for (int line = 1;; ++line) {
        const bool moreA = bool(std::getline(a, x));
        const bool moreB = bool(std::getline(b, y));
        if (!moreA && !moreB)
            return {};
        if (!moreA || !moreB || x != y)
            return "line " + std::to_string(line) + ":\n  recorded: " + (moreA ? x : "(end)") +
                   "\n  now:      " + (moreB ? y : "(end)");
    }
}

// Writes the text to path, making its folder first.
inline void WriteTextFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Empty when the text is the recorded one; otherwise the first line where
// they part, and the text is written to writtenPath for a deliberate change
// to be copied over the record.
inline std::string DifferenceFromRecord(const std::string& actual, const std::string& recordedPath,
                                        const std::string& writtenPath) {
    const std::string difference = FirstDifference(ReadTextFile(recordedPath), actual);
    if (difference.empty())
        return {};
    WriteTextFile(writtenPath, actual);
    return difference + "\n(the templates now: " + writtenPath + ")";
}

} // namespace Platform::Test
