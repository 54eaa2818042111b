// The list view (report mode): its widget and the CListCtrl wrapper.

#include "Platform/Gui/ControlImpls.h"
#include "Platform/Gui/Controls.h"
#include "Platform/Gui/Frame.h"
#include "Platform/Gui/ImageImpl.h"
#include "Platform/Gui/ItemViewSupport.h"
#include "Platform/Gui/ListColumns.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QTreeWidget>

#include <algorithm>
#include <map>

namespace Platform {
namespace Gui {

namespace {

// Draws the grid lines and the display-only check boxes of cells. The grid is
// painted over the rows rather than given as a style sheet: a style sheet for
// items takes the selection's ground away and leaves its light text on white.
class ListView : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    QModelIndex IndexOf(QTreeWidgetItem* item, int column) const { return indexFromItem(item, column); }
    QTreeWidgetItem* ItemOf(const QModelIndex& index) const { return itemFromIndex(index); }
    bool gridLines = false;

protected:
    // A cell too narrow for its text shows it cut short with "…"; the whole
    // text shows in a tool tip over it.
    bool viewportEvent(QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return QTreeWidget::viewportEvent(event);
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString text = index.isValid() ? index.data(Qt::DisplayRole).toString() : QString();
        const QRect cell = visualRect(index);
        const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
        if (!text.isEmpty() && fontMetrics().horizontalAdvance(text) + margins > cell.width())
            QToolTip::showText(help->globalPos(), text, viewport(), cell);
        else
            QToolTip::hideText();
        return true;
    }
    // The list copies nothing itself: what Ctrl+C does is its owner's (an
    // owner's LVN_KEYDOWN may just have put its own data on the clipboard).
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            event->accept();
            return;
        }
        QTreeWidget::keyPressEvent(event);
    }
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override {
        QTreeWidget::drawRow(painter, option, index);
        QTreeWidgetItem* row = itemFromIndex(index);
        if (!row)
            return;
        if (gridLines) {
            painter->save();
            painter->setPen(QColor(0xd0, 0xd0, 0xd0));
            const QRect r = option.rect;
            int right = -header()->offset();
            for (int c = 0; c < columnCount(); ++c) {
                right += header()->sectionSize(c);
                painter->drawLine(right - 1, r.top(), right - 1, r.bottom());
            }
            painter->drawLine(r.left(), r.bottom(), std::min(r.right(), right - 1), r.bottom());
            painter->restore();
        }
        for (int c = 0; c < columnCount(); ++c) {
            const QVariant v = row->data(c, kCellCheckRole);
            if (!v.isValid() || v.toInt() < 0)
                continue;
            QStyleOptionButton box;
            const QRect cell = visualRect(indexFromItem(row, c));
            const int size = style()->pixelMetric(QStyle::PM_IndicatorWidth);
            box.rect = QRect(cell.left() + 3, cell.top() + (cell.height() - size) / 2, size, size);
            box.state = QStyle::State_Enabled | (v.toInt() ? QStyle::State_On : QStyle::State_Off);
            style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, this);
        }
    }
};

// Rows as tall as the system's: the font's height and a margin, so that an
// underscore at the bottom of the text is drawn, not cut off by the row.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), option.fontMetrics.height() + 4));
        return size;
    }
};

// A row of SetRows: it holds its item data and nothing else; its texts come
// from the list's rowText when a cell is painted or read (converted from code
// page 932 then), so that a list of many rows is made at the cost of its
// visible cells. A text set on a cell is kept apart and wins.
class SourcedItem : public QTreeWidgetItem {
public:
    static constexpr int kType = QTreeWidgetItem::UserType + 1;
    SourcedItem(const ListViewImpl* owner, uintptr_t data)
        : QTreeWidgetItem(kType), m_owner(owner), m_data(data) {}

    QVariant data(int column, int role) const override {
        if (role == kDataRole && column == 0)
            return QVariant::fromValue<qulonglong>(m_data);
        if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::TextAlignmentRole)
            return QTreeWidgetItem::data(column, role);
        QVariant stored = Stored(column, role);
        if (stored.isValid() || column < 0 || column >= std::max(1, m_owner->tree->columnCount()))
            return stored;
        if (role == Qt::TextAlignmentRole)
            return m_owner->tree->headerItem()->data(column, Qt::TextAlignmentRole);
        return m_owner->rowText ? FromCp932(m_owner->rowText(m_data, column)) : QString();
    }
    void setData(int column, int role, const QVariant& value) override {
        if (role == kDataRole && column == 0) {
            m_data = uintptr_t(value.toULongLong());
        } else if (role == Qt::DisplayRole || role == Qt::EditRole) {
            if (value.isValid())
                m_texts[column] = value.toString();
            else
                m_texts.erase(column);
            emitDataChanged();
        } else {
            m_holdsMore = true;
            QTreeWidgetItem::setData(column, role, value);
        }
    }
    // Anything set besides its texts and item data (colours, fonts, checks).
    bool HoldsMore() const { return m_holdsMore || !m_texts.empty(); }
    // Another row's data, as if made anew; only for a row that holds no more.
    void Reset(uintptr_t data) { m_data = data; }
    // What the cell holds itself; invalid where the source answers.
    QVariant Stored(int column, int role) const {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QTreeWidgetItem::data(column, role);
        const auto text = m_texts.find(column);
        return text == m_texts.end() ? QVariant() : QVariant(text->second);
    }

private:
    const ListViewImpl* m_owner;
    uintptr_t m_data;
    std::map<int, QString> m_texts;
    bool m_holdsMore = false;
};

bool IsSourced(const QTreeWidgetItem* item) {
    return item->type() == SourcedItem::kType;
}

