// The tree: its widget and the CTreeCtrl wrapper.

#include "Platform/Gui/ControlImpls.h"
#include "Platform/Gui/Controls.h"
#include "Platform/Gui/ImageImpl.h"
#include "Platform/Gui/ItemViewSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace Platform {
namespace Gui {

namespace {

// Puts the user's selections to the parent before the view makes them. The toolkit asks
// selectionCommand what a press, key or release should do to the selection, and answering NoUpdate
// there leaves the old selection untouched, so nothing has to be undone after a refusal.
class TreeWidget : public QTreeWidget {
public:
    TreeWidget(QWidget* parent, TreeImpl* owner) : QTreeWidget(parent), m_owner(owner) {}

protected:
    // The parent may refuse a selection the user asks for (TVN_SELCHANGING).
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override {
        QItemSelectionModel::SelectionFlags command = QTreeWidget::selectionCommand(index, event);
        const bool release = event && event->type() == QEvent::MouseButtonRelease;
        // A click asks twice, on press and on release. Without this test the release on a refused
        // item would send a second TVN_SELCHANGING for the same click.
        if (release && index.isValid() && index == m_refused)
            return QItemSelectionModel::NoUpdate; // the press was refused already
        // A new press, a key or a call without an event starts a new attempt, so the item refused
        // before may be asked about again.
        if (!release)
            m_refused = QPersistentModelIndex();
        // Nothing is asked when the command selects nothing, or while the owner itself is changing
        // the tree: TreeImpl::Select has put its own question by then.
        if (!index.isValid() || !(command & QItemSelectionModel::Select) || m_owner->programmatic)
            return command;
        QTreeWidgetItem* to = itemFromIndex(index);
        QTreeWidgetItem* from = m_owner->SelectedNode();
        if (to == from)
            return command;
        // The event tells the parent what caused the change. A call with no event, or with one
        // that is neither key nor mouse button, is reported as TVC_UNKNOWN.
        const UINT action =
            !event                              ? TVC_UNKNOWN
            : event->type() == QEvent::KeyPress ? TVC_BYKEYBOARD
            : event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
                ? TVC_BYMOUSE
                : TVC_UNKNOWN;
        if (!m_owner->AllowSelection(from, to, action)) {
            m_refused = index;
            return QItemSelectionModel::NoUpdate;
        }
        // The selectionChanged signal carries no cause, so it is left here for the handler in
        // Build to pick up with TVN_SELCHANGED.
        m_owner->pendingAction = action;
        return command;
    }

private:
    TreeImpl* m_owner;
    // Mutable because selectionCommand is const. A persistent index follows its row when others
    // are inserted or removed and turns invalid when its own row goes, so it can't match a
    // different item later.
    mutable QPersistentModelIndex m_refused;
};

// A handle is the item's own address. It holds good until the item is deleted, and there is no
// table to detect a stale one.
HTREEITEM ToHandle(QTreeWidgetItem* item) {
    return reinterpret_cast<HTREEITEM>(item);
}

} // namespace

TreeImpl::TreeImpl(WndImpl* p, int i, DWORD s) : WndImpl(Kind::TreeView, p, i, s, 0) {}

// Creates the widget from the style bits and connects the selection signal. Both the user's
// changes and those made by Select arrive in that one handler, which is where TVN_SELCHANGED comes
// from.
void TreeImpl::Build(QWidget* parentWidget) {
    tree = new TreeWidget(parentWidget, this);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setRootIsDecorated(style & TVS_LINESATROOT);
    // Double clicks are expanded in eventFilter instead, after the parent has answered NM_DBLCLK.
    tree->setExpandsOnDoubleClick(false);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Init(tree);
    // Mouse events of a scrolling view go to its viewport, not to the view, so eventFilter needs
    // to see that widget too.
    Watch(tree->viewport());
    QObject::connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                     [this](const QItemSelection&, const QItemSelection&) {
                         QTreeWidgetItem* now = SelectedNode();
                         // The signal may come without a real change of item, as when a selection
                         // is set again. Comparing with the last reported item keeps such signals
                         // from reaching the parent.
                         if (now == lastSelected)
                             return;
                         QTreeWidgetItem* before = lastSelected;
                         // The new item and the cleared action are stored before the parent is
                         // told. If its handler selects another item, the nested signal then
                         // starts from the right old item and doesn't inherit this cause.
                         lastSelected = now;
                         const UINT action = pendingAction;
                         pendingAction = TVC_UNKNOWN;
                         Selected(before, now, action);
                     });
}

