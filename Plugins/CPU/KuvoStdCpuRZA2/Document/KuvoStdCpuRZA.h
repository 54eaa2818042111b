#pragma once

#include "Plugins/CPU/KuvoStdCpuRZA2/Document/KuvoStdCpuBase.h"

// The plug-in object of the RZ/A2 library: its GUID and its document.
class CKuvoStdCpuRZA : public CKuvoStdCpuBase {
public:
    static constexpr const char* kGuid = "{FFADF68A-AD71-4F83-8F45-82C97B8FB624}";

    CKuvoStdCpuRZA();
    ~CKuvoStdCpuRZA() override;

    // A new project's drivers have their kernel objects from the start.
    int NewProject(const char* initialProjectFile) override;
    void CreateDocument() override;
    void DeleteDocument() override;
    bool CreateForms() override;
};
