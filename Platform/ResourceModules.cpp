// Resource modules and their tables: strings, templates and image bytes,
// the same with or without a window system.
#include "Platform/Resources.h"

#include "Platform/WindowSystemHooks.h"

#include "Encoding/Babel.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <unordered_map>

namespace Platform {
namespace {

struct Module {
    const ResourceTable* table = nullptr;
    std::string name;
    // Null for a module's built-in table; FreeResourceLibrary closes it only when set.
    void* library = nullptr; // dlopen handle of a language library
    // The table's strings by id, made at the first look-up: a plug-in
    // registers its texts at every start, and most are never asked.
    std::unordered_map<UINT, const char*> strings;
    // A flag of its own, so that a table without strings is not walked again; strings added to a
    // table after the first look-up are not seen.
    bool indexed = false;
};

struct Registry {
    std::list<Module> modules; // stable addresses: a handle is a Module*
    HINSTANCE current = nullptr;
};

// Never destroyed: modules unregister from their statics at the process's
// exit, in whatever order those are undone.
Registry& registry() {
    static Registry& r = *new Registry;
    return r;
}

// The handle is only compared with the addresses of the listed modules, not followed, so null or a
// handle that is not registered gives nullptr.
Module* ModuleOf(HINSTANCE handle) {
    for (Module& m : registry().modules)
        if (reinterpret_cast<HINSTANCE>(&m) == handle)
            return &m;
    return nullptr;
}

HINSTANCE Add(const ResourceTable* table, const std::string& name, void* library) {
    Module m;
    m.table = table;
    m.name = name;
    m.library = library;
    // The handle must be the address of the list's element, not of the local m, so it is taken
    // only after the move into the list.
    registry().modules.push_back(std::move(m));
    return reinterpret_cast<HINSTANCE>(&registry().modules.back());
}

// The module's string of that id (UTF-8), or null; the first of the table
// where an id is given twice.
const char* StringOf(Module& m, UINT id) {
    if (!m.indexed) {
        m.strings.reserve(m.table->strings.size());
        // emplace leaves an id already present alone, so with {5, "a"} and {5, "b"} the map keeps
        // "a". Only the pointers are stored: the texts stay in the table, which has to outlive the
        // module's entry.
        for (const StringResource& s : m.table->strings)
            m.strings.emplace(s.id, s.text);
        m.indexed = true;
    }
    const auto it = m.strings.find(id);
    return it == m.strings.end() ? nullptr : it->second;
}

// The current module first, then the chain in registration order.
template <class Find> auto Search(Find find) -> decltype(find(std::declval<Module&>())) {
    // With A, B and C registered and B current, the order asked is B, A, C. A null current handle,
    // or one no longer registered, skips this step and leaves the plain registration order. A null
    // result from find means "not here" and moves on to the next module.
    if (Module* current = ModuleOf(registry().current))
        if (auto found = find(*current))
            return found;
    for (Module& m : registry().modules)
        if (reinterpret_cast<HINSTANCE>(&m) != registry().current)
            if (auto found = find(m))
                return found;
    return nullptr;
}

} // namespace

HINSTANCE RegisterResourceModule(const ResourceTable* table, const char* name) {
    if (!table)
        return nullptr;
    return Add(table, name ? name : "", nullptr);
}

void UnregisterResourceModule(HINSTANCE module) {
    // Called before anything is taken away, so the handle still resolves to its module while the
    // hook runs.
    if (GetWindowSystemHooks().resourceModuleGone)
        GetWindowSystemHooks().resourceModuleGone(module);
    Registry& r = registry();
    // Look-ups after this fall back to the chain until another module is made current.
    if (r.current == module)
        r.current = nullptr;
    r.modules.remove_if([module](Module& m) { return reinterpret_cast<HINSTANCE>(&m) == module; });
}

// A dot counts as the start of an extension only after the first character of the file name.
// "x/plug.so" with 1033 gives "x/plug.1033.so"; in "/a.b/plug" the dot belongs to the folder, so
// the result is "/a.b/plug.1033.so".
std::string LanguageLibraryPath(const std::string& modulePath, LANGID language) {
    const size_t slash = modulePath.find_last_of("/\\");
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = modulePath.find_last_of('.');
    const std::string stem =
        dot != std::string::npos && dot > nameStart ? modulePath.substr(0, dot) : modulePath;
    return stem + "." + std::to_string(language) + ".so";
}

HINSTANCE LoadResourceLibrary(const std::string& path, std::string* error) {
    const std::string native = babel::sjis_cp932_to_utf8(path);
    // Kept mapped once loaded: a plug-in loads its texts again for each project
    // it opens, and a library of texts only holds nothing worth unmapping.
    void* library = dlopen(native.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) {
        if (error) {
            // dlerror clears its message as it hands it over, so it is called once and the result
            // kept.
            const char* reason = dlerror();
            *error = reason ? reason : "cannot load " + path;
        }
        return nullptr;
    }
    // Every language library exports this same name; asking through the library's own handle,
    // opened RTLD_LOCAL, keeps them apart.
    auto function = reinterpret_cast<ResourceTableFunction>(dlsym(library, kResourceTableSymbol));
    const ResourceTable* table = function ? function() : nullptr;
    // A missing symbol and a function that returns null end the same way: nothing is registered
    // and the dlopen is balanced by a dlclose.
    if (!table) {
        if (error)
            *error = path + ": no " + kResourceTableSymbol;
        dlclose(library);
        return nullptr;
    }
    return Add(table, path, library);
}

void FreeResourceLibrary(HINSTANCE module) {
    Module* m = ModuleOf(module);
    if (!m)
        return;
    // Read before unregistering, which destroys the Module that m points to. The library is closed
    // last, since its table is in use for as long as the module is listed.
    void* library = m->library;
    UnregisterResourceModule(module);
    if (library)
        dlclose(library);
}

const ResourceTable* GetResourceTable(HINSTANCE module) {
    Module* m = ModuleOf(module);
    return m ? m->table : nullptr;
}

const DialogTemplate* FindDialogTemplate(UINT id) {
    // Dialogs are held by pointer, so null entries are passed over. The result points at the
    // table's own template, not a copy.
    return Search([id](Module& m) -> const DialogTemplate* {
        for (const DialogTemplate* d : m.table->dialogs)
            if (d && d->id == id)
                return d;
        return nullptr;
    });
}

const MenuTemplate* FindMenuTemplate(UINT id) {
    return Search([id](Module& m) -> const MenuTemplate* {
        for (const MenuTemplate& t : m.table->menus)
            if (t.id == id)
                return &t;
        return nullptr;
    });
}

const AcceleratorTable* FindAcceleratorTable(UINT id) {
    return Search([id](Module& m) -> const AcceleratorTable* {
        for (const AcceleratorTable& t : m.table->accelerators)
            if (t.id == id)
                return &t;
        return nullptr;
    });
}

const ToolBarTemplate* FindToolBarTemplate(UINT id) {
    return Search([id](Module& m) -> const ToolBarTemplate* {
        for (const ToolBarTemplate& t : m.table->toolbars)
            if (t.id == id)
                return &t;
        return nullptr;
    });
}

const ImageResource* FindImageResource(UINT id) {
    return Search([id](Module& m) -> const ImageResource* {
        for (const ImageResource& t : m.table->images)
            if (t.id == id)
                return &t;
        return nullptr;
    });
}

// Collects every entry with the id, not just the first: an icon with three sizes gives three
// pointers, in table order.
std::vector<const ImageResource*> FindImageResources(HINSTANCE module, UINT id, bool icons,
                                                     HINSTANCE* foundIn) {
    std::vector<const ImageResource*> found;
    const auto collect = [&](Module& m) {
        for (const ImageResource& r : icons ? m.table->icons : m.table->images)
            if (r.id == id)
                found.push_back(&r);
        // Written only on a match; when nothing is found the caller's value stays as it was.
        if (!found.empty() && foundIn)
            *foundIn = reinterpret_cast<HINSTANCE>(&m);
        return !found.empty();
    };
    // A named module is the only one asked: an id it lacks, or an unknown handle, gives an empty
    // list without trying the chain.
    if (module) {
        if (Module* m = ModuleOf(module))
            collect(*m);
        return found;
    }
    // The returned pointer only tells Search when to stop. Stopping at the first module with a
    // match keeps entries of different modules from mixing in one list.
    Search([&](Module& m) -> const Module* { return collect(m) ? &m : nullptr; });
    return found;
}

// The old handle is saved before the body replaces it. A null module is allowed and leaves
// look-ups to the chain alone.
CResourceScope::CResourceScope(HINSTANCE module) : m_saved(registry().current), m_active(true) {
    registry().current = module;
}

CResourceScope::~CResourceScope() {
    Restore();
}

void CResourceScope::Restore() {
    // Restores once only: after an early Restore() the destructor must not overwrite a module made
    // current since then.
    if (!m_active)
        return;
    registry().current = m_saved;
    m_active = false;
}

} // namespace Platform

