// Draws the RZ/A2 plug-in's pictures into a folder: the page tree's strip
// (bitmap 1001, 18 images of 16 x 16, 24 bits per pixel, magenta clear) and
// the plug-in's icon 1000 (16 x 16). Run when a picture changes; the files
// are kept in res/:
//   ninja -C build KuvoStdCpuRZA2Pictures
//   build/tools/KuvoStdCpuRZA2Pictures Plugins/CPU/KuvoStdCpuRZA2/res

#include "PluginFramework/tools/PixelCanvas.h"

#include <cstdio>

using namespace pixels;

namespace {

// A chip seen from above: pins on every side, a body, a mark in the middle.
Canvas Chip(Colour body, Colour mark) {
    Canvas c(16, 16);
    for (int p = 4; p < 12; p += 3) {
        c.Fill(p, 0, 2, 2, kBlack);
        c.Fill(p, 14, 2, 2, kBlack);
        c.Fill(0, p, 2, 2, kBlack);
        c.Fill(14, p, 2, 2, kBlack);
    }
    c.Fill(2, 2, 12, 12, body);
    c.Frame(2, 2, 12, 12, Darker(body));
    c.Fill(6, 6, 4, 4, mark);
    return c;
}

Canvas Clock() {
    Canvas c(16, 16);
    c.Circle(16, 16, 14, kWhite);
    c.Circle(16, 16, 14, {40, 70, 130}, true);
    c.Line(8, 8, 8, 4, kBlack);
    c.Line(8, 8, 11, 8, kBlack);
    return c;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];

    // In the order of the page images; the pages use 0 (core), 1 (clock),
    // 2 (serial channel), 3 (GPIO port), 5 (Ethernet) and 7 (cyclic timer).
    const Canvas core = Chip({70, 90, 110}, {250, 170, 40});
    const Canvas other = Chip({150, 150, 150}, {210, 210, 210});
    const Canvas strip = Strip({
        core,
        Clock(),
        LabelledTile("SC", {40, 120, 180}),
        LabelledTile("IO", {60, 140, 60}),
        other,
        LabelledTile("ET", {200, 110, 30}),
        other,
        LabelledTile("TM", {150, 60, 160}),
        other,
        other,
        other,
        other,
        other,
        other,
        other,
        other,
        other,
        other,
    });

    const bool written =
        strip.SavePng(folder + "/PageImages.png", false) && core.SavePng(folder + "/Cpu16.png", true);
    if (!written)
        std::fprintf(stderr, "cannot write the pictures into %s\n", folder.c_str());
    return written ? 0 : 1;
}
