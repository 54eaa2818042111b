// The list view (report mode): its rows, its widget and the CListCtrl wrapper.

#include "Platform/Gui/ControlImpls.h"
#include "Platform/Gui/Controls.h"
#include "Platform/Gui/Frame.h"
#include "Platform/Gui/ImageImpl.h"
#include "Platform/Gui/ItemViewSupport.h"
#include "Platform/Gui/ListColumns.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextLayout>
#include <QTextOption>
#include <QToolTip>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <utility>

namespace Platform {
namespace Gui {

// The rows of a list: each its item data, and only where something was set
// on a row its check state and what its cells hold of their own. A row of
// SetRows takes its texts from the list's rowText when a cell is painted or
// read (converted from code page 932 then), so that a list of many rows holds
// the item data a row (the vector its owner made, taken over) and, on
// screen, its visible cells; a text set on such a cell is kept apart and wins.
class ListModel : public QAbstractItemModel {
public:
    // What a row holds besides its item data.
    struct Own {
        // False for a row of InsertItem, whose texts are its cells' own.
        bool sourced = true;
        // (column, role) -> value: what was set on the row's cells.
        std::map<std::pair<int, int>, QVariant> cells;
    };
    struct Heading {
        QString text;
        int alignment = int(Qt::AlignLeft | Qt::AlignVCenter);
    };

    ListModel(const ListViewImpl* owner, QObject* parent) : QAbstractItemModel(parent), m_owner(owner) {
        m_checks.Assign(0, -1);
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : Count();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(m_headings.size());
    }
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override {
        return !parent.isValid() && row >= 0 && row < rowCount() && column >= 0 && column < columnCount()
                   ? createIndex(row, column)
                   : QModelIndex();
    }
    QModelIndex parent(const QModelIndex&) const override { return QModelIndex(); }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid())
            return Qt::NoItemFlags;
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (m_checks.Get(size_t(index.row())) >= 0)
            flags |= Qt::ItemIsUserCheckable;
        return flags;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        return index.isValid() ? Cell(index.row(), index.column(), role) : QVariant();
    }
    // The view's own changes: a check box clicked.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid())
            return false;
        SetCell(index.row(), index.column(), role, value);
        return true;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
            return QVariant();
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_headings[size_t(section)].text;
        if (role == Qt::TextAlignmentRole)
            return m_headings[size_t(section)].alignment;
        return QVariant();
    }

    // The cells' check boxes that no cell holds itself, by item data and column.
    std::function<int(uintptr_t, int)> rowCheck;

    int Count() const { return int(m_data.size()); }
    bool Has(int row) const { return row >= 0 && row < Count(); }
    const Heading& HeadingOf(int column) const { return m_headings[size_t(column)]; }
    uintptr_t DataOf(int row) const { return Has(row) ? m_data[size_t(row)] : 0; }
    int CheckOf(int row) const { return Has(row) ? m_checks.Get(size_t(row)) : -1; }
    const std::vector<uintptr_t>& Data() const { return m_data; }

    // What a cell shows under a role; also for a cell past the columns.
    QVariant Cell(int row, int column, int role) const {
        if (!Has(row))
            return QVariant();
        const uintptr_t data = m_data[size_t(row)];
        if (role == kDataRole)
            return column == 0 ? QVariant::fromValue<qulonglong>(data) : QVariant();
        if (role == Qt::CheckStateRole) {
            const int check = m_checks.Get(size_t(row));
            return column == 0 && check >= 0 ? QVariant(check) : QVariant();
        }
        if (role == Qt::EditRole)
            role = Qt::DisplayRole;
        const Own* own = OwnOf(row);
        if (own) {
            const auto held = own->cells.find({column, role});
            if (held != own->cells.end())
                return held->second;
        }
        if (role == Qt::TextAlignmentRole)
            return column >= 0 && column < columnCount() ? QVariant(m_headings[size_t(column)].alignment)
                                                         : QVariant();
        if (role == Qt::DisplayRole && (!own || own->sourced) && column >= 0 &&
            column < std::max(1, columnCount()))
            return m_owner->rowText ? FromCp932(m_owner->rowText(data, column)) : QString();
        if (role == kCellCheckRole && rowCheck && column >= 0 && column < columnCount()) {
            const int check = rowCheck(data, column);
            return check < 0 ? QVariant() : QVariant(check ? 1 : 0);
        }
        return QVariant();
    }
    // A cell's text as its source gives it (code page 932), for a cell that
    // shows its source's text; false for one that holds its own or none.
    bool SourceText(int row, int column, std::string& text) const {
        if (!Has(row) || !m_owner->rowText || column < 0 || column >= std::max(1, columnCount()))
            return false;
        const Own* own = OwnOf(row);
        if (own && (!own->sourced || own->cells.count({column, int(Qt::DisplayRole)})))
            return false;
        text = m_owner->rowText(m_data[size_t(row)], column);
        return true;
    }
    // The text of a cell that shows its source's text and holds nothing of
    // its own under any role, with no check box: such a cell measures as its
    // text alone does in its column. False for any other cell.
    bool PlainText(int row, int column, QString& text) const {
        if (!Has(row) || !m_owner->rowText || column < 0 || column >= columnCount() || OwnOf(row) ||
            (column == 0 && m_checks.Get(size_t(row)) >= 0))
            return false;
        text = FromCp932(m_owner->rowText(m_data[size_t(row)], column));
        return true;
    }
    // What a cell holds itself (an invalid value: nothing of its own).
    void SetCell(int row, int column, int role, const QVariant& value) {
        if (!Has(row))
            return;
        QList<int> roles{role};
        if (role == kDataRole && column == 0) {
            m_data[size_t(row)] = uintptr_t(value.toULongLong());
            // A row of the source shows another record's texts.
            roles.clear();
        } else if (role == Qt::CheckStateRole && column == 0) {
            m_checks.Set(size_t(row), value.isValid() ? static_cast<signed char>(value.toInt()) : -1);
        } else {
            if (role == Qt::EditRole)
                role = Qt::DisplayRole;
            roles = {role, Qt::EditRole};
            if (value.isValid()) {
                OwnFor(row).cells[{column, role}] = value;
            } else if (!m_own.empty() && m_own[size_t(row)]) {
                m_own[size_t(row)]->cells.erase({column, role});
                LetGoIfPlain(row);
            }
        }
        if (columnCount() == 0)
            return;
        if (roles.isEmpty())
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        else if (column >= 0 && column < columnCount())
            emit dataChanged(index(row, column), index(row, column), roles);
    }

    void InsertRow(int at, uintptr_t data, signed char check, std::unique_ptr<Own> own) {
        beginInsertRows(QModelIndex(), at, at);
        if (own || !m_own.empty()) {
            m_own.resize(m_data.size());
            m_own.insert(m_own.begin() + at, std::move(own));
        }
        m_data.insert(m_data.begin() + at, data);
        m_checks.Insert(size_t(at), check);
        endInsertRows();
    }
    void RemoveRow(int at) {
        beginRemoveRows(QModelIndex(), at, at);
        if (!m_own.empty())
            m_own.erase(m_own.begin() + at);
        m_data.erase(m_data.begin() + at);
        m_checks.Erase(size_t(at));
        endRemoveRows();
    }
    // Every row replaced at once, each of the given check state: the view
    // lays its rows out once.
    void Reset(std::vector<uintptr_t> data, signed char check) {
        beginResetModel();
        m_data = std::move(data);
        m_checks.Assign(m_data.size(), check);
        m_own = std::vector<std::unique_ptr<Own>>();
        endResetModel();
    }
    // The same rows again, as Reset makes them (nothing of their own, each
    // of the given check state), without a word: the view neither lays them
    // out again nor looks at each (as it does for a change of them all); its
    // owner has it paint and measure the rows in view anew.
    void Renew(signed char check) {
        m_checks.Assign(m_data.size(), check);
        m_own = std::vector<std::unique_ptr<Own>>();
    }
    // Check boxes on every row (unchecked) or on none, without a word.
    void SetChecks(bool on) {
        m_checks.Assign(m_data.size(), static_cast<signed char>(on ? Qt::Unchecked : -1));
        if (Count() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(Count() - 1, 0), {Qt::CheckStateRole});
    }

    // A column before column at: the cells right of it move with their
    // columns. A row not of the source keeps its item text in column 0.
    void InsertColumn(int at, const Heading& heading) {
        const int count = columnCount();
        beginInsertColumns(QModelIndex(), at, at);
        m_headings.insert(m_headings.begin() + at, heading);
        for (std::unique_ptr<Own>& own : m_own) {
            if (!own)
                continue;
            std::map<std::pair<int, int>, QVariant> moved;
            for (auto& [key, value] : own->cells)
                moved[{key.first >= at ? key.first + 1 : key.first, key.second}] = std::move(value);
            if (!own->sourced && at == 0 && count > 0) {
                const auto text = moved.find({1, int(Qt::DisplayRole)});
                if (text != moved.end())
                    moved[{0, int(Qt::DisplayRole)}] = text->second;
            }
            own->cells = std::move(moved);
        }
        endInsertColumns();
    }
    void RemoveColumn(int column) {
        beginRemoveColumns(QModelIndex(), column, column);
        m_headings.erase(m_headings.begin() + column);
        for (size_t row = 0; row < m_own.size(); ++row) {
            if (!m_own[row])
                continue;
            std::map<std::pair<int, int>, QVariant> moved;
            for (auto& [key, value] : m_own[row]->cells)
                if (key.first != column)
                    moved[{key.first > column ? key.first - 1 : key.first, key.second}] = std::move(value);
            m_own[row]->cells = std::move(moved);
            LetGoIfPlain(int(row));
        }
        endRemoveColumns();
    }

    // The rows in the order of compare (stable), each keeping its selection
    // and the view's other marks.
    void Sort(const std::function<int(uintptr_t, uintptr_t)>& compare) {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<int> order(m_data.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return compare(m_data[size_t(a)], m_data[size_t(b)]) < 0;
        });
        std::vector<uintptr_t> data(m_data.size());
        std::vector<std::unique_ptr<Own>> own(m_own.size());
        std::vector<int> placeOf(m_data.size());
        for (size_t i = 0; i < order.size(); ++i) {
            data[i] = m_data[size_t(order[i])];
            if (!m_own.empty())
                own[i] = std::move(m_own[size_t(order[i])]);
            placeOf[size_t(order[i])] = int(i);
        }
        m_data = std::move(data);
        m_own = std::move(own);
        m_checks.Reorder(order);
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        for (const QModelIndex& index : before)
            after.append(createIndex(placeOf[size_t(index.row())], index.column()));
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

