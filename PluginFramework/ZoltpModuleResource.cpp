#include "PluginFramework/ZoltpModuleResource.h"

namespace {

// Each plug-in library holds its own copy of these (hidden symbols).
ZoltpModuleRecord g_record;
HMODULE g_currentResource = nullptr;

} // namespace

ZoltpModuleRecord& ZoltpGetModuleRecord() {
    return g_record;
}

HMODULE ZoltpGetResourceHandle() {
    return g_currentResource;
}

void ZoltpSetResourceHandle(HMODULE handle) {
    g_currentResource = handle;
}

CZoltpStaticModuleResource::CZoltpStaticModuleResource() : m_saved(ZoltpGetResourceHandle()) {
    ZoltpSetResourceHandle(ZoltpGetModuleRecord().module);
}

CZoltpStaticModuleResource::~CZoltpStaticModuleResource() {
    ZoltpSetResourceHandle(m_saved);
}

CZoltpModuleResource::CZoltpModuleResource() : m_saved(ZoltpGetResourceHandle()), m_holding(true) {
    ZoltpSetResourceHandle(ZoltpGetModuleRecord().module);
}

CZoltpModuleResource::~CZoltpModuleResource() {
    Restore();
}

void CZoltpModuleResource::Restore() {
    if (!m_holding)
        return;
    ZoltpSetResourceHandle(m_saved);
    m_saved = nullptr;
    m_holding = false;
}
