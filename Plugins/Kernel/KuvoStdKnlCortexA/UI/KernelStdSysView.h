#pragma once

// The kernel's top page in its navigation tree: the profile, chosen with a
// menu button, over a sheet of the kernel-wide settings (General, ID maximum,
// overrun handler, Misc). The view keeps only the profile; the pages edit
// the rest, and the view's load and save run theirs.

#include "Plugins/Kernel/KuvoStdKnlCortexA/UI/KernelStdSysPages.h"

#include "PluginFramework/Gui/ZoltpFormView.h"
#include "PluginFramework/Gui/ZoltpSheetHost.h"

#include "Platform/Gui/Menu.h"

class CKernelStdSysView : public GUI::CZoltpFormView {
public:
    CKernelStdSysView();
    ~CKernelStdSysView() override;

    void DoDataExchange(CDataExchange* dx) override;
    // The set-up once, then the description and the configuration each
    // time the page is shown.
    void OnInitialUpdate() override;
    // The profile, then every page that was shown.
    void SaveData() override;
    void LoadData() override;
    // The profile caption back to "Kuvo/Standard".
    void ApplyDescription() override;
    // The sheet and all its pages enabled.
    void UpdateControlStates() override;

    // Shows the menu item of that command on the button and makes it the
    // chosen one; nothing when the menu has no such item.
    void SelectProfile(UINT commandId);

    GUI::CZoltpPropertySheet& Sheet() { return m_sheet.Sheet(); }

private:
    void InitControls();
    void OnProfileButton();
    CKernelStdConfigs* Configs() const;
    // The document the view shows: the pages work on it.
    CKernelStdDocument* KernelDocument() const;

    bool m_initialised = false;
    CMenuButton m_profileButton;
    CMenu m_profileMenu;
    // The pages outlive the sheet's window, which holds theirs.
    CKernelStdSysGeneral m_general;
    CKernelStdSysIDMax m_idMax;
    CKernelStdSysOvr m_overrun;
    CKernelStdSysMisc m_misc;
    GUI::CZoltpSheetHost m_sheet;
};
