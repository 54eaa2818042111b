#pragma once

// Private: the toolkit side of each control kind.

#include "Platform/Gui/WndImpl.h"

#include <QElapsedTimer>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabBar;
class QToolButton;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

namespace Platform {
namespace Gui {

class PLATFORM_API ButtonImpl : public WndImpl {
public:
    ButtonImpl(Ctl kind, WndImpl* parent, int id, DWORD style);
    void Build(QWidget* parentWidget, const QString& text);
    LRESULT DefProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void SetText(const QString& value) override;
    DWORD Type() const { return style & BS_TYPEMASK; }
    bool IsRadio() const { return Type() == BS_RADIOBUTTON || Type() == BS_AUTORADIOBUTTON; }
    int Check() const;
    void SetCheck(int check);
    // What a click does to the state, before BN_CLICKED.
    void NextState();
    // The arrow keys: the focus to the next control of the dialog group that
    // takes it, round at the group's end; an automatic radio button reached
    // is clicked.
    bool MoveInGroup(bool backwards);
    bool isMenuButton = false;
    QAbstractButton* button = nullptr;
    int check = BST_UNCHECKED; // kept for push buttons too
};

// The text limit of a line edit (an edit's, or an editable combo box's edit
// part): ours, not the toolkit's, which would cut texts set by code as well.
struct LineLimit {
    UINT limit = 0x7FFFFFFE;
    int settingText = 0;    // > 0: a whole text set by code, never cut
    int input = 0;          // > 0: the user is putting text in
    bool inputOnly = false; // cut only while input > 0 (else all but whole texts)
    bool Cuts() const { return settingText == 0 && (!inputOnly || input > 0); }
};

class PLATFORM_API EditImpl : public WndImpl {
public:
    EditImpl(WndImpl* parent, int id, DWORD style);
    void Build(QWidget* parentWidget, const QString& text);
    LRESULT DefProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    QString Text() const override;
    void SetText(const QString& value) override;
    UINT SetFocusCode() const override { return EN_SETFOCUS; }
    UINT KillFocusCode() const override { return EN_KILLFOCUS; }
    bool ReplaceTypedChar(UINT ch) override;
    void Insert(const QString& value);
    // The part of an inserted text that the limit leaves room for, in place
    // of the selection.
    QString Fit(const QString& inserted) const;
    // Before value is put in: EN_MAXTEXT when the limit will cut it.
    void BeforeInsert(const QString& value);
    bool IsReadOnly() const;
    // The toolkit's form of a masked edit's mask; empty: none.
    void SetInputMask(const QString& mask);
    QChar maskBlank = u' ';
    QLineEdit* line = nullptr;
    QPlainTextEdit* multi = nullptr;
    LineLimit limits;
};

class PLATFORM_API ComboImpl : public WndImpl {
public:
    ComboImpl(WndImpl* parent, int id, DWORD style);
    void Build(QWidget* parentWidget);
    LRESULT DefProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    QString Text() const override;
    void SetText(const QString& value) override;
    UINT SetFocusCode() const override { return CBN_SETFOCUS; }
    UINT KillFocusCode() const override { return CBN_KILLFOCUS; }
    bool Editable() const { return (style & 0x3) == CBS_DROPDOWN || (style & 0x3) == CBS_SIMPLE; }
    int Find(int startAfter, const QString& value, bool exact) const;
    void Select(int index);
    void ShowSelection(const QString& typed);
    void InsertKeepingSelection(int index, const QString& value);
    // What the limit leaves room for in the edit part (the selection replaced).
    qsizetype Room() const;
    QComboBox* combo = nullptr;
    int curSel = -1;
    LineLimit limits{0x7FFFFFFE, 0, 0, true};
};

class PLATFORM_API ListBoxImpl : public WndImpl {
public:
    ListBoxImpl(WndImpl* parent, int id, DWORD style);
    void Build(QWidget* parentWidget);
    LRESULT DefProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    UINT SetFocusCode() const override { return LBN_SETFOCUS; }
    UINT KillFocusCode() const override { return LBN_KILLFOCUS; }
    int Find(int startAfter, const QString& value, bool exact) const;
    QListWidget* list = nullptr;
    int programmatic = 0;
};

class ListModel;

// A value per row of a list that all rows share until one row's is set
// otherwise: a list of many rows holds nothing per row for what no row has
// set (its check boxes, the states it reported).
template <class T> class SharedRowValues {
public:
    // count rows, each of value all.
    void Assign(size_t count, T all) {
        m_each = std::vector<T>();
        m_all = all;
        m_count = count;
    }
    size_t Size() const { return m_count; }
    T Get(size_t row) const { return m_each.empty() ? m_all : m_each[row]; }
    void Set(size_t row, T value) {
        if (m_each.empty() && value == m_all)
            return;
        Spread();
        m_each[row] = value;
    }
    void Insert(size_t at, T value) {
        if (m_each.empty() && value == m_all) {
            ++m_count;
            return;
        }
        Spread();
        m_each.insert(m_each.begin() + std::ptrdiff_t(at), value);
        ++m_count;
    }
    void Erase(size_t at) {
        if (!m_each.empty())
            m_each.erase(m_each.begin() + std::ptrdiff_t(at));
        --m_count;
    }
    // Every row's value v becomes change(v).
    template <class F> void Change(F change) {
        m_all = change(m_all);
        for (T& value : m_each)
            value = change(value);
    }
    // Row i gets the value of row order[i].
    void Reorder(const std::vector<int>& order) {
        if (m_each.empty())
            return;
        std::vector<T> moved(order.size());
        for (size_t i = 0; i < order.size(); ++i)
            moved[i] = m_each[size_t(order[i])];
        m_each = std::move(moved);
    }

private:
    void Spread() {
        if (m_each.empty())
            m_each.assign(m_count, m_all);
    }
    std::vector<T> m_each; // empty: every row's is m_all
    T m_all{};
    size_t m_count = 0;
};

class PLATFORM_API ListViewImpl : public WndImpl {
public:
    ListViewImpl(WndImpl* parent, int id, DWORD style, DWORD exStyle);
    void Build(QWidget* parentWidget);
    LRESULT DefProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void FocusGained() override;
    void FocusLost() override;
    bool ExtraKeyFilter(QObject* watched, QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QSize ClientSize() const override;

    void SetExtendedStyle(DWORD ex);
    int InsertColumn(int column, const QString& heading, int format, int width);
    bool DeleteColumn(int column);
    int ColumnCount() const;
    int InsertItem(int index, const QString& value);
    bool DeleteItem(int index);
    void DeleteAll();
    int Count() const;
    // What a cell shows (a row's cell past the columns included).
    QString CellText(int index, int column) const;
    void SetCheck(int index, bool on);
    bool GetCheck(int index) const;
    // The states last reported become the present ones (rows came or went).
    void Resync();
    UINT GetState(int index, UINT mask) const;
    void SetState(int index, UINT state, UINT mask);
    int NextItem(int start, int flags) const;
    int SelectedCount() const;
    // Client coordinates of the control.
    QRect CellRect(int index, int subItem, int area) const;
    void HitTest(LVHITTESTINFO* info) const;
    void StartLabelEdit(int index);
    void EndLabelEdit(bool cancel);
    void NotifyClick(UINT code, const QPoint& viewportPos);
    // Every row replaced by rows of the given item data whose texts rowText gives.
    void SetRows(std::vector<uintptr_t> data);

    QTableView* view = nullptr;
    ListModel* model = nullptr;
    WndImpl* labelEdit = nullptr;
    int labelItem = -1;
    int programmatic = 0;
    bool clickAfterDouble = false;
    COLORREF textColour = CLR_DEFAULT;
    COLORREF textBkColour = CLR_DEFAULT;
    COLORREF bkColour = CLR_DEFAULT;
    // Selection and check states last reported, to give old and new states.
    SharedRowValues<UINT> reported;
    // Reports row i's state under mask as now, when it differs from the last reported.
    void ReportState(int i, UINT mask, UINT now);
    // The texts of the rows SetRows made, by item data and column.
    std::function<std::string(uintptr_t, int)> rowText;
};

class PLATFORM_API TreeImpl : public WndImpl {
public:
    TreeImpl(WndImpl* parent, int id, DWORD style);
    void Build(QWidget* parentWidget);
    LRESULT DefProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void FocusGained() override;
    void FocusLost() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // TVN_SELCHANGING: true when the parent lets the selection move.
    bool AllowSelection(QTreeWidgetItem* from, QTreeWidgetItem* to, UINT action);
    void Selected(QTreeWidgetItem* from, QTreeWidgetItem* to, UINT action);
    void FillItem(TVITEM& item, QTreeWidgetItem* node) const;
    bool Select(QTreeWidgetItem* node, UINT action);
    QTreeWidgetItem* SelectedNode() const;

