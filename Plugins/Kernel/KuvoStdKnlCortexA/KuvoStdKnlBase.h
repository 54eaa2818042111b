#pragma once

#include "KernelStdDocument.h"

#include "PluginFramework/ZoltpProductPlugin.h"

#include <string>

// The kernel plug-in object: the function table's entries reach its
// operations; projects, saving, validation and generation go to the kernel
// document.
class CKuvoStdKnlBase : public CZoltpProductPlugin<CZoltpKernelPlugin> {
public:
    static constexpr int kIconResourceId = 1002;
    static constexpr int kBitmapResourceId = 1003;

    CKuvoStdKnlBase();
    ~CKuvoStdKnlBase() override;

    // The product's start; a plug-in file that cannot be read is shown in a
    // warning box and the start goes on.
    int Start(const ZoltpHostInfo* host, const ZoltpChipInfo* chip, const char* pluginFile) override;
    int HandleRequest(unsigned code, WPARAM wParam, LPARAM lParam) override;
    // Reset, the description, the initial project when given, the pages; 0.
    int NewProject(const char* initialProjectFile) override;
    // As NewProject with the project file; -1, with an error line naming the
    // file, when its kernel section cannot be read.
    int OpenProject(const char* projectFile) override;
    // The document reads 2.x projects itself: the same as OpenProject.
    int MigrateProject(const char* projectFile) override;
    // The document's generation; -1 when a script or a copy failed.
    int GenerateSource(const char* outputDir, const char* compilerName) override;
    // The JSON resource files; -1 when one could not be written.
    int OutputResource(const char* outputDir) override;

    // String 1004 ("Kernel"), kept in the object; null when missing.
    const char* GetPluginName() override;
    // Makes the kernel's pages in the host frame, once; none without a frame
    // window (headless). False when a page could not be made.
    bool CreateForms() override;

    CKernelStdDocument* GetKernelDocument() const { return static_cast<CKernelStdDocument*>(GetDocument()); }
    bool IsStarted() const { return m_started != 0; }

protected:
    int m_started = 0;
    bool m_formsCreated = false;
    std::string m_displayName;
};