// What a cell holds, not what a row of a text source would answer.
QVariant StoredData(const QTreeWidgetItem* item, int column, int role) {
    return IsSourced(item) ? static_cast<const SourcedItem*>(item)->Stored(column, role)
                           : item->data(column, role);
}

} // namespace

// ---- list view

ListViewImpl::ListViewImpl(WndImpl* p, int i, DWORD s, DWORD ex) : WndImpl(Kind::ListView, p, i, s, ex) {}

void ListViewImpl::Build(QWidget* parentWidget) {
    tree = new ListView(parentWidget);
    tree->setRootIsDecorated(false);
    tree->setItemsExpandable(false);
    tree->setUniformRowHeights(true);
    tree->setItemDelegate(new RowDelegate(tree));
    tree->setAllColumnsShowFocus(true);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setSelectionMode(style & LVS_SINGLESEL ? QAbstractItemView::SingleSelection
                                                 : QAbstractItemView::ExtendedSelection);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setColumnCount(0);
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionsMovable(false);
    tree->setHeaderHidden(style & LVS_NOCOLUMNHEADER);
    tree->header()->setSectionsClickable(!(style & LVS_NOSORTHEADER));
    Init(tree);
    Watch(tree->viewport());
    SetExtendedStyle(exStyle);

    QObject::connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                     [this](const QItemSelection&, const QItemSelection&) {
                         // Rows coming and going are no state changes.
                         if (programmatic > 0 || reported.size() != size_t(Count()))
                             return;
                         // Report every row whose selection changed, old and new state.
                         for (int i = 0; i < Count(); ++i) {
                             const UINT now = GetState(i, LVIS_SELECTED);
                             UINT& before = reported[size_t(i)];
                             if ((before & LVIS_SELECTED) == now)
                                 continue;
                             NMLISTVIEW nm;
                             nm.iItem = i;
                             nm.uChanged = LVIF_STATE;
                             nm.uOldState = before & LVIS_SELECTED;
                             nm.uNewState = now;
                             nm.lParam = LPARAM(Item(i)->data(0, kDataRole).toULongLong());
                             before = (before & ~LVIS_SELECTED) | now;
                             Notify(LVN_ITEMCHANGED, &nm.hdr);
                         }
                     });
    QObject::connect(tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column != 0 || !(exStyle & LVS_EX_CHECKBOXES) || programmatic > 0)
            return;
        const int i = tree->indexOfTopLevelItem(item);
        if (i < 0 || size_t(i) >= reported.size())
            return;
        const UINT now = INDEXTOSTATEIMAGEMASK(item->checkState(0) == Qt::Checked ? 2 : 1);
        UINT& before = reported[size_t(i)];
        if ((before & LVIS_STATEIMAGEMASK) == now)
            return;
        NMLISTVIEW nm;
        nm.iItem = i;
        nm.uChanged = LVIF_STATE;
        nm.uOldState = before & LVIS_STATEIMAGEMASK;
        nm.uNewState = now;
        nm.lParam = LPARAM(item->data(0, kDataRole).toULongLong());
        before = (before & ~LVIS_STATEIMAGEMASK) | now;
        Notify(LVN_ITEMCHANGED, &nm.hdr);
    });
    QObject::connect(tree->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        NMLISTVIEW nm;
        nm.iItem = -1;
        nm.iSubItem = column;
        Notify(LVN_COLUMNCLICK, &nm.hdr);
    });
}

void ListViewImpl::SetExtendedStyle(DWORD ex) {
    const bool hadChecks = exStyle & LVS_EX_CHECKBOXES;
    exStyle = ex;
    if (tree && bool(ex & LVS_EX_CHECKBOXES) != hadChecks) {
        ++programmatic;
        for (int i = 0; i < Count(); ++i) {
            QTreeWidgetItem* item = Item(i);
            if (ex & LVS_EX_CHECKBOXES) {
                reported[size_t(i)] = (reported[size_t(i)] & ~LVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(1);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(0, Qt::Unchecked);
            } else {
                reported[size_t(i)] &= ~LVIS_STATEIMAGEMASK;
                item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
                item->setData(0, Qt::CheckStateRole, QVariant());
            }
        }
        --programmatic;
    }
    if (tree) {
        static_cast<ListView*>(tree)->gridLines = ex & LVS_EX_GRIDLINES;
        tree->viewport()->update();
    }
}

int ListViewImpl::ColumnCount() const {
    return tree->columnCount();
}

int ListViewImpl::InsertColumn(int column, const QString& heading, int format, int width) {
    const int count = tree->columnCount();
    const int at = column < 0 || column > count ? count : column;
    QTreeWidgetItem* header = tree->headerItem();
    // Shift the headings and the cells right of the new column.
    tree->setColumnCount(count + 1);
    QList<int> widths;
    for (int c = 0; c < count; ++c)
        widths.append(tree->columnWidth(c));
    for (int c = count; c > at; --c) {
        header->setText(c, header->text(c - 1));
        header->setData(c, Qt::TextAlignmentRole, header->data(c - 1, Qt::TextAlignmentRole));
        for (int i = 0; i < Count(); ++i) {
            QTreeWidgetItem* item = Item(i);
            for (int role : {int(Qt::DisplayRole), int(Qt::ForegroundRole), int(Qt::BackgroundRole),
                             int(Qt::FontRole), int(Qt::TextAlignmentRole), kCellCheckRole})
                item->setData(c, role, StoredData(item, c - 1, role));
        }
    }
    header->setText(at, heading);
    const Qt::Alignment align = format & LVCFMT_RIGHT    ? Qt::AlignRight
                                : format & LVCFMT_CENTER ? Qt::AlignHCenter
                                                         : Qt::AlignLeft;
    header->setData(at, Qt::TextAlignmentRole, int(align | Qt::AlignVCenter));
    for (int i = 0; i < Count(); ++i) {
        QTreeWidgetItem* item = Item(i);
        if (IsSourced(item)) {
            // The source gives the new column's cells.
            for (int role : {int(Qt::DisplayRole), int(Qt::ForegroundRole), int(Qt::BackgroundRole),
                             int(Qt::FontRole), int(Qt::TextAlignmentRole), kCellCheckRole})
                item->setData(at, role, QVariant());
            continue;
        }
        if (at != 0 || count == 0)
            item->setText(at, QString());
        item->setData(at, kCellCheckRole, QVariant());
        item->setData(at, Qt::TextAlignmentRole, int(align | Qt::AlignVCenter));
    }
    for (int c = 0, w = 0; c <= count; ++c) {
        if (c == at)
            continue;
        tree->setColumnWidth(c, widths.value(w++));
    }
    // Never narrower than its heading in the list's font: the widths asked
    // for are in one font, the headings come in two languages and in the
    // font the user has. (0 keeps a column out of sight.)
    QHeaderView* bar = tree->header();
    const int least = heading.isEmpty()
                          ? 0
                          : QFontMetrics(bar->font()).horizontalAdvance(heading) +
                                2 * bar->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, bar);
    tree->setColumnWidth(at, width == 0 ? 0 : std::max(width > 0 ? width : 100, least));
    return at;
}

