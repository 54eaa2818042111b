/*
 * Ties the document's lifetime to the plug-in object: construction sets the GUID, then attaches
 * and initializes a document; destruction detaches it.
 */
#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KuvoStdKnlCortexA.h"

CKuvoStdKnlCortexA::CKuvoStdKnlCortexA() {
    m_guid = kGuid;
    CreateDocument();
}

CKuvoStdKnlCortexA::~CKuvoStdKnlCortexA() {
    DeleteDocument();
}

void CKuvoStdKnlCortexA::CreateDocument() {
    auto* document = new CKernelStdDocument;
    SetDocument(document);
    document->Initialize();
}

void CKuvoStdKnlCortexA::DeleteDocument() {
    SetDocument(nullptr);
}
