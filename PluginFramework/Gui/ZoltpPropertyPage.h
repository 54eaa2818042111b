#pragma once

// Base of every property page of a plug-in: the four data steps, and an
// enable state that the sheet sets on all its pages at once and that a page
// applies whenever it becomes active, so that pages agree whichever is shown
// first. The data steps do nothing while the page's window does not exist
// (a page never shown neither loads nor saves).

#include "PluginFramework/Gui/ZoltpDataSteps.h"
#include "PluginFramework/Gui/ZoltpForm.h"

#include "Platform/Gui/Dialog.h"

namespace GUI {

class CZoltpPropertyPage : public CPropertyPage, public CZoltpDataSteps {
public:
    // The template from the plug-in's resources; the tab text is its caption.
    explicit CZoltpPropertyPage(UINT templateId);
    explicit CZoltpPropertyPage(const Platform::DialogTemplate* dialogTemplate);
    // The template made from the rows (in the language in use now), the rows
    // bound to the model and the description.
    CZoltpPropertyPage(const ZoltpFormSpec& spec, ZoltpBindingTable rows, std::function<void*()> model,
                       ZoltpElementLookup lookup);
    ~CZoltpPropertyPage() override;

    BOOL Create(UINT templateId, CWnd* parent = nullptr) override;
    // Initialised; with a table also set up, described and loaded.
    BOOL OnInitDialog() override;
    // Applies the enabled flag (all children, then UpdateControlStates when
    // enabled) before the page's own activation.
    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    virtual void SetEnable(BOOL enable);

    // Every direct child window, in z-order; nothing without a window.
    void EnableChildControls(BOOL enable);
    BOOL IsEnabled() const { return m_bEnabled; }

    const Platform::DialogTemplate* GetTemplate() const { return m_lpDialogTemplate; }

protected:
    // Enabled until a sheet says otherwise.
    BOOL m_bEnabled = TRUE;

private:
    std::unique_ptr<CZoltpForm> m_form;
};

// A sheet of CZoltpPropertyPage objects that takes part in the tab order of
// the view holding it.
class CZoltpPropertySheet : public CPropertySheet {
public:
    using CPropertySheet::CPropertySheet;
    ~CZoltpPropertySheet() override;

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE, DWORD exStyle = 0) override;
    void PreSubclassWindow() override;

    // Each page's step, in page order (pages of another kind are skipped).
    virtual void SaveData();
    virtual void LoadData();
    void SetEnable(BOOL enable);

    CZoltpPropertyPage* GetZoltpPage(int index) const;
};

} // namespace GUI