bool ListViewImpl::DeleteColumn(int column) {
    const int count = tree->columnCount();
    if (column < 0 || column >= count)
        return false;
    QTreeWidgetItem* header = tree->headerItem();
    for (int c = column; c + 1 < count; ++c) {
        header->setText(c, header->text(c + 1));
        tree->setColumnWidth(c, tree->columnWidth(c + 1));
        for (int i = 0; i < Count(); ++i) {
            QTreeWidgetItem* item = Item(i);
            for (int role : {int(Qt::DisplayRole), int(Qt::ForegroundRole), int(Qt::BackgroundRole),
                             int(Qt::FontRole), int(Qt::TextAlignmentRole), kCellCheckRole})
                item->setData(c, role, StoredData(item, c + 1, role));
        }
    }
    tree->setColumnCount(count - 1);
    return true;
}

int ListViewImpl::Count() const {
    return tree->topLevelItemCount();
}

QTreeWidgetItem* ListViewImpl::Item(int index) const {
    return index >= 0 && index < Count() ? tree->topLevelItem(index) : nullptr;
}

int ListViewImpl::InsertItem(int index, const QString& value) {
    const int at = index < 0 || index > Count() ? Count() : index;
    auto* item = new QTreeWidgetItem();
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setText(0, value);
    item->setData(0, kDataRole, QVariant::fromValue<qulonglong>(0));
    UINT state = 0;
    ++programmatic;
    if (exStyle & LVS_EX_CHECKBOXES) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        state = INDEXTOSTATEIMAGEMASK(1);
    }
    for (int c = 0; c < tree->columnCount(); ++c)
        item->setData(c, Qt::TextAlignmentRole, tree->headerItem()->data(c, Qt::TextAlignmentRole));
    reported.insert(reported.begin() + at, state);
    tree->insertTopLevelItem(at, item);
    --programmatic;
    NMLISTVIEW nm;
    nm.iItem = at;
    Notify(LVN_INSERTITEM, &nm.hdr);
    return at;
}

bool ListViewImpl::DeleteItem(int index) {
    QTreeWidgetItem* item = Item(index);
    if (!item)
        return false;
    NMLISTVIEW nm;
    nm.iItem = index;
    nm.lParam = LPARAM(item->data(0, kDataRole).toULongLong());
    Notify(LVN_DELETEITEM, &nm.hdr);
    ++programmatic;
    reported.erase(reported.begin() + index);
    delete tree->takeTopLevelItem(index);
    --programmatic;
    Resync();
    return true;
}

void ListViewImpl::DeleteAll() {
    NMLISTVIEW nm;
    nm.iItem = -1;
    Notify(LVN_DELETEALLITEMS, &nm.hdr);
    ++programmatic;
    reported.clear();
    tree->clear();
    --programmatic;
    Resync();
}

bool ListViewImpl::TakeRowsAgain(const std::vector<uintptr_t>& data) {
    // Only rows of a source that hold nothing of their own, and about as
    // many as asked: taking rows away one by one costs more than anew.
    const int count = Count();
    const int asked = int(data.size());
    if (count == 0 || (exStyle & LVS_EX_CHECKBOXES) || std::abs(asked - count) > 64 || labelEdit)
        return false;
    for (int i = 0; i < count; ++i) {
        const QTreeWidgetItem* item = Item(i);
        if (!IsSourced(item) || static_cast<const SourcedItem*>(item)->HoldsMore())
            return false;
    }
    NMLISTVIEW nm;
    nm.iItem = -1;
    Notify(LVN_DELETEALLITEMS, &nm.hdr);
    ++programmatic;
    // As after the rows went: nothing selected, no current row, at the top.
    tree->selectionModel()->clear();
    for (int i = count - 1; i >= asked; --i)
        delete tree->takeTopLevelItem(i);
    for (int i = 0; i < std::min(count, asked); ++i)
        static_cast<SourcedItem*>(Item(i))->Reset(data[size_t(i)]);
    QList<QTreeWidgetItem*> items;
    for (int i = count; i < asked; ++i) {
        auto* item = new SourcedItem(this, data[size_t(i)]);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        items.append(item);
    }
    tree->addTopLevelItems(items);
    reported.assign(data.size(), 0);
    --programmatic;
    tree->scrollToTop();
    tree->viewport()->update();
    return true;
}