private:
    const Own* OwnOf(int row) const { return m_own.empty() ? nullptr : m_own[size_t(row)].get(); }
    Own& OwnFor(int row) {
        if (m_own.empty())
            m_own.resize(m_data.size());
        std::unique_ptr<Own>& own = m_own[size_t(row)];
        if (!own)
            own = std::make_unique<Own>();
        return *own;
    }
    // A row of the source that holds nothing of its own is a plain row again.
    void LetGoIfPlain(int row) {
        std::unique_ptr<Own>& own = m_own[size_t(row)];
        if (own && own->sourced && own->cells.empty())
            own.reset();
    }

    const ListViewImpl* m_owner;
    std::vector<uintptr_t> m_data;
    // -1: no check box, else a Qt::CheckState.
    SharedRowValues<signed char> m_checks;
    // Empty, or one per row (null: a row of the source with nothing of its own).
    std::vector<std::unique_ptr<Own>> m_own;
    std::vector<Heading> m_headings;
};

namespace {

// The room the style leaves on each side of a cell's text: a text wider than
// its cell less twice this is cut short.
int CellTextMargin(const QStyle* style, const QWidget* widget) {
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

// The rows of a list as a table: its rows one uniform height, kept by its
// vertical header (a few bytes a row), where a tree would lay out an entry of
// its own for every row. It keeps a list's looks and keys: the whole row
// selected and framed by the focus, Home and End to the first and last row,
// Left and Right scrolling sideways, type-ahead in the current column, Tab to
// the next control.
class ListView : public QTableView {
public:
    explicit ListView(QWidget* parent) : QTableView(parent) {
        setShowGrid(false);
        setWordWrap(false);
        setTabKeyNavigation(false);
        setCornerButtonEnabled(false);
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        verticalHeader()->hide();
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        QHeaderView* headings = horizontalHeader();
        headings->setHighlightSections(false);
        headings->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    void ItemOption(QStyleOptionViewItem* option) const { initViewItemOption(option); }
    // Sizes columns with the heading's signals held (resize() gives the
    // first column it sized, or -1), then lays out the scroll bars and
    // repaints the cells from that column on at once. Left to the view, both
    // wait for a timer, which comes after the frame a page first shows in
    // and paints its cells a second time.
    template <typename Resize> void ResizeColumns(Resize resize) {
        int first = -1;
        {
            const QSignalBlocker held(horizontalHeader());
            first = resize();
        }
        if (first < 0 || first >= horizontalHeader()->count())
            return;
        updateGeometries();
        const QRect all = viewport()->rect();
        const int x = columnViewportPosition(first);
        viewport()->update(isRightToLeft() ? QRect(0, 0, x + columnWidth(first), all.height())
                                           : QRect(x, 0, all.width() - x, all.height()));
    }
    // Rows as tall as the system's: the font's height and a margin, so that
    // an underscore at the bottom of the text is drawn, not cut off by the
    // row; and tall enough for a check box where rows have them.
    void SizeRows() {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.features = QStyleOptionViewItem::HasDisplay;
        if (checkBoxes)
            option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.text = QStringLiteral("Mg_");
        const int styled =
            style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
        const int height = std::max(styled, option.fontMetrics.height() + 4);
        QHeaderView* rows = verticalHeader();
        rows->setMinimumSectionSize(std::min(rows->minimumSectionSize(), height));
        rows->setDefaultSectionSize(height);
    }
    bool gridLines = false;
    bool checkBoxes = false;

private:
    // Whether a bar the view shows as needed is shown where its range does
    // not need it, or hidden where it does.
    bool BarsOutOfStep() const {
        const auto outOfStep = [this](Qt::ScrollBarPolicy policy, const QScrollBar* bar) {
            return policy == Qt::ScrollBarAsNeeded &&
                   bar->isVisibleTo(this) != (bar->maximum() > bar->minimum());
        };
        return outOfStep(horizontalScrollBarPolicy(), horizontalScrollBar()) ||
               outOfStep(verticalScrollBarPolicy(), verticalScrollBar());
    }
    bool m_layingOutBars = false;

protected:
    // A scroll bar whose range has just come to need it (or no longer) is
    // shown (hidden) at once. Left to the view, that waits for a queued call,
    // which comes after the frame: the frame paints the list with the bar as
    // it was, and the list is laid out and painted a second time. That is
    // what a list just wide enough for its page met on its first show: laid
    // out first at a narrower size, it was painted with a bar that its
    // page's width no longer needed.
    void updateGeometries() override {
        QTableView::updateGeometries();
        if (m_layingOutBars)
            return;
        m_layingOutBars = true;
        // Showing one bar can make the other needed: twice at most, the rest
        // is left to the view.
        for (int pass = 0; pass < 2 && BarsOutOfStep(); ++pass) {
            QEvent request(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(this, &request);
        }
        m_layingOutBars = false;
    }
    // A cell too narrow for its text shows it cut short with "…"; the whole
    // text shows in a tool tip over it.
    bool viewportEvent(QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return QTableView::viewportEvent(event);
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString text = index.isValid() ? index.data(Qt::DisplayRole).toString() : QString();
        const QRect cell = visualRect(index);
        const int margins = 2 * CellTextMargin(style(), this);
        if (!text.isEmpty() && fontMetrics().horizontalAdvance(text) + margins > cell.width())
            QToolTip::showText(help->globalPos(), text, viewport(), cell);
        else
            QToolTip::hideText();
        return true;
    }
    void keyPressEvent(QKeyEvent* event) override {
        // The list copies nothing itself: what Ctrl+C does is its owner's (an
        // owner's LVN_KEYDOWN may just have put its own data on the clipboard).
        if (event->matches(QKeySequence::Copy)) {
            event->accept();
            return;
        }
        // A row has no cells to move between: Left and Right show more of it.
        if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) &&
            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            const bool back = (event->key() == Qt::Key_Left) != isRightToLeft();
            horizontalScrollBar()->triggerAction(back ? QAbstractSlider::SliderSingleStepSub
                                                      : QAbstractSlider::SliderSingleStepAdd);
            event->accept();
            return;
        }
        QTableView::keyPressEvent(event);
    }
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        if (action != MoveHome && action != MoveEnd)
            return QTableView::moveCursor(action, modifiers);
        const int rows = model()->rowCount();
        const QModelIndex current = currentIndex();
        return rows == 0 ? QModelIndex()
                         : model()->index(action == MoveHome ? 0 : rows - 1,
                                          current.isValid() ? current.column() : 0);
    }
    // Type-ahead: the first row from the current one whose value in the
    // current column starts with what was typed (case aside), round past the
    // end; the same key again (in either case) goes on to the next such row.
    void keyboardSearch(const QString& search) override {
        const int rows = model()->rowCount();
        if (rows == 0 || model()->columnCount() == 0)
            return;
        const bool goingOn = !search.isEmpty() && m_typedAt.isValid() &&
                             m_typedAt.elapsed() <= QApplication::keyboardInputInterval();
        m_typedAt.start();
        m_typed = goingOn ? m_typed + search : search;
        if (m_typed.isEmpty())
            return;
        const QString folded = m_typed.toCaseFolded();
        const bool sameKey = folded.size() > 1 && folded.count(folded.back()) == folded.size();
        const QString wanted = sameKey ? QString(m_typed.front()) : m_typed;
        const QModelIndex current = currentIndex();
        const int column = current.isValid() ? current.column() : 0;
        int from = current.isValid() ? current.row() : 0;
        if (current.isValid() && (!goingOn || sameKey))
            from = (from + 1) % rows;
        for (int i = 0; i < rows; ++i) {
            const QModelIndex index = model()->index((from + i) % rows, column);
            if (index.data(Qt::DisplayRole).toString().startsWith(wanted, Qt::CaseInsensitive)) {
                setCurrentIndex(index);
                return;
            }
        }
    }
    // The focus frames the whole current row, as the selection covers it.
    void paintEvent(QPaintEvent* event) override {
        QTableView::paintEvent(event);
        const QModelIndex current = currentIndex();
        if (!current.isValid() || !(hasFocus() || viewport()->hasFocus()))
            return;
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.state |= QStyle::State_KeyboardFocusChange;
        const QPalette::ColorGroup group = isEnabled() ? QPalette::Normal : QPalette::Disabled;
        frame.backgroundColor = palette().color(
            group, selectionModel()->isSelected(current) ? QPalette::Highlight : QPalette::Window);
        frame.rect = QRect(-horizontalOffset(), rowViewportPosition(current.row()),
                           horizontalHeader()->length(), rowHeight(current.row()));
        QPainter painter(viewport());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
    void changeEvent(QEvent* event) override {
        QTableView::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            SizeRows();
    }

private:
    QString m_typed;
    QElapsedTimer m_typedAt;
};

// Paints a cell without a focus frame of its own (the view frames the row),
// then its grid lines and its display-only check box. The grid is painted
// over the cells rather than given as a style sheet: a style sheet for items
// takes the selection's ground away and leaves its light text on white.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& given,
               const QModelIndex& index) const override {
        QStyleOptionViewItem option(given);
        initStyleOption(&option, index);
        option.state &= ~QStyle::State_HasFocus;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        if (IsOneLineOfText(option)) {
            // The style draws the cell without its text, the text is laid
            // out once and drawn as the style would.
            QString text;
            std::swap(text, option.text);
            style->drawControl(QStyle::CE_ItemViewItem, &option, painter, widget);
            DrawText(painter, option, text, style);
        } else {
            style->drawControl(QStyle::CE_ItemViewItem, &option, painter, widget);
        }
        const auto* view = dynamic_cast<const ListView*>(widget);
        if (!view)
            return;
        const QRect r = option.rect;
        if (view->gridLines) {
            painter->save();
            painter->setPen(QColor(0xd0, 0xd0, 0xd0));
            painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
            painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
            painter->restore();
        }
        const QVariant v = index.data(kCellCheckRole);
        if (!v.isValid() || v.toInt() < 0)
            return;
        QStyleOptionButton box;
        const int size = view->style()->pixelMetric(QStyle::PM_IndicatorWidth);
        box.rect = QRect(r.left() + 3, r.top() + (r.height() - size) / 2, size, size);
        box.state = QStyle::State_Enabled | (v.toInt() ? QStyle::State_On : QStyle::State_Off);
        view->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, view);
    }

