#pragma once

#include "PluginFramework/ZoltpPluginBase.h"

#include <new>

// The library's entry behaviour, behind the three exports.
namespace ZoltpEntry {

using Factory = CZoltpPluginBase* (*)();

// The table of 17 entries, refilled on every call; the same address every time.
CZoltpPluginFunctions* GetApi();
// Creates the object through factory unless one exists, then runs its Start;
// -1 without an object.
int Start(Factory factory, const ZoltpHostInfo* host, const ZoltpChipInfo* chip, const char* pluginFile);
// Finishes the started object and forgets it; nothing without one.
void Finish();
// The object the table entries call, or null.
CZoltpPluginBase* Instance();

template <class Product> CZoltpPluginBase* Create() {
    try {
        return new (std::nothrow) Product;
    } catch (...) {
        return nullptr;
    }
}

} // namespace ZoltpEntry

#define ZOLTP_EXPORT_API extern "C" __attribute__((visibility("default")))

// Gives a plug-in library its three exports and nothing else; Product is the
// library's one plug-in object class. Use once, at namespace scope.
#define ZOLTP_PLUGIN_EXPORTS(Product)                                                                        \
    ZOLTP_EXPORT_API CZoltpPluginFunctions* GetPluginApi() {                                                 \
        return ZoltpEntry::GetApi();                                                                         \
    }                                                                                                        \
    ZOLTP_EXPORT_API int ZoltpStartPlugin(const ZoltpHostInfo* host, const ZoltpChipInfo* chip,              \
                                          const char* pluginFile) {                                          \
        return ZoltpEntry::Start(&ZoltpEntry::Create<Product>, host, chip, pluginFile);                      \
    }                                                                                                        \
    ZOLTP_EXPORT_API void ZoltpFinishPlugin() {                                                              \
        ZoltpEntry::Finish();                                                                                \
    }

// Where the plug-in object's pages come from: Owner::CreateForms, made by the
// window code in the library with windows. The library a headless run loads
// (built with ZOLTP_WITHOUT_WINDOWS, without that code) has none: no page, no
// view, as without a host frame. Use once, beside ZOLTP_PLUGIN_EXPORTS.
#ifdef ZOLTP_WITHOUT_WINDOWS
#define ZOLTP_PLUGIN_PAGES(Owner)                                                                            \
    bool Owner::CreateForms() {                                                                              \
        return true;                                                                                         \
    }
#else
#define ZOLTP_PLUGIN_PAGES(Owner)
#endif