void ListViewImpl::SetRows(const std::vector<uintptr_t>& data) {
    if (TakeRowsAgain(data))
        return;
    DeleteAll();
    const bool checks = exStyle & LVS_EX_CHECKBOXES;
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(data.size()));
    for (uintptr_t value : data) {
        auto* item = new SourcedItem(this, value);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                       (checks ? Qt::ItemIsUserCheckable : Qt::NoItemFlags));
        if (checks)
            item->setCheckState(0, Qt::Unchecked);
        items.append(item);
    }
    ++programmatic;
    reported.assign(data.size(), checks ? INDEXTOSTATEIMAGEMASK(1) : 0);
    // One insertion for all: the view lays its rows out once.
    tree->addTopLevelItems(items);
    --programmatic;
}

void ListViewImpl::Resync() {
    reported.resize(size_t(Count()));
    for (int i = 0; i < Count(); ++i)
        reported[size_t(i)] = GetState(i, LVIS_SELECTED | LVIS_STATEIMAGEMASK);
}

void ListViewImpl::SetCheck(int index, bool on) {
    if (QTreeWidgetItem* item = Item(index))
        item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

bool ListViewImpl::GetCheck(int index) const {
    QTreeWidgetItem* item = Item(index);
    return item && item->data(0, Qt::CheckStateRole).isValid() && item->checkState(0) == Qt::Checked;
}

UINT ListViewImpl::GetState(int index, UINT mask) const {
    QTreeWidgetItem* item = Item(index);
    if (!item)
        return 0;
    UINT state = 0;
    if (item->isSelected())
        state |= LVIS_SELECTED;
    if (tree->currentItem() == item)
        state |= LVIS_FOCUSED;
    if (exStyle & LVS_EX_CHECKBOXES)
        state |= INDEXTOSTATEIMAGEMASK(item->checkState(0) == Qt::Checked ? 2 : 1);
    return state & mask;
}

void ListViewImpl::SetState(int index, UINT state, UINT mask) {
    const int first = index < 0 ? 0 : index;
    const int last = index < 0 ? Count() - 1 : index;
    for (int i = first; i <= last; ++i) {
        QTreeWidgetItem* item = Item(i);
        if (!item)
            return;
        if (mask & LVIS_FOCUSED) {
            if (state & LVIS_FOCUSED)
                tree->selectionModel()->setCurrentIndex(static_cast<ListView*>(tree)->IndexOf(item, 0),
                                                        QItemSelectionModel::NoUpdate);
        }
        if (mask & LVIS_SELECTED) {
            const bool select = state & LVIS_SELECTED;
            // A list of one selection keeps one: selecting a row lets go of
            // the row selected before, as a click does.
            if (select && index >= 0 && tree->selectionMode() == QAbstractItemView::SingleSelection &&
                !item->isSelected())
                tree->clearSelection();
            item->setSelected(select);
        }
        if (mask & LVIS_STATEIMAGEMASK && (exStyle & LVS_EX_CHECKBOXES))
            item->setCheckState(0, ((state & LVIS_STATEIMAGEMASK) >> 12) == 2 ? Qt::Checked : Qt::Unchecked);
    }
}

int ListViewImpl::NextItem(int start, int flags) const {
    for (int i = start + 1; i < Count(); ++i) {
        const UINT state = GetState(i, LVIS_SELECTED | LVIS_FOCUSED);
        if ((flags & LVNI_SELECTED) && !(state & LVIS_SELECTED))
            continue;
        if ((flags & LVNI_FOCUSED) && !(state & LVIS_FOCUSED))
            continue;
        return i;
    }
    return -1;
}

QRect ListViewImpl::CellRect(int index, int subItem, int area) const {
    QTreeWidgetItem* item = Item(index);
    if (!item)
        return QRect();
    const auto* view = static_cast<ListView*>(tree);
    QRect r;
    if (area == LVIR_BOUNDS && subItem == 0) {
        r = tree->visualItemRect(item);
        r.setLeft(0);
    } else {
        r = tree->visualRect(view->IndexOf(item, subItem));
    }
    if (area == LVIR_LABEL && subItem == 0 && (exStyle & LVS_EX_CHECKBOXES))
        r.setLeft(r.left() + tree->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4);
    return r.translated(tree->viewport()->pos());
}

void ListViewImpl::HitTest(LVHITTESTINFO* info) const {
    const QPoint inViewport = QPoint(info->pt.x, info->pt.y) - tree->viewport()->pos();
    const QModelIndex index = tree->indexAt(inViewport);
    info->iItem = -1;
    info->iSubItem = 0;
    if (!index.isValid()) {
        info->flags = LVHT_NOWHERE;
        return;
    }
    const auto* view = static_cast<const ListView*>(tree);
    info->iItem = tree->indexOfTopLevelItem(view->ItemOf(index));
    info->iSubItem = index.column();
    info->flags = LVHT_ONITEMLABEL;
    if (index.column() == 0 && (exStyle & LVS_EX_CHECKBOXES)) {
        const QRect cell = tree->visualRect(index);
        if (inViewport.x() < cell.left() + tree->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4)
            info->flags = LVHT_ONITEMSTATEICON;
    }
}

void ListViewImpl::NotifyClick(UINT code, const QPoint& viewportPos) {
    LVHITTESTINFO hit;
    const QPoint client = viewportPos + tree->viewport()->pos();
    hit.pt = POINT{client.x(), client.y()};
    HitTest(&hit);
    NMITEMACTIVATE nm;
    nm.iItem = hit.iItem;
    nm.iSubItem = hit.iSubItem;
    nm.ptAction = hit.pt;
    Notify(code, &nm.hdr);
}

void ListViewImpl::StartLabelEdit(int index) {
    if (labelEdit)
        EndLabelEdit(false);
    QTreeWidgetItem* item = Item(index);
    if (!item)
        return;
    NMLVDISPINFO begin;
    begin.item.iItem = index;
    begin.item.mask = LVIF_TEXT | LVIF_PARAM;
    std::string current = ToCp932(item->text(0));
    begin.item.pszText = current.data();
    begin.item.lParam = LPARAM(item->data(0, kDataRole).toULongLong());
    if (Notify(LVN_BEGINLABELEDIT, &begin.hdr))
        return; // the parent refused
    tree->scrollToItem(item);
    const QRect cell = CellRect(index, 0, LVIR_LABEL);
    labelEdit = CreateControl(Ctl::Edit, item->text(0), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 0,
                              cell, this, 1);
    labelItem = index;
    labelEdit->widget->installEventFilter(this);
    auto* edit = static_cast<EditImpl*>(labelEdit);
    edit->line->selectAll();
    edit->line->setFocus(Qt::OtherFocusReason);
}

void ListViewImpl::EndLabelEdit(bool cancel) {
    if (!labelEdit)
        return;
    WndImpl* edit = labelEdit;
    labelEdit = nullptr;
    const int index = labelItem;
    labelItem = -1;
    const QString typed = edit->Text();
    edit->widget->removeEventFilter(this);
    edit->Destroy();
    QTreeWidgetItem* item = Item(index);
    if (!item)
        return;
    NMLVDISPINFO end;
    end.item.iItem = index;
    end.item.mask = LVIF_TEXT | LVIF_PARAM;
    std::string value = ToCp932(typed);
    end.item.pszText = cancel ? nullptr : value.data();
    end.item.lParam = LPARAM(item->data(0, kDataRole).toULongLong());
    const LRESULT keep = Notify(LVN_ENDLABELEDIT, &end.hdr);
    if (!cancel && keep)
        item->setText(0, typed);
    tree->setFocus(Qt::OtherFocusReason);
}

void ListViewImpl::FocusGained() {
    NMHDR nm;
    Notify(NM_SETFOCUS, &nm);
}

void ListViewImpl::FocusLost() {
    NMHDR nm;
    Notify(NM_KILLFOCUS, &nm);
}

bool ListViewImpl::ExtraKeyFilter(QObject*, QKeyEvent*) {
    return false;
}

bool ListViewImpl::eventFilter(QObject* watched, QEvent* event) {
    if (labelEdit && watched == labelEdit->widget) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
                EndLabelEdit(key == Qt::Key_Escape);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            EndLabelEdit(false);
        }
        return false;
    }
    if (!destroyed && watched == tree->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (clickAfterDouble) {
                clickAfterDouble = false;
                break;
            }
            NotifyClick(e->button() == Qt::RightButton ? NM_RCLICK : NM_CLICK, e->position().toPoint());
            break;
        }
        case QEvent::MouseButtonDblClick: {
            auto* e = static_cast<QMouseEvent*>(event);
            clickAfterDouble = true;
            if (e->button() == Qt::LeftButton) {
                NotifyClick(NM_DBLCLK, e->position().toPoint());
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return WndImpl::eventFilter(watched, event);
}

LRESULT ListViewImpl::DefProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN: {
        NMLVKEYDOWN nm;
        nm.wVKey = WORD(wParam);
        Notify(LVN_KEYDOWN, &nm.hdr);
        if (wParam == VK_F2 && (style & LVS_EDITLABELS)) {
            const int focused = NextItem(-1, LVNI_FOCUSED);
            if (focused >= 0) {
                StartLabelEdit(focused);
                return 0;
            }
        }
        return WndImpl::DefProc(message, wParam, lParam);
    }
    case WM_DESTROY:
        // The rows ask nothing more; the texts' code (a plug-in's, perhaps
        // unloaded before the widget is deleted) is let go while it is there.
        rowText = nullptr;
        return WndImpl::DefProc(message, wParam, lParam);
    case LVM_GETITEMCOUNT:
        return Count();
    case LVM_DELETEALLITEMS:
        DeleteAll();
        return TRUE;
    case LVM_GETNEXTITEM:
        return NextItem(int(wParam), int(lParam));
    default:
        return WndImpl::DefProc(message, wParam, lParam);
    }
}

