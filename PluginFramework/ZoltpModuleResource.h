#pragma once

#include "Platform/Types.h"

// The plug-in library's module record: where its texts, dialogs and pictures
// come from. Null handles stand for the library's own built-in resources;
// a loaded language library replaces both.
struct ZoltpModuleRecord {
    HMODULE module = nullptr;
    HMODULE resource = nullptr;
};

ZoltpModuleRecord& ZoltpGetModuleRecord();

// The resource handle the calling module loads from at this moment.
HMODULE ZoltpGetResourceHandle();
void ZoltpSetResourceHandle(HMODULE handle);

// Loads from the plug-in's own module (or its language library) for its lifetime.
class CZoltpStaticModuleResource {
public:
    CZoltpStaticModuleResource();
    CZoltpStaticModuleResource(const CZoltpStaticModuleResource&) = delete;
    CZoltpStaticModuleResource& operator=(const CZoltpStaticModuleResource&) = delete;
    virtual ~CZoltpStaticModuleResource();

private:
    HMODULE m_saved;
};

// The same guard, which can give the handle back early (before a box of the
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
