/*
 * Builds a white 24-bit bitmap in memory, offers it as a module's resource and checks how
 * LoadBitmap finds it and an image list cuts it up. The test walks one lifetime: register, load,
 * add, unregister, delete, with a further add after each of the last two steps.
 */
#include "Platform/Gui/Frame.h"
#include "Platform/Gui/Resources.h"
#include "Platform/testsupport/GuiTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A width x 16 BMP, all white.
std::vector<unsigned char> WhiteBitmap(int width) {
    std::vector<unsigned char> out = {'B', 'M'};
    auto put32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    // Rows of a BMP are padded to 4 bytes: width 48 gives 144 with no padding, width 5 would give
    // 15 and so 16.
    const uint32_t stride = (uint32_t(width) * 3 + 3) & ~3u;
    put32(54 + stride * 16);
    put32(0);
    put32(54);
    put32(40);
    put32(uint32_t(width));
    put32(16);
    out.insert(out.end(), {1, 0, 24, 0});
    for (int i = 0; i < 6; ++i)
        put32(0);
    out.insert(out.end(), stride * 16, 0xFF);
    return out;
}

class Bitmaps : public Platform::Test::CGuiTest {};

TEST_F(Bitmaps, AModulesBitmapCutIntoAnImageList) {
    static const std::vector<unsigned char> three = WhiteBitmap(48);
    // The table holds a pointer into three's bytes, so both are static and three is made first.
    static const Platform::ResourceTable table = [] {
        Platform::ResourceTable t;
        t.images = {{7001, three.data(), three.size()}};
        return t;
    }();
    const HINSTANCE module = Platform::RegisterResourceModule(&table, "BitmapTest");
    const HBITMAP bitmap = LoadBitmap(module, 7001);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(LoadBitmap(module, 7002), nullptr);
    const HBITMAP fromChain = LoadBitmap(nullptr, 7001);
    EXPECT_NE(fromChain, nullptr) << "the chain";
    EXPECT_TRUE(DeleteObject(fromChain));
    SIZE size{};
    ASSERT_TRUE(GetBitmapSize(bitmap, &size));
    EXPECT_EQ(size.cx, 48);
    EXPECT_EQ(size.cy, 16);

    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, 0, 0, 0));
    EXPECT_EQ(list.Add(bitmap, RGB(255, 0, 255)), 0);
    // 48 pixels at 16 to an image make three images, so the second add starts at index 3.
    EXPECT_EQ(list.Add(bitmap, RGB(255, 0, 255)), 3);
    EXPECT_EQ(list.GetImageCount(), 6);
    EXPECT_EQ(list.Add(HBITMAP(nullptr), RGB(255, 0, 255)), -1);
    Platform::UnregisterResourceModule(module);
    // The bitmap holds its own pixels: it outlives its module until deleted.
    EXPECT_EQ(list.Add(bitmap, RGB(255, 0, 255)), 6);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_EQ(list.Add(bitmap, RGB(255, 0, 255)), -1);
}

} // namespace
