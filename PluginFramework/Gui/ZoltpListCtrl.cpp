/*
 * Gives a list view cells that can be edited in place, ticked or covered by a push button,
 * according to a record kept for each column. A click or double click is resolved to a cell by
 * HitCell; StartEdit then opens one child edit or combo box over it, and losing the focus writes
 * the text back and runs the column's callback. Buttons exist once per column and move to the
 * selected row. Columns must be inserted before their kind is set, and kinds set before
 * CreateColumnButtons; RefreshCells brings checks, colours, widths and buttons up to date.
 */
#include "PluginFramework/Gui/ZoltpListCtrl.h"

#include "Platform/Gui/ListColumns.h"

namespace GUI {

namespace {

// Return and Escape are treated alike: both end the edit by moving the focus, and the text is
// written back either way.
bool IsEndKey(const MSG* msg) {
    return msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE);
}

// Check-box cells are bits of the row's item data.
constexpr int kCheckColumns = 32;

} // namespace

BOOL CZoltpEdit::PreTranslateMessage(MSG* pMsg) {
    if (IsEndKey(pMsg)) {
        // Leaving the edit ends it (kill focus); the key goes on.
        if (CWnd* parent = GetParent())
            parent->SetFocus();
        // The base class is not called on this path: moving the focus may already have run
        // EndEditText, which destroys this edit's window.
        return FALSE;
    }
    return CEdit::PreTranslateMessage(pMsg);
}

BOOL CZoltpComboBox::PreTranslateMessage(MSG* pMsg) {
    if (IsEndKey(pMsg)) {
        if (CWnd* parent = GetParent())
            parent->SetFocus();
        return FALSE;
    }
    return CComboBox::PreTranslateMessage(pMsg);
}

// The editors report the loss of focus to the list as their parent, and these mappings turn that
// into the write-back.
CZoltpListCtrl::CZoltpListCtrl() {
    MapControl(EN_KILLFOCUS, kEditId, [this] { EndEditText(); });
    MapControl(CBN_KILLFOCUS, kComboId, [this] { EndEditCombo(); });
    // The selected row carries the buttons.
    MapNotifyReflect(LVN_ITEMCHANGED, [this](NMHDR*, LRESULT*) -> BOOL {
        PlaceButtons();
        return FALSE;
    });
}

CZoltpListCtrl::~CZoltpListCtrl() {
    DestroyColumnButtons();
    // The list's window may outlive this object: its cells ask nothing more.
    if (GetSafeHwnd()) {
        // RefreshCells hands the window a function that captures this object, so it must be taken
        // back before the object goes.
        SetRowText(nullptr);
        Platform::Gui::SetRowChecks(*this, nullptr);
    }
}

// Searches by column number, not by position. The pointer leads into m_columns and holds only
// until a column is inserted or deleted.
CZoltpListCtrl::ColumnInfo* CZoltpListCtrl::GetColumnInfo(int column) {
    for (ColumnInfo& info : m_columns)
        if (info.column == column)
            return &info;
    return nullptr;
}

int CZoltpListCtrl::InsertColumn(int column, const char* heading, int format, int width, int subItem) {
    // A column number that already has a record keeps it, with its kind, items and callback.
    if (!GetColumnInfo(column)) {
        ColumnInfo info;
        info.column = column;
        m_columns.push_back(info);
    }
    return CListCtrl::InsertColumn(column, heading, format, width, subItem);
}

int CZoltpListCtrl::InsertColumn(int column, const LVCOLUMN* info) {
    if (!GetColumnInfo(column)) {
        ColumnInfo record;
        record.column = column;
        m_columns.push_back(record);
    }
    return CListCtrl::InsertColumn(column, info);
}

BOOL CZoltpListCtrl::DeleteColumn(int column) {
    for (auto it = m_columns.begin(); it != m_columns.end(); ++it) {
        if (it->column == column) {
            m_columns.erase(it);
            break;
        }
    }
    return CListCtrl::DeleteColumn(column);
}

