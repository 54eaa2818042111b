// A UI-language library for the tests: English texts for the test module.

#include "Platform/Resources.h"

namespace {

// kTable stores the address of this template rather than a copy, so it has to be defined first and
// stay at namespace scope.
const Platform::DialogTemplate kGreeting = {200,
                                            "Greeting",
                                            120,
                                            60,
                                            WS_POPUP | WS_CAPTION,
                                            "MS UI Gothic",
                                            9,
                                            {
                                                {1001, Platform::Ctl::Static, "Hello"},
                                                {IDOK, Platform::Ctl::DefPushButton, "OK"},
                                            }};

const Platform::ResourceTable kTable = {
    1033, {{100, "Project"}, {101, "Only in English"}}, {&kGreeting}, {}, {}, {}, {},
};

} // namespace

// C linkage keeps the exported name unmangled, so a lookup by the plain name finds it. Default
// visibility exports it even in a build that hides symbols. The table lives in the library's own
// storage, so the pointer dies when the library is unloaded.
extern "C" __attribute__((visibility("default"))) const Platform::ResourceTable* KuvoResourceTable() {
    return &kTable;
}
