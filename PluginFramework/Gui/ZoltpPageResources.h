#pragma once

// A block of a plug-in's resources (dialog templates, menus, strings) made
// for one language from one layout, so that the plug-in's own Japanese table
// and its English language library never drift apart; and the steps that put
// such blocks into a module's table. Header only: the language libraries
// link nothing of the framework.

#include "Platform/Gui/Resources.h"
#include "Platform/Gui/TextPairs.h"

#include <utility>
#include <vector>

class ZoltpPageResources {
    // Declared first: dialogs points into it.
    std::vector<Platform::DialogTemplate> m_templates;

public:
    ZoltpPageResources() = default;
    // Keeps the templates and lists them in dialogs, in their order.
    explicit ZoltpPageResources(std::vector<Platform::DialogTemplate> templates)
        : m_templates(std::move(templates)) {
        for (const Platform::DialogTemplate& d : m_templates)
            dialogs.push_back(&d);
    }
    // A copy would list the original's templates; a move keeps them where they are.
    ZoltpPageResources(const ZoltpPageResources&) = delete;
    ZoltpPageResources& operator=(const ZoltpPageResources&) = delete;
    ZoltpPageResources(ZoltpPageResources&&) = default;
    ZoltpPageResources& operator=(ZoltpPageResources&&) = default;

    std::vector<const Platform::DialogTemplate*> dialogs;
    std::vector<Platform::MenuTemplate> menus;
    std::vector<Platform::StringResource> strings;
};

// A block in the plug-in's own Japanese and in English, both made by build
// from one layout.
class ZoltpLanguageBlocks {
public:
    template <class Texts>
    ZoltpLanguageBlocks(ZoltpPageResources (*build)(const Texts&), const Texts& japanese,
                        const Texts& english)
        : m_japanese(build(japanese)), m_english(build(english)) {}

    // English for 1033, the plug-in's own otherwise.
    const ZoltpPageResources& For(LANGID language) const { return language == 1033 ? m_english : m_japanese; }

private:
    ZoltpPageResources m_japanese;
    ZoltpPageResources m_english;
};

// One text of a plug-in's string table in its own Japanese and in English,
// side by side so that neither is ever missing.
using ZoltpTextPair = Platform::TextPair;

// Appends the texts in the table's language: English for 1033, Japanese otherwise.
inline void ZoltpAddTexts(Platform::ResourceTable& table, const std::vector<ZoltpTextPair>& texts) {
    const std::vector<Platform::StringResource> strings = Platform::StringsIn(table.language, texts);
    table.strings.insert(table.strings.end(), strings.begin(), strings.end());
}

// Appends the block to a table, which keeps pointers to its templates: the
// block must live as long as the table (a static of the module).
inline void ZoltpAddPageResources(Platform::ResourceTable& table, const ZoltpPageResources& block) {
    table.dialogs.insert(table.dialogs.end(), block.dialogs.begin(), block.dialogs.end());
    table.menus.insert(table.menus.end(), block.menus.begin(), block.menus.end());
    table.strings.insert(table.strings.end(), block.strings.begin(), block.strings.end());
}
