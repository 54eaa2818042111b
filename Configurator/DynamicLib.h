#pragma once

#include "Platform/FileCache.h"
#include "Platform/MessageBox.h"
#include "PluginFramework/ZoltpPluginApi.h"

#include <memory>
#include <string>

// The file a plug-in library path is loaded from: its twin without windows
// ("<stem>.headless.so" beside it) where the process has no window system
// and both are there, else the path itself. Messages name the path.
std::string PluginLibraryToLoad(const std::string& path);

// Binds a library on demand and resolves the plug-in entry points and the
// export that gives its function table.
class CDynamicLibBase {
public:
    struct Binding {
        HMODULE handle = nullptr;
        std::string dllPath;
        // The file bound for it: the library itself, or its twin without windows.
        std::string libraryFile;
        // Its stamp as it was bound, where the choice of the file took it.
        bool libraryStamped = false;
        Platform::FileStamp libraryStamp;
        ZoltpStartPluginFn start = nullptr;
        ZoltpFinishPluginFn finish = nullptr;
        // Called through its own type: a call through another is undefined
        // (and caught by the sanitizers' function check).
        ZoltpGetPluginApiFn tableEntry = nullptr;
        CZoltpPluginFunctions* table = nullptr;
        // Why the last bind failed (the message it showed); empty after a success.
        std::string loadError;
    };

    // apiName: the export that gives the library's function table.
    explicit CDynamicLibBase(const char* apiName);
    virtual ~CDynamicLibBase();
    CDynamicLibBase(const CDynamicLibBase&) = delete;
    CDynamicLibBase& operator=(const CDynamicLibBase&) = delete;

    const char* GetApiName() const { return m_apiName; }
    // Where a failed bind is reported; none: the process's sink. The plug-in
    // manager hands its own to every record it makes.
    void SetMessageSink(Platform::MessageSink& messages) { m_messages = &messages; }
    Platform::MessageSink& Messages() const { return m_messages ? *m_messages : Platform::ProcessMessageSink(); }
    // False for an empty path or a library that cannot be bound (reported
    // to the message sink); true at once when already bound, whatever the path.
    virtual bool Load(const std::string& path);
    // Finish entry, then the library is let go; nothing when unbound. The
    // library stays bound in the process until a record binds it again or
    // FreeResidentLibraries runs, so a plug-in bound at discovery is not
    // loaded and relocated again when a project binds it.
    virtual void Unload();
    // The start entry's result; -1 when the library has none.
    virtual int CallStart(const void* first, const void* second, const void* third);
    virtual void CallFinish();

    bool IsBound() const { return m_binding->handle != nullptr; }
    // Frees the libraries records let go of (at shut-down).
    static void FreeResidentLibraries();
    const Binding& GetBinding() const { return *m_binding; }

protected:
    // The destructor of a kind runs this before its own members go.
    void Release();

private:
    const char* m_apiName;
    Platform::MessageSink* m_messages = nullptr;
    std::unique_ptr<Binding> m_binding;
};

template <class Table> class CDynamicLib;

template <> class CDynamicLib<CZoltpPluginFunctions> : public CDynamicLibBase {
public:
    CDynamicLib() : CDynamicLibBase(ZOLTP_EXPORT_GET_API) {}

    bool Load(const std::string& path) override;

    // The table of the last successful bind; null before.
    CZoltpPluginFunctions* GetTable() const { return m_table; }

protected:
    CZoltpPluginFunctions* m_table = nullptr;
};
