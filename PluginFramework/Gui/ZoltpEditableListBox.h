#pragma once

// A list of texts edited in place, with the buttons new, delete, up and down
// above it on the right of a caption: made over a static control of the
// owner's template, whose place it takes and whose text becomes its caption
// (the MAC addresses of a DHCP server, the items of an option ...). A
// double click on an item, or F2, edits it in place; a double click below
// the items, Insert or the new button adds an empty item and edits it (an
// empty new item is dropped again when the edit ends); Delete or the delete
// button removes the selected item; up and down move it. Texts are code page
// 932; what the user leaves is kept as typed.

#include "Platform/Gui/Controls.h"

#include <functional>
#include <string>
#include <vector>

namespace GUI {

class CZoltpEditableListBox : public CWnd {
public:
    enum Buttons : UINT { kNew = 0x1, kDelete = 0x2, kUp = 0x4, kDown = 0x8, kStandard = 0xF };
    // The controls inside, as children of this window.
    enum : int { kCaptionId = 0x7F00, kNewId, kDeleteId, kUpId, kDownId, kListId };

    CZoltpEditableListBox();
    ~CZoltpEditableListBox() override;

    // Takes the owner's static control id with the given buttons; false when
    // the owner has no such control or this is made already.
    BOOL Create(CWnd* owner, int id, UINT buttons = kStandard);

    int GetCount() const;
    std::string GetItemText(int index) const;
    // All items in order.
    std::vector<std::string> GetItems() const;
    // The items shown instead of those there are; nothing selected.
    void SetItems(const std::vector<std::string>& items);
    // Appended; its index.
    int AddItem(const std::string& text);
    void RemoveAllItems();
    // -1 when none is selected.
    int GetSelItem() const;
    void SelectItem(int index);

    // The commands of the buttons and the keys.
    void NewItem();
    void DeleteSelectedItem();
    void MoveSelectedItem(bool up);
    void EditItem(int index);

    // After every change the user made (typed, added, removed, moved).
    std::function<void()> onChanged;

    CListCtrl& List() { return m_list; }
    CButton& Button(int id);

    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void Layout();
    void Changed();
    void UpdateButtons();

    CStatic m_caption;
    CButton m_new;
    CButton m_delete;
    CButton m_up;
    CButton m_down;
    CListCtrl m_list;
    int m_buttonSize = 22;
    // The item the new command added, while its first edit runs.
    int m_fresh = -1;
};

} // namespace GUI
