#pragma once

// The pages of the application view: one page class, CAppPage, made from
// one row of the table of pages (AppPageSpec: template, tab text,
// application, use box and what the document does when it is clicked) and
// the page's rows. Every page edits its application's model and takes its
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
    CAppPage(const AppPageSpec& spec, GUI::ZoltpBindingTable rows, std::function<void*()> model);

    const AppPageSpec& Spec() const { return m_spec; }
    // The application's element of the description (the element named after
    // the application unless a page says otherwise); null without one.
    virtual const DEXML::CZoltDexmlNetApp* Element() const;
    // The application's model; null without one.
    CLirraNetApp* App() const;

    // Whether the application counts as on: the use box's element there and
    // enabled, and the box checked.
    bool IsOn() const;

    // A click on the use box.
    virtual void OnUseClicked();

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
    // A row's spin box element; null when its element is none or another kind.
    DEXML::CZoltDexmlSpinBox* RowSpin(int id) const;
    // A row (with its spin) taking its element's enable flag; kept without the element.
    void EnableAsElement(int id);

private:
    AppPageSpec m_spec;
    std::vector<GUI::CZoltpRecordListBase*> m_lists;
};

// Binds a record list to the controls the page's form placed, where they
// stay; one row selected at most.
void SetupPageList(GUI::CZoltpRecordListBase& list);

// ---- rows from the model's key table

namespace AppRowDetail {

template <class M, class = void> struct HasOwnKeys : std::false_type {};
template <class M> struct HasOwnKeys<M, std::void_t<decltype(M::Keys())>> : std::true_type {};

// The key table of a model, or of a record of one of its lists (a dialog
// edits one record).
template <class M> const std::vector<NetAppKey<M>>& KeysOf() {
    if constexpr (HasOwnKeys<M>::value)
        return M::Keys();
    else
        return NetAppRecordKeys<M>();
}

template <class M, class T> const NetAppKey<M>* FindKey(T M::*field) {
    for (const NetAppKey<M>& key : KeysOf<M>())
        if (const auto* member = std::get_if<T M::*>(&key.field);
            member && *member == field && key.control.parameter)
            return &key;
    for (const NetAppKey<M>& key : KeysOf<M>())
        if (const auto* member = std::get_if<T M::*>(&key.field); member && *member == field)
            return &key;
    return nullptr;
}

// The n-th entry of a field that names a description control, in table
// order (the buttons of a choice).
template <class M, class T> const NetAppKey<M>* FindChoice(T M::*field, size_t n) {
    for (const NetAppKey<M>& key : KeysOf<M>())
        if (const auto* member = std::get_if<T M::*>(&key.field);
            member && *member == field && key.control.control && n-- == 0)
            return &key;
    return nullptr;
}

template <class M> const NetAppKey<M>* FindControl(const char* control) {
    for (const NetAppKey<M>& key : KeysOf<M>())
        if (key.control.control && control && std::string(key.control.control) == control)
            return &key;
    return nullptr;
}

GUI::ZoltpBinding MakeRow(int id, int spinId, GUI::ZoltpField field, bool isFlag, bool isText, bool isSigned,
                          const char* parameter, const char* control, unsigned flags);

} // namespace AppRowDetail

// The row of a model field: a check box for a flag, a number (with its
// spin) for an integer, an edit for a text, a radio button or a combo box
// where the key table takes the control's data. Its description control is
// the one the key table names for the field.
template <class M, class T> GUI::ZoltpBinding AppRow(int id, T M::*field, int spinId = 0) {
    const NetAppKey<M>* key = AppRowDetail::FindKey(field);
    return AppRowDetail::MakeRow(id, spinId, GUI::Member(field), std::is_same_v<T, bool>,
                                 std::is_same_v<T, std::string>, std::is_signed_v<T>,
                                 key ? key->control.parameter : nullptr, key ? key->control.control : nullptr,
                                 key ? key->flags : 0);
}

// The description control of a field's entry (for what is not a row: a
// list's column text, a new record's start value); empty without one.
template <class M, class T> NetAppControl AppControl(T M::*field) {
    const NetAppKey<M>* key = AppRowDetail::FindKey(field);
    return key ? key->control : NetAppControl{};
}

// A row made otherwise (a rule of its own) that takes the description
// control of a field's entry.
template <class M, class T> GUI::ZoltpBinding AppEntry(GUI::ZoltpBinding row, T M::*field) {
    const NetAppControl control = AppControl(field);
    row.key = control.parameter;
    row.name = control.control;
    return row;
}

// The row of the n-th button of a choice: the field's n-th entry that names
// a description control.
template <class M, class T> GUI::ZoltpBinding AppRadio(int id, T M::*field, size_t n) {
    const NetAppKey<M>* key = AppRowDetail::FindChoice(field, n);
    return AppRowDetail::MakeRow(id, 0, GUI::Member(field), std::is_same_v<T, bool>,
                                 std::is_same_v<T, std::string>, std::is_signed_v<T>,
                                 key ? key->control.parameter : nullptr, key ? key->control.control : nullptr,
                                 key ? key->flags : 0);
}

// The row of the key table's control of that name (a radio button of a
// choice, where two controls stand for one field).
template <class M> GUI::ZoltpBinding AppRow(int id, const char* controlName, int spinId = 0) {
    const NetAppKey<M>* key = AppRowDetail::FindControl<M>(controlName);
    GUI::ZoltpField field;
    bool flag = false, text = false, isSigned = false;
    if (key)
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(std::declval<M&>().*member)>;
                field = GUI::Member(member);
                flag = std::is_same_v<T, bool>;
                text = std::is_same_v<T, std::string>;
                isSigned = std::is_signed_v<T>;
            },
            key->field);
    return AppRowDetail::MakeRow(id, spinId, std::move(field), flag, text, isSigned,
                                 key ? key->control.parameter : nullptr, controlName, key ? key->flags : 0);
}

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

// The model of that name in the project data; null without one.
CLirraNetApp* FindAppModel(const char* application);

// A page of model M.
template <class M> class CAppPageOf : public CAppPage {
public:
    CAppPageOf(const AppPageSpec& spec, GUI::ZoltpBindingTable rows)
        : CAppPage(spec, WithUseRow(spec, std::move(rows)), [app = spec.application]() -> void* {
              return static_cast<void*>(dynamic_cast<M*>(FindAppModel(app)));
          }) {}

    M* Model() const { return dynamic_cast<M*>(App()); }

private:
    static GUI::ZoltpBindingTable WithUseRow(const AppPageSpec& spec, GUI::ZoltpBindingTable rows) {
        const NetAppKey<M>* key = spec.useName ? AppRowDetail::FindControl<M>(spec.useName) : M::EnableKey();
        const char* name = spec.useName ? spec.useName : key ? key->control.control : nullptr;
        GUI::ZoltpBinding use = GUI::CheckRow(
            spec.useId, name, key ? key->control.parameter : nullptr,
            GUI::Field<M>([](const M& m) { return m.enable(); }, [](M& m, bool on) { m.set_enable(on); }));
        use.Flags(GUI::ZB_UNCHECK_IF_MISSING).Groups(ZG_APP_USE).Text(spec.useText).Tip(spec.useTip);
        rows.insert(rows.begin(), std::move(use));
        return rows;
    }
};
