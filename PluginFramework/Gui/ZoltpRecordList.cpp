#include "PluginFramework/Gui/ZoltpRecordList.h"

#include "PluginFramework/Gui/ZoltpFormView.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Dialog.h"
#include "Platform/Gui/ListColumns.h"

#include <numeric>

namespace GUI {

CZoltpRecordListBase::CZoltpRecordListBase(CWnd* owner, const ZoltpRecordListIds& ids,
                                           std::vector<ZoltpColumn> columns)
    : m_owner(owner), m_ids(ids), m_columns(std::move(columns)) {
    // Taken as the list reflects them, before the owner's own handlers:
    // those of the owner still run (FALSE lets the notification go on).
    m_list.MapNotifyReflect(NM_DBLCLK, [this](NMHDR*, LRESULT* result) -> BOOL {
        // The double click edits the one selected record; with several
        // selected it does nothing.
        if (m_list.GetSelectedCount() == 1) {
            Edit();
            *result = 0;
        }
        return FALSE;
    });
    m_list.MapNotifyReflect(LVN_ITEMCHANGED, [this](NMHDR*, LRESULT* result) -> BOOL {
        UpdateStates();
        if (onSelectionChanged)
            onSelectionChanged();
        *result = 0;
        return FALSE;
    });
    m_list.MapNotifyReflect(LVN_KEYDOWN, [this](NMHDR* header, LRESULT*) -> BOOL {
        // Delete in the list is a click of the delete button: the same
        // command, questions and notifications, and nothing where the
        // button is missing or cannot be clicked. With a modifier the key is
        // the owner's.
        const bool modified =
            GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_MENU) < 0;
        if (reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey == VK_DELETE && !modified)
            ClickRemove();
        return FALSE;
    });
    const std::pair<CButton*, void (CZoltpRecordListBase::*)()> buttons[] = {
        {&m_add, &CZoltpRecordListBase::Add},   {&m_remove, &CZoltpRecordListBase::Remove},
        {&m_up, &CZoltpRecordListBase::MoveUp}, {&m_down, &CZoltpRecordListBase::MoveDown},
        {&m_edit, &CZoltpRecordListBase::Edit},
    };
    for (const auto& [button, command] : buttons) {
        button->MapControlReflect(BN_CLICKED, [this, command = command] {
            (this->*command)();
            return TRUE;
        });
    }
}

CZoltpRecordListBase::~CZoltpRecordListBase() {
    // The list may outlive this object (its window goes later) and the
    // plug-in's code the texts come from: its rows ask nothing more.
    m_list.SetRowText(nullptr);
}

void CZoltpRecordListBase::ClickRemove() {
    HWND button = m_remove.GetSafeHwnd();
    HWND parent = button ? ::GetParent(button) : nullptr;
    if (!parent || !m_remove.IsWindowEnabled() || !m_remove.IsWindowVisible())
        return;
    ::SendMessage(parent, WM_COMMAND, MAKEWPARAM(WORD(m_ids.remove), WORD(BN_CLICKED)),
                  reinterpret_cast<LPARAM>(button));
}

bool CZoltpRecordListBase::Setup() {
    if (!m_owner || !m_owner->GetSafeHwnd())
        return false;
    if (m_list.GetSafeHwnd())
        return true;
    if (!m_ids.list || !m_list.SubclassDlgItem(UINT(m_ids.list), m_owner))
        return false;
    const std::pair<CWnd*, int> controls[] = {
        {&m_separator, m_ids.separator}, {&m_add, m_ids.add},   {&m_remove, m_ids.remove}, {&m_up, m_ids.up},
        {&m_down, m_ids.down},           {&m_edit, m_ids.edit},
    };
    for (const auto& [control, id] : controls) {
        if (id && !control->GetSafeHwnd())
            control->SubclassDlgItem(UINT(id), m_owner);
    }
    BuildColumns();
    // The rows are the records' indexes; a cell's text is made from its
    // record when the cell is painted or read.
    m_list.SetRowText([this](uintptr_t record, int column) {
        std::vector<std::string> cells = RowTexts(size_t(record));
        return column >= 0 && size_t(column) < cells.size() ? std::move(cells[size_t(column)])
                                                            : std::string();
    });
    if (m_layout.follow)
        KeepLayoutInside();
    return true;
}

void CZoltpRecordListBase::BuildColumns() {
    // Never doubled, whoever added columns before.
    while (m_list.GetColumnCount() > 0)
        m_list.DeleteColumn(0);
    m_list.ModifyStyle(0, LVS_SHOWSELALWAYS | m_listStyle);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CZoltpStaticModuleResource resources;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const ZoltpColumn& c = m_columns[i];
        const int column = m_list.InsertColumn(int(i), ZoltpLoadString(c.heading).c_str(), c.format, c.width);
        // The given width is the least: the whole heading shows in any language.
        m_list.SetColumnWidth(column, std::max(c.width, m_list.GetHeadingWidth(column)));
    }
}

std::vector<size_t> CZoltpRecordListBase::RowOrder() const {
    std::vector<size_t> order(Count());
    std::iota(order.begin(), order.end(), size_t(0));
    return order;
}

void CZoltpRecordListBase::Reload() {
    if (!m_list.GetSafeHwnd())
        return;
    const std::vector<size_t> order = RowOrder();
    m_rows.assign(order.begin(), order.end());
    m_list.SetRows(m_rows);
    // The columns follow the values in view; a list too narrow scrolls sideways.
    std::vector<int> least;
    for (const ZoltpColumn& c : m_columns)
        least.push_back(c.width);
    Platform::Gui::FitListColumns(m_list, least);
    UpdateStates();
}