// ---- CListCtrl

namespace {

ListViewImpl* ListOf(const CWnd* w) {
    return dynamic_cast<ListViewImpl*>(WndImpl::FromHandle(w->GetSafeHwnd()));
}

} // namespace
} // namespace Gui
} // namespace Platform

using namespace Platform::Gui;

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!CreateAs(this, Platform::Ctl::ListView, "", style, rect, parent, id))
        return FALSE;
    m_ownsWindow = true;
    return TRUE;
}

DWORD CListCtrl::GetExtendedStyle() const {
    ListViewImpl* l = ListOf(this);
    return l ? l->exStyle : 0;
}

DWORD CListCtrl::SetExtendedStyle(DWORD exStyle) {
    ListViewImpl* l = ListOf(this);
    if (!l)
        return 0;
    const DWORD old = l->exStyle;
    l->SetExtendedStyle(exStyle);
    return old;
}

int CListCtrl::InsertColumn(int column, const char* heading, int format, int width, int) {
    ListViewImpl* l = ListOf(this);
    return l ? l->InsertColumn(column, FromCp932(heading), format, width) : -1;
}

int CListCtrl::InsertColumn(int column, const LVCOLUMN* info) {
    if (!info)
        return -1;
    return InsertColumn(column, info->mask & LVCF_TEXT ? info->pszText : "",
                        info->mask & LVCF_FMT ? info->fmt : 0, info->mask & LVCF_WIDTH ? info->cx : -1,
                        info->iSubItem);
}

