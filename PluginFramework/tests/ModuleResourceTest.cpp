// The plug-in's module resources: the guards switch the window system's
// current resource module, texts and templates come from the plug-in's own
// table or its language library, never from another module with the same id.

#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Encoding/Babel.h"
#include "Platform/Gui/Images.h"
#include "Platform/Gui/Resources.h"

#include <gtest/gtest.h>

namespace {

// Both templates built with this share id 100 and differ only in caption, so a lookup by id alone
// cannot tell them apart and the tests compare addresses.
Platform::DialogTemplate Dialog(const char* caption) {
    Platform::DialogTemplate dialog;
    dialog.id = 100;
    dialog.caption = caption;
    return dialog;
}

// A BMP of width x 1 pixels, 24 bits.
std::vector<unsigned char> Bmp(int width) {
    // Rows of a BMP are padded to a multiple of 4 bytes: width 2 gives (6 + 3) / 4 * 4 = 8, widths
    // 3 and 4 both give 12.
    const uint32_t row = uint32_t(width * 3 + 3) / 4 * 4;
    std::vector<unsigned char> out = {'B', 'M'};
    // Appends the lowest byte first, the byte order of BMP headers, whatever the machine's own
    // order.
    auto put32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    // File size, reserved, offset of the pixels, size of the second header, width and height. With
    // the two letters before them they make 26 bytes.
    for (uint32_t v : {54 + row, 0u, 54u, 40u, uint32_t(width), 1u})
        put32(v);
    // One plane and 24 bits per pixel, each a 16-bit number with its low byte first.
    out.insert(out.end(), {1, 0, 24, 0});
    // The remaining header fields stay 0. Their 24 bytes bring the headers to 2 + 24 + 4 + 24 =
    // 54, the pixel offset written above.
    for (int i = 0; i < 6; ++i)
        put32(0);
    out.resize(out.size() + row, 0x80);
    return out;
}

// The tables below keep pointers into these vectors, so the pictures must be defined before them
// in this file and never be resized. The widths 2, 3 and 4 tell which module a loaded bitmap came
// from.
const std::vector<unsigned char> kPluginPicture = Bmp(2);
const std::vector<unsigned char> kEnglishPicture = Bmp(3);
const std::vector<unsigned char> kHostPicture = Bmp(4);

// Bitmap and icon 7 of each module, a picture of its own width; 8 only the host's.
Platform::ResourceTable Table(LANGID language, std::vector<Platform::StringResource> strings,
                              const std::vector<unsigned char>& picture,
                              std::vector<const Platform::DialogTemplate*> dialogs = {}) {
    Platform::ResourceTable table;
    table.language = language;
    table.strings = std::move(strings);
    table.dialogs = std::move(dialogs);
    // Only the pointer and size are stored, so the picture passed in must outlive the table; a
    // temporary would leave it dangling.
    table.images = {{7, picture.data(), picture.size()}};
    table.icons = table.images;
    // Compares addresses, not contents: only the kHostPicture object itself adds id 8, a copy of
    // it would not.
    if (&picture == &kHostPicture) {
        table.images.push_back({8, picture.data(), picture.size()});
        table.icons.push_back({8, picture.data(), picture.size()});
    }
    return table;
}

const Platform::DialogTemplate kPluginDialog = Dialog("プラグイン");
const Platform::DialogTemplate kHostDialog = Dialog("Host");

// The plug-in's built-in table, and another module that uses the same ids.
const Platform::ResourceTable kPlugin =
    Table(1041, {{1, "成功"}, {2, "失敗"}, {3, "プラグインだけ"}}, kPluginPicture, {&kPluginDialog});
// Lacks string 3 and has no dialogs, so lookups of those show the step back to the built-in table.
const Platform::ResourceTable kEnglish = Table(1033, {{1, "Success"}, {2, "Failure"}}, kEnglishPicture);
const Platform::ResourceTable kHost =
    Table(1041, {{1, "host 1"}, {4, "host only"}}, kHostPicture, {&kHostDialog});

// The literals here are UTF-8 while loaded texts are in code page 932, so expected texts are
// converted before they are compared.
std::string Cp932(const char* utf8) {
    return babel::utf8_to_sjis_cp932(utf8);
}

// The host's module is current, as in the running program; the plug-in's
// resources are registered as its start registers them.
class ModuleResources : public ::testing::Test {
protected:
    void SetUp() override {
        // The first call in the process registers the table; later ones return the same module. It
        // is therefore not unregistered in TearDown, unlike the other two.
        plugin = ZoltpRegisterModuleResources(&kPlugin, "Plugin");
        ASSERT_NE(plugin, nullptr);
        host = Platform::RegisterResourceModule(&kHost, "Host");
        english = Platform::RegisterResourceModule(&kEnglish, "Plugin.1033");
        AfxSetResourceHandle(host);
    }

