// The program's Japanese UI-language library, Configurator.1041.so beside
// the program. Japanese is built into the program, so the library holds no
// texts of its own (every lookup falls through to the program's); it is
// there so that the options dialog offers Japanese beside the other
// languages, and a user who switched away can switch back.

#include "Platform/Resources.h"

namespace {

const Platform::ResourceTable kTable = {1041, {}, {}, {}, {}, {}, {}};

} // namespace

extern "C" __attribute__((visibility("default"))) const Platform::ResourceTable* KuvoResourceTable() {
    return &kTable;
}