// Always applies to column 0, and does nothing if that column has not been inserted. Text outside
// the items is accepted, since listOnly is off.
void CZoltpListCtrl::SetComboColumn(const std::vector<std::string>& items) {
    if (ColumnInfo* info = GetColumnInfo(0)) {
        info->kind = kCombo;
        info->items = items;
        info->listOnly = false;
    }
}

// Always applies to column 1, which must have been inserted already.
void CZoltpListCtrl::SetTextColumnCallback(Callback callback) {
    if (ColumnInfo* info = GetColumnInfo(1)) {
        info->kind = kText;
        info->callback = std::move(callback);
    }
}

void CZoltpListCtrl::SetButtonColumn(int column, const std::string& text, Callback callback) {
    if (ColumnInfo* info = GetColumnInfo(column)) {
        info->kind = kButton;
        info->text = text;
        info->callback = std::move(callback);
    }
}

// Walks column numbers upwards from 0 and stops at the first one without a record. Columns that
// already have a button are passed over, so it can be called again after more button columns are
// set. New buttons stay hidden until PlaceButtons shows them.
void CZoltpListCtrl::CreateColumnButtons() {
    for (int index = 0; index < int(m_columns.size()); ++index) {
        const ColumnInfo* info = GetColumnInfo(index);
        if (!info)
            break;
        if (info->kind != kButton || m_buttons[index])
            continue;
        auto button = std::make_unique<CButton>();
        if (button->Create(info->text.c_str(), WS_CHILD | BS_PUSHBUTTON, CRect(), this, kButtonId))
            m_buttons[index] = std::move(button);
    }
}

// The map keeps its keys with null buttons, so CreateColumnButtons can fill them again.
void CZoltpListCtrl::DestroyColumnButtons() {
    for (auto& entry : m_buttons)
        entry.second.reset();
}

// The buttons are only hidden: the next PlaceButtons shows them again if a row is selected.
void CZoltpListCtrl::HideColumnButtons() {
    for (auto& entry : m_buttons)
        if (entry.second && entry.second->GetSafeHwnd())
            entry.second->ShowWindow(SW_HIDE);
}

CButton* CZoltpListCtrl::GetColumnButton(int column) const {
    const auto it = m_buttons.find(column);
    return it != m_buttons.end() && it->second && it->second->GetSafeHwnd() ? it->second.get() : nullptr;
}

// Each check is one bit of the row's item data, so a list with check boxes cannot keep other
// values there. Ticking column 3 of a row holding 5 sets bit 8 and gives 13; clearing it gives 5
// again. Columns outside 0 to 31 are ignored.
void CZoltpListCtrl::SetCellCheck(BOOL checked, int row, int column) {
    if (column < 0 || column >= kCheckColumns)
        return;
    const uintptr_t bit = uintptr_t(1) << column;
    const uintptr_t data = GetItemData(row);
    SetItemData(row, checked ? (data | bit) : (data & ~bit));
}

BOOL CZoltpListCtrl::GetCellCheck(int row, int column) const {
    if (column < 0 || column >= kCheckColumns)
        return FALSE;
    return (GetItemData(row) >> column) & 1 ? TRUE : FALSE;
}

COLORREF CZoltpListCtrl::OnGetCellTextColor(int row, int) {
    if (!m_bRowColouring)
        return CLR_DEFAULT;
    return row % 2 == 0 ? 0x002580 : 0x000000;
}

// Rows alternate between two colours, and the sorted column uses the same pair with every channel
// lowered by 0x14, such as 0xF9F1FD to 0xE5DDE9. A negative m_nSortColumn means no column is
// sorted.
COLORREF CZoltpListCtrl::OnGetCellBkColor(int row, int column) {
    if (!m_bRowColouring)
        return CLR_DEFAULT;
    if (m_nSortColumn >= 0 && column == m_nSortColumn)
        return row % 2 == 0 ? 0xE5DDE9 : 0xEADAB0;
    return row % 2 == 0 ? 0xF9F1FD : 0xFEEEC4;
}

// Counted from 0, so this is the third column in the fifth to ninth rows.
bool CZoltpListCtrl::OnGetCellBold(int row, int column) {
    return m_bBoldRows && column == 2 && row >= 4 && row <= 8;
}

