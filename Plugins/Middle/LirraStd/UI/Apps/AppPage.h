#pragma once

// The pages of the application view: one page class, CAppPage, made from
// one row of the table of pages (AppPageSpec: template, tab text,
// application, use box and what the document does when it is clicked) and
// the page's rows, for the document it is made with and the calls that reach
// it. Every page edits its application's model and takes its
// limits, defaults and enable flags from its application's element of the
// description; its rows come from the model's key table (AppRow: the field,
// its key and its description control), with a per-row escape where the
// page shows a value otherwise than it is stored.
//
// What every page shares:
//  - the use box (made from the page's table row, first row): unchecked by the
//    description when its element is missing; it follows its element's
//    enable flag; the rows of ZG_DEFAULT are on while that element is
//    enabled and the box checked, each as its own element says, and off
//    otherwise (also without the element);
//  - a click on it: the enable rules, the model's flag, then the document
//    (spec.onUse) at once;
//  - the rest reaches the model when the view is committed; a page never
//    shown neither loads nor saves.
// A page's own rules go in ApplyRules; its own handlers are its own.

#include "Plugins/Middle/LirraStd/Model/LirraNetApp.h"
#include "Plugins/Middle/LirraStd/Model/LirraNetAppKeys.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppDocumentCalls.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/Gui/ZoltpPropertyPage.h"

#include <type_traits>
#include <vector>

namespace GUI {
class CZoltpRecordListBase;
}

// Row group of the use box, which the use box's own rule governs.
constexpr UINT ZG_APP_USE = 0x80000000u;

// One page of the table of pages.
struct AppPageSpec {
    UINT templateId = 0;
    UINT caption = 0;                  // string id of the tab text
    const char* application = nullptr; // the application's name ("BOOTPc")
    int useId = 0;                     // the use check box
    // Its control name in the description; null: the control of the model's
    // enable entry.
    const char* useName = nullptr;
    UINT useText = 0; // string id of its text
    // What the document does when the use box is clicked (null: nothing).
    void (*onUse)(CAppDocumentCalls& calls, CLirraNetApp& model, bool use) = nullptr;
    UINT useTip = 0; // string id of the use box's tool tip (0: none)
    short cx = 0;    // dialog units; 0: as the rows need
    short cy = 0;
};

class CAppPage : public GUI::CZoltpPropertyPage {
public:
    CAppPage(CLirraStdDocument& document, CAppDocumentCalls& calls, const AppPageSpec& spec,
             GUI::ZoltpBindingTable rows, std::function<void*()> model);

    const AppPageSpec& Spec() const { return m_spec; }
    // The application's element of the description (the element named after
    // the application unless a page says otherwise); null without one.
    virtual const DEXML::CZoltDexmlNetApp* Element() const;
    // The application's model; null without one.
    CLirraNetApp* App() const;

    // A click on the use box.
    virtual void OnUseClicked();

    // The document the page was made for.
    CLirraStdDocument& Lirra() const { return m_document; }
    // What the page (and the dialogs it opens) ask of that document.
    CAppDocumentCalls& Calls() const { return m_calls; }

protected:
    // The use box's rule, then the page's own (ApplyRules).
    void OnStates() override;
    // The page's own enable rules, after the use box's, with whether the
    // application is on; the page has its window.
    virtual void ApplyRules(bool on);

    // A record list of the page, on while the application is (before
    // ApplyRules). The page sets it up in its InitialSetup.
    void AddRecordList(GUI::CZoltpRecordListBase& list) { m_lists.push_back(&list); }

    // Controls of the page by id; nothing without a window.
    bool IsChecked(int id) const;
    void SetChecked(int id, bool checked);
    void EnableControl(int id, bool enable);
    void ShowControl(int id, bool show);
    // A row's description element, when it is of the kind asked (null otherwise).
    DEXML::CZoltDexmlElement* RowElement(int id) const;

private:
    CLirraStdDocument& m_document;
    CAppDocumentCalls& m_calls;
    AppPageSpec m_spec;
    std::vector<GUI::CZoltpRecordListBase*> m_lists;
};

// Binds a record list to the controls the page's form placed, where they
// stay; one row selected at most.
void SetupPageList(GUI::CZoltpRecordListBase& list);

// ---- rows from the model's key table: AppRow (UI/LirraUiSupport.h)

// Escapes: the row's description control taken from elsewhere, or none.
inline GUI::ZoltpBinding ElementAt(GUI::ZoltpBinding row, const char* parameter, const char* control) {
    row.key = parameter;
    row.name = control;
    return row;
}
inline GUI::ZoltpBinding NoElement(GUI::ZoltpBinding row) {
    return ElementAt(std::move(row), nullptr, nullptr);
}

// The hidden box of the servers that the network set-up does not start.
template <class M> GUI::ZoltpBinding AppMainOutRow(bool M::*field) {
    return NoElement(AppRow(int(7113), field)).Hidden();
}

// The model of that name in the document's project data; null without one.
CLirraNetApp* FindAppModel(const CLirraStdDocument& document, const char* application);

// A page of model M.
template <class M> class CAppPageOf : public CAppPage {
public:
    CAppPageOf(CLirraStdDocument& document, CAppDocumentCalls& calls, const AppPageSpec& spec,
               GUI::ZoltpBindingTable rows)
        : CAppPage(document, calls, spec, WithUseRow(spec, std::move(rows)),
                   [&document, app = spec.application]() -> void* {
                       return static_cast<void*>(dynamic_cast<M*>(FindAppModel(document, app)));
                   }) {}

    M* Model() const { return dynamic_cast<M*>(App()); }

private:
    static GUI::ZoltpBindingTable WithUseRow(const AppPageSpec& spec, GUI::ZoltpBindingTable rows) {
        const NetAppKey<M>* key = spec.useName ? AppRowDetail::FindControl<M>(spec.useName) : M::EnableKey();
        const char* name = spec.useName ? spec.useName : key ? key->control : nullptr;
        GUI::ZoltpBinding use = GUI::CheckRow(
            spec.useId, name, key ? key->parameter : nullptr,
            GUI::Field<M>([](const M& m) { return m.enable(); }, [](M& m, bool on) { m.set_enable(on); }));
        use.Flags(GUI::ZB_UNCHECK_IF_MISSING).Groups(ZG_APP_USE).Text(spec.useText).Tip(spec.useTip);
        rows.insert(rows.begin(), std::move(use));
        return rows;
    }
};
