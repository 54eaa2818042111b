/*
 * Keeps menus as trees of items and lets command code edit them, refresh them and run them as
 * pop-ups. A handle is the address of a MenuData and counts as valid only while the shared
 * registry lists it, so CMenu methods look it up anew on each call. Building fills the tree from a
 * flat template. Opening a pop-up first lets the owner update the items, then a replaceable
 * handler or a toolkit menu answers the chosen id, which is returned or sent as WM_COMMAND.
 * Deleting a menu deletes the sub-menus still registered under it.
 */
#include "Platform/Gui/Menu.h"

#include "Platform/Gui/Application.h"
#include "Platform/Gui/MenuImpl.h"
#include "Platform/Gui/Resources.h"
#include "Platform/Gui/WndImpl.h"

#include "Encoding/Babel.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <algorithm>
#include <memory>

namespace Platform {
namespace Gui {

// The handle is only compared with the registry's keys, not dereferenced, so a null handle or that
// of a deleted menu gives nullptr.
MenuData* MenuData::FromHandle(HMENU menu) {
    auto& all = AllMenus();
    const auto it = all.find(menu);
    return it == all.end() ? nullptr : it->second;
}

std::map<HMENU, MenuData*>& MenuData::AllMenus() {
    // Never destroyed: menus of statics go at the process's exit.
    static auto& menus = *new std::map<HMENU, MenuData*>;
    return menus;
}

MenuData::MenuData(bool p) : popup(p) {
    AllMenus()[Handle()] = this;
}

// Sub-menus are found through the registry, not by casting the handle. One that was destroyed on
// its own is no longer listed, and a plain item's null handle isn't either, so both become a
// delete of nullptr.
MenuData::~MenuData() {
    AllMenus().erase(Handle());
    for (MenuItemInfo& item : items)
        delete FromHandle(item.subMenu);
}

// By position only this menu is searched. By command id the search goes depth first in item order,
// so of duplicate ids the first met wins, and owner receives the menu that holds it, which may be
// a sub-menu. The result is an index into the owner's items, or -1. Separators and pop-up items
// never match by id.
int MenuData::Find(UINT position, UINT flags, MenuData** owner) {
    if (flags & MF_BYPOSITION) {
        *owner = this;
        return position < items.size() ? int(position) : -1;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (!(items[i].flags & (MF_POPUP | MF_SEPARATOR)) && items[i].id == position) {
            *owner = this;
            return int(i);
        }
        if (MenuData* sub = FromHandle(items[i].subMenu)) {
            const int found = sub->Find(position, flags, owner);
            if (found >= 0)
                return found;
        }
    }
    return -1;
}

// The template is a flat list in which a pop-up entry is followed by its children, and index is
// shared by all levels of the recursion. For File (pop-up), Open, Exit (end), Help (pop-up, end),
// About (end), the first inner call takes entries 1 and 2, the outer loop resumes at 3, and a
// second inner call takes 4.
MenuData* BuildMenu(const std::vector<MenuItemTemplate>& items, size_t& index, bool popup) {
    auto* menu = new MenuData(popup);
    while (index < items.size()) {
        const MenuItemTemplate& t = items[index++];
        MenuItemInfo item;
        item.id = t.id;
        item.text = babel::utf8_to_sjis_cp932(t.text ? t.text : "");
        item.flags = t.flags & (MF_POPUP | MF_SEPARATOR | MF_GRAYED | MF_DISABLED | MF_CHECKED);
        if (t.flags & MF_POPUP) {
            MenuData* sub = BuildMenu(items, index, true);
            item.subMenu = sub->Handle();
        }
        menu->items.push_back(item);
        // Tested after the sub-menu is built: a pop-up that ends its own level still has its
        // children next in the list.
        if (t.flags & MF_END)
            break;
    }
    return menu;
}

// Child menus have their parent menu as toolkit parent, so deleting the outermost one frees the
// whole tree. The triggered handlers write through chosen, which must outlive the menu.
QMenu* ToQMenu(MenuData* data, QWidget* parent, CWnd* owner, UINT* chosen) {
    auto* menu = new QMenu(parent);
    for (const MenuItemInfo& item : data->items) {
        if (item.flags & MF_SEPARATOR) {
            menu->addSeparator();
            continue;
        }
        const QString text = FromCp932(item.text).replace(u'\t', QStringLiteral("\t"));
        if (MenuData* sub = MenuData::FromHandle(item.subMenu)) {
            QMenu* child = ToQMenu(sub, menu, owner, chosen);
            child->setTitle(text);
            child->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
            menu->addMenu(child);
            continue;
        }
        QAction* action = menu->addAction(text);
        action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        action->setCheckable(item.flags & MF_CHECKED);
        action->setChecked(item.flags & MF_CHECKED);
        const UINT id = item.id;
        QObject::connect(action, &QAction::triggered, menu, [chosen, id] { *chosen = id; });
    }
    return menu;
}

} // namespace Gui

std::vector<MenuItemInfo> GetMenuItems(HMENU menu) {
    Gui::MenuData* data = Gui::MenuData::FromHandle(menu);
    return data ? data->items : std::vector<MenuItemInfo>();
}

// Only this level is updated; pop-up items are passed over, and their contents need a call with
// their own handle.
void UpdateMenuItems(HMENU menu, CWnd* owner, bool disableIfNoHandler) {
    Gui::MenuData* data = Gui::MenuData::FromHandle(menu);
    if (!data || !owner)
        return;
    for (size_t i = 0; i < data->items.size(); ++i) {
        MenuItemInfo& item = data->items[i];
        if (item.flags & (MF_SEPARATOR | MF_POPUP))
            continue;
        CCmdUI ui;
        ui.m_nID = item.id;
        ui.m_nIndex = UINT(i);
        ui.m_pMenu = CMenu::FromHandle(menu);
        // No update handler took the item. Its state then stays as it was, unless
        // disableIfNoHandler is set, when the result of routing CN_COMMAND decides between enabled
        // and grey.
        if (!owner->OnCmdMsg(item.id, CN_UPDATE_COMMAND_UI, &ui)) {
            if (disableIfNoHandler) {
                CCmdUI probe;
                probe.m_nID = item.id;
                const bool handled = owner->OnCmdMsg(item.id, CN_COMMAND, &probe);
                item.flags = handled ? item.flags & ~(MF_GRAYED | MF_DISABLED) : item.flags | MF_GRAYED;
            }
            continue;
        }
        // A handler that ran without setting anything leaves the item unchanged. Likewise a
        // negative m_check keeps the present check mark.
        if (ui.m_touched) {
            item.flags = ui.m_enabled ? item.flags & ~(MF_GRAYED | MF_DISABLED) : item.flags | MF_GRAYED;
            if (ui.m_check >= 0)
                item.flags = ui.m_check ? item.flags | MF_CHECKED : item.flags & ~MF_CHECKED;
            if (ui.m_hasText)
                item.text = ui.m_text;
        }
    }
}

namespace {

UINT WindowPopup(HMENU menu, HWND owner) {
    Gui::MenuData* data = Gui::MenuData::FromHandle(menu);
    if (!data)
        return 0;
    Gui::WndImpl* ownerImpl = Gui::WndImpl::FromHandle(owner);
    UINT chosen = 0;
    // Declared after chosen, so the menu and its handlers are destroyed before the variable they
    // write to.
    std::unique_ptr<QMenu> popup(
        Gui::ToQMenu(data, ownerImpl ? ownerImpl->widget : nullptr, CWnd::FromHandle(owner), &chosen));
    popup->exec(QCursor::pos());
    return chosen;
}

PopupMenuHandler& popupHandler() {
    static PopupMenuHandler handler;
    return handler;
}

} // namespace

PopupMenuHandler SetPopupMenuHandler(PopupMenuHandler handler) {
    PopupMenuHandler previous = std::move(popupHandler());
    popupHandler() = std::move(handler);
    return previous;
}

UINT TrackPopupMenu(HMENU menu, UINT flags, int, int, HWND owner) {
    if (!(flags & TPM_NONOTIFY))
        UpdateMenuItems(menu, CWnd::FromHandle(owner));
    UINT chosen = 0;
    // A copy of the handler is called, so that it may install another handler while it runs
    // without destroying itself.
    if (popupHandler())
        chosen = PopupMenuHandler(popupHandler())(menu, owner);
    else if (IsWindowMode())
        chosen = WindowPopup(menu, owner);
    if (flags & TPM_RETURNCMD)
        return chosen;
    // WM_COMMAND carries the id in the low 16 bits of its wParam, hence WORD. TPM_RETURNCMD
    // returns the id at full width and sends nothing.
    if (chosen)
        ::SendMessage(owner, WM_COMMAND, MAKEWPARAM(WORD(chosen), 0), 0);
    return chosen ? TRUE : FALSE;
}

} // namespace Platform

