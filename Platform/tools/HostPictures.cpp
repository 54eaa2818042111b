// Draws the host program's pictures into a folder as PNG files:
//   Program16/32/48.png  icon 128, the program's icon (frame, wizard, about box)
//   Output16/32.png      icon 166, the output pane's icon
//   OutputTabs.png       bitmap 180, the output pane's tab images: 22 images of
//                        16 x 16 on light grey (the clear colour), the log at 21
//   Toolbar.png          bitmap 313, the toolbar's 7 buttons of 16 x 15 on light grey
// Run when a picture changes; the files are kept in Configurator/res:
//   ninja -C build KuvoHostPictures && build/tools/KuvoHostPictures Configurator/res

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const QColor kClear(192, 192, 192); // the clear colour of the bitmaps
const QColor kNavy(0x0f, 0x23, 0x3d);
const QColor kBlue(0x1d, 0x5a, 0x7c);
const QColor kAmber(0xf2, 0xb1, 0x34);

// The program: a gear, for settings, on the blue of the start-up picture.
QImage ProgramIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QLinearGradient ground(0, 0, s, s);
    ground.setColorAt(0.0, kBlue.lighter(120));
    ground.setColorAt(1.0, kNavy);
    p.setPen(QPen(kNavy, s / 32.0));
    p.setBrush(ground);
    p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.2, s * 0.2);

    // Eight teeth around a wheel with an amber hub.
    const QPointF centre(s / 2, s / 2);
    const qreal outer = s * 0.40;
    const qreal inner = s * 0.29;
    QPolygonF gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal angle = (i - 0.5) * M_PI / (teeth * 2);
        const qreal radius = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
        gear << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(gear);
    p.setBrush(kAmber);
    p.drawEllipse(centre, s * 0.15, s * 0.15);
    p.setBrush(kNavy);
    p.drawEllipse(centre, s * 0.06, s * 0.06);
    p.end();
    return image;
}

// The output: a sheet of log lines under a title strip, drawn on the pixel
// grid (no smoothing) so that it also keeps on the bitmaps' clear colour.
void DrawLog(QPainter& p, int left, int top, int size) {
    const int u = size / 16; // pixels per grid cell
    auto cell = [&](int x, int y, int w, int h, const QColor& c) {
        p.fillRect(left + x * u, top + y * u, w * u, h * u, c);
    };
    cell(1, 2, 14, 12, QColor(0x30, 0x30, 0x30)); // frame
    cell(2, 3, 12, 10, Qt::white);
    cell(2, 3, 12, 2, kBlue); // title strip
    const QColor ink(0x50, 0x50, 0x50);
    cell(3, 6, 8, 1, ink);
    cell(3, 8, 10, 1, ink);
    cell(3, 10, 6, 1, ink);
    cell(10, 10, 2, 1, QColor(0x20, 0x96, 0x3c)); // a line that succeeded
}

QImage OutputIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    DrawLog(p, 0, 0, size);
    return image;
}

QImage OutputTabs() {
    constexpr int kImages = 22;
    QImage strip(16 * kImages, 16, QImage::Format_RGB888);
    strip.fill(kClear);
    QPainter p(&strip);
    DrawLog(p, 16 * 21, 0, 16);
    return strip;
}

// The toolbar's buttons as rows of palette letters; '.' is the clear colour.
struct PaletteEntry {
    char letter;
    QColor colour;
};

const PaletteEntry kPalette[] = {
    {'.', kClear},
    {'k', QColor(0, 0, 0)},
    {'w', QColor(255, 255, 255)},
    {'d', QColor(128, 128, 128)},
    {'y', QColor(255, 224, 96)},
    {'o', QColor(214, 160, 40)},
    {'b', QColor(40, 80, 200)},
    {'l', QColor(110, 160, 235)},
    {'g', QColor(30, 150, 60)},
};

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

QColor Colour(char letter) {
    for (const PaletteEntry& entry : kPalette) {
        if (entry.letter == letter)
            return entry.colour;
    }
    return kClear;
}

// New, open, save, generate, properties, help and about, side by side.
QImage Toolbar() {
    const Picture* pictures[] = {&kNew, &kOpen, &kSave, &kGenerate, &kProperties, &kHelp, &kAbout};
    const int count = int(sizeof pictures / sizeof pictures[0]);
    QImage strip(16 * count, kButtonHeight, QImage::Format_RGB888);
    for (int p = 0; p < count; ++p) {
        for (int y = 0; y < kButtonHeight; ++y) {
            const char* row = (*pictures[p])[y];
            const int length = int(std::strlen(row));
            for (int x = 0; x < 16; ++x)
                strip.setPixelColor(p * 16 + x, y, Colour(x < length ? row[x] : '.'));
        }
    }
    return strip;
}

bool Save(const QImage& image, const std::string& folder, const char* name) {
    const std::string path = folder + "/" + name;
    if (!image.save(QString::fromLocal8Bit(path.c_str()), "PNG")) {
        std::fprintf(stderr, "%s: cannot write the picture\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const std::string folder = argv[1];
    bool ok = true;
    ok &= Save(ProgramIcon(16), folder, "Program16.png");
    ok &= Save(ProgramIcon(32), folder, "Program32.png");
    ok &= Save(ProgramIcon(48), folder, "Program48.png");
    ok &= Save(OutputIcon(16), folder, "Output16.png");
    ok &= Save(OutputIcon(32), folder, "Output32.png");
    ok &= Save(OutputTabs(), folder, "OutputTabs.png");
    ok &= Save(Toolbar(), folder, "Toolbar.png");
    return ok ? 0 : 1;
}
