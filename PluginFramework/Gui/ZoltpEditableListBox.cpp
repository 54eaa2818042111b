/*
 * Turns a static control of a dialog into a list of texts that can be edited in place, with a
 * caption and up to four sign buttons above it. Create takes over the static and makes the child
 * controls, and Layout places them on each change of size. Button clicks, keys and double clicks
 * end in the same few methods for adding, editing, deleting and moving. Those that alter the texts
 * for the user finish in Changed, which sets the buttons and calls onChanged. A new item is
 * remembered in m_fresh until its first edit ends.
 */
#include "PluginFramework/Gui/ZoltpEditableListBox.h"

#include "PluginFramework/Gui/ZoltpText.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Encoding/Babel.h"
#include "Platform/Gui/Dialog.h"
#include "Platform/Gui/Resources.h"

#include <algorithm>

namespace GUI {

namespace {

// Layout takes this off twice, so the column is 24 pixels narrower than the inside of the list.
constexpr LONG kScrollBarRoom = 12;

// The buttons show a sign each and say in a tool tip what they do, in the
// language of the plug-in's resources.
struct ButtonText {
    int id;
    const char* sign; // UTF-8
    const char* japanese;
    const char* english;
};

const ButtonText kButtons[] = {
    {CZoltpEditableListBox::kNewId, "＋", "新規", "New"},
    {CZoltpEditableListBox::kDeleteId, "×", "削除", "Delete"},
    {CZoltpEditableListBox::kUpId, "↑", "上へ", "Move up"},
    {CZoltpEditableListBox::kDownId, "↓", "下へ", "Move down"},
};

bool English() {
    // Has to exist before the resource handle is asked for, and lasts until the function returns.
    CZoltpStaticModuleResource resources;
    const Platform::ResourceTable* table = Platform::GetResourceTable(AfxGetResourceHandle());
    // Without a resource table the answer is false, and the Japanese tips are used.
    return table && table->language == 1033;
}

std::string Cp932(const char* utf8) {
    // The texts above are UTF-8, while the controls are given code page 932 bytes.
    return babel::utf8_to_sjis_cp932(utf8);
}

} // namespace

CZoltpEditableListBox::CZoltpEditableListBox() = default;

CZoltpEditableListBox::~CZoltpEditableListBox() = default;

CButton& CZoltpEditableListBox::Button(int id) {
    switch (id) {
    case kDeleteId:
        return m_delete;
    case kUpId:
        return m_up;
    case kDownId:
        return m_down;
    default:
        return m_new;
    }
}

BOOL CZoltpEditableListBox::Create(CWnd* owner, int id, UINT buttons) {
    // A second call fails here because the object already has its window. SubclassDlgItem attaches
    // to the control that is already in the owner, so no new frame window is made.
    if (GetSafeHwnd() || !owner || !SubclassDlgItem(UINT(id), owner))
        return FALSE;
    // The static's text is the caption; the static itself holds the rest.
    const std::string caption = GetWindowText();
    SetWindowText("");
    if (auto* dialog = dynamic_cast<CDialog*>(owner)) {
        // Height 12 is in dialog units and follows the dialog's font once mapped; the buttons get
        // that height in pixels, but at least 16. With an owner that is no CDialog, m_buttonSize
        // keeps its value.
        CRect unit(0, 0, 14, 12);
        dialog->MapDialogRect(&unit);
        m_buttonSize = std::max(LONG(16), unit.Height());
    }
    // The children start with no size; the Layout call at the end gives them their places.
    const CRect none(0, 0, 0, 0);
    m_caption.Create(caption.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, none, this, kCaptionId);
    const bool english = English();
    for (const ButtonText& b : kButtons) {
        const UINT flag = b.id == kNewId ? kNew : b.id == kDeleteId ? kDelete : b.id == kUpId ? kUp : kDown;
        // A button not asked for never gets a window, which is why Layout and UpdateButtons test
        // each handle.
        if (!(buttons & flag))
            continue;
        CButton& button = Button(b.id);
        button.Create(Cp932(b.sign).c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, none, this,
                      UINT(b.id));
        const std::string says = Cp932(english ? b.english : b.japanese);
        // The tip names the sign button for assistive tools too.
        button.SetToolTipText(says);
    }
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER |
                      LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_EDITLABELS,
                  none, this, kListId);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    // A report list shows its items only once it has a column; the width of 100 is replaced in
    // Layout.
    m_list.InsertColumn(0, "", LVCFMT_LEFT, 100);
    if (CFont* font = owner->GetFont()) {
        m_caption.SetFont(font);
        m_list.SetFont(font);
    }
    Layout();
    UpdateButtons();
    return TRUE;
}