using Platform::Gui::MenuData;

CMenu::CMenu() = default;

CMenu::~CMenu() {
    if (m_owned)
        DestroyMenu();
}

// The object is made on first request and kept in the MenuData, so repeated calls give the same
// pointer until the menu is deleted. Its m_owned stays false, so its destructor doesn't try to
// destroy the menu that is deleting it.
CMenu* CMenu::FromHandle(HMENU menu) {
    MenuData* data = MenuData::FromHandle(menu);
    if (!data)
        return nullptr;
    if (!data->object) {
        data->object = std::make_unique<CMenu>();
        data->object->m_hMenu = menu;
    }
    return data->object.get();
}

BOOL CMenu::CreatePopupMenu() {
    if (m_hMenu)
        return FALSE;
    m_hMenu = (new MenuData(true))->Handle();
    m_owned = true;
    return TRUE;
}

BOOL CMenu::LoadMenu(UINT id) {
    if (m_hMenu)
        return FALSE;
    const Platform::MenuTemplate* t = Platform::FindMenuTemplate(id);
    if (!t)
        return FALSE;
    size_t index = 0;
    m_hMenu = Platform::Gui::BuildMenu(t->items, index, false)->Handle();
    m_owned = true;
    return TRUE;
}

// The members are cleared before the delete because this object may be the one the menu itself
// owns, as from GetSubMenu. The delete then destroys it too, and nothing may touch the members
// afterwards.
BOOL CMenu::DestroyMenu() {
    MenuData* data = MenuData::FromHandle(m_hMenu);
    m_hMenu = nullptr;
    m_owned = false;
    if (!data)
        return FALSE;
    delete data;
    return TRUE;
}

