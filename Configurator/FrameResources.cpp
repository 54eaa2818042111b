#include "Configurator/FrameResources.h"

#include "Configurator/HostResources.h"

#include "Platform/Gui/Resources.h"

#include <cstring>
#include <vector>

namespace {

// Pictures are drawn here as rows of palette letters and turned into BMP
// bytes once: '.' is the light grey that toolbars treat as transparent.
struct PaletteEntry {
    char letter;
    unsigned char red, green, blue;
};

const PaletteEntry kPalette[] = {
    {'.', 192, 192, 192}, {'k', 0, 0, 0},     {'w', 255, 255, 255}, {'d', 128, 128, 128}, {'y', 255, 224, 96},
    {'o', 214, 160, 40},  {'b', 40, 80, 200}, {'l', 110, 160, 235}, {'g', 30, 150, 60},   {'r', 200, 40, 40},
};

const PaletteEntry& Colour(char letter) {
    for (const PaletteEntry& entry : kPalette) {
        if (entry.letter == letter)
            return entry;
    }
    return kPalette[0];
}

constexpr int kButton = 16;
constexpr int kButtonHeight = 15;

using Picture = const char* const[kButtonHeight];

const Picture kNew = {
    "................", "...kkkkkkk......", "...kwwwwwkk.....", "...kwwwwwkwk....", "...kwwwwwkkkk...",
    "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kwwwwwwwwk...",
    "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kkkkkkkkkk...", "................",
};
const Picture kOpen = {
    "................", "................", ".kkkk...........", "kyyyyk..........", "kyyyyykkkkkkk...",
    "kyyyyyyyyyyyk...", "kyyyykkkkkkkkkkk", "kyyykooooooooook", "kyykooooooooook.", "kykooooooooook..",
    "kkooooooooook...", "kkkkkkkkkkkk....", "................", "................", "................",
};
const Picture kSave = {
    "................", ".kkkkkkkkkkkkk..", ".kbkwwwwwwwkbk..", ".kbkwwwwwwwkbk..", ".kbkwwwwwwwkbk..",
    ".kbkwwwwwwwkbk..", ".kbbkkkkkkkbbk..", ".kbbbbbbbbbbbk..", ".kbbkkkkkkkbbk..", ".kbbkddwwwkbbk..",
    ".kbbkddwwwkbbk..", ".kbbkddwwwkbbk..", ".kkkkkkkkkkkkk..", "................", "................",
};
const Picture kGenerate = {
    "................", "..kk............", "..kgk...........", "..kggk..........", "..kgggk.........",
    "..kggggk........", "..kgggggk.......", "..kggggggk......", "..kgggggk.......", "..kggggk........",
    "..kgggk.........", "..kggk..........", "..kgk...........", "..kk............", "................",
};
const Picture kProperties = {
    "................", "..kkkkkkkkkkk...", "..kwwwwwwwwwk...", "..kwkkkwkkkwk...", "..kwwwwwwwwwk...",
    "..kwkkkkwkkwk...", "..kwwwwwwwwwk...", "..kwkkwkkkkwk...", "..kwwwwwwwwwk...", "..kwkkkkkkwwk...",
    "..kwwwwwwwwwk...", "..kkkkkkkkkkk...", "................", "................", "................",
};
const Picture kHelp = {
    "................", ".....bbbbbb.....", "....bb....bb....", "....bb....bb....", "..........bb....",
    ".........bb.....", "........bb......", ".......bb.......", ".......bb.......", "................",
    ".......bb.......", ".......bb.......", "................", "................", "................",
};
const Picture kAbout = {
    "................", "......llll......", "....llllllll....", "...llllwwllll...", "...llllwwllll...",
    "..llllllllllll..", "..lllllwwlllll..", "..lllllwwlllll..", "..lllllwwlllll..", "..lllllwwlllll..",
    "...llllwwllll...", "...llllwwllll...", "....llllllll....", "......llll......", "................",
};

void Put16(std::vector<unsigned char>& out, unsigned value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void Put32(std::vector<unsigned char>& out, unsigned value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

struct Rgb {
    unsigned char red, green, blue;
};

// A 24-bit BMP of pixels given top row first.
std::vector<unsigned char> MakeBitmap(const std::vector<Rgb>& pixels, int width, int height) {
    const int stride = (width * 3 + 3) & ~3;
    const unsigned imageSize = static_cast<unsigned>(stride * height);
    std::vector<unsigned char> out;
    out.reserve(54 + imageSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, 54 + imageSize);
    Put32(out, 0);
    Put32(out, 54);
    Put32(out, 40);
    Put32(out, static_cast<unsigned>(width));
    Put32(out, static_cast<unsigned>(height)); // bottom-up rows
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, imageSize);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = height - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x < width; ++x) {
            const Rgb& c = pixels[static_cast<std::size_t>(y * width + x)];
            out.push_back(c.blue);
            out.push_back(c.green);
            out.push_back(c.red);
        }
        while (out.size() - rowStart < static_cast<std::size_t>(stride))
            out.push_back(0);
    }
    return out;
}

