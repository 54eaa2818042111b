/*
 * Holds the library's single plug-in object and the function table through which the host calls
 * it. Start creates the object and runs its own Start, the table entries forward to it, and Finish
 * lets it delete itself and then forgets it. Each entry goes through guarded, which supplies a
 * fallback answer when there is no object or the call throws, so no C++ exception crosses the C
 * interface. The table can be fetched before Start; its entries then just give their fallbacks.
 */
#include "PluginFramework/ZoltpPluginExports.h"

#include "Platform/Console.h"
#include "PluginFramework/ZoltOutputFile.h"

#include <exception>
#include <string>

namespace {

// Both null at load. Start sets both; Finish clears both, so a second finish
// or a start after finish never reaches a deleted object.
CZoltpPluginBase* g_instance = nullptr;
CZoltpPluginBase* g_current = nullptr;

// Static storage keeps the table's address valid for as long as the library is loaded.
CZoltpPluginFunctions g_table;

// A null what stands for an exception that does not derive from std::exception and so carries no
// text.
void reportException(const char* entry, const char* what) {
    Platform::ConsoleWriteFailureLine(std::string("plug-in entry ") + entry + ": " +
                                      (what ? what : "unknown error"));
}

// No exception leaves a table entry: it answers as if there were no object.
template <class Result, class Call> Result guarded(const char* entry, Result fallback, Call call) {
    // Result is deduced from fallback unless the caller names it, so the fallback's type must be
    // the entry's return type.
    CZoltpPluginBase* plugin = g_instance;
    if (!plugin)
        return fallback;
    try {
        return call(plugin);
    } catch (const std::exception& e) {
        reportException(entry, e.what());
    } catch (...) {
        reportException(entry, nullptr);
    }
    return fallback;
}

// An entry that writes files into the output folder: a run of writes of its own.
template <class Call> int writing(const char* entry, Call call) {
    // Runs inside guarded, so no run of writes begins without an object, and an exception from
    // beginning one is also turned into -1.
    return guarded(entry, -1, [&call](CZoltpPluginBase* p) {
        ZoltBeginWriting();
        return call(p);
    });
}

int entryGetApiLevel() {
    return guarded("GetApiLevel", 0, [](CZoltpPluginBase* p) { return p->GetApiLevel(); });
}

ZoltpPluginInfo* entryGetPluginInfo(ZoltpPluginInfo* info) {
    // The result type is spelled out because a bare nullptr would be deduced as std::nullptr_t;
    // the icon and bitmap entries do the same.
    return guarded<ZoltpPluginInfo*>("GetPluginInfo", nullptr,
                                     [info](CZoltpPluginBase* p) { return p->GetPluginInfo(info); });
}

int entryGetIconResourceId() {
    return guarded("GetIconResourceId", 0, [](CZoltpPluginBase* p) { return p->GetIconResourceId(); });
}

int entryGetBitmapResourceId() {
    return guarded("GetBitmapResourceId", 0, [](CZoltpPluginBase* p) { return p->GetBitmapResourceId(); });
}

HICON entryGetIcon() {
    return guarded<HICON>("GetIcon", nullptr, [](CZoltpPluginBase* p) { return p->GetIcon(); });
}

HBITMAP entryGetBitmap() {
    return guarded<HBITMAP>("GetBitmap", nullptr, [](CZoltpPluginBase* p) { return p->GetBitmap(); });
}

int entryHandleRequest(unsigned code, WPARAM wParam, LPARAM lParam) {
    return guarded("HandleRequest", 0,
                   [=](CZoltpPluginBase* p) { return p->HandleRequest(code, wParam, lParam); });
}

void entryReserved7(int arg) {
    // guarded has to return a value, so the lambda adds a 0 that is thrown away here.
    guarded("Reserved7", 0, [arg](CZoltpPluginBase* p) {
        p->Reserved7(arg);
        return 0;
    });
}

int entryNewProject(const char* file) {
    // The project entries that return int fall back to -1, unlike the queries above, whose
    // fallback is 0 or null.
    return guarded("NewProject", -1, [file](CZoltpPluginBase* p) { return p->NewProject(file); });
}

int entryOpenProject(const char* file) {
    return guarded("OpenProject", -1, [file](CZoltpPluginBase* p) { return p->OpenProject(file); });
}

int entryMigrateProject(const char* file) {
    return guarded("MigrateProject", -1, [file](CZoltpPluginBase* p) { return p->MigrateProject(file); });
}

// Without an object a save has failed: false, never a value that reads as success.
bool entrySaveProject(const char* path) {
    return guarded("SaveProject", false, [path](CZoltpPluginBase* p) { return p->SaveProject(path); });
}

int entryGenerateSource(const char* outputDir, const char* compilerName) {
    // Goes through writing, like the other two entries that take an output folder, so
    // ZoltBeginWriting comes before the object's own work.
    return writing("GenerateSource",
                   [=](CZoltpPluginBase* p) { return p->GenerateSource(outputDir, compilerName); });
}

int entryOutputResource(const char* outputDir) {
    return writing("OutputResource", [=](CZoltpPluginBase* p) { return p->OutputResource(outputDir); });
}

bool entryValidate() {
    // A validation that throws, or has no object to run on, answers false and so does not pass.
    return guarded("Validate", false, [](CZoltpPluginBase* p) { return p->Validate(); });
}

bool entryReserved15(int arg) {
    return guarded("Reserved15", false, [arg](CZoltpPluginBase* p) { return p->Reserved15(arg); });
}

int entryBackupSource(const char* outputDir, const char* backupExtension) {
    return writing("BackupSource",
                   [=](CZoltpPluginBase* p) { return p->BackupSource(outputDir, backupExtension); });
}

} // namespace

