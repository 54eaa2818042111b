#pragma once

// The record list every list page uses: a list control over a sequence of
// records, one row per record with texts made from the record alone, and the
// commands add, edit (double click, or an edit button), delete (its button,
// or the Delete key in the list), up and down, with their enable rules. The
// list and its buttons are controls of the owner's template (a view, a
// property page, a dialog); the record list binds them and takes their
// notifications before the owner sees them, so the owner's own handlers of
// other notifications stay as they are.
//
// The owner calls Setup once its window exists, Reload wherever it loads its
// data, UpdateStates (or Enable) from its enable rules and Layout from its
// size handler. What a page adds is its columns, its row texts and the hooks
// that say where records come from and what a change means to its document.

#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Controls.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class CDialog;

namespace GUI {

// One column: its heading (string id of the plug-in's string table), its
// width in pixels, which is the least (a column is at least as wide as its
// heading in the language in use), and its alignment.
struct ZoltpColumn {
    UINT heading = 0;
    int width = 100;
    int format = LVCFMT_LEFT;
};

// The controls of a record list; 0 where the template has none.
struct ZoltpRecordListIds {
    int list = 0;
    int add = 0;
    int remove = 0;
    int up = 0;
    int down = 0;
    int edit = 0;      // an edit button besides the double click
    int separator = 0; // a line above the list, which ends where the list ends
};

// How the list and its buttons follow the owner's size (pixels of the
// owner's client area): the buttons keep their sizes and stay margin inside
// the right edge, the list keeps its left and top, ends gap left of the
// buttons (at the margin without buttons) and bottom above the bottom edge.
struct ZoltpRecordListLayout {
    bool follow = true; // false: the template's places stay
    int margin = 13;
    int gap = 11;
    int bottom = 13;
    // The delete button moves down so that its bottom is the list's bottom.
    bool removeAtBottom = false;
    // A form view scrolls rather than shrink its list below this.
    int minimumListWidth = 120;
    int minimumListHeight = 60;
};

// The window part: controls, columns, rows, selection, enable states and
// layout. The commands and the records are the typed CZoltpRecordList's.
class CZoltpRecordListBase {
public:
    CZoltpRecordListBase(CWnd* owner, const ZoltpRecordListIds& ids, std::vector<ZoltpColumn> columns);
    virtual ~CZoltpRecordListBase();
    CZoltpRecordListBase(const CZoltpRecordListBase&) = delete;
    CZoltpRecordListBase& operator=(const CZoltpRecordListBase&) = delete;

    // Options, before Setup. Style bits added to the list's (LVS_SINGLESEL
    // for a list of one selection); LVS_SHOWSELALWAYS, full-row selection and
    // grid lines are always there.
    void SetListStyle(DWORD style) { m_listStyle = style; }
    void SetLayout(const ZoltpRecordListLayout& layout) { m_layout = layout; }

    // Once the owner's window exists: binds the controls of the ids and
    // builds the columns, in place of any the list had. Again for the same
    // window: nothing. False without a list control.
    bool Setup();
    bool IsSetUp() const { return m_list.GetSafeHwnd() != nullptr; }

    // One row per record (item data: the record's index), then UpdateStates.
    // The selection goes with the old rows.
    void Reload();

