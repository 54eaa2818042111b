#pragma once

// The project properties: what the host runs after source generation and
// whether the plug-ins write their resource files.

#include "Configurator/DialogBinding.h"
#include "Configurator/Project.h"
#include "Configurator/TreePropertySheet.h"

// Base of the project's property pages: OK saves the page's controls.
class CProjectPage : public CPropertyPage {
public:
    CProjectPage(UINT templateId, UINT captionId);
    virtual void SaveData() = 0;
    virtual void LoadData() = 0;
    void OnOK() override;
};

class CProjectPropGeneral : public CProjectPage {
public:
    explicit CProjectPropGeneral(CMProjectPropGeneral& record);

    BOOL OnInitDialog() override;
    void LoadData() override;
    void SaveData() override;

private:
    static std::vector<DialogBinding> Bindings(CMProjectPropGeneral& record);
    void EnableRunControls(bool enable);
    void OnBrowse();

    CMProjectPropGeneral& m_record;
};

class CProjectProperty : public CTreePropertySheet {
public:
    CProjectProperty(CMProjectPropGeneral& record, CWnd* parent);

    CProjectPropGeneral m_general;
};

// The properties command: the sheet for the project's record, modal. True
// when it ended with OK (the record then holds the new values).
bool RunProjectProperties(CProject& project, CWnd* parent = nullptr);