BOOL CListCtrl::DeleteColumn(int column) {
    ListViewImpl* l = ListOf(this);
    return l && l->DeleteColumn(column);
}

int CListCtrl::GetColumnCount() const {
    ListViewImpl* l = ListOf(this);
    return l ? l->ColumnCount() : 0;
}

int CListCtrl::GetHeadingWidth(int column) const {
    ListViewImpl* l = ListOf(this);
    if (!l || column < 0 || column >= l->ColumnCount())
        return 0;
    return l->tree->header()->sectionSizeHint(column);
}

int CListCtrl::GetColumnWidth(int column) const {
    ListViewImpl* l = ListOf(this);
    return l ? l->tree->columnWidth(column) : 0;
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
    ListViewImpl* l = ListOf(this);
    if (!l || column < 0 || column >= l->ColumnCount())
        return FALSE;
    if (width < 0)
        l->tree->resizeColumnToContents(column);
    else
        l->tree->setColumnWidth(column, width);
    return TRUE;
}

std::string CListCtrl::GetColumnText(int column) const {
    ListViewImpl* l = ListOf(this);
    return l ? ToCp932(l->tree->headerItem()->text(column)) : std::string();
}

int CListCtrl::InsertItem(int index, const char* text) {
    ListViewImpl* l = ListOf(this);
    return l ? l->InsertItem(index, FromCp932(text)) : -1;
}

int CListCtrl::InsertItem(const LVITEM* item) {
    if (!item)
        return -1;
    const int at = InsertItem(item->iItem, item->mask & LVIF_TEXT ? item->pszText : "");
    if (at >= 0 && (item->mask & LVIF_PARAM))
        SetItemData(at, uintptr_t(item->lParam));
    if (at >= 0 && (item->mask & LVIF_STATE))
        SetItemState(at, item->state, item->stateMask);
    return at;
}

BOOL CListCtrl::DeleteItem(int index) {
    ListViewImpl* l = ListOf(this);
    return l && l->DeleteItem(index);
}

BOOL CListCtrl::DeleteAllItems() {
    ListViewImpl* l = ListOf(this);
    if (!l)
        return FALSE;
    l->DeleteAll();
    return TRUE;
}

int CListCtrl::GetItemCount() const {
    ListViewImpl* l = ListOf(this);
    return l ? l->Count() : 0;
}

BOOL CListCtrl::SetItemText(int index, int subItem, const char* text) {
    ListViewImpl* l = ListOf(this);
    QTreeWidgetItem* item = l ? l->Item(index) : nullptr;
    if (!item || subItem < 0 || subItem >= std::max(1, l->ColumnCount()))
        return FALSE;
    item->setText(subItem, FromCp932(text));
    return TRUE;
}

std::string CListCtrl::GetItemText(int index, int subItem) const {
    ListViewImpl* l = ListOf(this);
    QTreeWidgetItem* item = l ? l->Item(index) : nullptr;
    return item ? ToCp932(item->text(subItem)) : std::string();
}

int CListCtrl::GetItemText(int index, int subItem, char* buffer, int length) const {
    if (!buffer || length <= 0)
        return 0;
    const std::string t = GetItemText(index, subItem);
    const size_t n = std::min(t.size(), size_t(length - 1));
    std::copy(t.begin(), t.begin() + n, buffer);
    buffer[n] = 0;
    return int(n);
}

BOOL CListCtrl::SetItemData(int index, uintptr_t data) {
    ListViewImpl* l = ListOf(this);
    QTreeWidgetItem* item = l ? l->Item(index) : nullptr;
    if (!item)
        return FALSE;
    ++l->programmatic;
    item->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    --l->programmatic;
    return TRUE;
}

uintptr_t CListCtrl::GetItemData(int index) const {
    ListViewImpl* l = ListOf(this);
    QTreeWidgetItem* item = l ? l->Item(index) : nullptr;
    return item ? uintptr_t(item->data(0, kDataRole).toULongLong()) : 0;
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
    ListViewImpl* l = ListOf(this);
    if (!l || (index >= 0 && !l->Item(index)))
        return FALSE;
    l->SetState(index, state, mask);
    return TRUE;
}

UINT CListCtrl::GetItemState(int index, UINT mask) const {
    ListViewImpl* l = ListOf(this);
    return l ? l->GetState(index, mask) : 0;
}

BOOL CListCtrl::GetItem(LVITEM* item) const {
    ListViewImpl* l = ListOf(this);
    if (!l || !item || !l->Item(item->iItem))
        return FALSE;
    if (item->mask & LVIF_TEXT)
        GetItemText(item->iItem, item->iSubItem, item->pszText, item->cchTextMax);
    if (item->mask & LVIF_PARAM)
        item->lParam = LPARAM(GetItemData(item->iItem));
    if (item->mask & LVIF_STATE)
        item->state = GetItemState(item->iItem, item->stateMask);
    return TRUE;
}

BOOL CListCtrl::SetItem(const LVITEM* item) {
    if (!item || !ListOf(this) || !ListOf(this)->Item(item->iItem))
        return FALSE;
    if (item->mask & LVIF_TEXT)
        SetItemText(item->iItem, item->iSubItem, item->pszText);
    if (item->mask & LVIF_PARAM)
        SetItemData(item->iItem, uintptr_t(item->lParam));
    if (item->mask & LVIF_STATE)
        SetItemState(item->iItem, item->state, item->stateMask);
    return TRUE;
}