private:
    // A cell of text alone, on one line: most of every list. The style would
    // lay its text out four times to draw it (its place, the check of its
    // width, the text to draw) where once does: that was most of a page's
    // first paint.
    static bool IsOneLineOfText(const QStyleOptionViewItem& option) {
        constexpr auto kOthers = QStyleOptionViewItem::HasCheckIndicator |
                                 QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
        // The text's place is then the cell's, whatever the text.
        return option.showDecorationSelected && !(option.features & kOthers) &&
               !(option.state & QStyle::State_Editing) &&
               (option.displayAlignment & Qt::AlignVertical_Mask) == Qt::AlignVCenter &&
               !option.text.isEmpty() && !option.text.contains(QChar::LineSeparator) &&
               !option.text.contains(QLatin1Char('\n'));
    }
    // The text one line, with the style's margins, colours, elision and
    // alignment (option: the cell's, without its text).
    static void DrawText(QPainter* painter, const QStyleOptionViewItem& option, const QString& text,
                         const QStyle* style) {
        const QWidget* widget = option.widget;
        const int margin = CellTextMargin(style, widget);
        const QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget)
                               .adjusted(margin, 0, -margin, 0);
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::ManualWrap);
        textOption.setTextDirection(option.direction);
        textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
        QTextLayout layout(text, option.font);
        layout.setTextOption(textOption);
        const auto layOut = [&rect](QTextLayout& lines) {
            lines.beginLayout();
            QTextLine line = lines.createLine();
            line.setLineWidth(rect.width());
            line.setPosition(QPointF(0, 0));
            lines.endLayout();
            return line;
        };
        const QTextLine line = layOut(layout);
        // Centred on the whole text's height.
        const QPointF at(rect.x(), rect.top() + (rect.height() - line.height()) / 2);
        QPalette::ColorGroup group =
            option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->save();
        painter->setClipRect(option.rect);
        painter->setPen(option.palette.color(
            group, option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        if (option.textElideMode != Qt::ElideNone && line.naturalTextWidth() > rect.width()) {
            QTextLayout elided(QFontMetrics(option.font).elidedText(text, option.textElideMode, rect.width()),
                               option.font);
            elided.setTextOption(textOption);
            layOut(elided);
            elided.draw(painter, at);
        } else {
            layout.draw(painter, at);
        }
        painter->restore();
    }
};