    void ApplyImages(QTreeWidgetItem* node) const;
    QTreeWidget* tree = nullptr;
    HIMAGELIST images = nullptr;
    UINT pendingAction = TVC_UNKNOWN;
    QTreeWidgetItem* lastSelected = nullptr;
    int programmatic = 0;
};

class PLATFORM_API TabImpl : public WndImpl {
public:
    TabImpl(WndImpl* parent, int id, DWORD style);
    void Build(QWidget* parentWidget);
    LRESULT DefProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Resized();
    // The page area in the control's client coordinates.
    QRect DisplayRect() const;
    bool ChangeByUser(int index);
    // Shows tab index's image of the image list (none for -1).
    void ApplyImage(int index);
    QTabBar* bar = nullptr;
    QWidget* panel = nullptr;
    int programmatic = 0;
    HIMAGELIST images = nullptr; // the caller's list, as with trees
};

class PLATFORM_API UpDownImpl : public WndImpl {
public:
    UpDownImpl(WndImpl* parent, int id, DWORD style);
    void Build(QWidget* parentWidget);
    void AfterCreate() override;
    LRESULT DefProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void SetBuddy(WndImpl* buddy);
    void Align();
    void Step(int direction, double heldSeconds);
    void WriteBuddy();
    bool ReadBuddy(qint64& value) const;
    QString Format(qint64 value) const;
    UINT IncrementFor(double heldSeconds) const;
    qint64 Clamp(qint64 value) const;

