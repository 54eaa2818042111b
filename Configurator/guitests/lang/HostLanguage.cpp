// A UI-language library of the host for the tests: a few English texts.

#include "Configurator/FrameResources.h"
#include "Configurator/HostStrings.h"
#include "Platform/Resources.h"

namespace {

const Platform::ResourceTable kTable = {
    1033,
    {{IDR_MAINFRAME, "Kuvo Configurator"}, {IDS_GENERATION_START, "------ Generation start ------"}},
    {},
    {{IDR_MAINFRAME,
      {
          {0, "&File", MF_POPUP | MF_END},
          {ID_APP_EXIT, "E&xit\tAlt+F4", MF_END},
      }}},
    {},
    {},
    {},
};

} // namespace

extern "C" __attribute__((visibility("default"))) const Platform::ResourceTable* KuvoResourceTable() {
    return &kTable;
}
