// The program's English UI-language library, Configurator.1033.so beside the
// program: every string, menu and dialog of the host in English, made of the
// same texts and templates as the program's own table. Pictures,
// accelerators and the toolbar come from the program itself.

#include "Configurator/FrameResources.h"
#include "Configurator/HostResources.h"
#include "Configurator/HostStrings.h"
#include "Platform/Resources.h"
#include "Platform/TextPairs.h"

extern "C" __attribute__((visibility("default"))) const Platform::ResourceTable* KuvoResourceTable() {
    static const Platform::ResourceTable table = [] {
        Platform::ResourceTable t;
        t.language = 1033;
        t.strings = Platform::StringsIn(t.language, HostMessageTexts());
        AddFrameTexts(t);
        AddDialogResources(t);
        return t;
    }();
    return &table;
}
