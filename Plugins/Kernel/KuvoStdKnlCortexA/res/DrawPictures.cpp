// Draws the kernel plug-in's pictures into a folder: the page tree's strip
// (bitmap 1003, 17 images of 16 x 16, 24 bits per pixel, magenta clear) and
// the plug-in's icon 1002 in 16 and 32 pixels. Run when a picture changes;
// the files are kept in res/:
//   ninja -C build KuvoStdKnlCortexAPictures
//   build/tools/KuvoStdKnlCortexAPictures Plugins/Kernel/KuvoStdKnlCortexA/res

#include "PluginFramework/tools/PixelCanvas.h"

#include <cstdio>

using namespace pixels;

namespace {

// A chip seen from above: pins on every side, a body, a mark in the middle;
// 16 pixels times scale.
Canvas Chip(int scale) {
    const int s = scale;
    Canvas c(16 * s, 16 * s);
    for (int p = 4; p < 12; p += 3) {
        c.Fill(p * s, 0, 2 * s, 2 * s, kBlack);
        c.Fill(p * s, 14 * s, 2 * s, 2 * s, kBlack);
        c.Fill(0, p * s, 2 * s, 2 * s, kBlack);
        c.Fill(14 * s, p * s, 2 * s, 2 * s, kBlack);
    }
    const Colour body{70, 90, 110};
    c.Fill(2 * s, 2 * s, 12 * s, 12 * s, body);
    c.Frame(2 * s, 2 * s, 12 * s, 12 * s, Darker(body));
    c.Fill(6 * s, 6 * s, 4 * s, 4 * s, {120, 200, 255});
    return c;
}

// A coloured tile with two letters: one per kind of kernel object.
Canvas Kind(const char* letters, Colour colour) {
    return LabelledTile(letters, colour);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];

    // In the order of the page images: kernel, then the object kinds (13, the
    // overrun handler, has no page of its own).
    const Canvas strip = Strip({
        Chip(1), Kind("TK", {40, 100, 200}), // tasks
        Kind("SM", {40, 150, 70}),           // semaphores
        Kind("FL", {230, 130, 20}),          // event flags
        Kind("DQ", {20, 140, 140}),          // data queues
        Kind("MB", {130, 60, 170}),          // mailboxes
        Kind("MX", {200, 50, 50}),           // mutexes
        Kind("BF", {150, 100, 50}),          // message buffers
        Kind("RV", {210, 80, 150}),          // rendezvous ports
        Kind("PF", {110, 130, 30}),          // fixed-size memory pools
        Kind("PL", {30, 110, 160}),          // variable-size memory pools
        Kind("CY", {30, 60, 140}),           // cyclic handlers
        Kind("AL", {200, 100, 0}),           // alarm handlers
        Kind("OV", {110, 110, 110}),         // overrun handler
        Kind("IH", {150, 30, 30}),           // interrupt handlers
        Kind("IS", {180, 40, 90}),           // interrupt service routines
        Kind("DV", {40, 110, 60}),           // device drivers
    });

    const bool written = strip.SavePng(folder + "/PageImages.png", false) &&
                         Chip(1).SavePng(folder + "/Kernel16.png", true) &&
                         Chip(2).SavePng(folder + "/Kernel32.png", true);
    if (!written)
        std::fprintf(stderr, "cannot write the pictures into %s\n", folder.c_str());
    return written ? 0 : 1;
}