// Rows measured past those in view: a page scrolled or a list made taller
// then rarely meets a value wider than its column.
constexpr int kRowsPastView = 16;
// However tall the list, no more rows than this are measured at once.
constexpr int kMostRowsMeasured = 256;

// Keeps each column at least as wide as its heading and as asked, and as wide
// as the widest value among the rows in view (and a few past them), measured
// again when those rows change: a load, a scroll, a resize, rows or texts
// that came. The cost is that of the rows on screen, whatever the list holds.
// Columns only grow: nothing narrows under a user scrolling, and a list
// wider than its view scrolls sideways rather than cut a value. A column the
// user sized by hand, or its owner by SetColumnWidth, is left as it was made.
class ColumnFitter : public QObject {
public:
    explicit ColumnFitter(ListView* view) : QObject(view), m_view(view) {
        setObjectName(QStringLiteral("KuvoColumnFitter"));
        view->installEventFilter(this);
        QHeaderView* header = view->horizontalHeader();
        header->viewport()->installEventFilter(this);
        connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int) {
            if (m_userSizing && !m_fitting)
                Keep(column);
        });
        // Columns made anew are the program's again.
        connect(header, &QHeaderView::sectionCountChanged, this, [this] {
            m_kept.clear();
            m_changed = true;
        });
        connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Fit(); });
        QAbstractItemModel* model = view->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, [this] { FitSoon(); });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { FitSoon(); });
        connect(model, &QAbstractItemModel::dataChanged, this, [this] { FitSoon(); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { FitSoon(); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { FitSoon(); });
    }
    static ColumnFitter* Of(QTableView* view) {
        return view->findChild<ColumnFitter*>(QStringLiteral("KuvoColumnFitter"), Qt::FindDirectChildrenOnly);
    }
    // The rows are new (they may have been taken again without a word).
    void SetLeast(std::vector<int> least) {
        m_least = std::move(least);
        m_changed = true;
    }
    // The rows' texts may all have changed: measured again soon.
    void Renewed() { FitSoon(); }
    // A column whose width is the user's or its owner's: it is not fitted.
    void Keep(int column) {
        if (column < 0)
            return;
        if (size_t(column) >= m_kept.size())
            m_kept.resize(size_t(column) + 1, false);
        m_kept[size_t(column)] = true;
    }

    void Fit() {
        m_soon = false;
        const int columns = m_view->model()->columnCount();
        if (columns == 0 || m_fitting)
            return;
        m_fitting = true;
        QHeaderView* header = m_view->horizontalHeader();
        std::vector<int> wanted(size_t(columns), 0);
        for (int c = 0; c < columns; ++c)
            wanted[size_t(c)] =
                std::max(header->sectionSizeHint(c), c < int(m_least.size()) ? m_least[size_t(c)] : 0);
        MeasureRowsInView(wanted);
        m_view->ResizeColumns([&] {
            int first = -1;
            for (int c = 0; c < columns; ++c) {
                const int now = m_view->columnWidth(c);
                // A column of no width is kept out of sight.
                if (now == 0 || header->isSectionHidden(c) || IsKept(c) || now >= wanted[size_t(c)])
                    continue;
                m_view->setColumnWidth(c, wanted[size_t(c)]);
                if (first < 0 || header->visualIndex(c) < header->visualIndex(first))
                    first = c;
            }
            return first;
        });
        m_fitting = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_view) {
            if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
                m_changed = true;
                m_widths.clear();
            }
            if (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
                event->type() == QEvent::FontChange)
                Fit();
        } else if (event->type() == QEvent::MouseButtonPress ||
                   event->type() == QEvent::MouseButtonDblClick) {
            m_userSizing = true;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_userSizing = false;
        }
        return false;
    }

