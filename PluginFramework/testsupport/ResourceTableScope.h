#pragma once

// A plug-in's texts taken from a table the test builds, as its module's
// resources while the scope lives; the record before it comes back at its
// end. With kAlsoBuiltIn the table stands in for the built-in resources too,
// for code that falls back to them.

#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Resources.h"

class CResourceTableScope {
public:
    enum Reach { kResources, kAlsoBuiltIn };

    CResourceTableScope(const Platform::ResourceTable& table, const char* name, Reach reach = kResources)
        : m_module(Platform::RegisterResourceModule(&table, name)) {
        ZoltpModuleRecord& record = ZoltpGetModuleRecord();
        m_saved = record;
        record.module = record.resource = m_module;
        if (reach == kAlsoBuiltIn)
            record.builtIn = m_module;
    }
    ~CResourceTableScope() {
        ZoltpGetModuleRecord() = m_saved;
        Platform::UnregisterResourceModule(m_module);
    }
    CResourceTableScope(const CResourceTableScope&) = delete;
    CResourceTableScope& operator=(const CResourceTableScope&) = delete;

private:
    HINSTANCE m_module;
    ZoltpModuleRecord m_saved;
};
