#pragma once

#include "Plugins/Kernel/KuvoStdKnlCortexA/Document/KuvoStdKnlBase.h"

// The kernel plug-in library's one plug-in object.
class CKuvoStdKnlCortexA : public CKuvoStdKnlBase {
public:
    static constexpr const char* kGuid = "{1666791D-4A75-4ECE-B6DB-53F6169B21CE}";

    // Creates and initializes the kernel document.
    CKuvoStdKnlCortexA();
    ~CKuvoStdKnlCortexA() override;

    void CreateDocument() override;
    void DeleteDocument() override;
};
