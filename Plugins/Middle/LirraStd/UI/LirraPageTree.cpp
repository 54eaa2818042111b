/*
 * Builds the navigation tree's pages from one local table, whose order is the order in which they
 * are added. LirraCreatePages walks the table, leaves out pages whose document test fails, and
 * gives the others their caption and image in the form manager. CLirraStd::CreateForms runs it on
 * a form manager it has just made and returns early on later calls while that manager exists.
 */
#include "Plugins/Middle/LirraStd/UI/LirraPageTree.h"

#include "Plugins/Middle/LirraStd/Document/LirraStd.h"
#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/AddressQuery/AddressQueryIds.h"
#include "Plugins/Middle/LirraStd/UI/AddressQuery/ArpView.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Apps/NetAppView.h"
#include "Plugins/Middle/LirraStd/UI/Forwarding/ForwardingIds.h"
#include "Plugins/Middle/LirraStd/UI/Forwarding/ForwardingView.h"
#include "Plugins/Middle/LirraStd/UI/GeneralView.h"
#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceView.h"
#include "Plugins/Middle/LirraStd/UI/Interface/SocketView.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Ssl/SslIds.h"
#include "Plugins/Middle/LirraStd/UI/Ssl/SslView.h"

#include "PluginFramework/Gui/ZoltpFormManager.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <memory>

namespace {

struct PageEntry {
    const GUI::ZoltpViewClass* viewClass;
    UINT caption;
    int image; // of the plug-in's page strip (bitmap 7001)
    // Shown only where the document answers true (null: always).
    bool (CLirraStdDocument::*available)() const = nullptr;
};

} // namespace

bool LirraCreatePages(GUI::CZoltpFormManager& forms, CZoltpDocument* document, CAppDocumentCalls* calls) {
    const PageEntry pages[] = {
        {ZOLTP_RUNTIME_VIEW(CGeneralView), IDS_LIRRA_PAGE_GENERAL, 0},
        {ZOLTP_RUNTIME_VIEW(CInterfaceView), IDS_NETIF_PAGE_INTERFACE, 1},
        {ZOLTP_RUNTIME_VIEW(CSocketView), IDS_NETIF_PAGE_SOCKET, 2},
        {ZOLTP_RUNTIME_VIEW(CNetAppView), IDS_LIRRA_PAGE_NETAPP, 3},
        {ZOLTP_RUNTIME_VIEW(CSslView), IDS_LIRRA_PAGE_SSL, 4, &CLirraStdDocument::IsSSLAvailable},
        {ZOLTP_RUNTIME_VIEW(CArpView), IDS_LIRRA_PAGE_ADDRESS_QUERY, 5},
        {ZOLTP_RUNTIME_VIEW(CForwardingView), IDS_LIRRA_PAGE_FORWARDING, 6,
         &CLirraStdDocument::IsForwardingAvailable},
    };
    const LirraPageContext context{document, 0, calls};
    CZoltpStaticModuleResource resources;
    const CLirraStdDocument* lirra = dynamic_cast<const CLirraStdDocument*>(document);
    for (const PageEntry& page : pages) {
        // A page with a test is left out when the test answers false, and also when the document
        // is no CLirraStdDocument, since the cast then gives null. Pages without a test are added
        // either way.
        if (page.available && (!lirra || !(lirra->*page.available)()))
            continue;
        // The first failure ends the loop; nothing here takes back the pages added before it.
        if (!forms.AddForm(page.viewClass, &context, ZoltpLoadString(page.caption).c_str()))
            return false;
        // The entry just added is taken to be the last one, so this has to follow AddForm
        // directly. The image comes from the table and not from the position: without the SSL
        // page, CArpView is fifth in the tree but still has image 5.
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
    // No form manager counts as success, with no pages made.
    return !pages || LirraCreatePages(*pages, GetDocument());
}