// Builds the icon from the image numbers kept in the item's roles. They stay there even while
// there is no image list, so SetImageList can make the icons later.
void TreeImpl::ApplyImages(QTreeWidgetItem* node) const {
    if (!images)
        return;
    QIcon icon;
    const QPixmap normal = ImageListPixmap(images, node->data(0, kImageRole).toInt());
    const QPixmap selected = ImageListPixmap(images, node->data(0, kSelectedImageRole).toInt());
    // A number without a picture adds nothing. With a normal picture alone, the icon uses that one
    // for the selected state as well.
    if (!normal.isNull())
        icon.addPixmap(normal, QIcon::Normal);
    if (!selected.isNull())
        icon.addPixmap(selected, QIcon::Selected);
    node->setIcon(0, icon);
}

// Reads the selection, not the current item, since a tree can have a current item that isn't
// selected. Single selection mode means the list holds one item at most.
QTreeWidgetItem* TreeImpl::SelectedNode() const {
    const QList<QTreeWidgetItem*> items = tree->selectedItems();
    return items.isEmpty() ? nullptr : items.front();
}

// Describes an item for a notification. For no item, as before the first selection or after
// clearing, hItem is null and the mask, data and state are left as they were constructed.
void TreeImpl::FillItem(TVITEM& item, QTreeWidgetItem* node) const {
    item.hItem = ToHandle(node);
    if (!node)
        return;
    item.mask = TVIF_PARAM | TVIF_STATE;
    item.lParam = LPARAM(node->data(0, kDataRole).toULongLong());
    item.state = (node->isSelected() ? TVIS_SELECTED : 0) | (node->isExpanded() ? TVIS_EXPANDED : 0);
}

// Asks the parent with TVN_SELCHANGING; zero allows the change and any other answer refuses it.
// Either item may be null.
bool TreeImpl::AllowSelection(QTreeWidgetItem* from, QTreeWidgetItem* to, UINT action) {
    NMTREEVIEW nm;
    nm.action = action;
    FillItem(nm.itemOld, from);
    FillItem(nm.itemNew, to);
    return Notify(TVN_SELCHANGING, &nm.hdr) == 0;
}

void TreeImpl::Selected(QTreeWidgetItem* from, QTreeWidgetItem* to, UINT action) {
    NMTREEVIEW nm;
    nm.action = action;
    FillItem(nm.itemOld, from);
    FillItem(nm.itemNew, to);
    Notify(TVN_SELCHANGED, &nm.hdr);
}

// Selects an item from code, or clears the selection for null. True also means that the item was
// selected already, in which case nothing is sent; false means that the parent refused.
bool TreeImpl::Select(QTreeWidgetItem* node, UINT action) {
    QTreeWidgetItem* from = SelectedNode();
    if (node == from)
        return true;
    if (!AllowSelection(from, node, action))
        return false;
    // A count and not a flag, so that nested changes don't end the state early. While it is above
    // zero, selectionCommand lets selections through without asking the parent again.
    ++programmatic;
    // Has to be set before the selection changes, because the selectionChanged handler runs inside
    // the calls below and takes the cause from here.
    pendingAction = action;
    if (node) {
        tree->setCurrentItem(node);
        node->setSelected(true);
    } else {
        tree->clearSelection();
    }
    --programmatic;
    return true;
}

void TreeImpl::FocusGained() {
    NMHDR nm;
    Notify(NM_SETFOCUS, &nm);
}

void TreeImpl::FocusLost() {
    NMHDR nm;
    Notify(NM_KILLFOCUS, &nm);
}