private:
    bool IsKept(int column) const { return size_t(column) < m_kept.size() && m_kept[size_t(column)]; }

    // Once the events of the moment are handled: rows and texts often come
    // one by one.
    void FitSoon() {
        m_changed = true;
        if (m_soon)
            return;
        m_soon = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_soon)
                    Fit();
            },
            Qt::QueuedConnection);
    }

    // The rows in view and a few past them, [first, last).
    std::pair<int, int> RowsInView() const {
        const int count = m_view->model()->rowCount();
        if (count == 0)
            return {0, 0};
        const int first = std::max(0, m_view->rowAt(0));
        const int rowHeight = m_view->verticalHeader()->defaultSectionSize();
        const int inView = rowHeight > 0 ? m_view->viewport()->height() / rowHeight + 1 : kMostRowsMeasured;
        return {first, std::min(count, first + std::min(inView + kRowsPastView, kMostRowsMeasured))};
    }

    // Each column's width widened to the values of the rows in view; rows
    // measured since the rows or their texts last changed are not again.
    void MeasureRowsInView(std::vector<int>& wanted) {
        QStyleOptionViewItem option;
        m_view->ItemOption(&option);
        const auto [first, last] = RowsInView();
        if (m_changed || last <= m_from || first >= m_to) {
            Measure(first, last, option, wanted);
            m_from = first;
            m_to = last;
            m_changed = false;
            return;
        }
        Measure(first, std::min(last, m_from), option, wanted);
        Measure(std::max(first, m_to), last, option, wanted);
        m_from = std::min(m_from, first);
        m_to = std::max(m_to, last);
    }

    // A plain cell's width is taken from those of its column's texts already
    // measured: the values of a kind's list repeat (attributes, times, "0"),
    // and each measure lays its text out anew.
    void Measure(int first, int last, const QStyleOptionViewItem& option, std::vector<int>& wanted) {
        QAbstractItemModel* model = m_view->model();
        const auto* list = dynamic_cast<const ListModel*>(model);
        if (option.font != m_widthsFont) {
            m_widths.clear();
            m_widthsFont = option.font;
        }
        if (m_widths.size() > kMostWidthsKept)
            m_widths.clear();
        QString text;
        for (int row = first; row < last; ++row) {
            for (int c = 0; c < int(wanted.size()); ++c) {
                const QModelIndex index = model->index(row, c);
                QAbstractItemDelegate* delegate = m_view->itemDelegateForIndex(index);
                if (!delegate)
                    continue;
                int width = 0;
                if (list && list->PlainText(row, c, text)) {
                    const auto [at, made] = m_widths.try_emplace({c, text}, 0);
                    if (made)
                        at->second = delegate->sizeHint(option, index).width();
                    width = at->second;
                } else {
                    width = delegate->sizeHint(option, index).width();
                }
                wanted[size_t(c)] = std::max(wanted[size_t(c)], width);
            }
        }
    }

    // However many texts were measured, no more widths than this are kept.
    static constexpr size_t kMostWidthsKept = 4096;

    ListView* m_view;
    std::vector<int> m_least;
    std::vector<bool> m_kept;
    bool m_userSizing = false;
    bool m_fitting = false;
    bool m_soon = false;
    // The rows measured since the rows or their texts last changed.
    bool m_changed = true;
    int m_from = 0;
    int m_to = 0;
    // The widths of plain cells' texts by column and text, in the font of the
    // view's items they were measured in.
    std::map<std::pair<int, QString>, int> m_widths;
    QFont m_widthsFont;
};

} // namespace

// ---- list view

ListViewImpl::ListViewImpl(WndImpl* p, int i, DWORD s, DWORD ex) : WndImpl(Kind::ListView, p, i, s, ex) {}

// Row i's state under mask is now now: LVN_ITEMCHANGED with the state last
// reported as the old one, unless nothing changed.
void ListViewImpl::ReportState(int i, UINT mask, UINT now) {
    const UINT before = reported.Get(size_t(i));
    if ((before & mask) == now)
        return;
    NMLISTVIEW nm;
    nm.iItem = i;
    nm.uChanged = LVIF_STATE;
    nm.uOldState = before & mask;
    nm.uNewState = now;
    nm.lParam = LPARAM(model->DataOf(i));
    reported.Set(size_t(i), (before & ~mask) | now);
    Notify(LVN_ITEMCHANGED, &nm.hdr);
}

void ListViewImpl::Build(QWidget* parentWidget) {
    auto* list = new ListView(parentWidget);
    view = list;
    model = new ListModel(this, view);
    view->setModel(model);
    view->setItemDelegate(new CellDelegate(view));
    list->SizeRows();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(style & LVS_SINGLESEL ? QAbstractItemView::SingleSelection
                                                 : QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->horizontalHeader()->setStretchLastSection(false);
    view->horizontalHeader()->setSectionsMovable(false);
    view->horizontalHeader()->setHidden(style & LVS_NOCOLUMNHEADER);
    view->horizontalHeader()->setSectionsClickable(!(style & LVS_NOSORTHEADER));
    // The rows' area is the list's client: what its owner puts over a cell
    // (an editor, a button) lies in it, scrolls with the rows and is cut at
    // the list's edges; cell rectangles and hit tests are in its pixels.
    Init(view, view->viewport());
    Watch(view->viewport());
    SetExtendedStyle(exStyle);

    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                     [this](const QItemSelection& selected, const QItemSelection& deselected) {
                         // Rows coming and going are no state changes.
                         if (programmatic > 0 || reported.Size() != size_t(Count()))
                             return;
                         // Report every row whose selection changed, old and new state, in
                         // row order; only those rows are looked at.
                         std::vector<int> rows;
                         for (const QItemSelection* change : {&selected, &deselected})
                             for (const QItemSelectionRange& range : *change)
                                 for (int i = range.top(); i <= range.bottom(); ++i)
                                     rows.push_back(i);
                         std::sort(rows.begin(), rows.end());
                         rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
                         for (int i : rows) {
                             if (i < 0 || i >= Count())
                                 continue;
                             ReportState(i, LVIS_SELECTED, GetState(i, LVIS_SELECTED));
                         }
                     });
    QObject::connect(model, &QAbstractItemModel::dataChanged, this,
                     [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                         if (!roles.contains(Qt::CheckStateRole) || from.column() != 0 ||
                             !(exStyle & LVS_EX_CHECKBOXES) || programmatic > 0)
                             return;
                         for (int i = from.row(); i <= to.row() && size_t(i) < reported.Size(); ++i) {
                             ReportState(i, LVIS_STATEIMAGEMASK,
                                         INDEXTOSTATEIMAGEMASK(model->CheckOf(i) == Qt::Checked ? 2 : 1));
                         }
                     });
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        NMLISTVIEW nm;
        nm.iItem = -1;
        nm.iSubItem = column;
        Notify(LVN_COLUMNCLICK, &nm.hdr);
    });
}