HINSTANCE AfxGetResourceHandle() {
    return Platform::registry().current;
}

void AfxSetResourceHandle(HINSTANCE module) {
    Platform::registry().current = module;
}

// An id whose text is "" still counts as found and answers TRUE; only the return value tells it
// from a missing id.
BOOL AfxLoadString(UINT id, std::string& text) {
    const char* found = Platform::Search([id](Platform::Module& m) { return Platform::StringOf(m, id); });
    text = found ? babel::utf8_to_sjis_cp932(found) : std::string();
    return found != nullptr;
}

std::string AfxLoadString(UINT id) {
    std::string text;
    AfxLoadString(id, text);
    return text;
}

int LoadString(HINSTANCE module, UINT id, char* buffer, int bufferMax) {
    Platform::Module* m = Platform::ModuleOf(module);
    // A bad handle or buffer returns before anything is written, while a missing id below leaves
    // an empty string in the buffer.
    if (!m || !buffer || bufferMax <= 0)
        return 0;
    const char* found = Platform::StringOf(*m, id);
    if (!found) {
        buffer[0] = 0;
        return 0;
    }
    const std::string text = babel::utf8_to_sjis_cp932(found);
    // Counted in bytes of code page 932, with one kept for the terminator: a text of 10 bytes and
    // a bufferMax of 8 copies 7, puts the zero at index 7 and returns 7.
    const size_t n = std::min(text.size(), size_t(bufferMax - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return int(n);
}
