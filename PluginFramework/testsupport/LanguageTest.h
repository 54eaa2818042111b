#pragma once

// What the tests of a plug-in's language libraries share: the library's table
// checked against the built-in one, and a copy of the installed plug-in folder
// (symbolic links) with or without language libraries beside the plug-in.

#include "Platform/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace testsupport {

// The printf-style places of a text, in order.
inline std::vector<std::string> FormatPlaces(const std::string& text) {
    static const std::regex place("%[a-z]+");
    std::vector<std::string> places;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), place); it != std::sregex_iterator(); ++it)
        places.push_back(it->str());
    return places;
}

// The language library at path holds exactly the strings of builtIn, each
// translated into ASCII text with the same places in the same order.
inline void ExpectCompleteTranslation(const Platform::ResourceTable& builtIn, const std::string& path,
                                      LANGID language) {
    std::string error;
    const HINSTANCE library = Platform::LoadResourceLibrary(path, &error);
    ASSERT_NE(library, nullptr) << error;
    const Platform::ResourceTable* table = Platform::GetResourceTable(library);
    EXPECT_EQ(table->language, language);
    // An id given twice hides one of its texts: the first is the one shown.
    std::map<UINT, std::string> original;
    for (const Platform::StringResource& s : builtIn.strings)
        EXPECT_TRUE(original.emplace(s.id, s.text).second)
            << "string " << s.id << " twice: \"" << original[s.id] << "\" and \"" << s.text << "\"";
    std::map<UINT, std::string> translated;
    for (const Platform::StringResource& s : table->strings)
        EXPECT_TRUE(translated.emplace(s.id, s.text).second)
            << "translated string " << s.id << " twice: \"" << translated[s.id] << "\" and \"" << s.text << "\"";
    for (const auto& s : original)
        EXPECT_TRUE(translated.count(s.first)) << "not translated: " << s.first;
    for (const auto& s : translated) {
        EXPECT_TRUE(original.count(s.first)) << "no such string: " << s.first;
        EXPECT_FALSE(s.second.empty()) << s.first;
        const bool ascii =
            std::all_of(s.second.begin(), s.second.end(), [](unsigned char c) { return c < 0x80; });
        EXPECT_TRUE(ascii) << s.first << " " << s.second;
        if (original.count(s.first)) {
            EXPECT_EQ(FormatPlaces(s.second), FormatPlaces(original.at(s.first))) << s.first;
        }
    }
    Platform::FreeResourceLibrary(library);
}

// folder made like installedFolder, every entry a symbolic link, but without
// the language libraries "<stem>.<id>.so"; then languageLibrary linked as the
// library of each of languages. Answers the path of "<stem>.so" in folder.
inline std::string LinkPluginFolder(const std::string& installedFolder, const std::string& stem,
                                    const std::string& folder, const std::string& languageLibrary,
                                    const std::vector<LANGID>& languages) {
    namespace fs = std::filesystem;
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::regex languageName(std::regex_replace(stem, std::regex("[.]"), "[.]") + "[.][0-9]+[.]so");
    for (const auto& entry : fs::directory_iterator(installedFolder)) {
        const std::string name = entry.path().filename().string();
        if (!std::regex_match(name, languageName))
            fs::create_symlink(entry.path(), fs::path(folder) / name);
    }
    for (LANGID language : languages)
        fs::create_symlink(languageLibrary,
                           fs::path(folder) / (stem + "." + std::to_string(language) + ".so"));
    return folder + "/" + stem + ".so";
}

// UI language, the languages a language library is there for, and whether
// the plug-in is expected to answer from it.
struct LanguageCase {
    const char* name;
    LANGID language;
    std::vector<LANGID> libraries;
    bool fromLibrary;
};

inline void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

inline const std::vector<LanguageCase>& EnglishLanguageCases() {
    static const std::vector<LanguageCase> cases = {
        {"Japanese", 1041, {1033}, false},
        {"English", 1033, {1033}, true},
        {"EnglishWithoutItsLibrary", 1033, {}, false},
        // 1041 is built in: a library under its name is never looked for.
        {"JapaneseLooksForNoLibrary", 1041, {1041}, false},
    };
    return cases;
}

} // namespace testsupport
