// Every object list page in pictures, in Japanese and in English, at the
// frame's default size and at a small one: Screenshots/ in the test
// program's work folder.

#include "ListPageFixture.h"

#include <filesystem>

namespace {

namespace T = Platform::Test;

// The test parameter is a Windows language identifier. The fixture takes its language from
// Language(), so the one test body below runs once for each language in the instantiation.
class ListPagePictures : public ListPageTest, public ::testing::WithParamInterface<LANGID> {
protected:
    LANGID Language() const override { return GetParam(); }
};

TEST_P(ListPagePictures, EveryPageAtTwoSizes) {
    // Every parameter but 1033 is filed as "ja", so a third language would overwrite the Japanese
    // pictures unless this choice grows with it.
    const std::string language = GetParam() == 1033 ? "en" : "ja";
    const std::string folder = std::string(KUVO_TEST_WORK_DIR) + "/Screenshots";
    std::filesystem::create_directories(folder);
    for (const T::ViewSize& size : T::kViewSizes) {
        T::ResizeViewArea(frame.GetSafeHwnd(), size);
        for (unsigned page = 1; page <= kKernelStdListPageCount; ++page) {
            Show<CKernelStdListView>(page);
            T::Pump();
            // Page 3 in English gives KernelList03.en., the size's name and .png; the padding
            // keeps the files in page order when sorted by name.
            const std::string path = folder + "/KernelList" + (page < 10 ? "0" : "") + std::to_string(page) +
                                     "." + language + "." + size.name + ".png";
            const T::RenderReport report = T::RenderToPng(frame.GetSafeHwnd(), path);
            EXPECT_TRUE(report.written) << path;
            // A page that drew nothing would come out in one or two colours, so this catches a
            // blank picture.
            EXPECT_GT(report.colours, 2) << path;
            // The message is evaluated only when the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(report.missingGlyphs.empty()) << path << ": " << report.missingGlyphs.front();
            T::ExpectLayout(frame.GetSafeHwnd(), size.fit, path);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ListPagePictures, ::testing::Values(LANGID(1041), LANGID(1033)),
                         [](const ::testing::TestParamInfo<LANGID>& info) {
                             return info.param == 1033 ? std::string("English") : std::string("Japanese");
                         });

} // namespace
