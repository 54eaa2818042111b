#pragma once

// The stack's first page: whether the stack is used and on which core, the
// task that starts it, the easy setting or the custom one, and below them
// the sheet of the six stack option pages, enabled in custom setting only.
// Switching the stack and changing the core act at once through the
// document; the rest reaches the project data when the view is committed.

#include "Plugins/Middle/LirraStd/UI/PageOptions.h"

#include "PluginFramework/Gui/ZoltpFormView.h"
#include "PluginFramework/Gui/ZoltpSheetHost.h"

class CGeneralView : public GUI::CZoltpFormView {
public:
    CGeneralView();
    ~CGeneralView() override;

    bool HasData() const override;
    void OnSaved() override;
    void OnLoaded() override;
    void ApplyDescription() override;
    void UpdateControlStates() override;
    // The sheet and the core row, once.
    void InitialSetup() override;

    // The task list of a core: an empty first item, then the kernel's own
    // tasks of that core; the empty item selected.
    void FillTaskCombo(int coreId);

    GUI::CZoltpSheetHost& Sheet() { return m_sheet; }

private:
    GUI::ZoltpBindingTable Rows();
    void OnUseClicked();
    void OnCustomizeClicked();
    // The options in force changed: what they size in the kernel follows.
    void OptionsChanged();
    void OnEasyModeChanged();
    void OnResetClicked();
    void OnCoreChanged();
    CComboBox* Combo(int id) const;
    // The core id of the selected core item; 0 without items.
    int SelectedCore() const;

    // The pages outlive the sheet's window, which holds theirs.
    CPageOptionBasic m_basic;
    CPageOptionIp m_ip;
    CPageOptionArp m_arp;
    CPageOptionTcp m_tcp;
    CPageOptionUdp m_udp;
    CPageOptionIPv6 m_ipv6;
    GUI::CZoltpSheetHost m_sheet;
};