void CZoltpRecordListBase::Enable(bool enabled) {
    m_enabled = enabled;
    UpdateStates();
}

void CZoltpRecordListBase::UpdateStates() {
    if (!m_list.GetSafeHwnd())
        return;
    const int selected = SelectedRecord();
    auto enable = [](CWnd& control, bool on) {
        if (control.GetSafeHwnd())
            control.EnableWindow(on);
    };
    enable(m_list, m_enabled);
    enable(m_add, m_enabled && CanAdd());
    enable(m_edit, m_enabled && selected >= 0);
    enable(m_remove, m_enabled && (selected < 0 || CanRemove(size_t(selected))));
    enable(m_up, m_enabled);
    enable(m_down, m_enabled);
}

int CZoltpRecordListBase::SelectedRecord() const {
    const int row = m_list.GetSafeHwnd() ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
    return row < 0 ? -1 : int(m_list.GetItemData(row));
}

std::vector<int> CZoltpRecordListBase::SelectedRecords() const {
    std::vector<int> records;
    if (!m_list.GetSafeHwnd())
        return records;
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0;
         row = m_list.GetNextItem(row, LVNI_SELECTED))
        records.push_back(int(m_list.GetItemData(row)));
    return records;
}

int CZoltpRecordListBase::SelectedCount() const {
    return m_list.GetSafeHwnd() ? m_list.GetSelectedCount() : 0;
}

int CZoltpRecordListBase::RowOf(int record) const {
    if (!m_list.GetSafeHwnd() || record < 0)
        return -1;
    // Where Reload put it, unless the list's rows changed since.
    const size_t count = size_t(m_list.GetItemCount());
    if (m_rows.size() == count) {
        const auto at = std::find(m_rows.begin(), m_rows.end(), uintptr_t(record));
        const int row = int(at - m_rows.begin());
        if (at != m_rows.end() && m_list.GetItemData(row) == uintptr_t(record))
            return row;
    }
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (m_list.GetItemData(row) == uintptr_t(record))
            return row;
    }
    return -1;
}

void CZoltpRecordListBase::SelectRecord(int record) {
    const int row = RowOf(record);
    if (row < 0)
        return;
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(row, FALSE);
}

void CZoltpRecordListBase::Layout() {
    if (!m_layout.follow || !m_list.GetSafeHwnd() || !m_owner || !m_owner->GetSafeHwnd())
        return;
    // The client area: the owner less its border and any scroll bar, so
    // that the buttons never sit under one.
    CRect page;
    m_owner->GetClientRect(&page);
    if (page.IsRectEmpty())
        return;
    auto inOwner = [this](CWnd& control) {
        CRect rect;
        control.GetWindowRect(&rect);
        m_owner->ScreenToClient(&rect);
        return rect;
    };
    auto place = [](CWnd& control, const CRect& rect) {
        control.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                             SWP_NOZORDER | SWP_NOACTIVATE);
    };
    // The buttons keep their sizes and tops; hidden ones move too.
    LONG buttonsLeft = page.right - m_layout.margin + m_layout.gap;
    bool anyButton = false;
    for (CButton* button : {&m_add, &m_edit, &m_up, &m_down, &m_remove}) {
        if (!button->GetSafeHwnd())
            continue;
        CRect rect = inOwner(*button);
        const LONG width = rect.Width();
        rect.right = page.right - m_layout.margin;
        rect.left = rect.right - width;
        place(*button, rect);
        if (!anyButton || button == &m_add)
            buttonsLeft = rect.left;
        anyButton = true;
    }
    CRect list = inOwner(m_list);
    list.right = buttonsLeft - m_layout.gap;
    list.bottom = page.bottom - m_layout.bottom;
    place(m_list, list);
    if (m_layout.removeAtBottom && m_remove.GetSafeHwnd()) {
        CRect rect = inOwner(m_remove);
        const LONG height = rect.Height();
        rect.bottom = list.bottom;
        rect.top = rect.bottom - height;
        place(m_remove, rect);
    }
    if (m_separator.GetSafeHwnd()) {
        CRect line = inOwner(m_separator);
        line.right = list.right;
        place(m_separator, line);
    }
}

void CZoltpRecordListBase::KeepLayoutInside() {
    // A form view scrolls only where its buttons and a narrow list no
    // longer fit: down to that it shrinks the list instead.
    auto* form = dynamic_cast<CZoltpFormView*>(m_owner);
    if (!form)
        return;
    CRect list;
    m_list.GetWindowRect(&list);
    m_owner->ScreenToClient(&list);
    LONG bottom = list.top + m_layout.minimumListHeight;
    LONG buttons = 0;
    for (CButton* button : {&m_add, &m_edit, &m_up, &m_down, &m_remove}) {
        if (!button->GetSafeHwnd() || !(button->GetStyle() & WS_VISIBLE))
            continue;
        CRect rect;
        button->GetWindowRect(&rect);
        m_owner->ScreenToClient(&rect);
        bottom = std::max(bottom, rect.bottom);
        buttons = std::max(buttons, rect.Width());
    }
    const LONG gap = buttons ? m_layout.gap : 0;
    form->SetScrollSizes(MM_TEXT,
                         CSize(list.left + m_layout.minimumListWidth + gap + buttons + m_layout.margin,
                               bottom + m_layout.bottom));
}

bool ZoltpRunEditDialog(CDialog& dialog, const std::function<void()>& copyIn,
                        const std::function<void()>& copyBack) {
    CZoltpStaticModuleResource resources;
    if (copyIn)
        copyIn();
    if (dialog.DoModal() != IDOK)
        return false;
    if (copyBack)
        copyBack();
    return true;
}

} // namespace GUI
