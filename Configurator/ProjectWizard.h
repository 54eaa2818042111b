#pragma once

// The new-project wizard: the RTOS profile, the chip by vendor, the target
// board and the add-on middleware. It fills a ProjectSetup and creates
// nothing itself.

#include "Common/Gui/TalWizardPage.h"
#include "Configurator/OSProfileManager.h"
#include "Configurator/ProjectSetup.h"
#include "Platform/Gui/Controls.h"
#include "Platform/Gui/Dialog.h"
#include "Platform/Gui/Frame.h"

class CProjectWizard : public CPropertySheet {
public:
    CProjectWizard(UINT captionId, CWnd* parent);
    // The program's icon as the sheet's big and small icon.
    BOOL OnInitDialog() override;

private:
    HICON m_icon; // shared
};

class CPropertyRtosPage : public CTalWizardPage {
public:
    CPropertyRtosPage(ProjectSetup& setup, COSProfileManager::ProfileMap& profiles);

    BOOL OnInitDialog() override;
    LRESULT OnWizardNext() override;
    BOOL OnWizardFinish() override;

private:
    void StoreProfile();
    ProjectSetup& m_setup;
    COSProfileManager::ProfileMap& m_profiles;
};

class CPropertyCPUPage : public CTalWizardPage {
public:
    CPropertyCPUPage(ProjectSetup& setup, COSProfileManager& profiles);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnWizardFinish() override;

    CTreeCtrl m_tree;
    CListCtrl m_boards;
    CListCtrl m_middleware;

private:
    OSProfile* SetupProfile();
    const CChipData* ChipOf(HTREEITEM item) const;
    void FillTree();
    void OnTreeSelChanged();
    void RefreshDescriptionAndBoards();
    void RefreshMiddleware();
    void StoreChoice();
    void PostWizardButtons(DWORD buttons);

    ProjectSetup& m_setup;
    COSProfileManager::ProfileMap& m_profiles;
    const CFolderMacros& m_macros;
    CImageList m_images;
    bool m_filling = false;
};

// The wizard over the profile manager's profiles; true when the user pressed
// Finish (the setup then holds profile, vendor, chip, target and add-ons).
// No profiles: false without showing anything.
bool RunNewProjectWizard(COSProfileManager& profiles, ProjectSetup& setup);