// Takes ownership: the destructor will destroy the menu unless Detach is called first.
BOOL CMenu::Attach(HMENU menu) {
    if (m_hMenu || !MenuData::FromHandle(menu))
        return FALSE;
    m_hMenu = menu;
    m_owned = true;
    return TRUE;
}

// Call this after handing a created pop-up to another menu with MF_POPUP. Otherwise this object's
// destructor destroys the sub-menu while the other menu still lists it.
HMENU CMenu::Detach() {
    const HMENU h = m_hMenu;
    m_hMenu = nullptr;
    m_owned = false;
    return h;
}

UINT CMenu::GetMenuItemCount() const {
    MenuData* data = MenuData::FromHandle(m_hMenu);
    return data ? UINT(data->items.size()) : UINT(-1);
}

// A position out of range gives 0, the same answer as a separator.
UINT CMenu::GetMenuItemID(int position) const {
    MenuData* data = MenuData::FromHandle(m_hMenu);
    if (!data || position < 0 || size_t(position) >= data->items.size())
        return 0;
    const Platform::MenuItemInfo& item = data->items[size_t(position)];
    if (item.flags & MF_POPUP)
        return UINT(-1);
    return item.flags & MF_SEPARATOR ? 0 : item.id;
}

CMenu* CMenu::GetSubMenu(int position) const {
    MenuData* data = MenuData::FromHandle(m_hMenu);
    if (!data || position < 0 || size_t(position) >= data->items.size())
        return nullptr;
    return FromHandle(data->items[size_t(position)].subMenu);
}