void ListViewImpl::SetExtendedStyle(DWORD ex) {
    const bool hadChecks = exStyle & LVS_EX_CHECKBOXES;
    exStyle = ex;
    if (view && bool(ex & LVS_EX_CHECKBOXES) != hadChecks) {
        ++programmatic;
        reported.Change([ex](UINT state) {
            return (state & ~LVIS_STATEIMAGEMASK) | (ex & LVS_EX_CHECKBOXES ? INDEXTOSTATEIMAGEMASK(1) : 0);
        });
        model->SetChecks(ex & LVS_EX_CHECKBOXES);
        --programmatic;
    }
    if (view) {
        auto* list = static_cast<ListView*>(view);
        list->gridLines = ex & LVS_EX_GRIDLINES;
        if (list->checkBoxes != bool(ex & LVS_EX_CHECKBOXES)) {
            list->checkBoxes = ex & LVS_EX_CHECKBOXES;
            list->SizeRows();
        }
        view->viewport()->update();
    }
}

QSize ListViewImpl::ClientSize() const {
    // The rows' area of a list not shown yet is laid out when it shows; its
    // owner sizes columns to it before then.
    if (view && view->testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent resize(view->size(), QSize());
        QCoreApplication::sendEvent(view, &resize);
    }
    return WndImpl::ClientSize();
}

int ListViewImpl::ColumnCount() const {
    return model->columnCount();
}

int ListViewImpl::InsertColumn(int column, const QString& heading, int format, int width) {
    const int count = ColumnCount();
    const int at = column < 0 || column > count ? count : column;
    QList<int> widths;
    for (int c = 0; c < count; ++c)
        widths.append(view->columnWidth(c));
    const Qt::Alignment align = format & LVCFMT_RIGHT    ? Qt::AlignRight
                                : format & LVCFMT_CENTER ? Qt::AlignHCenter
                                                         : Qt::AlignLeft;
    model->InsertColumn(at, {heading, int(align | Qt::AlignVCenter)});
    static_cast<ListView*>(view)->ResizeColumns([&] {
        for (int c = 0, w = 0; c <= count; ++c) {
            if (c == at)
                continue;
            view->setColumnWidth(c, widths.value(w++));
        }
        // Never narrower than its heading in the list's font: the widths asked
        // for are in one font, the headings come in two languages and in the
        // font the user has. (0 keeps a column out of sight.)
        QHeaderView* bar = view->horizontalHeader();
        const int least = heading.isEmpty()
                              ? 0
                              : QFontMetrics(bar->font()).horizontalAdvance(heading) +
                                    2 * bar->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, bar);
        view->setColumnWidth(at, width == 0 ? 0 : std::max(width > 0 ? width : 100, least));
        return at;
    });
    return at;
}

bool ListViewImpl::DeleteColumn(int column) {
    if (column < 0 || column >= ColumnCount())
        return false;
    model->RemoveColumn(column);
    return true;
}

int ListViewImpl::Count() const {
    return model->Count();
}

QString ListViewImpl::CellText(int index, int column) const {
    return model->Cell(index, column, Qt::DisplayRole).toString();
}

int ListViewImpl::InsertItem(int index, const QString& value) {
    const int at = index < 0 || index > Count() ? Count() : index;
    auto own = std::make_unique<ListModel::Own>();
    own->sourced = false;
    own->cells[{0, int(Qt::DisplayRole)}] = value;
    const bool checks = exStyle & LVS_EX_CHECKBOXES;
    ++programmatic;
    reported.Insert(size_t(at), checks ? INDEXTOSTATEIMAGEMASK(1) : 0);
    model->InsertRow(at, 0, static_cast<signed char>(checks ? Qt::Unchecked : -1), std::move(own));
    --programmatic;
    NMLISTVIEW nm;
    nm.iItem = at;
    Notify(LVN_INSERTITEM, &nm.hdr);
    return at;
}

bool ListViewImpl::DeleteItem(int index) {
    if (!model->Has(index))
        return false;
    NMLISTVIEW nm;
    nm.iItem = index;
    nm.lParam = LPARAM(model->DataOf(index));
    Notify(LVN_DELETEITEM, &nm.hdr);
    ++programmatic;
    reported.Erase(size_t(index));
    model->RemoveRow(index);
    --programmatic;
    Resync();
    return true;
}

void ListViewImpl::DeleteAll() {
    NMLISTVIEW nm;
    nm.iItem = -1;
    Notify(LVN_DELETEALLITEMS, &nm.hdr);
    ++programmatic;
    reported.Assign(0, 0);
    model->Reset({}, -1);
    --programmatic;
    Resync();
}

void ListViewImpl::SetRows(std::vector<uintptr_t> data) {
    NMLISTVIEW nm;
    nm.iItem = -1;
    Notify(LVN_DELETEALLITEMS, &nm.hdr);
    const bool checks = exStyle & LVS_EX_CHECKBOXES;
    const auto check = static_cast<signed char>(checks ? Qt::Unchecked : -1);
    ++programmatic;
    reported.Assign(data.size(), checks ? INDEXTOSTATEIMAGEMASK(1) : 0);
    // As after the rows went: nothing selected, no current row, at the top.
    // The same rows again (a page loaded twice as it opens) are not laid out
    // anew.
    if (data == model->Data()) {
        view->selectionModel()->clear();
        model->Renew(check);
        view->viewport()->update();
        if (auto* fitter = ColumnFitter::Of(view))
            fitter->Renewed();
    } else {
        model->Reset(std::move(data), check);
    }
    --programmatic;
    view->scrollToTop();
}

void ListViewImpl::Resync() {
    reported.Assign(size_t(Count()), exStyle & LVS_EX_CHECKBOXES ? INDEXTOSTATEIMAGEMASK(1) : 0);
    for (int i = 0; i < Count(); ++i)
        reported.Set(size_t(i), GetState(i, LVIS_SELECTED | LVIS_STATEIMAGEMASK));
}

