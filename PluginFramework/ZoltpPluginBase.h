#pragma once

#include "PluginFramework/ZoltpPluginApi.h"

// The one plug-in object of a plug-in library. Each table entry calls the
// operation of the same name; a product class derives from one kind class
// below and, as its second base, from CZoltpApp.
class CZoltpPluginBase {
public:
    CZoltpPluginBase() = default;
    CZoltpPluginBase(const CZoltpPluginBase&) = delete;
    CZoltpPluginBase& operator=(const CZoltpPluginBase&) = delete;
    virtual ~CZoltpPluginBase();

    // Kind queries: a test and a safe cast at once.
    virtual CZoltpPluginBase* ToKernelPlugin() { return nullptr; }
    virtual CZoltpPluginBase* ToCpuPlugin() { return nullptr; }
    virtual CZoltpPluginBase* ToDevicePlugin() { return nullptr; }
    virtual CZoltpPluginBase* ToMiddlePlugin() { return nullptr; }
    virtual CZoltpPluginBase* ToIOPlugin() { return nullptr; }
    virtual CZoltpPluginBase* ToIDEPlugin() { return nullptr; }

    virtual int Start(const ZoltpHostInfo* host, const ZoltpChipInfo* chip, const char* pluginFile) = 0;
    // Destroys the pages, frees the language library and deletes the object.
    virtual void Finish() = 0;

    virtual int GetApiLevel() = 0;
    virtual ZoltpPluginInfo* GetPluginInfo(ZoltpPluginInfo* info) = 0;
    virtual int GetIconResourceId() = 0;
    virtual int GetBitmapResourceId() = 0;
    virtual HICON GetIcon() = 0;
    virtual HBITMAP GetBitmap() = 0;
    virtual int HandleRequest(unsigned code, WPARAM wParam, LPARAM lParam) = 0;
    virtual void Reserved7(int arg) = 0;
    virtual int NewProject(const char* initialProjectFile) = 0;
    virtual int OpenProject(const char* projectFile) = 0;
    virtual int MigrateProject(const char* projectFile) = 0;
    virtual bool SaveProject(const char* path) = 0;
    virtual int GenerateSource(const char* outputDir, const char* compilerName) = 0;
    virtual int OutputResource(const char* outputDir) = 0;
    virtual bool Validate() = 0;
    virtual bool Reserved15(int arg) = 0;
    virtual int BackupSource(const char* outputDir, const char* backupExtension) = 0;
};

class CZoltpKernelPlugin : public CZoltpPluginBase {
public:
    CZoltpPluginBase* ToKernelPlugin() override { return this; }
};

class CZoltpCpuPlugin : public CZoltpPluginBase {
public:
    CZoltpPluginBase* ToCpuPlugin() override { return this; }
};

class CZoltpMiddlePlugin : public CZoltpPluginBase {
public:
    CZoltpPluginBase* ToMiddlePlugin() override { return this; }
};

// The kind number a plug-in object answers relayed requests for
// (ZOLTP_KIND_*), 0 for none.
int ZoltpPluginKindOf(CZoltpPluginBase* plugin);