// Turns mouse events of the viewport into notifications. The destroyed flag is tested first so
// that the tree isn't touched once the window is gone.
bool TreeImpl::eventFilter(QObject* watched, QEvent* event) {
    if (!destroyed && watched == tree->viewport()) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            auto* e = static_cast<QMouseEvent*>(event);
            QTreeWidgetItem* item = tree->itemAt(e->position().toPoint());
            NMHDR nm;
            // The parent's handler may destroy this window. The guard then turns null, and the
            // item, which belonged to the tree, is left alone.
            QPointer<QObject> guard(this);
            const LRESULT handled = Notify(NM_DBLCLK, &nm);
            // A non-zero answer keeps the item from expanding or collapsing.
            if (guard && !handled && item && item->childCount() > 0)
                item->setExpanded(!item->isExpanded());
            // The double click ends here and doesn't reach the view's own handling.
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* e = static_cast<QMouseEvent*>(event);
            NMHDR nm;
            // Sent ahead of the view's own handling of the release. Buttons other than the right
            // one are reported as NM_CLICK.
            Notify(e->button() == Qt::RightButton ? NM_RCLICK : NM_CLICK, &nm);
        }
    }
    return WndImpl::eventFilter(watched, event);
}

LRESULT TreeImpl::DefProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN: {
        // The parent hears of the key first, and its answer isn't used: the key goes on to the
        // base handling either way.
        NMTVKEYDOWN nm;
        nm.wVKey = WORD(wParam);
        Notify(TVN_KEYDOWN, &nm.hdr);
        return WndImpl::DefProc(message, wParam, lParam);
    }
    case TVM_GETCOUNT: {
        int count = 0;
        // The iterator walks the whole tree, so items under collapsed parents are counted too.
        QTreeWidgetItemIterator it(tree);
        while (*it) {
            ++count;
            ++it;
        }
        return count;
    }
    default:
        return WndImpl::DefProc(message, wParam, lParam);
    }
}

// ---- CTreeCtrl

namespace {

// Gives null when the handle has no window or its window isn't a tree, which callers test before
// they touch the widget.
TreeImpl* TreeOf(const CWnd* w) {
    return dynamic_cast<TreeImpl*>(WndImpl::FromHandle(w->GetSafeHwnd()));
}

// The cast checks nothing. TVI_ROOT, TVI_FIRST and TVI_LAST are markers and not addresses, so
// callers must sort them out before following the pointer.
QTreeWidgetItem* NodeOf(HTREEITEM item) {
    return reinterpret_cast<QTreeWidgetItem*>(item);
}

} // namespace
} // namespace Gui
} // namespace Platform

using namespace Platform::Gui;

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!CreateAs(this, Platform::Ctl::TreeView, "", style, rect, parent, id))
        return FALSE;
    // Makes the window go together with this object, see CWnd's destructor.
    m_ownsWindow = true;
    return TRUE;
}

