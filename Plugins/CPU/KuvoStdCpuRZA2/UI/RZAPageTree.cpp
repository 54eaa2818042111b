/*
 * Turns the chip description into a list of page entries and the list into forms of the navigation
 * tree. CreateForms runs the base class's step first, takes a form manager, then looks at the
 * document: configs with a kept section end in a warning and no pages, otherwise the list from
 * RZAPageList goes straight to RZACreatePages. List order becomes tree order, and each entry's
 * index travels to its view in an RZAPageContext.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageTree.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Document/KuvoStdCpuRZA.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Document/RZADocument.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/PluginResourceTable.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Model/RZASettings.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/ClockView.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/CortexARView.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/EtherView.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/GPIOView.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageIds.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/TimerView.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/UartView.h"

#include "PluginFramework/Gui/ZoltpFormManager.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/Gui/ZoltpMessageBox.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/MessageBox.h"

#include <exception>

// The index restarts at 0 for each kind of page. One core, five "uart" and two "ether" peripherals
// give 1 + 3 + 5 + 2 = 11 entries, with the clock page at position 1, right after the core.
std::vector<RZAPageEntry> RZAPageList(const CRZASettings* description) {
    std::vector<RZAPageEntry> pages;
    const int cores = description ? description->GetCoreCount() : 0;
    // The body may use description unchecked: a null one makes cores 0.
    for (int i = 0; i < cores; ++i)
        pages.push_back(
            {ZOLTP_RUNTIME_VIEW(CCortexARView),
             ZoltpFormatText(ZoltpLoadString(IDS_RZA_PAGE_CORE), {"9"}) + " " + description->GetCoreName(i),
             i, 0});
    pages.push_back({ZOLTP_RUNTIME_VIEW(CClockView), ZoltpLoadString(IDS_RZA_PAGE_CLOCK), 0, 1});
    pages.push_back({ZOLTP_RUNTIME_VIEW(CTimerView), ZoltpLoadString(IDS_RZA_PAGE_TIMER), 0, 7});
    pages.push_back({ZOLTP_RUNTIME_VIEW(CGPIOView), ZoltpLoadString(IDS_RZA_PAGE_GPIO), 0, 3});
    const int uarts = description ? description->GetPeripheralCount("uart") : 0;
    for (int i = 0; i < uarts; ++i)
        pages.push_back({ZOLTP_RUNTIME_VIEW(CUartView), RZAChannelName(IDS_RZA_PAGE_SCIF, i), i, 2});
    const int ethers = description ? description->GetPeripheralCount("ether") : 0;
    for (int i = 0; i < ethers; ++i)
        pages.push_back({ZOLTP_RUNTIME_VIEW(CEtherView), RZAChannelName(IDS_RZA_PAGE_ETHER, i), i, 5});
    return pages;
}

bool RZACreatePages(GUI::CZoltpFormManager& forms, CZoltpDocument* document,
                    const std::vector<RZAPageEntry>& pages) {
    try {
        for (const RZAPageEntry& page : pages) {
            // The context dies with this iteration, so a view must not keep the pointer to it.
            const RZAPageContext context{document, page.index};
            // A page that was not added must skip the lines below, or back() would change the
            // entry of the page before it.
            if (!forms.AddForm(page.viewClass, &context, page.caption.c_str()))
                continue;
            GUI::CZoltpFormManager::PageEntry& entry = forms.Pages().back();
            entry.image = entry.selectedImage = page.image;
            entry.parentIndex = -1;
        }
    } catch (const std::exception& error) {
        Platform::ShowMessage(error.what(), MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

// The plug-in object's pages; a library built without windows has none.
bool CKuvoStdCpuRZA::CreateForms() {
    CKuvoStdCpuBase::CreateForms();
    // The pages follow the project's chip: those of a previous project go first.
    GUI::CZoltpFormManager* forms = NewFormManager();
    if (!forms)
        return true;
    GUI::CZoltpFormManager& pages = *forms;
    CZoltpStaticModuleResource resources;
    // Null without a document or with one of another type; the list then holds just the clock,
    // timer and GPIO pages.
    auto* document = dynamic_cast<CRZADocument*>(GetDocument());
    const CRZAConfigs* configs = document ? document->GetRZAConfigs() : nullptr;
    if (configs && configs->HoldsKeptSection()) {
        // Pages would show and save defaults over the kept section: none,
        // and the user is told once why.
        GUI::ShowMessage(IDS_RZA_SECTION_KEPT, {DescriptionProblem()}, MB_OK | MB_ICONWARNING);
        // Having no pages here counts as success, unlike an exception while pages are made.
        return true;
    }
    return RZACreatePages(pages, document, RZAPageList(document ? document->GetRZASettings() : nullptr));
}
