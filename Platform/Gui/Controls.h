#pragma once

// The controls. Each class only gives typed access to one kind of window;
// the state lives with the window, so a control object can be bound to a
// window made from a template (SubclassDlgItem / DDX_Control) or create one.
// All texts are code page 932.

#include "Platform/Gui/Images.h"
#include "Platform/Gui/Wnd.h"

#include <functional>
#include <string>
#include <vector>

// A label, a frame or a picture. A picture static (SS_BITMAP, SS_ICON) takes
// the picture's size unless SS_CENTERIMAGE centres it or SS_REALSIZECONTROL
// stretches it; made from a template, its text names the resource ("#310").
class PLATFORM_API CStatic : public CWnd {
public:
    BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
    // Show the picture of the handle; the caller keeps the handle, and gets
    // the one shown before back (STM_SETIMAGE, STM_SETICON). Null clears it.
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
    // Shows a bitmap resource of the current resource module (then the
    // chain) at its own size; the control keeps the bitmap.
    BOOL SetImage(UINT imageId);
};

class PLATFORM_API CButton : public CWnd {
public:
    // The kind comes from the BS_ type bits of style.
    BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const;
    void SetCheck(int check); // BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE; no notification
    UINT GetButtonStyle() const;
    // As if the user clicked: auto buttons change state, then BN_CLICKED.
    void Click();
};

class PLATFORM_API CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetLimitText(UINT max); // 0: no limit of ours
    void LimitText(UINT max) { SetLimitText(max); }
    UINT GetLimitText() const;
    void SetSel(int start, int end, BOOL noScroll = FALSE); // (0, -1): all
    void GetSel(int& start, int& end) const;
    void ReplaceSel(const char* text, BOOL canUndo = FALSE);
    void SetReadOnly(BOOL readOnly = TRUE);
    int GetLineCount() const;
    void Clear();
    void Copy();
    void Cut();
    void Paste();
    // An input mask in the manner of a masked edit: template gives the
    // shown text, its '_' the places the user fills, each taking the kind
    // of the mask's character at the same position ('D' 'd' digits, 'C'
    // 'c' letters, 'A' 'a' letters and digits, '*' '+' any character); its
    // other characters stay as they are. Unfilled places show blank. The
    // text read back is the one shown, blanks included. A null mask takes
    // the mask away. Single-line edits only.
    void EnableMask(const char* mask, const char* inputTemplate, char blank = ' ');
};

class PLATFORM_API CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(const char* text); // sorted position with CBS_SORT
    int AddString(const std::string& text) { return AddString(text.c_str()); }
    int InsertString(int index, const char* text); // -1: at the end
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index); // no CBN_SELCHANGE, as designed
    uintptr_t GetItemData(int index) const;
    int SetItemData(int index, uintptr_t data);
    int GetLBText(int index, std::string& text) const;
    std::string GetLBText(int index) const;
    // Prefix match, case-insensitive, searching after startAfter (-1: all).
    int FindString(int startAfter, const char* text) const;
    // Whole-text match, case-insensitive.
    int FindStringExact(int startAfter, const char* text) const;
    int SelectString(int startAfter, const char* text);
    void LimitText(int max);
    BOOL GetDroppedState() const;
    int GetDroppedWidth() const;
    void ShowDropDown(BOOL show = TRUE);
};

class PLATFORM_API CListBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(const char* text);
    int InsertString(int index, const char* text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetSel(int index) const;
    int SetSel(int index, BOOL select = TRUE);
    uintptr_t GetItemData(int index) const;
    int SetItemData(int index, uintptr_t data);
    int GetText(int index, std::string& text) const;
    std::string GetText(int index) const;
    int FindString(int startAfter, const char* text) const;
    int FindStringExact(int startAfter, const char* text) const;
};

// The up-down control. Its range and position are 64-bit inside, so both the
// signed and the unsigned 32-bit ranges fit; the signed messages and calls
// read and write the same values as two's-complement 32-bit numbers.
class PLATFORM_API CSpinButtonCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange32(int lower, int upper);
    void GetRange32(int& lower, int& upper) const;
    void SetRangeUnsigned(UINT lower, UINT upper);
    int SetPos32(int pos);
    int GetPos32(BOOL* error = nullptr) const;
    UINT SetPosUnsigned(UINT pos);
    UINT GetPosUnsigned(BOOL* error = nullptr) const;
    BOOL SetAccel(int count, const UDACCEL* accel);
    UINT GetAccel(int count, UDACCEL* accel) const;
    int SetBase(int base); // 10 or 16
    UINT GetBase() const;
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
};

class PLATFORM_API CIPAddressCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Number of fields that are not blank.
    int GetAddress(BYTE& f0, BYTE& f1, BYTE& f2, BYTE& f3) const;
    int GetAddress(DWORD& address) const;
    void SetAddress(BYTE f0, BYTE f1, BYTE f2, BYTE f3);
    void SetAddress(DWORD address);
    void ClearAddress();
    BOOL IsBlank() const;
};