    void TearDown() override {
        ZoltpModuleRecord& record = ZoltpGetModuleRecord();
        // The record outlives each test, so it goes back to the built-in module before the
        // language library it may point to is unregistered.
        record.module = record.resource = record.builtIn;
        AfxSetResourceHandle(nullptr);
        Platform::UnregisterResourceModule(english);
        Platform::UnregisterResourceModule(host);
    }

    // What a loaded language library does to the record.
    void UseEnglish() {
        // The text test sets the module field alone, and that is enough to steer
        // CZoltpStaticModuleResource. Both fields are set here, and TearDown resets both.
        ZoltpGetModuleRecord().module = english;
        ZoltpGetModuleRecord().resource = english;
    }

    HMODULE plugin = nullptr;
    HMODULE host = nullptr;
    HMODULE english = nullptr;
};

} // namespace

TEST_F(ModuleResources, RegisteredOnceAsTheRecordsModule) {
    EXPECT_EQ(ZoltpRegisterModuleResources(&kEnglish, "again"), plugin) << "the first table stays";
    EXPECT_EQ(Platform::GetResourceTable(plugin), &kPlugin);
    EXPECT_EQ(ZoltpGetModuleRecord().builtIn, plugin);
    EXPECT_EQ(ZoltpGetModuleRecord().module, plugin);
}

TEST_F(ModuleResources, GuardsSwitchTheCurrentModuleNestAndRestoreWhatTheyFound) {
    UseEnglish();
    {
        CZoltpStaticModuleResource outer;
        EXPECT_EQ(AfxGetResourceHandle(), english);
        {
            CZoltpModuleResource inner;
            EXPECT_EQ(AfxGetResourceHandle(), english);
            // The inner guard found the library already current, set by the outer one, so giving
            // it back changes nothing visible.
            inner.Restore();
            EXPECT_EQ(AfxGetResourceHandle(), english) << "restores what it found: the outer guard's";
            // Set by hand so that a second restore by the inner guard's destructor would show: it
            // would bring the library back instead of leaving the host.
            AfxSetResourceHandle(host);
        }
        EXPECT_EQ(AfxGetResourceHandle(), host) << "an early restore is not repeated";
    }
    EXPECT_EQ(AfxGetResourceHandle(), host);
    {
        CZoltpModuleResource guard;
        EXPECT_EQ(AfxGetResourceHandle(), english);
        guard.Restore();
        EXPECT_EQ(AfxGetResourceHandle(), host) << "given back before a box of the host is shown";
    }
    EXPECT_EQ(AfxGetResourceHandle(), host);
}

TEST_F(ModuleResources, WithoutRegisteredResourcesAGuardSwitchesNothing) {
    // The record is shared by the whole process, and TearDown takes builtIn from it, so the saved
    // copy must be put back before the test ends.
    const ZoltpModuleRecord saved = ZoltpGetModuleRecord();
    ZoltpGetModuleRecord() = ZoltpModuleRecord();
    {
        CZoltpStaticModuleResource guard;
        EXPECT_EQ(AfxGetResourceHandle(), host);
    }
    ZoltpGetModuleRecord() = saved;
}