int CListCtrl::GetNextItem(int start, int flags) const {
    ListViewImpl* l = ListOf(this);
    return l ? l->NextItem(start, flags) : -1;
}

int CListCtrl::GetSelectedCount() const {
    ListViewImpl* l = ListOf(this);
    return l ? int(l->tree->selectedItems().size()) : 0;
}

int CListCtrl::GetSelectionMark() const {
    ListViewImpl* l = ListOf(this);
    return l && l->tree->currentItem() ? l->tree->indexOfTopLevelItem(l->tree->currentItem()) : -1;
}

int CListCtrl::SetSelectionMark(int index) {
    const int old = GetSelectionMark();
    SetItemState(index, LVIS_FOCUSED, LVIS_FOCUSED);
    return old;
}

BOOL CListCtrl::GetCheck(int index) const {
    ListViewImpl* l = ListOf(this);
    return l && l->GetCheck(index);
}

BOOL CListCtrl::SetCheck(int index, BOOL check) {
    ListViewImpl* l = ListOf(this);
    if (!l || !l->Item(index) || !(l->exStyle & LVS_EX_CHECKBOXES))
        return FALSE;
    l->SetCheck(index, check != FALSE);
    return TRUE;
}

BOOL CListCtrl::EnsureVisible(int index, BOOL) {
    ListViewImpl* l = ListOf(this);
    QTreeWidgetItem* item = l ? l->Item(index) : nullptr;
    if (!item)
        return FALSE;
    l->tree->scrollToItem(item);
    return TRUE;
}

int CListCtrl::HitTest(LVHITTESTINFO* info) const {
    ListViewImpl* l = ListOf(this);
    if (!l || !info)
        return -1;
    l->HitTest(info);
    return info->iItem;
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
    LVHITTESTINFO info;
    info.pt = point;
    const int index = HitTest(&info);
    if (flags)
        *flags = info.flags;
    return index;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const {
    return HitTest(info);
}

BOOL CListCtrl::GetItemRect(int index, RECT* rect, UINT code) const {
    return GetSubItemRect(index, 0, int(code), rect);
}

BOOL CListCtrl::GetSubItemRect(int index, int subItem, int area, RECT* rect) const {
    ListViewImpl* l = ListOf(this);
    if (!l || !rect || !l->Item(index))
        return FALSE;
    const QRect r = l->CellRect(index, subItem, area);
    *rect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    return TRUE;
}

int CListCtrl::GetTopIndex() const {
    ListViewImpl* l = ListOf(this);
    if (!l)
        return 0;
    QTreeWidgetItem* top = l->tree->itemAt(QPoint(1, 1));
    return top ? l->tree->indexOfTopLevelItem(top) : 0;
}

BOOL CListCtrl::SetTextColor(COLORREF colour) {
    ListViewImpl* l = ListOf(this);
    if (!l)
        return FALSE;
    l->textColour = colour;
    QPalette pal = l->tree->palette();
    pal.setColor(QPalette::Text,
                 colour == CLR_DEFAULT ? QApplication::palette().color(QPalette::Text) : ToColour(colour));
    l->tree->setPalette(pal);
    return TRUE;
}

COLORREF CListCtrl::GetTextColor() const {
    ListViewImpl* l = ListOf(this);
    return l ? (l->textColour == CLR_DEFAULT ? FromColour(l->tree->palette().color(QPalette::Text))
                                             : l->textColour)
             : 0;
}

BOOL CListCtrl::SetTextBkColor(COLORREF colour) {
    ListViewImpl* l = ListOf(this);
    if (!l)
        return FALSE;
    l->textBkColour = colour;
    return TRUE;
}

COLORREF CListCtrl::GetTextBkColor() const {
    ListViewImpl* l = ListOf(this);
    return l ? l->textBkColour : CLR_DEFAULT;
}

BOOL CListCtrl::SetBkColor(COLORREF colour) {
    ListViewImpl* l = ListOf(this);
    if (!l)
        return FALSE;
    l->bkColour = colour;
    QPalette pal = l->tree->palette();
    pal.setColor(QPalette::Base, colour == CLR_DEFAULT || colour == CLR_NONE
                                     ? QApplication::palette().color(QPalette::Base)
                                     : ToColour(colour));
    l->tree->setPalette(pal);
    return TRUE;
}

COLORREF CListCtrl::GetBkColor() const {
    ListViewImpl* l = ListOf(this);
    return l ? (l->bkColour == CLR_DEFAULT ? FromColour(l->tree->palette().color(QPalette::Base))
                                           : l->bkColour)
             : 0;
}

void CListCtrl::SetCellColors(int index, int subItem, COLORREF text, COLORREF background) {
    ListViewImpl* l = ListOf(this);
    QTreeWidgetItem* item = l ? l->Item(index) : nullptr;
    if (!item)
        return;
    if (text == CLR_DEFAULT)
        item->setData(subItem, Qt::ForegroundRole, QVariant());
    else
        item->setForeground(subItem, ToColour(text));
    if (background == CLR_DEFAULT)
        item->setData(subItem, Qt::BackgroundRole, QVariant());
    else
        item->setBackground(subItem, ToColour(background));
}

void CListCtrl::SetCellBold(int index, int subItem, BOOL bold) {
    ListViewImpl* l = ListOf(this);
    QTreeWidgetItem* item = l ? l->Item(index) : nullptr;
    if (!item)
        return;
    QFont f = l->tree->font();
    f.setBold(bold != FALSE);
    item->setFont(subItem, f);
}

void CListCtrl::SetCellCheckBox(int index, int subItem, int check) {
    ListViewImpl* l = ListOf(this);
    QTreeWidgetItem* item = l ? l->Item(index) : nullptr;
    if (!item)
        return;
    item->setData(subItem, kCellCheckRole, check < 0 ? QVariant() : QVariant(check ? 1 : 0));
    l->tree->viewport()->update();
}

CEdit* CListCtrl::EditLabel(int index) {
    ListViewImpl* l = ListOf(this);
    if (!l)
        return nullptr;
    l->StartLabelEdit(index);
    return GetEditControl();
}

CEdit* CListCtrl::GetEditControl() const {
    ListViewImpl* l = ListOf(this);
    return l && l->labelEdit ? dynamic_cast<CEdit*>(l->labelEdit->Object()) : nullptr;
}

BOOL CListCtrl::SortItems(std::function<int(uintptr_t, uintptr_t)> compare) {
    ListViewImpl* l = ListOf(this);
    if (!l || !compare)
        return FALSE;
    ++l->programmatic;
    QList<QTreeWidgetItem*> items;
    std::vector<UINT> states;
    while (l->tree->topLevelItemCount() > 0)
        items.append(l->tree->takeTopLevelItem(0));
    std::stable_sort(items.begin(), items.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return compare(uintptr_t(a->data(0, kDataRole).toULongLong()),
                       uintptr_t(b->data(0, kDataRole).toULongLong())) < 0;
    });
    l->tree->addTopLevelItems(items);
    --l->programmatic;
    l->Resync();
    return TRUE;
}