void CZoltpListCtrl::RefreshCells() {
    if (!GetSafeHwnd())
        return;
    // Check boxes come from the rows' item data when a cell is painted;
    // colours and fonts are set cell by cell only where rows are coloured
    // or bold, or were: a list of many plain rows costs nothing here.
    Platform::Gui::SetRowChecks(*this, [this](uintptr_t data, int column) {
        const ColumnInfo* info = GetColumnInfo(column);
        // -1 means the cell has no check box; 0 and 1 are its state.
        return info && info->kind == kCheckBox && column < kCheckColumns ? int((data >> column) & 1) : -1;
    });
    const bool styled = m_bRowColouring || m_bBoldRows;
    // m_styled remembers the last pass, so switching the styling off still gets one more pass,
    // which puts the default colours and plain font back.
    if (styled || m_styled) {
        const int columns = GetColumnCount();
        for (int row = 0; row < GetItemCount(); ++row) {
            for (int column = 0; column < columns; ++column) {
                SetCellColors(row, column, OnGetCellTextColor(row, column), OnGetCellBkColor(row, column));
                SetCellBold(row, column, OnGetCellBold(row, column));
            }
        }
    }
    m_styled = styled;
    // The columns show the values in view whole before the buttons go over them.
    Platform::Gui::FitListColumns(*this, {});
    // Comes after the fitting, because the buttons take their places from the cell rectangles.
    PlaceButtons();
    Invalidate();
}

// Runs on each item change and at the end of RefreshCells. With several rows selected, the buttons
// go to the first one.
void CZoltpListCtrl::PlaceButtons() {
    const int selected = GetNextItem(-1, LVNI_SELECTED);
    for (auto& entry : m_buttons) {
        CButton* button = entry.second.get();
        if (!button || !button->GetSafeHwnd())
            continue;
        if (selected < 0) {
            button->ShowWindow(SW_HIDE);
            continue;
        }
        button->MoveWindow(CellRect(selected, entry.first));
        button->ShowWindow(SW_SHOW);
    }
}

CRect CZoltpListCtrl::CellRect(int row, int column) const {
    CRect rect;
    // Subitem 0 is the item itself, so its label rectangle is asked of the item.
    if (column == 0)
        GetItemRect(row, &rect, LVIR_LABEL);
    else
        GetSubItemRect(row, column, LVIR_LABEL, &rect);
    return rect;
}

// Takes a point in the list's client coordinates. row and column are written only when a cell is
// found.
bool CZoltpListCtrl::HitCell(POINT point, int& row, int& column) const {
    LVHITTESTINFO hit;
    hit.pt = point;
    SubItemHitTest(&hit);
    if (hit.iItem < 0 || hit.iSubItem < 0)
        return false;
    if (!(hit.flags & (LVHT_NOWHERE | LVHT_ONITEMLABEL)))
        return false;
    row = hit.iItem;
    column = hit.iSubItem;
    return true;
}

void CZoltpListCtrl::ToggleCell(int row, int column) {
    if (column < 0 || column >= kCheckColumns)
        return;
    SetCellCheck(!GetCellCheck(row, column), row, column);
    RefreshCells();
}

// The caller sets m_nEditRow and m_nEditColumn first, since the write-back uses those and not
// these arguments. An editor that is already open is left as it is.
void CZoltpListCtrl::StartEdit(int row, int column) {
    ColumnInfo* info = GetColumnInfo(column);
    if (!info)
        return;
    const CRect cell = CellRect(row, column);
    const std::string text = GetItemText(row, column);
    switch (info->kind) {
    case kText:
        if (!info->editable || m_edit.GetSafeHwnd())
            return;
        if (!m_edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, cell, this, kEditId))
            return;
        m_edit.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
        m_edit.SetWindowText(text);
        m_edit.SetSel(0, -1);
        m_edit.SendMessage(EM_SCROLLCARET, 0, 0);
        // The edit must hold the focus, because losing it is what ends the edit.
        m_edit.SetFocus();
        break;
    case kCombo: {
        if (m_combo.GetSafeHwnd())
            return;
        if (!m_combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN, cell, this, kComboId))
            return;
        // The first item equal to the cell's text is selected. Without a match the text is shown
        // as typed, or, for a listOnly column, the box starts empty.
        int match = -1;
        for (const std::string& item : info->items) {
            const int index = m_combo.AddString(item.c_str());
            if (match < 0 && item == text)
                match = index;
        }
        if (match >= 0)
            m_combo.SetCurSel(match);
        else if (!info->listOnly)
            m_combo.SetWindowText(text);
        m_combo.SetFocus();
        break;
    }
    case kCheckBox:
        ToggleCell(row, column);
        break;
    default:
        break;
    }
}

