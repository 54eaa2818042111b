#pragma once

// The new-project wizard: the RTOS profile, the chip by vendor, the target
// board and the add-on middleware. It fills a ProjectSetup and creates
// nothing itself.

#include "Configurator/OSProfileManager.h"
#include "Configurator/ProjectSetup.h"
#include "Platform/Gui/Controls.h"
#include "Platform/Gui/Dialog.h"
#include "Platform/Gui/Frame.h"

// A wizard page that sets Back, Next and Finish from its position whenever it
// becomes active.
class CWizardPage : public CPropertyPage {
public:
    CWizardPage(UINT templateId, UINT captionId);

    BOOL OnSetActive() override;
    // The buttons of the active page of pageCount pages.
    static DWORD WizardButtonsFor(int pageCount, int activeIndex);

protected:
    void PostWizardButtons(DWORD buttons);
};

class CProjectWizard : public CPropertySheet {
public:
    CProjectWizard(UINT captionId, CWnd* parent);
};

class CPropertyRtosPage : public CWizardPage {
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

class CPropertyCPUPage : public CWizardPage {
public:
    CPropertyCPUPage(ProjectSetup& setup, COSProfileManager::ProfileMap& profiles);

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

    ProjectSetup& m_setup;
    COSProfileManager::ProfileMap& m_profiles;
    CImageList m_images;
    bool m_filling = false;
};

// The wizard over the profile manager's profiles; true when the user pressed
// Finish (the setup then holds profile, vendor, chip, target and add-ons).
// No profiles: false without showing anything.
bool RunNewProjectWizard(ProjectSetup& setup);