    // Enabled is the whole list's state (a page switched off disables the
    // list and every button); the buttons then follow their rules.
    void Enable(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    // add: enabled and CanAdd; edit: enabled and one record selected;
    // delete: enabled, and CanRemove of the first selected record (with none
    // selected it stays enabled and does nothing); up and down: enabled.
    void UpdateStates();

    // Places the controls in the owner's client area as the layout says.
    void Layout();

    // The records of the selected rows: the first (-1 when none), all in row order.
    int SelectedRecord() const;
    std::vector<int> SelectedRecords() const;
    int SelectedCount() const;
    // Selects and focuses the record's row (other rows keep their state).
    void SelectRecord(int record);
    // The row that shows a record; -1 when none does.
    int RowOf(int record) const;

    // The commands, as the buttons and the double click give them. Add and
    // edit run with the plug-in's resources switched in.
    virtual void Add() = 0;
    virtual void Edit() = 0;
    virtual void Remove() = 0;
    virtual void MoveUp() = 0;
    virtual void MoveDown() = 0;
    // What the delete button's click gives (the Delete key in the list):
    // nothing while the button is missing, hidden or disabled.
    void ClickRemove();

    // After the selection changed, besides UpdateStates.
    std::function<void()> onSelectionChanged;

    CListCtrl& List() { return m_list; }
    const CListCtrl& List() const { return m_list; }
    CWnd* Owner() const { return m_owner; }
    const ZoltpRecordListIds& Ids() const { return m_ids; }

protected:
    virtual size_t Count() const = 0;
    virtual std::vector<std::string> RowTexts(size_t record) const = 0;
    // Record indexes in the order the rows show them (the list's rows keep
    // this vector as their item data).
    virtual std::vector<uintptr_t> RowOrder() const;
    virtual bool CanAdd() const = 0;
    virtual bool CanRemove(size_t record) const = 0;

private:
    void BuildColumns();
    void KeepLayoutInside();

    CWnd* m_owner;
    ZoltpRecordListIds m_ids;
    std::vector<ZoltpColumn> m_columns;
    ZoltpRecordListLayout m_layout;
    DWORD m_listStyle = 0;
    bool m_enabled = true;
    CStatic m_separator;
    CListCtrl m_list;
    CButton m_add;
    CButton m_remove;
    CButton m_up;
    CButton m_down;
    CButton m_edit;
};

// ---- the dialog runner

template <class T, class = void> struct ZoltpHasCopy : std::false_type {};
template <class T>
struct ZoltpHasCopy<T, std::void_t<decltype(std::declval<T&>().Copy(std::declval<const T&>()))>>
    : std::true_type {};

// Copies a record as its kind copies itself: its Copy where it has one,
// else assignment.
template <class T> void ZoltpCopyRecord(T& to, const T& from) {
    if (&to == &from)
        return;
    if constexpr (ZoltpHasCopy<T>::value)
        to.Copy(from);
    else
        to = from;
}

// Runs a modal edit dialog on a record: copyIn puts the record into the
// dialog's working copy, the dialog runs with the plug-in's resources, and
// only when it ends with OK copyBack takes the working copy back. True then.
bool ZoltpRunEditDialog(CDialog& dialog, const std::function<void()>& copyIn,
                        const std::function<void()>& copyBack);

// The same for a dialog whose working copy is dialog.Object().
template <class Dialog, class T> bool ZoltpEditRecord(Dialog& dialog, T& record) {
    return ZoltpRunEditDialog(
        dialog, [&] { ZoltpCopyRecord(dialog.Object(), record); },
        [&] { ZoltpCopyRecord(record, dialog.Object()); });
}

// ---- the typed list

// The records are a std::vector<T> the source hands over anew for each use
// (null: none). Without hooks a new record is a T(), appended; an edited one
// replaces its record (ZoltpCopyRecord); a deleted one is erased; there is no
// reordering and no dialog (add and edit do nothing).
template <class T> class CZoltpRecordList : public CZoltpRecordListBase {
public:
    using Records = std::vector<T>;
    using CZoltpRecordListBase::CZoltpRecordListBase;

    // Where the records are.
    CZoltpRecordList& Source(std::function<Records*()> source) { return m_source = std::move(source), *this; }
    // The texts of a record's row, one per column: a function of the record alone.
    CZoltpRecordList& Rows(std::function<std::vector<std::string>(const T&)> texts) {
        return m_texts = std::move(texts), *this;
    }
    // The record the add command starts from.
    CZoltpRecordList& MakeNew(std::function<T()> make) { return m_make = std::move(make), *this; }
    // Runs the edit dialog on a record (isNew: it is being added); true when
    // the user chose OK, the record then edited. ZoltpEditRecord serves.
    CZoltpRecordList& EditWith(std::function<bool(T& record, bool isNew)> edit) {
        return m_editor = std::move(edit), *this;
    }
    // Stores a record the add dialog gave back (the page refuses here what
    // it refuses, and says why).
    CZoltpRecordList& Insert(std::function<void(T& record)> insert) {
        return m_insert = std::move(insert), *this;
    }
    // Stores an edited record at its index.
    CZoltpRecordList& Replace(std::function<void(size_t index, const T& record)> replace) {
        return m_replace = std::move(replace), *this;
    }
    CZoltpRecordList& Erase(std::function<void(size_t index)> erase) {
        return m_erase = std::move(erase), *this;
    }
    // Exchanges two records; up and down do nothing without it.
    CZoltpRecordList& Swap(std::function<void(size_t a, size_t b)> swap) {
        return m_swap = std::move(swap), *this;
    }
    CZoltpRecordList& CanAddIf(std::function<bool()> rule) { return m_canAdd = std::move(rule), *this; }
    CZoltpRecordList& CanRemoveIf(std::function<bool(const T&)> rule) {
        return m_canRemove = std::move(rule), *this;
    }
    // Rows shown in this order (stable), each still standing for its record.
    CZoltpRecordList& Order(std::function<bool(const T&, const T&)> less) {
        return m_less = std::move(less), *this;
    }
    // What follows a change of the records (the owner's reload, or its save
    // and reload); Reload without it.
    CZoltpRecordList& AfterChange(std::function<void()> changed) {
        return m_changed = std::move(changed), *this;
    }

    Records* GetRecords() const { return m_source ? m_source() : nullptr; }

    void Add() override {
        if (!IsEnabled() || !CanAdd() || !m_editor)
            return;
        // The plug-in's dialogs and texts for the whole command.
        CZoltpStaticModuleResource resources;
        T record = m_make ? m_make() : T();
        if (!m_editor(record, true))
            return;
        // The dialog may have run code that changed the records: look again.
        if (m_insert) {
            m_insert(record);
        } else if (Records* records = GetRecords()) {
            records->push_back(record);
        }
        Changed();
    }

    void Edit() override {
        const int index = SelectedRecord();
        Records* records = GetRecords();
        if (!IsEnabled() || !m_editor || index < 0 || !records || size_t(index) >= records->size())
            return;
        CZoltpStaticModuleResource resources;
        T record((*records)[size_t(index)]);
        if (!m_editor(record, false))
            return;
        records = GetRecords();
        if (!records || size_t(index) >= records->size())
            return;
        if (m_replace)
            m_replace(size_t(index), record);
        else
            ZoltpCopyRecord((*records)[size_t(index)], record);
        Changed();
        SelectRecord(index);
    }

    void Remove() override {
        const int index = SelectedRecord();
        Records* records = GetRecords();
        if (!IsEnabled() || index < 0 || !records || size_t(index) >= records->size() ||
            !CanRemove(size_t(index)))
            return;
        if (m_erase)
            m_erase(size_t(index));
        else
            records->erase(records->begin() + index);
        Changed();
    }

    void MoveUp() override { Move(-1); }
    void MoveDown() override { Move(+1); }

protected:
    size_t Count() const override {
        const Records* records = GetRecords();
        return records ? records->size() : 0;
    }
    std::vector<std::string> RowTexts(size_t record) const override {
        const Records* records = GetRecords();
        return records && m_texts && record < records->size() ? m_texts((*records)[record])
                                                              : std::vector<std::string>{};
    }
    std::vector<uintptr_t> RowOrder() const override {
        std::vector<uintptr_t> order = CZoltpRecordListBase::RowOrder();
        const Records* records = GetRecords();
        if (m_less && records)
            std::stable_sort(order.begin(), order.end(),
                             [&](uintptr_t a, uintptr_t b) { return m_less((*records)[a], (*records)[b]); });
        return order;
    }
    bool CanAdd() const override { return !m_canAdd || m_canAdd(); }
    bool CanRemove(size_t record) const override {
        const Records* records = GetRecords();
        return !m_canRemove || !records || record >= records->size() || m_canRemove((*records)[record]);
    }

private:
    void Changed() {
        if (m_changed)
            m_changed();
        else
            Reload();
    }

    // The selected record changes places with its neighbour in the records
    // (the rows show record order), which then is selected.
    void Move(int step) {
        const int index = SelectedRecord();
        if (!IsEnabled() || !m_swap || m_less || index < 0)
            return;
        const int to = index + step;
        if (to < 0 || size_t(to) >= Count())
            return;
        m_swap(size_t(to), size_t(index));
        Changed();
        SelectRecord(to);
    }

    std::function<Records*()> m_source;
    std::function<std::vector<std::string>(const T&)> m_texts;
    std::function<T()> m_make;
    std::function<bool(T&, bool)> m_editor;
    std::function<void(T&)> m_insert;
    std::function<void(size_t, const T&)> m_replace;
    std::function<void(size_t)> m_erase;
    std::function<void(size_t, size_t)> m_swap;
    std::function<bool()> m_canAdd;
    std::function<bool(const T&)> m_canRemove;
    std::function<bool(const T&, const T&)> m_less;
    std::function<void()> m_changed;
};

} // namespace GUI
