#pragma once

// What the stack's windows share: the document a view was made for,
// the description categories their rows are looked up under, the stack
// version their rules compare with, and the rows made from the models'
// tables.

#include "Plugins/Middle/LirraStd/Model/LirraNetAppKeys.h"
#include "Plugins/Middle/LirraStd/Model/StackOptions.h"

#include "PluginFramework/Gui/ZoltpPageEngine.h"

#include <string>
#include <type_traits>
#include <variant>

class CLirraConfigs;
class CLirraSettings;
class CLirraStdDocument;
class CZoltpDocument;

namespace GUI {
class CZoltpFormView;
} // namespace GUI

// The stack's document a view of the page tree was handed when it was made
// (its context's document); null while it has none. The pages and dialogs a
// view opens are given this document when they are made.
CLirraStdDocument* LirraDocumentOf(const GUI::CZoltpFormView& view);

// The category of the description's General (sub null), or of one of its
// sub-categories, in the document's description; null without a document or
// when the description has none.
const DEXML::CZoltDexmlElement* LirraGeneralCategory(const CLirraStdDocument* document, const char* sub = nullptr);
// The rows' elements looked up under that category, found anew at each step.
GUI::ZoltpElementLookup LirraGeneralLookup(const CLirraStdDocument& document, const char* sub = nullptr);

// The stack version the windows' rules compare with: the larger of the latest
// available version's and the description header's; 0 without a document or
// when no version of the description is available.
unsigned LirraRuleVersion(const CLirraStdDocument* document);

// The row of a stack option, all from its entry: control name, key, field
// and label; a number has its spin at id + 1, is signed and is corrected when
// it is left (flags), a flag is a check box. A field of no entry makes a row
// with no element, key or label (the option table test names it).
GUI::ZoltpBinding OptionRow(int id, int32_t StackOptions::*field, UINT flags = GUI::ZB_KILLFOCUS);
GUI::ZoltpBinding OptionRow(int id, bool StackOptions::*field);

// ---- rows from a model's key table (M::Keys(), Model/LirraNetAppKeys.h)

namespace AppRowDetail {

template <class M, class T> const NetAppKey<M>* FindKey(T M::*field) {
    return FindNetAppKey(field);
}

// The n-th entry of a field that names a description control, in table
// order (the buttons of a choice).
template <class M, class T> const NetAppKey<M>* FindChoice(T M::*field, size_t n) {
    for (const NetAppKey<M>& key : NetAppKeysOf<M>())
        if (const auto* member = std::get_if<T M::*>(&key.field);
            member && *member == field && key.control && n-- == 0)
            return &key;
    return nullptr;
}

template <class M> const NetAppKey<M>* FindControl(const char* control) {
    for (const NetAppKey<M>& key : NetAppKeysOf<M>())
        if (key.control && control && std::string(key.control) == control)
            return &key;
    return nullptr;
}

GUI::ZoltpBinding MakeRow(int id, int spinId, GUI::ZoltpField field, bool isFlag, bool isText, bool isSigned,
                          const char* parameter, const char* control, unsigned flags,
                          UINT numberFlags = GUI::ZB_KILLFOCUS);

} // namespace AppRowDetail

// The row of a model field: a check box for a flag, a number (with its
// spin, and numberFlags) for an integer, an edit for a text, a radio button
// or a combo box where the key table takes the control's data. Its
// description control is the one the key table names for the field.
template <class M, class T>
GUI::ZoltpBinding AppRow(int id, T M::*field, int spinId = 0, UINT numberFlags = GUI::ZB_KILLFOCUS) {
    const NetAppKey<M>* key = AppRowDetail::FindKey(field);
    return AppRowDetail::MakeRow(id, spinId, GUI::Member(field), std::is_same_v<T, bool>,
                                 std::is_same_v<T, std::string>, std::is_signed_v<T>,
                                 key ? key->parameter : nullptr, key ? key->control : nullptr,
                                 key ? key->flags : 0, numberFlags);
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
                                 key ? key->parameter : nullptr, controlName, key ? key->flags : 0);
}

// The row of the n-th button of a choice: the field's n-th entry that names
// a description control.
template <class M, class T> GUI::ZoltpBinding AppRadio(int id, T M::*field, size_t n) {
    const NetAppKey<M>* key = AppRowDetail::FindChoice(field, n);
    return AppRowDetail::MakeRow(id, 0, GUI::Member(field), std::is_same_v<T, bool>,
                                 std::is_same_v<T, std::string>, std::is_signed_v<T>,
                                 key ? key->parameter : nullptr, key ? key->control : nullptr,
                                 key ? key->flags : 0);
}

// A row of a kind of its own (a radio button of a flag, a combo with its
// own rule) named after a field's entry: the entry's description control.
// The row keeps the field or the load and save it was made with.
template <class M, class T> GUI::ZoltpBinding EntryRow(GUI::ZoltpBinding row, T M::*field) {
    const NetAppControl control = NetAppControlOf(field);
    row.key = control.parameter;
    row.name = control.control;
    return row;
}

// A further button of a radio group: the group's key, no element of its own.
inline GUI::ZoltpBinding KeyOnly(GUI::ZoltpBinding row) {
    row.name = nullptr;
    return row;
}