    QToolButton* up = nullptr;
    QToolButton* down = nullptr;
    QPointer<QWidget> buddyWidget;
    HWND buddy = nullptr;
    qint64 lower = 0;
    qint64 upper = 100;
    qint64 pos = 0;
    int base = 10;
    std::vector<UDACCEL> accel{{0, 1}, {2, 5}, {5, 20}};
    QElapsedTimer held;
    bool keyHeld = false;
};

class PLATFORM_API IPAddressImpl : public WndImpl {
public:
    IPAddressImpl(WndImpl* parent, int id, DWORD style);
    void Build(QWidget* parentWidget);
    LRESULT DefProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool ExtraKeyFilter(QObject* watched, QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QString Text() const override;
    void SetText(const QString& value) override;
    UINT SetFocusCode() const override { return EN_SETFOCUS; }
    UINT KillFocusCode() const override { return EN_KILLFOCUS; }
    QWidget* FocusWidget() const override;
    int FieldOf(QObject* watched) const;
    void FieldLeft(int field);
    int PartValue(int field) const;
    void MoveTo(int field);
    void Spread(int field, const QString& dotted);
    QLineEdit* fields[4] = {};
    int movedOnTo = -1; // the part the control moved to by itself, until the next key
    BYTE lowerBound[4] = {0, 0, 0, 0};
    BYTE upperBound[4] = {255, 255, 255, 255};
    QString fieldBefore[4];
};

} // namespace Gui
} // namespace Platform