class PLATFORM_API CTabCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int InsertItem(int index, const char* text);
    // A tab showing image of the control's image list.
    int InsertItem(int index, const char* text, int image);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    // The tabs' images; the list stays the caller's and must outlive its use.
    CImageList* SetImageList(CImageList* list);
    CImageList* GetImageList() const { return m_imageList; }
    // The image index of a tab; -1 for none (or no such tab).
    int GetItemImage(int index) const;
    BOOL SetItemImage(int index, int image);
    int GetCurSel() const;
    int SetCurSel(int index); // no notification
    std::string GetItemText(int index) const;
    BOOL GetItemRect(int index, RECT* rect) const;
    // Display area of the tab control from a window rectangle (larger: the
    // reverse).
    void AdjustRect(BOOL larger, RECT* rect) const;

private:
    CImageList* m_imageList = nullptr;
};

class PLATFORM_API CListCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD exStyle);

    int InsertColumn(int column, const char* heading, int format = LVCFMT_LEFT, int width = -1,
                     int subItem = -1);
    int InsertColumn(int column, const LVCOLUMN* column_);
    BOOL DeleteColumn(int column);
    int GetColumnCount() const;
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);
    std::string GetColumnText(int column) const;
    // The width the column needs to show its whole heading.
    int GetHeadingWidth(int column) const;

    int InsertItem(int index, const char* text);
    int InsertItem(const LVITEM* item);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL SetItemText(int index, int subItem, const char* text);
    std::string GetItemText(int index, int subItem) const;
    int GetItemText(int index, int subItem, char* buffer, int length) const;
    BOOL SetItemData(int index, uintptr_t data);
    uintptr_t GetItemData(int index) const;
    BOOL SetItemState(int index, UINT state, UINT mask);
    UINT GetItemState(int index, UINT mask) const;
    int GetNextItem(int start, int flags) const;
    int GetSelectedCount() const;
    BOOL GetCheck(int index) const;
    BOOL SetCheck(int index, BOOL check = TRUE);
    BOOL EnsureVisible(int index, BOOL partialOk);
    int HitTest(LVHITTESTINFO* info) const;
    int HitTest(CPoint point, UINT* flags = nullptr) const;
    int SubItemHitTest(LVHITTESTINFO* info) const;
    BOOL GetItemRect(int index, RECT* rect, UINT code) const;
    BOOL GetSubItemRect(int index, int subItem, int area, RECT* rect) const;
    void SetCellColors(int index, int subItem, COLORREF text, COLORREF background);
    void SetCellBold(int index, int subItem, BOOL bold);
    // A check box drawn in a cell of any column (display only; the owner
    // keeps the state).
    void SetCellCheckBox(int index, int subItem, int check); // -1: no box
    // In-place editing of the first column's text, as LVS_EDITLABELS does:
    // LVN_BEGINLABELEDIT, then LVN_ENDLABELEDIT with the text (null when
    // cancelled); the parent's non-zero answer keeps the text.
    CEdit* EditLabel(int index);
    CEdit* GetEditControl() const;
    BOOL SortItems(std::function<int(uintptr_t, uintptr_t)> compare);
    CImageList* SetImageList(CImageList* list, int kind);

    // Rows whose texts are asked for rather than stored: SetRows replaces
    // every row (as DeleteAllItems does) with one row per entry of data, in
    // that order, each row's item data that entry and no state set. A cell
    // of such a row shows, and GetItemText gives, text(data, column), asked
    // each time the cell is painted or read, until SetItemText gives the
    // cell a text of its own. The function outlives the rows. The list
    // keeps data itself (moved in, nothing is copied).
    void SetRowText(std::function<std::string(uintptr_t data, int column)> text);
    BOOL SetRows(std::vector<uintptr_t> data);
};

class PLATFORM_API CTreeCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    HTREEITEM InsertItem(const char* text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    UINT GetCount() const;
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
    BOOL ItemHasChildren(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;
    // Sends TVN_SELCHANGING/TVN_SELCHANGED (action TVC_UNKNOWN).
    BOOL SelectItem(HTREEITEM item);
    BOOL Expand(HTREEITEM item, UINT code);
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    // Sets the states of mask (TVIS_SELECTED, TVIS_EXPANDED, TVIS_BOLD) to those in state.
    BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
    std::string GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, const char* text);
    uintptr_t GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, uintptr_t data);
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    BOOL EnsureVisible(HTREEITEM item);
    BOOL GetItemRect(HTREEITEM item, RECT* rect, BOOL textOnly) const;
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
    CImageList* SetImageList(CImageList* list, int kind);
};

// A push button that opens a menu; the chosen command is m_nMenuResult when
// BN_CLICKED reaches the parent (0 when the menu was closed without a choice).
class PLATFORM_API CMenuButton : public CButton {
public:
    CMenuButton();
    ~CMenuButton() override;
    HMENU m_hMenu = nullptr;
    int m_nMenuResult = 0;
    BOOL m_bOSMenu = FALSE;
};
