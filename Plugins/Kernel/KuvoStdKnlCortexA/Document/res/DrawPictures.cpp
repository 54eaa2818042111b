// Draws the kernel plug-in's pictures into a folder: the page tree's strip
// (bitmap 1003, 17 images of 16 x 16, 24 bits per pixel, magenta clear) and
// the plug-in's icon 1002 in 16 and 32 pixels. Run when a picture changes;
// the files are kept in res/:
//   ninja -C build KuvoStdKnlCortexAPictures
//   build/tools/KuvoStdKnlCortexAPictures Plugins/Kernel/KuvoStdKnlCortexA/res

#include "PluginFramework/tools/PixelCanvas.h"

using namespace pixels;

namespace {

// The kernel's emblem, a core within its rings: round, where the CPU
// plug-in's is a chip, so that their tabs and trees tell them apart at a
// glance; 16 pixels times scale.
Canvas KernelCore(int scale) {
    const int s = scale;
    Canvas c(16 * s, 16 * s);
    c.Circle(16 * s, 16 * s, 15 * s, {40, 70, 140});
    for (int ring = 0; ring < s; ++ring)
        c.Circle(16 * s, 16 * s, (11 - ring) * s, kWhite, true);
    c.Circle(16 * s, 16 * s, 7 * s, {120, 200, 255});
    return c;
}

// A coloured tile with two letters: one per kind of kernel object.
Canvas Kind(const char* letters, Colour colour) {
    return LabelledTile(letters, colour);
}

} // namespace

int main(int argc, char** argv) {
    return PicturesMain(argc, argv, [] {
        // In the order of the page images: kernel, then the object kinds (13, the
        // overrun handler, has no page of its own).
        const Canvas strip = Strip({
            KernelCore(1), Kind("TK", {40, 100, 200}), // tasks
            Kind("SM", {40, 150, 70}),                 // semaphores
            Kind("FL", {230, 130, 20}),                // event flags
            Kind("DQ", {20, 140, 140}),                // data queues
            Kind("MB", {130, 60, 170}),                // mailboxes
            Kind("MX", {200, 50, 50}),                 // mutexes
            Kind("BF", {150, 100, 50}),                // message buffers
            Kind("RV", {210, 80, 150}),                // rendezvous ports
            Kind("PF", {110, 130, 30}),                // fixed-size memory pools
            Kind("PL", {30, 110, 160}),                // variable-size memory pools
            Kind("CY", {30, 60, 140}),                 // cyclic handlers
            Kind("AL", {200, 100, 0}),                 // alarm handlers
            Kind("OV", {110, 110, 110}),               // overrun handler
            Kind("IH", {150, 30, 30}),                 // interrupt handlers
            Kind("IS", {180, 40, 90}),                 // interrupt service routines
            Kind("DV", {40, 110, 60}),                 // device drivers
        });
        return std::vector<Picture>{{"PageImages.png", strip, false},
                                    {"Kernel16.png", KernelCore(1), true},
                                    {"Kernel32.png", KernelCore(2), true}};
    });
}