TEST_F(ModuleResources, TextsComeFromTheLanguageLibraryThenTheBuiltInTableNeverAnotherModule) {
    const struct {
        const char* name;
        bool english;
        bool guarded;
        UINT id;
        const char* expected; // UTF-8; null: none
    } cases[] = {
        {"built in", false, true, 1, "成功"},
        {"language library", true, true, 1, "Success"},
        {"missing from the language library", true, true, 3, "プラグインだけ"},
        {"only the host has it", false, true, 4, nullptr},
        {"only the host has it, with a language library", true, true, 4, nullptr},
        {"nobody has it", false, true, 99, nullptr},
        // Loading outside the guard reads the host's module: that is what the guards are for.
        {"outside the guard", false, false, 1, "host 1"},
    };
    for (const auto& c : cases) {
        // Set anew for each row, so no row depends on the one before it.
        ZoltpGetModuleRecord().module = c.english ? english : plugin;
        // Starts non-empty to show that a failed load empties the text instead of leaving the old
        // value.
        std::string text = "x";
        bool found = false;
        if (c.guarded) {
            CZoltpStaticModuleResource guard;
            found = ZoltpLoadString(c.id, text);
        } else {
            found = ZoltpLoadString(c.id, text);
        }
        EXPECT_EQ(found, c.expected != nullptr) << c.name;
        EXPECT_EQ(text, c.expected ? Cp932(c.expected) : "") << c.name;
    }
}

TEST_F(ModuleResources, DialogTemplatesComeFromThePluginsModule) {
    {
        // The guard ends with this block, before the record changes; the one created after
        // UseEnglish then takes up the library.
        CZoltpStaticModuleResource guard;
        EXPECT_EQ(ZoltpFindDialogTemplate(100), &kPluginDialog);
    }
    UseEnglish();
    CZoltpStaticModuleResource guard;
    EXPECT_EQ(ZoltpFindDialogTemplate(100), &kPluginDialog) << "the language library lacks it";
    EXPECT_EQ(ZoltpFindDialogTemplate(101), nullptr);
}

TEST_F(ModuleResources, PicturesComeFromTheLibrarysOwnTableOnly) {
    UseEnglish();
    CZoltpStaticModuleResource guard;
    const HBITMAP bitmap = ZoltpLoadBitmap(7);
    SIZE size{};
    ASSERT_TRUE(GetBitmapSize(bitmap, &size));
    // Width 3 would mean the language library's picture and 4 the host's. The library does hold a
    // bitmap 7, so this shows that pictures skip it, unlike texts.
    EXPECT_EQ(size.cx, 2) << "not the language library's, not the host's";
    DeleteObject(bitmap);
    EXPECT_NE(ZoltpLoadSmallIcon(7), nullptr);
    // Two loads give the same handle, so the icon does not belong to one caller and is not
    // destroyed here, while the bitmap above is deleted.
    EXPECT_EQ(ZoltpLoadSmallIcon(7), ZoltpLoadSmallIcon(7)) << "shared";
    EXPECT_EQ(ZoltpLoadBitmap(8), nullptr) << "only the host has it";
    EXPECT_EQ(ZoltpLoadSmallIcon(8), nullptr);
}

TEST(FormatText, FillsThePlaceholdersInTurnByTextSubstitution) {
    // Each recognised placeholder takes the next value as text, whatever its letter. An inserted
    // "%s" is not scanned again, and placeholders without a value stay as written. "%%" becomes
    // "%", while "%x", "%5d" and a lone "%" at the end are kept.
    const struct {
        const char* format;
        std::vector<std::string> values;
        const char* expected;
    } cases[] = {
        {"Error: File %s\nMessage: %s", {"a.plugin", "bad"}, "Error: File a.plugin\nMessage: bad"},
        {"タスクID数が上限値[%ld]を超えています。", {"5"}, "タスクID数が上限値[5]を超えています。"},
        {"%d of %u, %lu", {"1", "2", "3"}, "1 of 2, 3"},
        {"%s %s %s %d", {"1", "%s"}, "1 %s %s %d"},
        {"100%% of %s", {"x"}, "100% of x"},
        {"%x %5d %", {"1"}, "%x %5d %"},
        {"no places", {"unused"}, "no places"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoltpFormatText(c.format, c.values), c.expected) << c.format;
}