BOOL CZoltpListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // Outside edit mode clicks pass straight to the base class. In edit mode a double click opens
    // the cell's editor, while a single click acts only on check boxes.
    if (message == WM_NOTIFY && m_bEditMode) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        const bool dbl = header && header->code == NM_DBLCLK;
        const bool click = header && header->code == NM_CLICK;
        if (dbl || click) {
            const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(header);
            int row = -1;
            int column = -1;
            if (HitCell(activate->ptAction, row, column)) {
                const ColumnInfo* info = GetColumnInfo(column);
                if (dbl) {
                    m_nEditRow = row;
                    m_nEditColumn = column;
                    StartEdit(row, column);
                } else if (info && info->kind == kCheckBox) {
                    m_nEditRow = row;
                    m_nEditColumn = column;
                    ToggleCell(row, column);
                }
            }
        }
    }
    return CListCtrl::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CZoltpListCtrl::OnCommand(WPARAM wParam, LPARAM lParam) {
    // All column buttons share one identifier, so the window handle in lParam tells which was
    // pressed. It is kept only while OnButtonClicked runs.
    if (LOWORD(wParam) == kButtonId && HIWORD(wParam) == BN_CLICKED && lParam) {
        m_clickedButton = reinterpret_cast<HWND>(lParam);
        OnButtonClicked();
        m_clickedButton = nullptr;
        return TRUE;
    }
    return CListCtrl::OnCommand(wParam, lParam);
}

void CZoltpListCtrl::EndEditText() {
    if (!m_edit.GetSafeHwnd())
        return;
    // The text is read before the window is destroyed, and the cell is set before the callback,
    // which therefore finds the new text in the list. The callback runs even if the text did not
    // change.
    const std::string text = m_edit.GetWindowText();
    m_edit.DestroyWindow();
    ColumnInfo* info = GetColumnInfo(m_nEditColumn);
    if (!info)
        return;
    SetItemText(m_nEditRow, m_nEditColumn, text.c_str());
    if (info->callback)
        info->callback(this, m_nEditRow);
}

void CZoltpListCtrl::EndEditCombo() {
    if (!m_combo.GetSafeHwnd())
        return;
    const std::string text = m_combo.GetWindowText();
    m_combo.DestroyWindow();
    ColumnInfo* info = GetColumnInfo(m_nEditColumn);
    if (!info)
        return;
    std::string cell = text;
    // The box lets the user type freely, so listOnly is enforced here: with items A and B, typing
    // C leaves the cell empty. The comparison is exact, including case.
    if (info->listOnly) {
        bool known = false;
        for (const std::string& item : info->items)
            known = known || item == text;
        if (!known)
            cell.clear();
    }
    SetItemText(m_nEditRow, m_nEditColumn, cell.c_str());
    if (info->callback)
        info->callback(this, m_nEditRow);
}

// The cell is found from the button's position: a button spanning x 100 to 160 and y 40 to 58 in
// the list is tested at (130, 49). This relies on PlaceButtons having put it over its cell.
void CZoltpListCtrl::OnButtonClicked() {
    // The row and column under the pressed button.
    CWnd* button = CWnd::FromHandle(m_clickedButton);
    if (!button)
        return;
    CRect rect;
    button->GetWindowRect(&rect);
    ScreenToClient(&rect);
    int row = -1;
    int column = -1;
    if (!HitCell(rect.CenterPoint(), row, column))
        return;
    ColumnInfo* info = GetColumnInfo(column);
    if (info && info->callback)
        info->callback(this, row);
}

} // namespace GUI
