#pragma once

// Base of every edit dialog of a plug-in: the four data steps, Return and
// Escape that never close it, and its template from the plug-in's resources.
// With a binding table (Bind) the data steps run the table; OnInitDialog
// then runs InitialSetup, ApplyDescription and LoadData, and OK runs
// SaveData before the dialog closes.

#include "PluginFramework/Gui/ZoltpDataSteps.h"
#include "PluginFramework/Gui/ZoltpForm.h"

#include "Platform/Gui/Dialog.h"

namespace GUI {

class CZoltpDialog : public CDialog, public CZoltpDataSteps {
public:
    explicit CZoltpDialog(UINT templateId, CWnd* parent = nullptr);
    explicit CZoltpDialog(const Platform::DialogTemplate* dialogTemplate, CWnd* parent = nullptr);
    // The template made from the rows (in the language in use now), with OK
    // and Cancel; the rows bound to the model and the description.
    CZoltpDialog(const ZoltpFormSpec& spec, ZoltpBindingTable rows, std::function<void*()> model,
                 ZoltpElementLookup lookup, CWnd* parent = nullptr);
    ~CZoltpDialog() override;

    BOOL Create(UINT templateId, CWnd* parent = nullptr) override;
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    // A key-down of Return or Escape is not pre-translated: the dialog
    // manager never turns it into OK or Cancel.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Whether every number typed is a value of its setting; otherwise the
    // first that is not is named in a message box and gets the focus.
    // OK checks it before anything is saved.
    bool EntriesAccepted();

    // The template made from the rows; null for one from the resources.
    const Platform::DialogTemplate* GetTemplate() const { return m_form ? m_form->Template() : nullptr; }

protected:
    // The template made from the rows (in the language in use now), with OK
    // and Cancel; for a dialog that binds the same rows itself.
    void MakeTemplate(const ZoltpFormSpec& spec, const ZoltpBindingTable& rows);

private:
    std::unique_ptr<CZoltpForm> m_form;
};

} // namespace GUI
