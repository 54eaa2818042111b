#pragma once

// Private: what a menu handle stands for.

#include "Platform/Gui/Menu.h"
#include "Platform/Gui/Resources.h"

#include <map>
#include <memory>
#include <vector>

class QMenu;
class QWidget;

namespace Platform {
namespace Gui {

struct MenuData {
    explicit MenuData(bool popup);
    ~MenuData(); // deletes its sub-menus
    HMENU Handle() { return reinterpret_cast<HMENU>(this); }
    static MenuData* FromHandle(HMENU menu);
    static std::map<HMENU, MenuData*>& AllMenus();
    // The item at a position or with a command id (searching sub-menus).
    int Find(UINT position, UINT flags, MenuData** owner);

    bool popup;
    std::vector<MenuItemInfo> items;
    std::unique_ptr<CMenu> object;
};

MenuData* BuildMenu(const std::vector<MenuItemTemplate>& items, size_t& index, bool popup);
// A toolkit menu of the items; a triggered item stores its id in *chosen.
QMenu* ToQMenu(MenuData* data, QWidget* parent, CWnd* owner, UINT* chosen);

} // namespace Gui
} // namespace Platform
