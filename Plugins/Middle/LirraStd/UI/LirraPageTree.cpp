#include "Plugins/Middle/LirraStd/UI/LirraPageTree.h"

#include "Plugins/Middle/LirraStd/Document/LirraStd.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Apps/NetAppView.h"
#include "Plugins/Middle/LirraStd/UI/GeneralView.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiIds.h"

#include "PluginFramework/Gui/ZoltpFormManager.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <memory>

namespace {

struct PageEntry {
    const GUI::ZoltpViewClass* viewClass;
    UINT caption;
    int image; // of the plug-in's page strip (bitmap 7001)
};

} // namespace

bool LirraCreatePages(GUI::CZoltpFormManager& forms, CZoltpDocument* document) {
    const PageEntry pages[] = {
        {ZOLTP_RUNTIME_VIEW(CGeneralView), IDS_LIRRA_PAGE_GENERAL, 0},
        {ZOLTP_RUNTIME_VIEW(CNetAppView), IDS_LIRRA_PAGE_NETAPP, 3},
    };
    // The creation context: {document, 0}.
    struct {
        CZoltpDocument* document;
        int index;
    } context{document, 0};
    CZoltpStaticModuleResource resources;
    for (const PageEntry& page : pages) {
        if (!forms.AddForm(page.viewClass, &context, ZoltpLoadString(page.caption).c_str()))
            return false;
        GUI::CZoltpFormManager::PageEntry& entry = forms.Pages().back();
        entry.image = entry.selectedImage = page.image;
        entry.parentIndex = -1;
    }
    return true;
}

bool CLirraStd::CreateForms() {
    // Made once; a project opened again reuses them, as they read the
    // project data each time they are shown.
    if (GetFormManager())
        return true;
    GUI::CZoltpFormManager* pages = NewFormManager();
    return !pages || LirraCreatePages(*pages, GetDocument());
}
