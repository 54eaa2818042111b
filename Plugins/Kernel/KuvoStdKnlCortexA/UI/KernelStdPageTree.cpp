#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdPageTree.h"

#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KuvoStdKnlBase.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/Model/KernelStdResourceTable.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdListView.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSysView.h"

#include "PluginFramework/Gui/ZoltpFormManager.h"
#include "PluginFramework/ZoltpModuleResource.h"

namespace {

struct PageEntry {
    const GUI::ZoltpViewClass* viewClass;
    UINT caption;
    int image;
};

} // namespace

bool KernelStdCreatePages(GUI::CZoltpFormManager& forms, CZoltpDocument* document) {
    // Image 13 belongs to no page: overrun handlers are edited in the system view.
    const PageEntry pages[] = {
        {ZOLTP_RUNTIME_VIEW(CKernelStdSysView), IDS_PAGE_KERNEL, 0},
        {ZOLTP_RUNTIME_VIEW(CKernelStdTaskView), IDS_PAGE_TASK, 1},
        {ZOLTP_RUNTIME_VIEW(CKernelStdSemView), IDS_PAGE_SEMAPHORE, 2},
        {ZOLTP_RUNTIME_VIEW(CKernelStdFlgView), IDS_PAGE_EVENTFLAG, 3},
        {ZOLTP_RUNTIME_VIEW(CKernelStdDtqView), IDS_PAGE_DATAQUEUE, 4},
        {ZOLTP_RUNTIME_VIEW(CKernelStdMbxView), IDS_PAGE_MAILBOX, 5},
        {ZOLTP_RUNTIME_VIEW(CKernelStdMtxView), IDS_PAGE_MUTEX, 6},
        {ZOLTP_RUNTIME_VIEW(CKernelStdMbfView), IDS_PAGE_MESSAGEBUFFER, 7},
        {ZOLTP_RUNTIME_VIEW(CKernelStdPorView), IDS_PAGE_RENDEZVOUS, 8},
        {ZOLTP_RUNTIME_VIEW(CKernelStdMpfView), IDS_PAGE_FIXEDMEMPOOL, 9},
        {ZOLTP_RUNTIME_VIEW(CKernelStdMplView), IDS_PAGE_VARIABLEMEMPOOL, 10},
        {ZOLTP_RUNTIME_VIEW(CKernelStdCycView), IDS_PAGE_CYCLICHANDLER, 11},
        {ZOLTP_RUNTIME_VIEW(CKernelStdAlmView), IDS_PAGE_ALARMHANDLER, 12},
        {ZOLTP_RUNTIME_VIEW(CKernelStdInhView), IDS_PAGE_INTHANDLER, 14},
        {ZOLTP_RUNTIME_VIEW(CKernelStdIsrView), IDS_PAGE_ISR, 15},
        {ZOLTP_RUNTIME_VIEW(CKernelStdDevView), IDS_PAGE_DEV, 16},
    };
    // The creation context: {document, index}.
    struct Context {
        CZoltpDocument* document;
        int index;
    } context{document, 0};
    CZoltpStaticModuleResource resources;
    for (const PageEntry& page : pages) {
        const bool top = page.viewClass == pages[0].viewClass;
        // Each view is made when its page is first shown.
        GUI::CZoltpFormManager::PageEntry& entry =
            forms.AddPage(page.viewClass, context, ZoltpLoadString(page.caption).c_str());
        entry.image = entry.selectedImage = page.image;
        entry.parentIndex = top ? -1 : 0;
    }
    return true;
}

// The plug-in object's pages; a library built without windows has none.
bool CKuvoStdKnlBase::CreateForms() {
    // The pages are built once; a project opened again reuses them, as they
    // read the configuration each time they are shown.
    if (GetFormManager())
        return true;
    GUI::CZoltpFormManager* pages = NewFormManager();
    return !pages || KernelStdCreatePages(*pages, GetDocument());
}
