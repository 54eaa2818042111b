#pragma once

// A plug-in's language library loaded and made its module's resources, as a
// start in that language makes it, for tests that run the plug-in's code
// linked into the test program. The built-in resources come back with
// Release, or when the scope ends.

#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Resources.h"

#include <string>

class CLanguageLibraryScope {
public:
    CLanguageLibraryScope() = default;
    CLanguageLibraryScope(const CLanguageLibraryScope&) = delete;
    CLanguageLibraryScope& operator=(const CLanguageLibraryScope&) = delete;
    ~CLanguageLibraryScope() { Release(); }

    // False, with the reason in error, when the library cannot be loaded.
    bool Load(const std::string& path) {
        Release();
        m_library = Platform::LoadResourceLibrary(path, &error);
        if (!m_library)
            return false;
        ZoltpModuleRecord& record = ZoltpGetModuleRecord();
        record.module = record.resource = m_library;
        return true;
    }

    void Release() {
        if (!m_library)
            return;
        ZoltpModuleRecord& record = ZoltpGetModuleRecord();
        record.module = record.resource = record.builtIn;
        Platform::FreeResourceLibrary(m_library);
        m_library = nullptr;
    }

    std::string error;

private:
    HINSTANCE m_library = nullptr;
};
