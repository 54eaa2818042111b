/*
 * Keeps the library's one module record, registers its built-in resource table with the window
 * system and answers lookups of strings, dialogs and pictures. Registration fills the record; the
 * two guard classes then make the record's module the current resource module and put the earlier
 * one back. String and dialog lookups search the current module first and the built-in table
 * second, so they depend on a guard being in force, while pictures come from the built-in handle
 * alone.
 */
#include "PluginFramework/ZoltpModuleResource.h"

#include "Encoding/Babel.h"
#include "Platform/ImageServices.h"
#include "Platform/Resources.h"

#include <utility>

namespace {

// Each plug-in library holds its own copy of these (hidden symbols).
ZoltpModuleRecord g_record;

// The built-in table's registration. It goes with the library: the window
// system must never keep a table of a library that was unloaded.
class CBuiltInRegistration {
public:
    ~CBuiltInRegistration() {
        if (!handle)
            return;
        Platform::UnregisterResourceModule(handle);
        // Clears all three handles at once, so a later lookup sees a null builtIn instead of a
        // handle that is no longer registered.
        if (g_record.builtIn == handle)
            g_record = ZoltpModuleRecord();
    }

    HMODULE handle = nullptr;
};

CBuiltInRegistration& Registration() {
    static CBuiltInRegistration registration;
    return registration;
}

// find over the current module's table, then over the built-in table.
template <class Find>
auto Lookup(Find find) -> decltype(find(std::declval<const Platform::ResourceTable&>())) {
    // A null handle or one without a table is skipped. When both handles are the same, a miss
    // merely searches that table twice.
    for (HMODULE module : {AfxGetResourceHandle(), g_record.builtIn})
        if (const Platform::ResourceTable* table = module ? Platform::GetResourceTable(module) : nullptr)
            if (auto found = find(*table))
                return found;
    return nullptr;
}

} // namespace

ZoltpModuleRecord& ZoltpGetModuleRecord() {
    return g_record;
}

HMODULE ZoltpRegisterModuleResources(const Platform::ResourceTable* table, const char* name) {
    CBuiltInRegistration& registration = Registration();
    // Without a table the handle stays null, so a later call that brings one can still register
    // it.
    if (!registration.handle && table)
        registration.handle = Platform::RegisterResourceModule(table, name);
    // Only null fields are filled here and below, so a repeated call does not replace a language
    // library already set in module and resource.
    if (!g_record.builtIn)
        g_record.builtIn = registration.handle;
    if (!g_record.module)
        g_record.module = g_record.resource = g_record.builtIn;
    return registration.handle;
}

CZoltpStaticModuleResource::CZoltpStaticModuleResource() : m_saved(AfxGetResourceHandle()) {
    if (g_record.module)
        AfxSetResourceHandle(g_record.module);
}

CZoltpStaticModuleResource::~CZoltpStaticModuleResource() {
    AfxSetResourceHandle(m_saved);
}

CZoltpModuleResource::CZoltpModuleResource() : m_saved(AfxGetResourceHandle()), m_holding(true) {
    if (g_record.module)
        AfxSetResourceHandle(g_record.module);
}

CZoltpModuleResource::~CZoltpModuleResource() {
    Restore();
}

void CZoltpModuleResource::Restore() {
    // Makes a second call do nothing: after an early Restore the destructor must not overwrite a
    // module that was set in between.
    if (!m_holding)
        return;
    AfxSetResourceHandle(m_saved);
    m_saved = nullptr;
    m_holding = false;
}

bool ZoltpLoadString(UINT id, std::string& text) {
    const char* found = Lookup([id](const Platform::ResourceTable& table) -> const char* {
        // The first entry with the id decides. If its text is null, it counts as not found and the
        // search goes on to the built-in table.
        for (const Platform::StringResource& s : table.strings)
            if (s.id == id)
                return s.text;
        return nullptr;
    });
    // Table texts are UTF-8 and are converted here; text is overwritten on a miss too, so no old
    // value survives.
    text = found ? babel::utf8_to_sjis_cp932(found) : std::string();
    return found != nullptr;
}

std::string ZoltpLoadString(UINT id) {
    std::string text;
    ZoltpLoadString(id, text);
    return text;
}

const Platform::DialogTemplate* ZoltpFindDialogTemplate(UINT id) {
    return Lookup([id](const Platform::ResourceTable& table) -> const Platform::DialogTemplate* {
        for (const Platform::DialogTemplate* d : table.dialogs)
            if (d && d->id == id)
                return d;
        return nullptr;
    });
}

HICON ZoltpLoadSmallIcon(UINT id) {
    if (!g_record.builtIn)
        return nullptr;
    return static_cast<HICON>(LoadImage(g_record.builtIn, id, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                        GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR | LR_SHARED));
}

HBITMAP ZoltpLoadBitmap(UINT id) {
    return g_record.builtIn ? static_cast<HBITMAP>(LoadImage(g_record.builtIn, id, IMAGE_BITMAP, 0, 0, 0))
                            : nullptr;
}
