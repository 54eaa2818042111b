#pragma once

// Checks of a module's texts: its pairs ({id, Japanese, English}) and the
// two tables made of them (the built-in 1041 and the English 1033). Header
// only.

#include "Platform/Resources.h"
#include "Platform/TextPairs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

inline bool IsAsciiText(const char* text) {
    return std::all_of(text, text + std::char_traits<char>::length(text),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The printf-style places of a text, in order: both languages format alike.
inline std::vector<std::string> TextPlaces(const std::string& text) {
    static const std::regex place("%[-+ #0-9.]*[a-z]+|%%");
    std::vector<std::string> places;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), place); it != std::sregex_iterator(); ++it)
        places.push_back(it->str());
    return places;
}

// A named list of pairs of one module.
struct TextPairList {
    const char* name;
    const std::vector<Platform::TextPair>* pairs;
};

// Over all lists of a module: each id once, both texts there, the English
// one in plain ASCII with the same places as the Japanese one.
inline void ExpectCompletePairs(const std::vector<TextPairList>& lists) {
    std::map<UINT, std::string> seen;
    for (const TextPairList& list : lists) {
        for (const Platform::TextPair& pair : *list.pairs) {
            SCOPED_TRACE(std::string(list.name) + " id " + std::to_string(pair.id));
            const auto [at, fresh] = seen.emplace(pair.id, list.name);
            EXPECT_TRUE(fresh) << "the id is in " << at->second << " too";
            ASSERT_NE(pair.japanese, nullptr);
            ASSERT_NE(pair.english, nullptr);
            EXPECT_NE(*pair.japanese, '\0');
            EXPECT_NE(*pair.english, '\0');
            EXPECT_TRUE(IsAsciiText(pair.english)) << pair.english;
            EXPECT_EQ(TextPlaces(pair.english), TextPlaces(pair.japanese)) << pair.english;
        }
    }
}

// The two tables of a module hold the same strings, dialogs and menus; only
// their texts differ, the English ones in ASCII, and a text is empty in
// both languages or in neither.
inline void ExpectOneLayoutInTwoLanguages(const Platform::ResourceTable& japanese,
                                          const Platform::ResourceTable& english) {
    EXPECT_EQ(japanese.language, 1041);
    EXPECT_EQ(english.language, 1033);
    auto ids = [](const Platform::ResourceTable& table) {
        std::map<UINT, const char*> texts;
        for (const Platform::StringResource& s : table.strings)
            EXPECT_TRUE(texts.emplace(s.id, s.text).second) << "string " << s.id << " twice";
        return texts;
    };
    const std::map<UINT, const char*> ours = ids(japanese);
    const std::map<UINT, const char*> theirs = ids(english);
    ASSERT_EQ(ours.size(), theirs.size());
    for (auto o = ours.begin(), t = theirs.begin(); o != ours.end(); ++o, ++t) {
        ASSERT_EQ(o->first, t->first);
        EXPECT_EQ(*o->second == '\0', *t->second == '\0') << "string " << o->first;
        EXPECT_TRUE(IsAsciiText(t->second)) << "string " << t->first << ": " << t->second;
    }
    ASSERT_EQ(japanese.dialogs.size(), english.dialogs.size());
    for (std::size_t d = 0; d < japanese.dialogs.size(); ++d) {
        const Platform::DialogTemplate& o = *japanese.dialogs[d];
        const Platform::DialogTemplate& t = *english.dialogs[d];
        SCOPED_TRACE("dialog " + std::to_string(o.id));
        EXPECT_EQ(t.id, o.id);
        EXPECT_EQ(std::make_tuple(t.cx, t.cy, t.style, t.pointSize),
                  std::make_tuple(o.cx, o.cy, o.style, o.pointSize));
        EXPECT_STREQ(t.fontFace, o.fontFace);
        EXPECT_EQ(*o.caption == '\0', *t.caption == '\0');
        EXPECT_TRUE(IsAsciiText(t.caption)) << t.caption;
        ASSERT_EQ(t.controls.size(), o.controls.size());
        for (std::size_t c = 0; c < o.controls.size(); ++c) {
            const Platform::ControlTemplate& oc = o.controls[c];
            const Platform::ControlTemplate& tc = t.controls[c];
            SCOPED_TRACE("control " + std::to_string(c));
            EXPECT_EQ(
                std::make_tuple(tc.id, tc.kind, tc.x, tc.y, tc.cx, tc.cy, tc.style, tc.exStyle, tc.flags),
                std::make_tuple(oc.id, oc.kind, oc.x, oc.y, oc.cx, oc.cy, oc.style, oc.exStyle, oc.flags));
            EXPECT_EQ(*oc.text == '\0', *tc.text == '\0');
            EXPECT_TRUE(IsAsciiText(tc.text)) << tc.text;
        }
    }
    ASSERT_EQ(japanese.menus.size(), english.menus.size());
    for (std::size_t m = 0; m < japanese.menus.size(); ++m) {
        const Platform::MenuTemplate& o = japanese.menus[m];
        const Platform::MenuTemplate& t = english.menus[m];
        EXPECT_EQ(t.id, o.id);
        ASSERT_EQ(t.items.size(), o.items.size());
        for (std::size_t i = 0; i < o.items.size(); ++i) {
            SCOPED_TRACE("menu " + std::to_string(o.id) + " item " + std::to_string(i));
            EXPECT_EQ(t.items[i].id, o.items[i].id);
            EXPECT_EQ(t.items[i].flags, o.items[i].flags);
            EXPECT_EQ(*o.items[i].text == '\0', *t.items[i].text == '\0');
            EXPECT_TRUE(IsAsciiText(t.items[i].text)) << t.items[i].text;
        }
    }
}

} // namespace testsupport
