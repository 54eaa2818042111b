// Draws the RZ/A2 plug-in's pictures into a folder: the page tree's strip
// (bitmap 1001, 18 images of 16 x 16, 24 bits per pixel, magenta clear) and
// the plug-in's icon 1000 (16 x 16). Run when a picture changes; the files
// are kept in res/:
//   ninja -C build KuvoStdCpuRZA2Pictures
//   build/tools/KuvoStdCpuRZA2Pictures Plugins/CPU/KuvoStdCpuRZA2/res

#include "PluginFramework/tools/PixelCanvas.h"

using namespace pixels;

namespace {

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
    return PicturesMain(argc, argv, [] {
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
        return std::vector<Picture>{{"PageImages.png", strip, false}, {"Cpu16.png", core, true}};
    });
}
