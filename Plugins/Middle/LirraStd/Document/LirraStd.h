#pragma once

#include "LirraStdDocument.h"

#include "PluginFramework/ZoltpProductPlugin.h"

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
    // The project's chip, then as NewProject with the project file; -1, with
    // a line naming the file, when its stack section cannot be read (a save
    // would replace it with defaults).
    int OpenProject(const char* projectFile) override;
    // A 2.x project starts from the description's defaults, as a new one; 0.
    int MigrateProject(const char* projectFile) override;

    // The stack's pages in the host's frame, made once (UI/LirraPageTree.cpp).
    bool CreateForms() override;
    void CreateDocument() override;
    void DeleteDocument() override;

    CLirraStdDocument* GetLirraDocument() const { return dynamic_cast<CLirraStdDocument*>(GetDocument()); }
};
