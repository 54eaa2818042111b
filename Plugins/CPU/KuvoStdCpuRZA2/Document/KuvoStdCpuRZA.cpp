/*
 * Ties the plug-in object to its RZ/A2 document, made on construction and let go on destruction.
 */
#include "Plugins/CPU/KuvoStdCpuRZA2/Document/KuvoStdCpuRZA.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/Document/RZADocument.h"
#include "Plugins/CPU/KuvoStdCpuRZA2/Model/PluginResourceTable.h"

#include "PluginFramework/ZoltpModuleResource.h"

#include <memory>

CKuvoStdCpuRZA::CKuvoStdCpuRZA() {
    m_guid = kGuid;
    CreateDocument();
}

CKuvoStdCpuRZA::~CKuvoStdCpuRZA() {
    DeleteDocument();
}

int CKuvoStdCpuRZA::NewProject(const char* initialProjectFile) {
    const int result = CKuvoStdCpuBase::NewProject(initialProjectFile);
    // Done whatever the base call answered; its result is passed on unchanged.
    if (auto* document = dynamic_cast<CRZADocument*>(GetDocument()))
        document->SyncDriverObjects();
    return result;
}

void CKuvoStdCpuRZA::CreateDocument() {
    auto* document = new CRZADocument;
    SetDocument(document);
    // Comes after SetDocument because Initialize looks up the owning plug-in object through
    // GetApp.
    document->Initialize();
}

void CKuvoStdCpuRZA::DeleteDocument() {
    SetDocument(nullptr);
}