namespace {

// Only one of subMenu and id is filled, as MF_POPUP decides. The mask drops MF_BYPOSITION, which
// says where to insert and is no property of the item.
Platform::MenuItemInfo MakeItem(UINT flags, UINT_PTR idOrSubMenu, const char* text) {
    Platform::MenuItemInfo item;
    item.flags = flags & (MF_POPUP | MF_SEPARATOR | MF_GRAYED | MF_DISABLED | MF_CHECKED);
    if (flags & MF_POPUP)
        item.subMenu = reinterpret_cast<HMENU>(idOrSubMenu);
    else
        item.id = UINT(idOrSubMenu);
    item.text = text ? text : "";
    return item;
}

} // namespace

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrSubMenu, const char* text) {
    return InsertMenu(UINT(-1), flags | MF_BYPOSITION, idOrSubMenu, text);
}

// A position past the end is clamped: with 3 items, AppendMenu's UINT(-1) becomes index 3, which
// is the end. By command id the new item goes before the match, inside whichever sub-menu holds
// it; an unknown id appends to this menu.
BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrSubMenu, const char* text) {
    MenuData* data = MenuData::FromHandle(m_hMenu);
    if (!data)
        return FALSE;
    MenuData* owner = data;
    int index = -1;
    if (flags & MF_BYPOSITION)
        index = position >= data->items.size() ? int(data->items.size()) : int(position);
    else {
        index = data->Find(position, flags, &owner);
        if (index < 0) {
            owner = data;
            index = int(data->items.size());
        }
    }
    owner->items.insert(owner->items.begin() + index, MakeItem(flags, idOrSubMenu, text));
    return TRUE;
}

// Takes out the item only. A sub-menu it pointed to stays alive under its handle, and this tree no
// longer deletes it.
BOOL CMenu::RemoveMenu(UINT position, UINT flags) {
    MenuData* data = MenuData::FromHandle(m_hMenu);
    MenuData* owner = nullptr;
    const int index = data ? data->Find(position, flags, &owner) : -1;
    if (index < 0)
        return FALSE;
    owner->items.erase(owner->items.begin() + index);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags) {
    MenuData* data = MenuData::FromHandle(m_hMenu);
    MenuData* owner = nullptr;
    const int index = data ? data->Find(position, flags, &owner) : -1;
    if (index < 0)
        return FALSE;
    // Must come before the erase, which discards the handle. For a plain item this deletes
    // nullptr.
    delete MenuData::FromHandle(owner->items[size_t(index)].subMenu);
    owner->items.erase(owner->items.begin() + index);
    return TRUE;
}

// flags serves twice: MF_BYPOSITION selects the lookup and MF_CHECKED is the new state, so leaving
// it out unchecks. Returns the previous MF_CHECKED bit or 0, and UINT(-1) when no item is found.
UINT CMenu::CheckMenuItem(UINT item, UINT flags) {
    MenuData* data = MenuData::FromHandle(m_hMenu);
    MenuData* owner = nullptr;
    const int index = data ? data->Find(item, flags, &owner) : -1;
    if (index < 0)
        return UINT(-1);
    UINT& f = owner->items[size_t(index)].flags;
    const UINT old = f & MF_CHECKED;
    f = (f & ~MF_CHECKED) | (flags & MF_CHECKED);
    return old;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
    MenuData* data = MenuData::FromHandle(m_hMenu);
    MenuData* owner = nullptr;
    const int index = data ? data->Find(item, flags, &owner) : -1;
    return index < 0 ? UINT(-1) : owner->items[size_t(index)].flags;
}

// The length is in bytes, so a double-byte character counts as 2. A missing item clears text and
// gives 0, just as an empty text does.
int CMenu::GetMenuString(UINT item, std::string& text, UINT flags) const {
    MenuData* data = MenuData::FromHandle(m_hMenu);
    MenuData* owner = nullptr;
    const int index = data ? data->Find(item, flags, &owner) : -1;
    text = index < 0 ? std::string() : owner->items[size_t(index)].text;
    return int(text.size());
}

// With TPM_RETURNCMD the BOOL carries the command id, so compare it with ids and not with TRUE.
BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT*) {
    return BOOL(Platform::TrackPopupMenu(m_hMenu, flags, x, y, owner ? owner->GetSafeHwnd() : nullptr));
}