HTREEITEM CTreeCtrl::InsertItem(const char* text, HTREEITEM parent, HTREEITEM after) {
    return InsertItem(text, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent,
                                HTREEITEM after) {
    TreeImpl* t = TreeOf(this);
    if (!t)
        return nullptr;
    auto* node = new QTreeWidgetItem();
    node->setText(0, FromCp932(text));
    node->setData(0, kDataRole, QVariant::fromValue<qulonglong>(0));
    node->setData(0, kImageRole, image);
    node->setData(0, kSelectedImageRole, selectedImage);
    // TVI_ROOT and null both mean the top level, where the tree keeps the items itself and they
    // have no parent item.
    QTreeWidgetItem* owner = parent == TVI_ROOT || !parent ? nullptr : NodeOf(parent);
    const int count = owner ? owner->childCount() : t->tree->topLevelItemCount();
    int at = count;
    if (after == TVI_FIRST)
        at = 0;
    else if (after != TVI_LAST && after) {
        const int i =
            owner ? owner->indexOfChild(NodeOf(after)) : t->tree->indexOfTopLevelItem(NodeOf(after));
        // The new item goes right behind the named one. With three siblings and the second one
        // named, i is 1 and the item lands at 2; one not found under this parent gives -1, and the
        // item goes to the end, at 3.
        at = i >= 0 ? i + 1 : count;
    }
    ++t->programmatic;
    if (owner)
        owner->insertChild(at, node);
    else
        t->tree->insertTopLevelItem(at, node);
    // Needs the image roles set above.
    t->ApplyImages(node);
    --t->programmatic;
    return reinterpret_cast<HTREEITEM>(node);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
    TreeImpl* t = TreeOf(this);
    if (!t || !item)
        return FALSE;
    if (item == TVI_ROOT)
        return DeleteAllItems();
    QTreeWidgetItem* node = NodeOf(item);
    // Walks from the last reported item up to its root. Deleting an item deletes what is below it,
    // so if the node is that item or one of its ancestors, the pointer would dangle; it has to be
    // cleared before the delete.
    for (QTreeWidgetItem* p = t->lastSelected; p; p = p->parent())
        if (p == node)
            t->lastSelected = nullptr;
    ++t->programmatic;
    // The item's destructor takes it out of the tree and deletes its children, so their handles
    // end here as well.
    delete node;
    --t->programmatic;
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
    TreeImpl* t = TreeOf(this);
    if (!t)
        return FALSE;
    ++t->programmatic;
    // Cleared before the items are deleted, because the selectionChanged handler compares with
    // this pointer and passes it on to the parent.
    t->lastSelected = nullptr;
    t->tree->clear();
    --t->programmatic;
    return TRUE;
}

UINT CTreeCtrl::GetCount() const {
    return UINT(::SendMessage(m_hWnd, TVM_GETCOUNT, 0, 0));
}

HTREEITEM CTreeCtrl::GetRootItem() const {
    TreeImpl* t = TreeOf(this);
    return t && t->tree->topLevelItemCount() ? reinterpret_cast<HTREEITEM>(t->tree->topLevelItem(0))
                                             : nullptr;
}

// Null and TVI_ROOT both ask for the first top-level item.
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    TreeImpl* t = TreeOf(this);
    if (!t)
        return nullptr;
    if (!item || item == TVI_ROOT)
        return GetRootItem();
    QTreeWidgetItem* node = NodeOf(item);
    return node->childCount() ? reinterpret_cast<HTREEITEM>(node->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    TreeImpl* t = TreeOf(this);
    if (!t || !item)
        return nullptr;
    QTreeWidgetItem* node = NodeOf(item);
    QTreeWidgetItem* owner = node->parent();
    // A top-level item has no parent item, so its position has to come from the tree.
    const int i = owner ? owner->indexOfChild(node) : t->tree->indexOfTopLevelItem(node);
    const int count = owner ? owner->childCount() : t->tree->topLevelItemCount();
    // With three siblings the last has i = 2, and 2 + 1 >= 3 ends the walk with null.
    if (i < 0 || i + 1 >= count)
        return nullptr;
    return reinterpret_cast<HTREEITEM>(owner ? owner->child(i + 1) : t->tree->topLevelItem(i + 1));
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const {
    TreeImpl* t = TreeOf(this);
    if (!t || !item)
        return nullptr;
    QTreeWidgetItem* node = NodeOf(item);
    QTreeWidgetItem* owner = node->parent();
    const int i = owner ? owner->indexOfChild(node) : t->tree->indexOfTopLevelItem(node);
    if (i <= 0)
        return nullptr;
    return reinterpret_cast<HTREEITEM>(owner ? owner->child(i - 1) : t->tree->topLevelItem(i - 1));
}

// A top-level item answers null, not TVI_ROOT.
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    return item ? reinterpret_cast<HTREEITEM>(NodeOf(item)->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
    switch (code) {
    case TVGN_ROOT:
        return GetRootItem();
    case TVGN_NEXT:
        return GetNextSiblingItem(item);
    case TVGN_PREVIOUS:
        return GetPrevSiblingItem(item);
    case TVGN_PARENT:
        return GetParentItem(item);
    case TVGN_CHILD:
        return GetChildItem(item);
    case TVGN_CARET:
        return GetSelectedItem();
    default:
        return nullptr;
    }
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
    return item && NodeOf(item)->childCount() > 0;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    TreeImpl* t = TreeOf(this);
    return t ? reinterpret_cast<HTREEITEM>(t->SelectedNode()) : nullptr;
}

// Null clears the selection. FALSE means that there is no tree or that the parent refused.
BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
    TreeImpl* t = TreeOf(this);
    return t && t->Select(NodeOf(item), TVC_UNKNOWN);
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    if (!item || !TreeOf(this))
        return FALSE;
    QTreeWidgetItem* node = NodeOf(item);
    // A code other than TVE_EXPAND collapses, except TVE_TOGGLE on a collapsed item.
    const bool expand = code == TVE_EXPAND || (code == TVE_TOGGLE && !node->isExpanded());
    node->setExpanded(expand);
    return TRUE;
}

// The state is read from the item at the time of the call; bold is kept nowhere but in its font.
UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
    if (!item)
        return 0;
    QTreeWidgetItem* node = NodeOf(item);
    const UINT state = (node->isSelected() ? TVIS_SELECTED : 0) | (node->isExpanded() ? TVIS_EXPANDED : 0) |
                       (node->font(0).bold() ? TVIS_BOLD : 0);
    return state & mask;
}

