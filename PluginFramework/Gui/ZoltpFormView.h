#pragma once

// Base of every page view: a dialog-template view that a plug-in creates as a
// child of the host frame. It knows its document and its form manager, and
// offers the four data steps. With a binding table (Bind) OnInitialUpdate
// runs InitialSetup once, then ApplyDescription and LoadData each time, as
// the form manager calls it whenever the page is shown.

#include "PluginFramework/Gui/ZoltpDataSteps.h"
#include "PluginFramework/Gui/ZoltpForm.h"

#include "Platform/Gui/Dialog.h"

#include <typeinfo>

class CZoltpDocument;

namespace GUI {

class CZoltpFormManager;
class CZoltpFormView;

// What the framework's dynamic creation needs of a view class.
struct ZoltpViewClass {
    const char* name;
    CZoltpFormView* (*create)();
};

// The class record of a view class T (default-constructible).
template <class T> const ZoltpViewClass* ViewClassOf() {
    static const ZoltpViewClass record{typeid(T).name(), []() -> CZoltpFormView* { return new T; }};
    return &record;
}
#define ZOLTP_RUNTIME_VIEW(T) (::GUI::ViewClassOf<T>())

class CZoltpFormView : public CDialog, public CZoltpDataSteps {
public:
    // The template is looked up in the plug-in's resources when the window
    // is created.
    explicit CZoltpFormView(UINT templateId);
    explicit CZoltpFormView(const Platform::DialogTemplate* dialogTemplate);
    // The template is made from the rows when the window is created (in the
    // language in use then), the rows bound to the model and the description.
    CZoltpFormView(const ZoltpFormSpec& spec, std::function<ZoltpBindingTable()> rows,
                   std::function<void*()> model, ZoltpElementLookup lookup);
    ~CZoltpFormView() override;

    // A child of parent with the given style and identifier; the template's
    // own style gives way to it. Where the window is smaller than the
    // template, its contents scroll.
    virtual BOOL CreateView(CWnd* parent, DWORD style, UINT id);
    // Controls bound; the focus is left alone.
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Removes the view from its form manager, then deletes the view object.
    void PostNcDestroy() override;
    // A view never closes on Return or Escape.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Scrolled back to the top-left corner, then set up, described and loaded.
    virtual void OnInitialUpdate();
    // document := the first pointer of the context {document, ...}.
    virtual void SetDocument(const void* context);

    CZoltpDocument* GetDocument() const { return m_pDocument; }
    CZoltpFormManager* GetFormManager() const { return m_pManager; }

    // A view declared as rows: the template it opens with (made now, in the
    // language in use, if the window is not yet); null for the others.
    const Platform::DialogTemplate* FormTemplate();

protected:
    friend class CZoltpFormManager;
    CZoltpDocument* m_pDocument = nullptr;
    CZoltpFormManager* m_pManager = nullptr;

private:
    // The template and the engine of a view declared as rows, once.
    void MakeForm();

    ZoltpFormSpec m_spec;
    std::function<ZoltpBindingTable()> m_rows;
    std::function<void*()> m_model;
    ZoltpElementLookup m_lookup;
    std::unique_ptr<CZoltpForm> m_form;
    Platform::DialogTemplate m_template;
};

} // namespace GUI