void CZoltpEditableListBox::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    Layout();
}

void CZoltpEditableListBox::Layout() {
    // A size message can come before Create has made the list; there is nothing to place then.
    if (!m_list.GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    const int size = m_buttonSize;
    // The buttons on the right of the caption's line, the list below.
    int left = client.right;
    // Placed from the right edge inwards, so New ends up leftmost and a missing button leaves no
    // gap. In a client 200 wide with buttons of 20, they stand at 180, 160, 140 and 120, and the
    // caption is 116 wide.
    for (CButton* button : {&m_down, &m_up, &m_delete, &m_new}) {
        if (!button->GetSafeHwnd())
            continue;
        left -= size;
        button->MoveWindow(left, 0, size, size);
    }
    // A blank before the buttons as wide as before any control beside a text.
    m_caption.MoveWindow(0, 0, std::max(0, left - 4), size);
    m_list.MoveWindow(0, size + 2, client.Width(), std::max(0, int(client.Height()) - size - 2));
    // The one column as wide as the list, less room for a vertical scroll
    // bar, so that no horizontal one shows.
    CRect inside;
    m_list.GetClientRect(&inside);
    // An inside width of 200 gives a column of 176; a very narrow list still gets 20.
    m_list.SetColumnWidth(0, std::max(LONG(20), inside.Width() - 2 * kScrollBarRoom));
}

int CZoltpEditableListBox::GetCount() const {
    return m_list.GetSafeHwnd() ? m_list.GetItemCount() : 0;
}

std::string CZoltpEditableListBox::GetItemText(int index) const {
    return index >= 0 && index < GetCount() ? m_list.GetItemText(index, 0) : std::string();
}

std::vector<std::string> CZoltpEditableListBox::GetItems() const {
    std::vector<std::string> items;
    for (int i = 0; i < GetCount(); ++i)
        items.push_back(GetItemText(i));
    return items;
}

void CZoltpEditableListBox::SetItems(const std::vector<std::string>& items) {
    RemoveAllItems();
    for (const std::string& item : items)
        AddItem(item);
    // Only the buttons are brought up to date: filling the list from code does not call onChanged.
    UpdateButtons();
}

int CZoltpEditableListBox::AddItem(const std::string& text) {
    if (!m_list.GetSafeHwnd())
        return -1;
    // Appends at the end and returns the new index; a negative result means that nothing was
    // added.
    return m_list.InsertItem(m_list.GetItemCount(), text.c_str());
}

void CZoltpEditableListBox::RemoveAllItems() {
    if (m_list.GetSafeHwnd())
        m_list.DeleteAllItems();
}

int CZoltpEditableListBox::GetSelItem() const {
    // The search starts before the first item; with single selection, the first match is the only
    // one.
    return m_list.GetSafeHwnd() ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

void CZoltpEditableListBox::SelectItem(int index) {
    if (index < 0 || index >= GetCount())
        return;
    // The first argument holds the new states and the second says which bits to change; both are
    // turned on here.
    m_list.SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(index, FALSE);
}

void CZoltpEditableListBox::NewItem() {
    if (!m_list.GetSafeHwnd() || !IsWindowEnabled())
        return;
    const int index = AddItem("");
    if (index < 0)
        return;
    SelectItem(index);
    // Set before the edit starts, so that the end of the edit can tell a new item from an old one.
    // onChanged is not called until then.
    m_fresh = index;
    EditItem(index);
}

void CZoltpEditableListBox::EditItem(int index) {
    if (index < 0 || index >= GetCount() || !IsWindowEnabled())
        return;
    // The list must have the focus before EditLabel can open its edit field.
    m_list.SetFocus();
    m_list.EditLabel(index);
}

void CZoltpEditableListBox::DeleteSelectedItem() {
    const int index = GetSelItem();
    if (index < 0 || !IsWindowEnabled())
        return;
    m_list.DeleteItem(index);
    // The item before takes its place in the selection (the first one when
    // the first went).
    if (GetCount() > 0)
        SelectItem(std::max(0, index - 1));
    // Comes after the new selection, so the buttons already fit it when onChanged runs. Deleting
    // item 2 selects item 1.
    Changed();
}

void CZoltpEditableListBox::MoveSelectedItem(bool up) {
    const int index = GetSelItem();
    const int to = up ? index - 1 : index + 1;
    // The test of index is needed on its own: with nothing selected, index is -1 and moving down
    // would give 0, a valid target.
    if (index < 0 || to < 0 || to >= GetCount() || !IsWindowEnabled())
        return;
    // The two rows stay and swap their texts, so the selection has to be moved to the other row
    // separately.
    const std::string moved = GetItemText(index);
    m_list.SetItemText(index, 0, GetItemText(to).c_str());
    m_list.SetItemText(to, 0, moved.c_str());
    m_list.SetItemState(index, 0, LVIS_SELECTED | LVIS_FOCUSED);
    SelectItem(to);
    Changed();
}

BOOL CZoltpEditableListBox::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kNewId:
            NewItem();
            return TRUE;
        case kDeleteId:
            DeleteSelectedItem();
            return TRUE;
        case kUpId:
            MoveSelectedItem(true);
            return TRUE;
        case kDownId:
            MoveSelectedItem(false);
            return TRUE;
        default:
            break;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CZoltpEditableListBox::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // Notifications of other child controls go on to the base class.
    if (!header || header->idFrom != UINT_PTR(kListId))
        return CWnd::OnNotify(wParam, lParam, pResult);
    switch (header->code) {
    case NM_DBLCLK: {
        const int item = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
        // A double click on the blank area below the items reports -1 and starts a new item.
        if (item >= 0)
            EditItem(item);
        else
            NewItem();
        *pResult = 0;
        return TRUE;
    }
    case LVN_ENDLABELEDIT: {
        const auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
        const int index = info->item.iItem;
        const bool fresh = index == m_fresh;
        // Cleared however the edit ended, so a later edit of the same row counts as one of an old
        // item.
        m_fresh = -1;
        // A null text means that the edit was cancelled.
        const bool typed = info->item.pszText != nullptr;
        // A new item left empty is no item.
        if (fresh && (!typed || Trim(info->item.pszText).empty())) {
            m_list.DeleteItem(index);
            *pResult = FALSE;
            // The buttons only, not Changed: the empty row was never reported, so for the owner
            // nothing has changed.
            UpdateButtons();
            return TRUE;
        }
        *pResult = typed ? TRUE : FALSE;
        if (typed || fresh) {
            // The list would take over the text only after this handler returns TRUE. Setting it
            // now lets onChanged already read the new text.
            if (typed)
                m_list.SetItemText(index, 0, info->item.pszText);
            Changed();
        }
        return TRUE;
    }
    case LVN_KEYDOWN: {
        switch (reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey) {
        case VK_INSERT:
            NewItem();
            break;
        case VK_DELETE:
            DeleteSelectedItem();
            break;
        case VK_F2:
            // With nothing selected this passes -1, which EditItem ignores.
            EditItem(GetSelItem());
            break;
        default:
            break;
        }
        *pResult = 0;
        return TRUE;
    }
    case LVN_ITEMCHANGED:
        // Covers selections made by mouse or keyboard, which pass through none of the methods
        // above.
        UpdateButtons();
        *pResult = 0;
        return TRUE;
    default:
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
}

void CZoltpEditableListBox::Changed() {
    UpdateButtons();
    // Called last, when texts, selection and buttons already agree; the callback may be left
    // unset.
    if (onChanged)
        onChanged();
}

void CZoltpEditableListBox::UpdateButtons() {
    const int selected = GetSelItem();
    const int count = GetCount();
    auto enable = [](CButton& button, bool on) {
        if (button.GetSafeHwnd())
            button.EnableWindow(on);
    };
    // New is not touched here. Of three items, the first allows only Down, the last only Up, and
    // the middle one both; with no selection, Delete, Up and Down are all off.
    enable(m_delete, selected >= 0);
    enable(m_up, selected > 0);
    enable(m_down, selected >= 0 && selected < count - 1);
}

} // namespace GUI
