#include "Plugins/CPU/KuvoStdCpuRZA2/KuvoStdCpuRZA.h"

#include "Plugins/CPU/KuvoStdCpuRZA2/RZADocument.h"

CKuvoStdCpuRZA::CKuvoStdCpuRZA() {
    m_guid = kGuid;
    CreateDocument();
}

CKuvoStdCpuRZA::~CKuvoStdCpuRZA() {
    DeleteDocument();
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
    return CKuvoStdCpuBase::CreateForms();
}
