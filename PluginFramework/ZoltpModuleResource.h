#pragma once

#include "Platform/Types.h"

#include <string>

namespace Platform {
struct DialogTemplate;
struct ResourceTable;
} // namespace Platform

// The plug-in library's module record: where its texts, dialogs and pictures
// come from. builtIn is the library's own table (Japanese) as registered with
// the window system; module and resource start as it and are the language
// library while one is loaded.
struct ZoltpModuleRecord {
    HMODULE builtIn = nullptr;
    HMODULE module = nullptr;
    HMODULE resource = nullptr;
};

ZoltpModuleRecord& ZoltpGetModuleRecord();

// Declares table (a static of the library) as the library's built-in
// resources: registered with the window system on the first call, kept until
// the library is unloaded; later calls answer the same handle.
HMODULE ZoltpRegisterModuleResources(const Platform::ResourceTable* table, const char* name);

// Makes the module record's module (the library's resources, or its language
// library) the window system's current resource module for its lifetime and
// then puts back what it found. Without registered resources it switches
// nothing. Every dialog, string and picture of a plug-in is loaded inside one.
class CZoltpStaticModuleResource {
public:
    CZoltpStaticModuleResource();
    CZoltpStaticModuleResource(const CZoltpStaticModuleResource&) = delete;
    CZoltpStaticModuleResource& operator=(const CZoltpStaticModuleResource&) = delete;
    virtual ~CZoltpStaticModuleResource();

private:
    HMODULE m_saved;
};

// The same guard, which can give the module back early (before a box of the
// host's module is shown).
class CZoltpModuleResource {
public:
    CZoltpModuleResource();
    CZoltpModuleResource(const CZoltpModuleResource&) = delete;
    CZoltpModuleResource& operator=(const CZoltpModuleResource&) = delete;
    virtual ~CZoltpModuleResource();

    void Restore();

private:
    HMODULE m_saved;
    bool m_holding;
};

// Lookups in the current resource module (inside a guard: the plug-in's
// language library or its own table), then in the library's built-in table.
// Unlike the window system's own lookups they never go on along the chain of
// other modules: ids are reused from module to module.
//
// The string in code page 932; false and "" when there is none.
bool ZoltpLoadString(UINT id, std::string& text);
std::string ZoltpLoadString(UINT id);
const Platform::DialogTemplate* ZoltpFindDialogTemplate(UINT id);

// The library's own pictures, never its language library's; null before its
// resources are registered or when it has no such picture. The icon at the
// system's small-icon size, shared (never destroyed); the bitmap a new handle
// its receiver deletes.
HICON ZoltpLoadSmallIcon(UINT id);
HBITMAP ZoltpLoadBitmap(UINT id);
