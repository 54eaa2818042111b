/*
 * Lets tests drive a plug-in through the framework's entry point without loading a library.
 * StartFake has ZoltpEntry create the plug-in object, whose constructor installs a new document,
 * and the document holds its configs object by value. Saving, generating and validating on the
 * plug-in are passed on to the document together with the plug-in's log. What arrived is read back
 * from counters and from a list of recorded calls. The plug-in's counters are static and nothing
 * here sets them back, so they carry over from one test to the next in the same process.
 */
#pragma once

// An in-process plug-in object and document that record what reaches them.

#include "PluginFramework/ZoltMemUsageList.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpDocument.h"
#include "PluginFramework/ZoltpPluginBase.h"
#include "PluginFramework/ZoltpPluginExports.h"
#include "PluginFramework/ZoltpPluginFile.h"

#include <stdexcept>
#include <string>
#include <vector>

class CFakeConfigs : public CZoltConfigs {
public:
    CFakeConfigs() : CZoltConfigs(nullptr) {}
    bool Load(const char* file, ConfigsVersionInfo*, ZoltErrors&) override {
        calls.push_back(std::string("Load ") + file);
        return answer;
    }
    bool Save(const char* file, const ConfigsVersionInfo* in, ZoltErrors&) override {
        // The version is part of the text: fileversion 300 for "a" is recorded as "Save a 300",
        // and a null version as "Save a -1".
        calls.push_back(std::string("Save ") + file + " " + std::to_string(in ? in->fileversion : -1));
        return answer;
    }
    bool Export(const char* file, const ConfigsVersionInfo* in, ZoltErrors&) override {
        calls.push_back(std::string("Export ") + file + " " + std::to_string(in ? in->fileversion : -1));
        return answer;
    }
    void Reset() override { calls.push_back("Reset"); }

    std::vector<std::string> calls;
    // Set to false, it makes Load, Save and Export report failure without adding an error text.
    bool answer = true;
};

class CFakeDocument : public CZoltpDocument {
public:
    CZoltConfigs* GetConfigs() override { return &configs; }
    DEXML::CZoltDexmlSettings* GetSettings() override { return nullptr; }
    void Initialize() override {}
    void Reset() override {}
    bool Open(const char*, ZoltErrors&) override { return true; }
    bool SaveAs(const char* path, ZoltErrors& errors) override {
        ConfigsVersionInfo version;
        version.fileversion = 300;
        return SaveByExtension(path, version, copyStyleSheet, errors);
    }
    bool LoadDescription(const char*, ZoltErrors&) override { return true; }
    int Generate(const char*, const char*, LogCallback cb) override {
        LogLine(cb, "generated");
        return 5;
    }
    int OutputResource(const char*, LogCallback) override { return 0; }
    bool Check(int, LogCallback) override { return false; }
    bool Validate(LogCallback) override {
        if (throwOnValidate)
            throw std::runtime_error("validation blew up");
        return true;
    }
    // Only the key "CFG_KNOWN" from another requester is answered: value must then point to an
    // int, which becomes 9, and the result is 1.
    int GetParam(const char* key, int, int, int, void* value, CZoltpApp* requester) override {
        // Counted before the checks, so refused and unknown requests are included.
        ++paramCalls;
        if (IsSelfRequest(requester, GetApp()))
            return 0;
        if (std::string(key) != "CFG_KNOWN")
            return 0;
        *static_cast<int*>(value) = 9;
        return 1;
    }
    int HandleRequest(ZoltpControlRequest*) override {
        ++controlCalls;
        return 3;
    }

    CFakeConfigs configs;
    bool copyStyleSheet = true;
    bool throwOnValidate = false;
    int paramCalls = 0;
    int controlCalls = 0;
};

// A middleware plug-in object; counts its objects and starts.
class CFakePlugin : public CZoltpMiddlePlugin, public CZoltpApp {
public:
    CFakePlugin() {
        ++constructed;
        SetDocument(new CFakeDocument);
    }
    ~CFakePlugin() override { ++destroyed; }

    int Start(const ZoltpHostInfo* host, const ZoltpChipInfo*, const char* pluginFile) override {
        ++starts;
        KeepHostInfo(host);
        if (pluginFile)
            LoadPluginFile(pluginFile, "Error: File %s\nMessage: %s", GetMessageSink());
        return startResult;
    }
    // The object must come from new, and nobody may touch it after this call; the destructor
    // raises the destroyed count.
    void Finish() override { delete this; }
    int GetApiLevel() override { return ZOLTP_API_LEVEL; }
    ZoltpPluginInfo* GetPluginInfo(ZoltpPluginInfo* info) override {
        info->guid = "{FAKE}";
        return info;
    }
    int GetIconResourceId() override { return 1; }
    int GetBitmapResourceId() override { return 2; }
    HICON GetIcon() override { return nullptr; }
    HBITMAP GetBitmap() override { return nullptr; }
    // An int is no std::exception, so only a handler for int or a catch-all stops it.
    int HandleRequest(unsigned, WPARAM, LPARAM) override { throw 42; }
    void Reserved7(int) override {}
    int NewProject(const char*) override { return 0; }
    int OpenProject(const char*) override { return 0; }
    int MigrateProject(const char*) override { return 0; }
    // As a product plug-in, the save's messages go to the user, here as error lines.
    bool SaveProject(const char* path) override {
        ZoltErrors errors;
        const bool saved = GetDocument()->SaveAs(path, errors);
        // The texts are logged whatever the result, so a save that succeeds with messages shows
        // them too.
        for (const std::string& text : errors)
            LogLine(GetLog(), text, ZOLTP_LOG_ERROR);
        return saved;
    }
    // The document's result of 5 is dropped; the caller gets 0.
    int GenerateSource(const char* outputDir, const char* compiler) override {
        GetDocument()->Generate(outputDir, compiler, GetLog());
        return 0;
    }
    int OutputResource(const char*) override { return 0; }
    bool Validate() override { return GetDocument()->Validate(GetLog()); }
    bool Reserved15(int) override { return false; }
    int BackupSource(const char*, const char*) override { return 0; }

    // The unchecked cast holds because the constructor installs a CFakeDocument; replacing the
    // document by another class would break it.
    CFakeDocument* Document() { return static_cast<CFakeDocument*>(GetDocument()); }

    static inline int constructed = 0;
    static inline int destroyed = 0;
    static inline int starts = 0;
    // Set it before the start; it stays for later starts until changed.
    static inline int startResult = 0;
};

// The result is null if the entry's instance is null or of another class. The chip data lives only
// during this call.
inline CFakePlugin* StartFake(const ZoltpHostInfo* host, const char* pluginFile = nullptr) {
    const ZoltpChipInfo chip{"", "", "", {0, 0, 0, 0}};
    ZoltpEntry::Start(&ZoltpEntry::Create<CFakePlugin>, host, &chip, pluginFile);
    return dynamic_cast<CFakePlugin*>(ZoltpEntry::Instance());
}