void CListCtrl::SetRowText(std::function<std::string(uintptr_t data, int column)> text) {
    if (ListViewImpl* l = ListOf(this)) {
        l->rowText = std::move(text);
        l->tree->viewport()->update();
    }
}

BOOL CListCtrl::SetRows(const std::vector<uintptr_t>& data) {
    ListViewImpl* l = ListOf(this);
    if (!l)
        return FALSE;
    l->SetRows(data);
    return TRUE;
}

CImageList* CListCtrl::SetImageList(CImageList*, int) {
    return nullptr;
}

namespace {

// The width the widest value of a column takes, every row measured (the
// view's own measure sees only the rows it has laid out).
int WidestValue(QTreeWidget* tree, int column) {
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.font = tree->font();
    option.fontMetrics = QFontMetrics(tree->font());
    option.widget = tree;
    tree->doItemsLayout();
    int widest = static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(column);
    QAbstractItemModel* model = tree->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, column);
        if (QAbstractItemDelegate* delegate = tree->itemDelegateForIndex(index))
            widest = std::max(widest, delegate->sizeHint(option, index).width() +
                                          (column == 0 && tree->rootIsDecorated() ? tree->indentation() : 0));
    }
    return widest;
}

// Each column as wide as its heading and its widest value, and as least[c]
// asks, as far as the list's inside allows: where it is too narrow for all,
// the asked widths give way first, then the values (never the headings); the
// room left goes to the columns in their order.
void FitColumnsOf(QTreeWidget* tree, const std::vector<int>& least) {
    const size_t count = size_t(tree->columnCount());
    // The widths at three levels: the headings, the values, what is asked.
    std::vector<int> levels[3];
    int sums[3] = {0, 0, 0};
    for (auto& level : levels)
        level.assign(count, 0);
    for (size_t c = 0; c < count; ++c) {
        const int heading = tree->header()->sectionSizeHint(int(c));
        levels[0][c] = heading;
        levels[1][c] = std::max(heading, WidestValue(tree, int(c)));
        levels[2][c] = std::max(levels[1][c], c < least.size() ? least[c] : 0);
        for (int l = 0; l < 3; ++l)
            sums[l] += levels[l][c];
    }
    // The list's inside less a vertical scroll bar, shown or to come.
    int room = tree->contentsRect().width();
    if (tree->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        room -= tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
    int level = 2;
    while (level > 0 && sums[level] > room)
        --level;
    int left = std::max(0, room - sums[level]);
    for (size_t c = 0; c < count; ++c) {
        int width = levels[level][c];
        if (level < 2) {
            const int more = std::min(levels[level + 1][c] - width, left);
            width += more;
            left -= more;
        }
        tree->setColumnWidth(int(c), width);
    }
}

// Fits the columns again whenever the list changes its size.
class ColumnFitter : public QObject {
public:
    ColumnFitter(QTreeWidget* tree, std::vector<int> least) : QObject(tree), m_least(std::move(least)) {
        setObjectName(QStringLiteral("KuvoColumnFitter"));
        tree->installEventFilter(this);
    }
    void SetLeast(std::vector<int> least) { m_least = std::move(least); }
    const std::vector<int>& Least() const { return m_least; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            if (auto* tree = qobject_cast<QTreeWidget*>(watched))
                FitColumnsOf(tree, m_least);
        return false;
    }

private:
    std::vector<int> m_least;
};

} // namespace

BOOL Platform::Gui::FitListColumns(CListCtrl& list, const std::vector<int>& least) {
    ListViewImpl* l = ListOf(&list);
    if (!l)
        return FALSE;
    auto* fitter =
        l->tree->findChild<ColumnFitter*>(QStringLiteral("KuvoColumnFitter"), Qt::FindDirectChildrenOnly);
    if (fitter)
        fitter->SetLeast(least);
    else
        new ColumnFitter(l->tree, least);
    FitColumnsOf(l->tree, least);
    return TRUE;
}
