#pragma once

// A list control whose cells can be edited in place, column by column: free
// text in an edit, a choice in a combo box, a check box held as one bit of the
// row's item data, or a button shown over the selected row. Also alternating
// row colours and bold cells. The in-place editors end when they lose the
// focus, and Return or Escape moves the focus away from them.

#include "Platform/Gui/Controls.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GUI {

class CZoltpListCtrl;

// The in-place edit: Return and Escape give the focus back to the list.
class CZoltpEdit : public CEdit {
public:
    BOOL PreTranslateMessage(MSG* pMsg) override;
};

// The in-place combo box, likewise.
class CZoltpComboBox : public CComboBox {
public:
    BOOL PreTranslateMessage(MSG* pMsg) override;
};

class CZoltpListCtrl : public CListCtrl {
public:
    enum ColumnKind { kText = 0, kCombo = 1, kCheckBox = 2, kButton = 3 };
    static constexpr UINT kEditId = 0x6000;
    static constexpr UINT kComboId = 0x6001;
    static constexpr UINT kButtonId = 0x6002;

    using Callback = std::function<void(CZoltpListCtrl* list, int row)>;

    struct ColumnInfo {
        int column = -1;
        int kind = kText;
        std::vector<std::string> items; // combo choices
        std::string text;               // a button's caption
        bool listOnly = false;          // a combo cell holds one of the items only
        bool editable = true;           // a text cell may be edited
        Callback callback;              // after a cell changed or the button was pressed
    };

    CZoltpListCtrl();
    ~CZoltpListCtrl() override;

    virtual void OnButtonClicked();
    virtual void EndEditText();
    virtual void EndEditCombo();
    // A default record for a column that has none, then the column.
    virtual int InsertColumn(int column, const char* heading, int format = LVCFMT_LEFT, int width = -1,
                             int subItem = -1);
    virtual int InsertColumn(int column, const LVCOLUMN* info);
    virtual BOOL DeleteColumn(int column);

    // Column 0 becomes a combo column with these items (an existing record only).
    void SetComboColumn(const std::vector<std::string>& items);
    // Column 1 becomes a text column with this callback.
    void SetTextColumnCallback(Callback callback);
    void SetButtonColumn(int column, const std::string& text, Callback callback);
    // The record of a column, null when it has none.
    ColumnInfo* GetColumnInfo(int column);
    const std::vector<ColumnInfo>& GetColumns() const { return m_columns; }

    void CreateColumnButtons();
    void DestroyColumnButtons();
    void HideColumnButtons();
    CButton* GetColumnButton(int column) const;

    // Bit `column` of the row's item data; columns 32 and up hold no check.
    void SetCellCheck(BOOL checked, int row, int column);
    BOOL GetCellCheck(int row, int column) const;

    // What the cells show: check boxes, colours, bold cells, the columns'
    // widths, the buttons of the selected row. Called after the list is
    // filled or changed.
    void RefreshCells();

    // Colours (0x00BBGGRR) and fonts of a cell; CLR_DEFAULT: the control's.
    virtual COLORREF OnGetCellTextColor(int row, int column);
    virtual COLORREF OnGetCellBkColor(int row, int column);
    virtual bool OnGetCellBold(int row, int column);

    // The column marked as sorted (-1: none).
    void SetSortColumn(int column) { m_nSortColumn = column; }

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CZoltpEdit* GetInPlaceEdit() { return m_edit.GetSafeHwnd() ? &m_edit : nullptr; }
    CZoltpComboBox* GetInPlaceCombo() { return m_combo.GetSafeHwnd() ? &m_combo : nullptr; }

    int m_nEditRow = 0;
    int m_nEditColumn = 0;
    bool m_bRowColouring = false;
    bool m_bBoldRows = false;
    // No in-place editing and no check toggling while false.
    bool m_bEditMode = false;

private:
    // Row and column of a point of the client area; false off the cells.
    bool HitCell(POINT point, int& row, int& column) const;
    CRect CellRect(int row, int column) const;
    void StartEdit(int row, int column);
    void ToggleCell(int row, int column);
    void PlaceButtons();

    CZoltpEdit m_edit;
    CZoltpComboBox m_combo;
    std::map<int, std::unique_ptr<CButton>> m_buttons;
    std::vector<ColumnInfo> m_columns;
    HWND m_clickedButton = nullptr;
    int m_nSortColumn = -1;
    // Colours or fonts were set on the cells.
    bool m_styled = false;
};

} // namespace GUI