// The pictures side by side.
std::vector<unsigned char> MakeStrip(const std::vector<const Picture*>& pictures) {
    const int width = kButton * static_cast<int>(pictures.size());
    std::vector<Rgb> pixels(static_cast<std::size_t>(width * kButtonHeight));
    for (int y = 0; y < kButtonHeight; ++y) {
        for (std::size_t p = 0; p < pictures.size(); ++p) {
            const char* row = (*pictures[p])[y];
            const std::size_t length = std::strlen(row);
            for (int x = 0; x < kButton; ++x) {
                const PaletteEntry& c = Colour(static_cast<std::size_t>(x) < length ? row[x] : '.');
                pixels[static_cast<std::size_t>(y * width) + p * kButton + static_cast<std::size_t>(x)] = {
                    c.red, c.green, c.blue};
            }
        }
    }
    return MakeBitmap(pixels, width, kButtonHeight);
}

// Letters of the start-up picture, 5 x 7 cells each.
struct Glyph {
    char letter;
    const char* rows[7];
};

const Glyph kGlyphs[] = {
    {'A', {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
    {'C', {".XXX.", "X...X", "X....", "X....", "X....", "X...X", ".XXX."}},
    {'F', {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "X...."}},
    {'G', {".XXX.", "X...X", "X....", "X.XXX", "X...X", "X...X", ".XXXX"}},
    {'I', {".XXX.", "..X..", "..X..", "..X..", "..X..", "..X..", ".XXX."}},
    {'K', {"X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"}},
    {'N', {"X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X", "X...X"}},
    {'O', {".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
    {'R', {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"}},
    {'T', {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."}},
    {'U', {"X...X", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
    {'V', {"X...X", "X...X", "X...X", "X...X", "X...X", ".X.X.", "..X.."}},
};

// Writes text centred on row top, each cell scale pixels square.
void DrawText(std::vector<Rgb>& pixels, int width, const char* text, int top, int scale, Rgb colour) {
    const int advance = 6 * scale;
    const int textWidth = static_cast<int>(std::strlen(text)) * advance - scale;
    int left = (width - textWidth) / 2;
    for (const char* c = text; *c; ++c, left += advance) {
        const Glyph* glyph = nullptr;
        for (const Glyph& g : kGlyphs) {
            if (g.letter == *c)
                glyph = &g;
        }
        if (!glyph)
            continue;
        for (int row = 0; row < 7; ++row) {
            for (int column = 0; column < 5; ++column) {
                if (glyph->rows[row][column] != 'X')
                    continue;
                for (int y = 0; y < scale; ++y) {
                    for (int x = 0; x < scale; ++x)
                        pixels[static_cast<std::size_t>((top + row * scale + y) * width + left +
                                                        column * scale + x)] = colour;
                }
            }
        }
    }
}

// The start-up picture: 600 x 360, the product's name on a blue ground.
std::vector<unsigned char> MakeSplash() {
    constexpr int width = 600;
    constexpr int height = 360;
    std::vector<Rgb> pixels(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        const Rgb shade{static_cast<unsigned char>(20 + y / 8), static_cast<unsigned char>(50 + y / 5),
                        static_cast<unsigned char>(120 + y / 4)};
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y * width + x)] = shade;
    }
    for (int y = 236; y < 240; ++y) {
        for (int x = 60; x < width - 60; ++x)
            pixels[static_cast<std::size_t>(y * width + x)] = {230, 180, 40};
    }
    DrawText(pixels, width, "KUVO", 90, 16, {255, 255, 255});
    DrawText(pixels, width, "CONFIGURATOR", 262, 5, {220, 230, 255});
    return MakeBitmap(pixels, width, height);
}

const std::vector<unsigned char>& SplashPicture() {
    static const std::vector<unsigned char> picture = MakeSplash();
    return picture;
}

const std::vector<unsigned char>& ToolbarStrip() {
    static const std::vector<unsigned char> strip =
        MakeStrip({&kNew, &kOpen, &kSave, &kGenerate, &kProperties, &kHelp, &kAbout});
    return strip;
}

} // namespace

void AddFrameResources(Platform::ResourceTable& t) {
    t.strings.insert(t.strings.end(),
                     {
                         {IDS_TOOLBAR_STANDARD, "標準"},
                         {AFX_IDS_OPENFILE, "開く"},
                         {AFX_IDS_SAVEFILE, "名前を付けて保存"},
                         // Prompts: the status text, then the tool tip.
                         {ID_FILE_NEW_PROJECT, "新しいプロジェクトを作成します\nプロジェクトの新規作成"},
                         {ID_FILE_OPEN_PROJECT, "既存のプロジェクトを開きます\n開く"},
                         {ID_FILE_SAVE_PROJECT, "プロジェクトを保存します\n保存"},
                         {ID_GENERATE_SOURCE, "ソースを生成します\nソース生成"},
                         {ID_PROJECT_PROPERTIES, "プロジェクトのプロパティを設定します\nプロパティ"},
                         {ID_HELP_VIEW, "ヘルプを表示します\nヘルプの表示"},
                         {ID_APP_ABOUT, "バージョン情報を表示します\nバージョン情報"},
                     });
    t.menus = {
        {IDR_MAINFRAME,
         {
             {0, "ファイル(&F)", MF_POPUP},
             {0, "新規作成(&N)", MF_POPUP},
             {ID_FILE_NEW_PROJECT, "プロジェクト(&P)...\tCtrl+Shift+N", MF_END},
             {ID_FILE_OPEN_PROJECT, "開く(&O)...\tCtrl+Shift+O", 0},
             {ID_FILE_CLOSE_PROJECT, "プロジェクトを閉じる(&T)", 0},
             {0, "", MF_SEPARATOR},
             {ID_FILE_SAVE_PROJECT, "プロジェクトを保存する(&S)\tCtrl+S", 0},
             {0, "", MF_SEPARATOR},
             {ID_APP_EXIT, "終了(&X)\tAlt+F4", MF_END},
             {0, "表示(&V)", MF_POPUP},
             {ID_VIEW_TOOLBAR, "ツールバー(&T)", 0},
             {ID_VIEW_STATUS_BAR, "ステータス バー(&S)", 0},
             {0, "", MF_SEPARATOR},
             {ID_VIEW_APPLOOK_WIN_2000, "Windows 2000(&2)", 0},
             {ID_VIEW_APPLOOK_OFF_XP, "Office XP(&X)", 0},
             {ID_VIEW_APPLOOK_WIN_XP, "Windows XP(&W)", 0},
             {ID_VIEW_APPLOOK_OFF_2003, "Office 2003(&3)", 0},
             {ID_VIEW_APPLOOK_VS_2005, "Visual Studio 200&5", 0},
             {ID_VIEW_APPLOOK_VS_2008, "Visual Studio 200&8", 0},
             {0, "Office 2007(&7)", MF_POPUP | MF_END},
             {ID_VIEW_APPLOOK_OFF_2007_BLUE, "青のスタイル(&B)", 0},
             {ID_VIEW_APPLOOK_OFF_2007_BLACK, "黒のスタイル(&L)", 0},
             {ID_VIEW_APPLOOK_OFF_2007_SILVER, "シルバーのスタイル(&S)", 0},
             {ID_VIEW_APPLOOK_OFF_2007_AQUA, "水色のスタイル(&A)", MF_END},
             {0, "プロジェクト(&P)", MF_POPUP},
             {ID_GENERATE_SOURCE, "ソース生成(&G)\tF7", 0},
             {ID_PROJECT_PROPERTIES, "プロパティ(&P)...\tAlt+F7", MF_END},
             {0, "コンパイラ(&C)", MF_POPUP},
             {ID_COMPILER_PLACEHOLDER, "DUMMY", MF_END},
             {0, "ツール(&T)", MF_POPUP},
             {ID_TOOLS_OPTIONS, "オプション(&O)...", MF_END},
             {0, "ヘルプ(&H)", MF_POPUP | MF_END},
             {ID_HELP_VIEW, "ヘルプの表示(&V)\tCtrl+F1", 0},
             {ID_APP_ABOUT, "バージョン情報(&A)...", MF_END},
         }},
        {IDR_OUTPUT_POPUP,
         {
             {0, "ポップアップ", MF_POPUP | MF_END},
             {ID_EDIT_COPY, "コピー(&C)\t\tCtrl+C", 0},
             {ID_EDIT_CLEAR, "クリア(&D)\tDel", MF_END},
         }},
    };
    t.accelerators = {
        {IDR_MAINFRAME,
         {
             {FVIRTKEY, VK_F6, ID_NEXT_PANE},
             {FVIRTKEY | FSHIFT, VK_F6, ID_PREV_PANE},
             {FVIRTKEY | FALT, VK_F4, ID_APP_EXIT},
             {FVIRTKEY | FCONTROL | FSHIFT, 'N', ID_FILE_NEW_PROJECT},
             {FVIRTKEY | FCONTROL | FSHIFT, 'O', ID_FILE_OPEN_PROJECT},
             {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE_PROJECT},
             {FVIRTKEY, VK_F7, ID_GENERATE_SOURCE},
             {FVIRTKEY | FALT, VK_F7, ID_PROJECT_PROPERTIES},
             {FVIRTKEY | FCONTROL, VK_F1, ID_HELP_VIEW},
         }},
    };
    t.toolbars = {
        {IDR_MAINFRAME,
         kButton,
         kButtonHeight,
         {ID_FILE_NEW_PROJECT, ID_FILE_OPEN_PROJECT, ID_FILE_SAVE_PROJECT, ID_SEPARATOR, ID_GENERATE_SOURCE,
          ID_PROJECT_PROPERTIES, ID_SEPARATOR, ID_HELP_VIEW, ID_APP_ABOUT}},
    };
    t.images.push_back({IDB_TOOLBAR, ToolbarStrip().data(), ToolbarStrip().size()});
    t.images.push_back({IDB_SPLASH, SplashPicture().data(), SplashPicture().size()});
}
