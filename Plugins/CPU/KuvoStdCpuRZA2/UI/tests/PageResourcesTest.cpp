// The pages' resources in both languages: one layout, every text of the
// English library in English.

#include "Plugins/CPU/KuvoStdCpuRZA2/UI/ClockView.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/CortexARView.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/EtherView.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/GPIOView.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageIds.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageResources.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/UartView.h"

#include "PluginFramework/testsupport/LanguageLibraryScope.h"

#include "Platform/testsupport/TemplateDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

bool Ascii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; });
}

TEST(PageResources, BothLanguagesShareTheLayoutAndEnglishIsEnglish) {
    const RZAPageResources& japanese = RZAPageResourcesFor(1041);
    const RZAPageResources& english = RZAPageResourcesFor(1033);
    ASSERT_EQ(japanese.dialogs.size(), english.dialogs.size());
    ASSERT_EQ(japanese.strings.size(), english.strings.size());
    for (size_t d = 0; d < japanese.dialogs.size(); ++d) {
        const Platform::DialogTemplate& ja = *japanese.dialogs[d];
        const Platform::DialogTemplate& en = *english.dialogs[d];
        SCOPED_TRACE(ja.id);
        EXPECT_EQ(ja.id, en.id);
        EXPECT_EQ(ja.cx, en.cx);
        EXPECT_EQ(ja.cy, en.cy);
        EXPECT_TRUE(Ascii(en.caption)) << en.caption;
        ASSERT_EQ(ja.controls.size(), en.controls.size());
        for (size_t c = 0; c < ja.controls.size(); ++c) {
            const Platform::ControlTemplate& a = ja.controls[c];
            const Platform::ControlTemplate& b = en.controls[c];
            EXPECT_TRUE(a.id == b.id && a.kind == b.kind && a.x == b.x && a.y == b.y && a.cx == b.cx &&
                        a.cy == b.cy && a.style == b.style && a.flags == b.flags)
                << "control " << c;
            EXPECT_TRUE(Ascii(b.text)) << b.text;
        }
    }
    for (size_t s = 0; s < japanese.strings.size(); ++s) {
        EXPECT_EQ(japanese.strings[s].id, english.strings[s].id);
        EXPECT_TRUE(Ascii(english.strings[s].text)) << english.strings[s].text;
    }
}

// The templates in the order of the recorded copy: those of the resources,
// each page declared as rows (as it opens) after the template it followed.
std::string DumpPages(LANGID language) {
    const CCortexARException exceptions(nullptr, 0);
    const CCortexARLowpower lowpower(nullptr, 0);
    const CPageGPIOPort port(nullptr, 0);
    const CCortexARExcEdit exceptionEdit(nullptr, nullptr);
    CClockView clock;
    CUartView uart;
    CEtherView ether;
    const std::vector<std::pair<UINT, const Platform::DialogTemplate*>> fromRows = {
        {IDD_CORE_VIEW, exceptions.GetTemplate()},    {IDD_CORE_VIEW, lowpower.GetTemplate()},
        {IDD_CORE_VIEW, exceptionEdit.GetTemplate()}, {IDD_CORE_VIEW, clock.FormTemplate()},
        {IDD_CORE_VIEW, uart.FormTemplate()},         {IDD_CORE_VIEW, ether.FormTemplate()},
        {IDD_GPIO_VIEW, port.GetTemplate()},
    };
    std::string out;
    for (const Platform::DialogTemplate* d : RZAPageResourcesFor(language).dialogs) {
        out += Platform::Test::DumpTemplate(*d);
        for (const auto& [after, page] : fromRows)
            if (after == d->id)
                out += Platform::Test::DumpTemplate(*page);
    }
    return out;
}

// Every control of every page in both languages, held against the recorded
// copy: a helper that moves a control by one unit or drops a style bit shows
// here, and so does a page moved to rows that does not make the template it had.
TEST(PageResources, EveryControlKeepsItsPlaceStyleAndText) {
    std::string actual;
    for (LANGID language : {LANGID(1041), LANGID(1033)}) {
        CLanguageLibraryScope english;
        if (language == 1033) {
            ASSERT_TRUE(english.Load(KUVO_RZA2_PLUGIN_DIR "/KuvoStdCpuRZA2.1033.so")) << english.error;
        }
        actual += "language " + std::to_string(language) + '\n';
        actual += DumpPages(language);
    }
    const std::string difference =
        Platform::Test::DifferenceFromRecord(actual, std::string(KUVO_TEST_DATA_DIR) + "/templates.txt",
                                             std::string(KUVO_TEST_WORK_DIR) + "/templates.txt");
    if (!difference.empty())
        ADD_FAILURE() << difference;
}

} // namespace