namespace ZoltpEntry {

CZoltpPluginFunctions* GetApi() {
    // Each call stores the same addresses again, so repeated calls change nothing for a host that
    // already holds the table.
    g_table.GetApiLevel = entryGetApiLevel;
    g_table.GetPluginInfo = entryGetPluginInfo;
    g_table.GetIconResourceId = entryGetIconResourceId;
    g_table.GetBitmapResourceId = entryGetBitmapResourceId;
    g_table.GetIcon = entryGetIcon;
    g_table.GetBitmap = entryGetBitmap;
    g_table.HandleRequest = entryHandleRequest;
    g_table.Reserved7 = entryReserved7;
    g_table.NewProject = entryNewProject;
    g_table.OpenProject = entryOpenProject;
    g_table.MigrateProject = entryMigrateProject;
    g_table.SaveProject = entrySaveProject;
    g_table.GenerateSource = entryGenerateSource;
    g_table.OutputResource = entryOutputResource;
    g_table.Validate = entryValidate;
    g_table.Reserved15 = entryReserved15;
    g_table.BackupSource = entryBackupSource;
    return &g_table;
}

int Start(Factory factory, const ZoltpHostInfo* host, const ZoltpChipInfo* chip, const char* pluginFile) {
    // An existing object is kept, so a second Start without a Finish between runs the Start of the
    // same object again. The factory may return null, which ends in -1 below.
    if (!g_instance && factory)
        g_instance = factory();
    // Set before the object's Start runs: if that fails or throws, the object still exists and
    // Finish can still reach it to delete it.
    g_current = g_instance;
    if (!g_instance)
        return -1;
    try {
        return g_instance->Start(host, chip, pluginFile);
    } catch (const std::exception& e) {
        reportException("ZoltpStartPlugin", e.what());
    } catch (...) {
        reportException("ZoltpStartPlugin", nullptr);
    }
    return -1;
}

void Finish() {
    CZoltpPluginBase* plugin = g_current;
    if (!plugin)
        return;
    try {
        // Both pointers are still set during this call, so table entries and Instance still reach
        // the object while it shuts down.
        plugin->Finish(); // deletes the object
    } catch (const std::exception& e) {
        reportException("ZoltpFinishPlugin", e.what());
    } catch (...) {
        reportException("ZoltpFinishPlugin", nullptr);
    }
    // Reached after an exception too, so neither pointer outlives an object that may already be
    // deleted, and the next Start creates a new one.
    g_instance = nullptr;
    g_current = nullptr;
}

// Null before the first Start, after Finish and when the factory gave no object, so callers have
// to check it.
CZoltpPluginBase* Instance() {
    return g_instance;
}

} // namespace ZoltpEntry