void ListViewImpl::SetCheck(int index, bool on) {
    if (model->Has(index))
        model->SetCell(index, 0, Qt::CheckStateRole, int(on ? Qt::Checked : Qt::Unchecked));
}

bool ListViewImpl::GetCheck(int index) const {
    return model->CheckOf(index) == Qt::Checked;
}

UINT ListViewImpl::GetState(int index, UINT mask) const {
    if (!model->Has(index))
        return 0;
    UINT state = 0;
    if (view->selectionModel()->isSelected(model->index(index, 0)))
        state |= LVIS_SELECTED;
    if (view->currentIndex().isValid() && view->currentIndex().row() == index)
        state |= LVIS_FOCUSED;
    if (exStyle & LVS_EX_CHECKBOXES)
        state |= INDEXTOSTATEIMAGEMASK(model->CheckOf(index) == Qt::Checked ? 2 : 1);
    return state & mask;
}

void ListViewImpl::SetState(int index, UINT state, UINT mask) {
    if (index >= 0 && !model->Has(index))
        return;
    const int first = index < 0 ? 0 : index;
    const int last = index < 0 ? Count() - 1 : index;
    if (last < first)
        return;
    if (mask & LVIS_FOCUSED && state & LVIS_FOCUSED)
        view->selectionModel()->setCurrentIndex(model->index(last, 0), QItemSelectionModel::NoUpdate);
    if (mask & LVIS_SELECTED) {
        const bool select = state & LVIS_SELECTED;
        // A list of one selection keeps one: selecting a row lets go of
        // the row selected before, as a click does.
        if (select && index >= 0 && view->selectionMode() == QAbstractItemView::SingleSelection &&
            !(GetState(index, LVIS_SELECTED) & LVIS_SELECTED))
            view->clearSelection();
        // All the rows asked for at once: the view reports them in one.
        const QItemSelection rows(model->index(first, 0), model->index(last, std::max(0, ColumnCount() - 1)));
        view->selectionModel()->select(
            rows, (select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                      QItemSelectionModel::Rows);
    }
    if (mask & LVIS_STATEIMAGEMASK && (exStyle & LVS_EX_CHECKBOXES))
        for (int i = first; i <= last; ++i)
            SetCheck(i, ((state & LVIS_STATEIMAGEMASK) >> 12) == 2);
}

int ListViewImpl::NextItem(int start, int flags) const {
    const int from = std::max(start + 1, 0);
    if (from >= Count())
        return -1;
    if (!(flags & (LVNI_SELECTED | LVNI_FOCUSED)))
        return from;
    // The rows of a state are asked of the view, not found by looking at
    // every row: a list may hold many.
    if (flags & LVNI_FOCUSED) {
        const QModelIndex current = view->currentIndex();
        const int row = current.isValid() ? current.row() : -1;
        if (row < from || ((flags & LVNI_SELECTED) && !(GetState(row, LVIS_SELECTED) & LVIS_SELECTED)))
            return -1;
        return row;
    }
    int next = -1;
    for (const QItemSelectionRange& range : view->selectionModel()->selection()) {
        // A row is selected as its first cell is.
        if (range.parent().isValid() || range.left() > 0 || range.right() < 0 || range.bottom() < from)
            continue;
        const int row = std::max(range.top(), from);
        if (next < 0 || row < next)
            next = row;
    }
    return next;
}

int ListViewImpl::SelectedCount() const {
    // The rows of the selection's ranges, each once.
    std::vector<std::pair<int, int>> rows;
    for (const QItemSelectionRange& range : view->selectionModel()->selection())
        if (!range.parent().isValid() && range.left() <= 0 && range.right() >= 0)
            rows.emplace_back(range.top(), range.bottom());
    std::sort(rows.begin(), rows.end());
    int count = 0;
    int end = -1;
    for (const auto& [top, bottom] : rows) {
        count += std::max(0, bottom - std::max(top, end + 1) + 1);
        end = std::max(end, bottom);
    }
    return count;
}

QRect ListViewImpl::CellRect(int index, int subItem, int area) const {
    if (!model->Has(index))
        return QRect();
    QRect r;
    if (area == LVIR_BOUNDS && subItem == 0) {
        // The whole row.
        r = view->visualRect(model->index(index, 0));
        const QRect lastCell = view->visualRect(model->index(index, std::max(0, ColumnCount() - 1)));
        r.setLeft(0);
        r.setRight(std::max(r.right(), lastCell.right()));
    } else {
        r = view->visualRect(model->index(index, subItem));
    }
    if (area == LVIR_LABEL && subItem == 0 && (exStyle & LVS_EX_CHECKBOXES))
        r.setLeft(r.left() + view->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4);
    return r;
}

void ListViewImpl::HitTest(LVHITTESTINFO* info) const {
    const QPoint inViewport(info->pt.x, info->pt.y);
    const QModelIndex index = view->indexAt(inViewport);
    info->iItem = -1;
    info->iSubItem = 0;
    if (!index.isValid()) {
        info->flags = LVHT_NOWHERE;
        return;
    }
    info->iItem = index.row();
    info->iSubItem = index.column();
    info->flags = LVHT_ONITEMLABEL;
    if (index.column() == 0 && (exStyle & LVS_EX_CHECKBOXES)) {
        const QRect cell = view->visualRect(index);
        if (inViewport.x() < cell.left() + view->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4)
            info->flags = LVHT_ONITEMSTATEICON;
    }
}

void ListViewImpl::NotifyClick(UINT code, const QPoint& viewportPos) {
    LVHITTESTINFO hit;
    hit.pt = POINT{viewportPos.x(), viewportPos.y()};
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
    if (!model->Has(index))
        return;
    NMLVDISPINFO begin;
    begin.item.iItem = index;
    begin.item.mask = LVIF_TEXT | LVIF_PARAM;
    const QString text = CellText(index, 0);
    std::string current = ToCp932(text);
    begin.item.pszText = current.data();
    begin.item.lParam = LPARAM(model->DataOf(index));
    if (Notify(LVN_BEGINLABELEDIT, &begin.hdr))
        return; // the parent refused
    view->scrollTo(model->index(index, 0));
    const QRect cell = CellRect(index, 0, LVIR_LABEL);
    labelEdit =
        CreateControl(Ctl::Edit, text, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 0, cell, this, 1);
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
    if (!model->Has(index))
        return;
    NMLVDISPINFO end;
    end.item.iItem = index;
    end.item.mask = LVIF_TEXT | LVIF_PARAM;
    std::string value = ToCp932(typed);
    end.item.pszText = cancel ? nullptr : value.data();
    end.item.lParam = LPARAM(model->DataOf(index));
    const LRESULT keep = Notify(LVN_ENDLABELEDIT, &end.hdr);
    if (!cancel && keep)
        model->SetCell(index, 0, Qt::DisplayRole, typed);
    view->setFocus(Qt::OtherFocusReason);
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
    if (!destroyed && watched == view->viewport()) {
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
        model->rowCheck = nullptr;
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
    return l->view->horizontalHeader()->sectionSizeHint(column);
}

int CListCtrl::GetColumnWidth(int column) const {
    ListViewImpl* l = ListOf(this);
    return l ? l->view->columnWidth(column) : 0;
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
    ListViewImpl* l = ListOf(this);
    if (!l || column < 0 || column >= l->ColumnCount())
        return FALSE;
    static_cast<ListView*>(l->view)->ResizeColumns([&] {
        if (width < 0)
            l->view->resizeColumnToContents(column);
        else
            l->view->setColumnWidth(column, width);
        return column;
    });
    // A width set is kept: the columns' fitting leaves it alone.
    if (auto* fitter = ColumnFitter::Of(l->view))
        fitter->Keep(column);
    return TRUE;
}

std::string CListCtrl::GetColumnText(int column) const {
    ListViewImpl* l = ListOf(this);
    return l && column >= 0 && column < l->ColumnCount() ? ToCp932(l->model->HeadingOf(column).text)
                                                         : std::string();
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
    if (!l || !l->model->Has(index) || subItem < 0 || subItem >= std::max(1, l->ColumnCount()))
        return FALSE;
    l->model->SetCell(index, subItem, Qt::DisplayRole, FromCp932(text));
    return TRUE;
}

std::string CListCtrl::GetItemText(int index, int subItem) const {
    ListViewImpl* l = ListOf(this);
    if (!l)
        return std::string();
    // A text the rows' source gives is its own bytes, never taken through
    // the shown form and back.
    std::string text;
    if (l->model->SourceText(index, subItem, text))
        return text;
    return ToCp932(l->CellText(index, subItem));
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
    if (!l || !l->model->Has(index))
        return FALSE;
    ++l->programmatic;
    l->model->SetCell(index, 0, kDataRole, QVariant::fromValue<qulonglong>(data));
    --l->programmatic;
    return TRUE;
}

uintptr_t CListCtrl::GetItemData(int index) const {
    ListViewImpl* l = ListOf(this);
    return l ? l->model->DataOf(index) : 0;
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
    ListViewImpl* l = ListOf(this);
    if (!l || (index >= 0 && !l->model->Has(index)))
        return FALSE;
    l->SetState(index, state, mask);
    return TRUE;
}

UINT CListCtrl::GetItemState(int index, UINT mask) const {
    ListViewImpl* l = ListOf(this);
    return l ? l->GetState(index, mask) : 0;
}

int CListCtrl::GetNextItem(int start, int flags) const {
    ListViewImpl* l = ListOf(this);
    return l ? l->NextItem(start, flags) : -1;
}

int CListCtrl::GetSelectedCount() const {
    ListViewImpl* l = ListOf(this);
    return l ? l->SelectedCount() : 0;
}

BOOL CListCtrl::GetCheck(int index) const {
    ListViewImpl* l = ListOf(this);
    return l && l->GetCheck(index);
}

BOOL CListCtrl::SetCheck(int index, BOOL check) {
    ListViewImpl* l = ListOf(this);
    if (!l || !l->model->Has(index) || !(l->exStyle & LVS_EX_CHECKBOXES))
        return FALSE;
    l->SetCheck(index, check != FALSE);
    return TRUE;
}

BOOL CListCtrl::EnsureVisible(int index, BOOL) {
    ListViewImpl* l = ListOf(this);
    if (!l || !l->model->Has(index))
        return FALSE;
    l->view->scrollTo(l->model->index(index, 0));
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
    if (!l || !rect || !l->model->Has(index))
        return FALSE;
    const QRect r = l->CellRect(index, subItem, area);
    *rect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    return TRUE;
}

void CListCtrl::SetCellColors(int index, int subItem, COLORREF text, COLORREF background) {
    ListViewImpl* l = ListOf(this);
    if (!l || !l->model->Has(index))
        return;
    l->model->SetCell(index, subItem, Qt::ForegroundRole,
                      text == CLR_DEFAULT ? QVariant() : QVariant(QBrush(ToColour(text))));
    l->model->SetCell(index, subItem, Qt::BackgroundRole,
                      background == CLR_DEFAULT ? QVariant() : QVariant(QBrush(ToColour(background))));
}

void CListCtrl::SetCellBold(int index, int subItem, BOOL bold) {
    ListViewImpl* l = ListOf(this);
    if (!l || !l->model->Has(index))
        return;
    QFont f = l->view->font();
    f.setBold(bold != FALSE);
    l->model->SetCell(index, subItem, Qt::FontRole, f);
}

void CListCtrl::SetCellCheckBox(int index, int subItem, int check) {
    ListViewImpl* l = ListOf(this);
    if (!l || !l->model->Has(index))
        return;
    l->model->SetCell(index, subItem, kCellCheckRole, check < 0 ? QVariant() : QVariant(check ? 1 : 0));
    l->view->viewport()->update();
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
    l->model->Sort(compare);
    --l->programmatic;
    l->Resync();
    return TRUE;
}

void CListCtrl::SetRowText(std::function<std::string(uintptr_t data, int column)> text) {
    if (ListViewImpl* l = ListOf(this)) {
        l->rowText = std::move(text);
        l->view->viewport()->update();
    }
}

BOOL CListCtrl::SetRows(std::vector<uintptr_t> data) {
    ListViewImpl* l = ListOf(this);
    if (!l)
        return FALSE;
    l->SetRows(std::move(data));
    return TRUE;
}

CImageList* CListCtrl::SetImageList(CImageList*, int) {
    return nullptr;
}

BOOL Platform::Gui::FitListColumns(CListCtrl& list, const std::vector<int>& least) {
    ListViewImpl* l = ListOf(&list);
    if (!l)
        return FALSE;
    ColumnFitter* fitter = ColumnFitter::Of(l->view);
    if (!fitter)
        fitter = new ColumnFitter(static_cast<ListView*>(l->view));
    fitter->SetLeast(least);
    fitter->Fit();
    return TRUE;
}

BOOL Platform::Gui::SetRowChecks(CListCtrl& list, std::function<int(uintptr_t data, int column)> check) {
    ListViewImpl* l = ListOf(&list);
    if (!l)
        return FALSE;
    l->model->rowCheck = std::move(check);
    l->view->viewport()->update();
    return TRUE;
}