// Touches just the bits named in mask. With TVIS_BOLD in the mask and a state of 0 the item loses
// its bold font and keeps the rest.
BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
    if (!item)
        return FALSE;
    QTreeWidgetItem* node = NodeOf(item);
    if (mask & TVIS_BOLD) {
        QFont font = node->font(0);
        font.setBold(state & TVIS_BOLD);
        node->setFont(0, font);
    }
    if (mask & TVIS_EXPANDED)
        Expand(item, (state & TVIS_EXPANDED) ? TVE_EXPAND : TVE_COLLAPSE);
    if ((mask & TVIS_SELECTED) && (state & TVIS_SELECTED))
        SelectItem(item);
    return TRUE;
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const {
    return item ? ToCp932(NodeOf(item)->text(0)) : std::string();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, const char* text) {
    if (!item)
        return FALSE;
    NodeOf(item)->setText(0, FromCp932(text));
    return TRUE;
}

uintptr_t CTreeCtrl::GetItemData(HTREEITEM item) const {
    return item ? uintptr_t(NodeOf(item)->data(0, kDataRole).toULongLong()) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, uintptr_t data) {
    if (!item)
        return FALSE;
    NodeOf(item)->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
    if (!item)
        return FALSE;
    image = NodeOf(item)->data(0, kImageRole).toInt();
    selectedImage = NodeOf(item)->data(0, kSelectedImageRole).toInt();
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
    if (!item)
        return FALSE;
    NodeOf(item)->setData(0, kImageRole, image);
    NodeOf(item)->setData(0, kSelectedImageRole, selectedImage);
    // The roles come first, since the icon is built from them.
    if (TreeImpl* t = TreeOf(this))
        t->ApplyImages(NodeOf(item));
    return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
    TreeImpl* t = TreeOf(this);
    if (!t || !item)
        return FALSE;
    // Also expands collapsed parents, as the item couldn't be seen otherwise.
    t->tree->scrollToItem(NodeOf(item));
    return TRUE;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, RECT* rect, BOOL) const {
    TreeImpl* t = TreeOf(this);
    if (!t || !item || !rect)
        return FALSE;
    // The view measures from its viewport, callers from the tree's own corner, so the viewport's
    // offset is added; HitTest takes it off again. Right and bottom lie one past the item: left 0
    // and width 100 give right 100, where QRect::right() would say 99.
    const QRect r = t->tree->visualItemRect(NodeOf(item)).translated(t->tree->viewport()->pos());
    *rect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
    TreeImpl* t = TreeOf(this);
    if (!t)
        return nullptr;
    QTreeWidgetItem* node = t->tree->itemAt(QPoint(point.x, point.y) - t->tree->viewport()->pos());
    if (flags)
        *flags = node ? 0x4 /* TVHT_ONITEMLABEL */ : 0x1 /* TVHT_NOWHERE */;
    return reinterpret_cast<HTREEITEM>(node);
}

CImageList* CTreeCtrl::SetImageList(CImageList* list, int) {
    TreeImpl* t = TreeOf(this);
    if (!t)
        return nullptr;
    t->images = list ? list->GetSafeHandle() : nullptr;
    // Items inserted before the list was set have their image numbers but no pictures yet, so the
    // icons are built again for the whole tree.
    QTreeWidgetItemIterator it(t->tree);
    for (; *it; ++it)
        t->ApplyImages(*it);
    return nullptr;
}
