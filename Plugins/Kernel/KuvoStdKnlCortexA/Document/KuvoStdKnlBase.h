#pragma once

#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KernelStdDocument.h"

#include "PluginFramework/ZoltpProductPlugin.h"

// The kernel plug-in object: the function table's entries reach its
// operations; projects, saving, validation and generation go to the kernel
// document.
class CKuvoStdKnlBase : public CZoltpProductPlugin<CZoltpKernelPlugin> {
public:
    static constexpr int kIconResourceId = 1002;
    static constexpr int kBitmapResourceId = 1003;

    CKuvoStdKnlBase();
    ~CKuvoStdKnlBase() override;

    int HandleRequest(unsigned code, WPARAM wParam, LPARAM lParam) override;
    // As NewProject with the project file; -1, with an error line naming the
    // file, when its kernel section cannot be read, or its description file
    // cannot be read (the host names that file). A description read but of no
    // kernel is no fault of the project either: the section is read all the
    // same, and the generation says what is wrong (a window says it at once).
    int OpenProject(const char* projectFile) override;
    // Nothing, with one line naming the description, when it cannot be used.
    int GenerateSource(const char* outputDir, const char* compilerName) override;
    // The document reads 2.x projects itself: the same as OpenProject.
    int MigrateProject(const char* projectFile) override;
    // The JSON resource files; -1 when one could not be written.
    int OutputResource(const char* outputDir) override;

    // Makes the kernel's pages in the host frame, once; none without a frame
    // window (headless). False when a page could not be made.
    bool CreateForms() override;

    CKernelStdDocument* GetKernelDocument() const { return static_cast<CKernelStdDocument*>(GetDocument()); }
};
