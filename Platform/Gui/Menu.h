#pragma once

// Menus with command ids: built from a menu template or by code, shown as the
// frame's menu bar or as a pop-up. Texts are code page 932.

#include "Platform/Gui/Wnd.h"

#include <functional>
#include <string>
#include <vector>

class PLATFORM_API CMenu {
public:
    CMenu();
    ~CMenu(); // destroys a menu this object created or loaded
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    HMENU GetSafeHmenu() const { return m_hMenu; }
    // A lasting object for a menu handle (owned by the menu).
    static CMenu* FromHandle(HMENU menu);

    BOOL CreatePopupMenu();
    // From the current resource module's menu template.
    BOOL LoadMenu(UINT id);
    BOOL DestroyMenu();
    BOOL Attach(HMENU menu);
    HMENU Detach();

    UINT GetMenuItemCount() const;
    // The command id at a position; 0xFFFFFFFF for a sub-menu, 0 for a separator.
    UINT GetMenuItemID(int position) const;
    CMenu* GetSubMenu(int position) const;
    // flags: MF_STRING, MF_SEPARATOR, MF_POPUP (idOrSubMenu is then an HMENU),
    // MF_GRAYED, MF_CHECKED; MF_BYPOSITION or MF_BYCOMMAND for the position.
    BOOL AppendMenu(UINT flags, UINT_PTR idOrSubMenu = 0, const char* text = nullptr);
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrSubMenu = 0, const char* text = nullptr);
    BOOL RemoveMenu(UINT position, UINT flags);
    BOOL DeleteMenu(UINT position, UINT flags);
    UINT CheckMenuItem(UINT item, UINT flags);
    UINT GetMenuState(UINT item, UINT flags) const;
    int GetMenuString(UINT item, std::string& text, UINT flags) const;
    // Runs the pop-up; with TPM_RETURNCMD returns the chosen command (0: none),
    // otherwise sends it to owner as WM_COMMAND.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* rect = nullptr);

private:
    bool m_owned = false;
};

namespace Platform {

// Everything a menu holds, for the window system and for tests.
struct MenuItemInfo {
    UINT id = 0;
    std::string text; // code page 932
    UINT flags = 0;   // MF_SEPARATOR, MF_POPUP, MF_GRAYED, MF_CHECKED
    HMENU subMenu = nullptr;
};
PLATFORM_API std::vector<MenuItemInfo> GetMenuItems(HMENU menu);

// Runs every command-update handler of a menu's items through owner's
// command routing (OnCmdMsg with CN_UPDATE_COMMAND_UI), as before it opens.
// With disableIfNoHandler (the frame's menus), an item whose command nobody
// handles is greyed.
PLATFORM_API void UpdateMenuItems(HMENU menu, CWnd* owner, bool disableIfNoHandler = false);

// Pop-up menus: the window mode shows the menu; tests replace it. The handler
// answers the command chosen (0: none).
using PopupMenuHandler = std::function<UINT(HMENU menu, HWND owner)>;
PLATFORM_API PopupMenuHandler SetPopupMenuHandler(PopupMenuHandler handler);
PLATFORM_API UINT TrackPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner);

} // namespace Platform
