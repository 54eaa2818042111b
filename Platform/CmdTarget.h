#pragma once

// The command half of the message maps, free of the window system: the
// application object of a headless run is a command target too.

#include "Platform/PlatformApi.h"
#include "Platform/WinDefs.h"

#include <functional>
#include <string>
#include <vector>

class CWnd;
class CMenu;

// Command-update state, filled by update handlers and applied by the caller
// (menu item, toolbar button, status-bar pane).
class PLATFORM_API CCmdUI {
public:
    UINT m_nID = 0;
    UINT m_nIndex = 0;
    CMenu* m_pMenu = nullptr;
    CWnd* m_pOther = nullptr;

    void Enable(BOOL on = TRUE) { m_enabled = on != FALSE, m_touched = true; }
    void SetCheck(int check = 1) { m_check = check, m_touched = true; }
    void SetRadio(BOOL on = TRUE) { m_check = on ? 1 : 0, m_radio = true, m_touched = true; }
    void SetText(const char* text) { m_text = text ? text : "", m_hasText = true, m_touched = true; }
    void SetText(const std::string& text) { SetText(text.c_str()); }

    // What the handler asked for.
    bool m_touched = false;
    bool m_enabled = true;
    int m_check = -1; // -1: not set
    bool m_radio = false;
    bool m_hasText = false;
    std::string m_text;
};

constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;

// The command half of a message map: handlers by command id (menu items,
// accelerators, buttons) and by control notification code.
class PLATFORM_API CCmdTarget {
public:
    CCmdTarget();
    virtual ~CCmdTarget();
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // nCode: CN_COMMAND (also BN_CLICKED), CN_UPDATE_COMMAND_UI, or a control
    // notification code (EN_CHANGE ...). TRUE when a handler ran. CN_COMMAND
    // with a CCmdUI only asks whether a handler exists (nothing runs).
    virtual BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI);

    // ON_COMMAND / ON_BN_CLICKED
    void MapCommand(UINT id, std::function<void()> handler);
    // ON_COMMAND_RANGE
    void MapCommandRange(UINT first, UINT last, std::function<void(UINT)> handler);
    // ON_UPDATE_COMMAND_UI (and its range form)
    void MapUpdateUI(UINT id, std::function<void(CCmdUI*)> handler);
    void MapUpdateUIRange(UINT first, UINT last, std::function<void(CCmdUI*)> handler);
    // ON_CONTROL(code, id): ON_EN_CHANGE, ON_EN_KILLFOCUS, ON_CBN_SELCHANGE ...
    void MapControl(UINT code, UINT id, std::function<void()> handler);
    void MapControlRange(UINT code, UINT first, UINT last, std::function<void(UINT)> handler);

private:
    struct CommandEntry {
        int code;
        UINT first;
        UINT last;
        std::function<void(UINT)> command;
        std::function<void(CCmdUI*)> update;
    };
    std::vector<CommandEntry> m_commands;
};
