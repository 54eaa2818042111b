#pragma once

// A text in the program's own Japanese and in English, side by side, so that
// neither is ever missing and no text stands in for another: the one source
// of every module's texts. A module's built-in table (1041) takes the
// Japanese column, its English language library (1033) compiles the same
// pairs and takes the English one. Header only: the language libraries link
// nothing of the program.

#include "Platform/Resources.h"

#include <vector>

namespace Platform {

// A string of a table: its id and both texts (UTF-8).
struct TextPair {
    UINT id;
    const char* japanese;
    const char* english;
};

// A text without an id (a caption or control text of a template, a menu
// item). No default: a text left out of a list of them does not compile.
struct Bilingual {
    constexpr Bilingual(const char* japanese, const char* english) : japanese(japanese), english(english) {}
    const char* japanese;
    const char* english;
};

// The column a table of that language takes: English for 1033, the
// module's own Japanese otherwise.
constexpr bool TakesEnglish(LANGID language) {
    return language == 1033;
}

// The language a block of resources is made in.
class TextLanguage {
public:
    constexpr explicit TextLanguage(LANGID language) : m_language(language) {}
    constexpr LANGID Id() const { return m_language; }
    constexpr const char* operator()(const Bilingual& text) const {
        return TakesEnglish(m_language) ? text.english : text.japanese;
    }
    constexpr const char* operator()(const char* japanese, const char* english) const {
        return (*this)(Bilingual(japanese, english));
    }
    constexpr const char* operator()(const TextPair& text) const {
        return (*this)(Bilingual(text.japanese, text.english));
    }

private:
    LANGID m_language;
};

// The strings of the pairs in one language.
inline std::vector<StringResource> StringsIn(LANGID language, const std::vector<TextPair>& texts) {
    std::vector<StringResource> strings;
    strings.reserve(texts.size());
    const TextLanguage in(language);
    for (const TextPair& text : texts)
        strings.push_back({text.id, in(text)});
    return strings;
}

// A menu item with both texts; a menu declared once as these is made in
// either language.
struct MenuItemPair {
    UINT id;
    Bilingual text;
    UINT flags;
};

inline MenuTemplate MenuIn(LANGID language, UINT id, const std::vector<MenuItemPair>& items) {
    MenuTemplate menu{id, {}};
    menu.items.reserve(items.size());
    const TextLanguage in(language);
    for (const MenuItemPair& item : items)
        menu.items.push_back({item.id, in(item.text), item.flags});
    return menu;
}

} // namespace Platform
