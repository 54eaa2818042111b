#pragma once

// Ids of the window mode's resources of the host: the frame's menu,
// accelerators, toolbar, status-bar indicator, the output pane's pop-up menu
// and their texts and pictures (all in the host's table, HostResources.h).

#include "Platform/WinDefs.h"

#include <vector>

namespace Platform {
struct ResourceTable;
struct TextPair;
} // namespace Platform

enum FrameResourceId : UINT {
    IDR_MAINFRAME = 128, // menu, accelerators, toolbar, title and the program's icon
    IDR_OUTPUT_POPUP = 182,
    IDI_OUTPUT_WND = 166,
    IDB_OUTPUT_TABS = 180, // 16-pixel images, light grey clear
    IDB_SPLASH = 310,
    IDB_TOOLBAR = 313,

    ID_INDICATOR_RAM = 107,
    ID_INDICATOR_UNUSED = 108,
    IDS_TOOLBAR_STANDARD = 124,
    AFX_IDS_OPENFILE = 61440,
    AFX_IDS_SAVEFILE = 61441,

    ID_VIEW_APPLOOK_WIN_2000 = 205,
    ID_VIEW_APPLOOK_OFF_XP = 206,
    ID_VIEW_APPLOOK_WIN_XP = 207,
    ID_VIEW_APPLOOK_OFF_2003 = 208,
    ID_VIEW_APPLOOK_VS_2005 = 209,
    ID_VIEW_APPLOOK_VS_2008 = 210,
    ID_VIEW_APPLOOK_OFF_2007_BLUE = 215,
    ID_VIEW_APPLOOK_OFF_2007_BLACK = 216,
    ID_VIEW_APPLOOK_OFF_2007_SILVER = 217,
    ID_VIEW_APPLOOK_OFF_2007_AQUA = 218,
    ID_VIEW_APPLOOK_WINDOWS_7 = 219,

    ID_FILE_NEW_PROJECT = 32775,
    ID_FILE_CLOSE_PROJECT = 32778,
    ID_FILE_SAVE_PROJECT = 32780,
    ID_GENERATE_SOURCE = 32782,
    ID_PROJECT_PROPERTIES = 32784,
    ID_HELP_VIEW = 32787,
    ID_TOOLS_OPTIONS = 32788,
    ID_COMPILER_PLACEHOLDER = 32801,
    ID_COMPILER_FIRST = 10000,
    ID_COMPILER_LAST = 10020,

    ID_FILE_OPEN_PROJECT = 57601,
    ID_EDIT_CLEAR = 57632,
    ID_EDIT_COPY = 57634,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,

    ID_OUTPUT_PANE = 59432,
    ID_NAVIGATION_PANE_FIRST = 59433,
};

// The frame's strings (the toolbar's name, the file dialogs' titles, the
// commands' prompts), both languages side by side.
const std::vector<Platform::TextPair>& FrameTexts();
// Those strings and the menus in the table's language: what the English
// language library holds of the frame.
void AddFrameTexts(Platform::ResourceTable& table);
