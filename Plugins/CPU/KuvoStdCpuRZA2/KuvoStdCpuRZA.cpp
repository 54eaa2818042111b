/*
 * Ties the generic CPU plug-in object to a CRZADocument and its pages. The constructor sets the
 * document up and the destructor detaches it, so the other methods find it in between. CreateForms
 * takes the page list from the document's settings, unless its configs hold a kept section.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/KuvoStdCpuRZA.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/PluginResourceTable.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/RZADocument.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/UI/RZAPageTree.h"

#include "PluginFramework/Gui/ZoltpFormManager.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Wnd.h"
#include "Platform/MessageBox.h"

#include <memory>

CKuvoStdCpuRZA::CKuvoStdCpuRZA() {
    m_guid = kGuid;
    // Called here because a base constructor could not reach this class's override of a pure
    // virtual method; the destructor calls DeleteDocument for the same reason.
    CreateDocument();
}

CKuvoStdCpuRZA::~CKuvoStdCpuRZA() {
    DeleteDocument();
}

int CKuvoStdCpuRZA::NewProject(const char* initialProjectFile) {
    const int result = CKuvoStdCpuBase::NewProject(initialProjectFile);
    // Runs whatever the base returned, and the base result is still what the caller gets.
    if (auto* document = dynamic_cast<CRZADocument*>(GetDocument()))
        document->SyncDriverObjects();
    return result;
}

void CKuvoStdCpuRZA::CreateDocument() {
    auto* document = new CRZADocument;
    SetDocument(document);
    document->Initialize();
}

void CKuvoStdCpuRZA::DeleteDocument() {
    SetDocument(nullptr);
}

bool CKuvoStdCpuRZA::CreateForms() {
    CKuvoStdCpuBase::CreateForms();
    // The pages follow the project's chip: those of a previous project go first.
    GUI::CZoltpFormManager* forms = NewFormManager();
    // Having no form manager counts as success: the plug-in then works without pages.
    if (!forms)
        return true;
    GUI::CZoltpFormManager& pages = *forms;
    CZoltpStaticModuleResource resources;
    auto* document = dynamic_cast<CRZADocument*>(GetDocument());
    const CRZAConfigs* configs = document ? document->GetRZAConfigs() : nullptr;
    if (configs && configs->HoldsKeptSection()) {
        // Pages would show and save defaults over the kept section: none,
        // and the user is told once why.
        AfxMessageBox(ZoltpFormatText(ZoltpLoadString(IDS_RZA_SECTION_KEPT), {DescriptionProblem()}),
                      MB_OK | MB_ICONWARNING);
        return true;
    }
    return RZACreatePages(pages, document, RZAPageList(document ? document->GetRZASettings() : nullptr));
}
