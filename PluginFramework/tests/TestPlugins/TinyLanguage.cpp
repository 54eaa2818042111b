// The tiny kernel plug-in's language library for 1033: one of its two texts.

#include "Platform/Gui/Resources.h"

namespace {

const Platform::ResourceTable kEnglish = [] {
    Platform::ResourceTable table;
    table.language = 1033;
    table.strings = {{9000, "English"}};
    return table;
}();

} // namespace

extern "C" __attribute__((visibility("default"))) const Platform::ResourceTable* KuvoResourceTable() {
    return &kEnglish;
}
