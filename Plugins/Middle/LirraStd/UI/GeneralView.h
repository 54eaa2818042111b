#pragma once

// The stack's first page: whether the stack is used and on which core, the
// task that starts it, the easy setting or the custom one, and below them
// the sheet of the six stack option pages, enabled in custom setting only.
// Switching the stack and changing the core act at once through the
// document; the rest reaches the project data when the view is committed.

#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"
#include "Plugins/Middle/LirraStd/UI/PageOptions.h"

#include "PluginFramework/Gui/ZoltpFormView.h"
#include "PluginFramework/Gui/ZoltpSheetHost.h"

#include <memory>
#include <vector>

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

    // The option pages, made for the view's document when its rows are
    // first asked for; none without a document.
    void MakeOptionPages();
    // The view's document (handed over by the page tree); null without one.
    CLirraStdDocument* Lirra() const { return LirraDocumentOf(*this); }

    // The pages outlive the sheet's window, which holds theirs.
    std::vector<std::unique_ptr<GUI::CZoltpPropertyPage>> m_pages;
    GUI::CZoltpSheetHost m_sheet;
};
