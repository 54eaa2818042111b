// Draws the TCP/IP plug-in's pictures into a folder: the page tree's strip
// (bitmap 7001, 8 images of 16 x 16, 24 bits per pixel, magenta clear) and
// the plug-in's icon 7000 (16 x 16). Run when a picture changes; the files
// are kept in Document/res/:
//   ninja -C build LirraStdPictures
//   build/tools/LirraStdPictures Plugins/Middle/LirraStd/Document/res

#include "PluginFramework/tools/PixelCanvas.h"

using namespace pixels;

namespace {

const Colour kWire{60, 60, 70};

// Three hosts on one cable: the stack's own picture.
Canvas Network(Colour host) {
    Canvas c(16, 16);
    c.Line(1, 12, 14, 12, kWire);
    for (int x : {1, 6, 11}) {
        c.Line(x + 1, 8, x + 1, 12, kWire);
        c.Fill(x, 2, 4, 6, host);
        c.Frame(x, 2, 4, 6, Darker(host));
    }
    c.Fill(0, 13, 16, 2, Darker(kWire));
    return c;
}

Canvas Labelled(const char* letters, Colour colour) {
    return LabelledTile(letters, colour, 2);
}

} // namespace

int main(int argc, char** argv) {
    return PicturesMain(argc, argv, [] {
        // In the order of the stack's pages: general, interface, socket,
        // applications, SSL, address query, forwarding.
        const Canvas stack = Network({40, 110, 190});
        const Canvas strip = Strip({
            stack,
            Labelled("IF", {40, 130, 90}),
            Labelled("SO", {190, 110, 30}),
            Labelled("AP", {120, 70, 160}),
            Labelled("SSL", {150, 40, 40}),
            Labelled("IP", {30, 120, 140}),
            Labelled("RT", {100, 100, 100}),
            stack,
        });
        return std::vector<Picture>{{"PageImages.png", strip, false}, {"Lirra16.png", stack, true}};
    });
}
