#pragma once

#include "LirraStdDocument.h"

#include "PluginFramework/ZoltpProductPlugin.h"

#include <string>

// The TCP/IP stack plug-in's one plug-in object: the host's requests, the
// project road (new, open, migrate, save) and generation reach the stack's
// document through it.
class CLirraStd : public CZoltpProductPlugin<CZoltpMiddlePlugin> {
public:
    static constexpr const char* kGuid = "{546ABFC9-2584-49A6-855B-84751D89E0E6}";
    static constexpr int kIconResourceId = 7000;
    static constexpr int kBitmapResourceId = 7001;

    CLirraStd();
    ~CLirraStd() override;

    // The product's start, once: a later start changes nothing.
    int Start(const ZoltpHostInfo* host, const ZoltpChipInfo* chip, const char* pluginFile) override;
    int HandleRequest(unsigned code, WPARAM wParam, LPARAM lParam) override;
    // Reset, the description, the initial project when given (its result
    // does not matter), the pages; 0.
    int NewProject(const char* initialProjectFile) override;
    // The project's chip, then as NewProject with the project file; -1, with
    // a line naming the file, when its stack section cannot be read (a save
    // would replace it with defaults).
    int OpenProject(const char* projectFile) override;
    // A 2.x project starts from the description's defaults; 0.
    int MigrateProject(const char* projectFile) override;
    // 0, or -1 when a file failed.
    int GenerateSource(const char* outputDir, const char* compilerName) override;
    int OutputResource(const char* outputDir) override;

    // String 7002 ("TCP/IP"); null when it is missing.
    const char* GetPluginName() override;
    // The stack's pages come with its user interface: none yet.
    bool CreateForms() override { return true; }
    void CreateDocument() override;
    void DeleteDocument() override;

    // The chip of a project file; the three texts stay as they are when it cannot be read.
    void ReadProjectChip(std::string* vendor, std::string* chipName, const char* projectFile,
                         std::string* target);

    CLirraStdDocument* GetLirraDocument() const { return dynamic_cast<CLirraStdDocument*>(GetDocument()); }
    bool IsStarted() const { return m_started; }

private:
    bool m_started = false;
    std::string m_displayName;
};
