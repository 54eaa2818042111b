#pragma once

// Ids of the host's dialogs: the new-project wizard, the project properties,
// the options and the about box (dialog templates, strings and the wizard's
// tree images, all in the host's table, HostResources.h).

#include "Platform/Types.h"

#include <vector>

namespace Platform {
struct TextPair;
} // namespace Platform

enum HostDialogId : unsigned {
    IDD_ABOUTBOX = 100,
    IDD_PROJECT_GENERAL = 101,
    IDD_WIZARD_RTOS = 106,
    IDD_WIZARD_CPU = 107,
    IDD_OPTION_I18N = 108,
    IDD_OPTION_SOURCEGEN = 109,
    IDD_TREE_SHEET = 30100, // the frame of the navigation-tree sheets
};

enum HostDialogStringId : unsigned {
    IDS_WIZARD_CAPTION = 101,
    IDS_WIZARD_RTOS = 102,
    IDS_WIZARD_CPU = 103,
    IDS_ABOUT_LINK_TIP = 105,
    IDS_OPTIONS_CAPTION = 116,
    IDS_OPTIONS_ENVIRONMENT = 117,
    IDS_OPTIONS_I18N = 118,
    IDS_OPTIONS_SOURCEGEN = 119,
    IDS_OPTIONS_SOURCEGEN_GENERAL = 120,
    IDS_CLIPBOARD_SET_FAILED = 130,
    IDS_ABOUT_PLUGIN_FILE = 131,
    IDS_ABOUT_VERSION = 132,
    IDS_PROPERTIES_CAPTION = 137,
    IDS_PROPERTIES_PROJECT = 138,
    IDS_PROPERTIES_GENERAL = 139,
    IDS_OPEN_FILE_TITLE = 61440,
};

// Control ids that no template of the design names.
enum HostDialogControlId : int {
    IDC_TREE_SHEET_TREE = 30101,
};

// The name of language id n is string kLanguageNameBase + n.
constexpr unsigned kLanguageNameBase = 0x10000;

// Bitmap of the wizard's chip tree: a vendor and a chip image, 16 pixels wide.
constexpr unsigned IDB_CHIP_TREE = 317;

// The maker's web site, shown and opened by the about box.
constexpr const char* kMakerWebSite = "https://www.morvane.example/kuvo/";

// The dialogs' strings, both languages side by side (DialogResources.cpp).
const std::vector<Platform::TextPair>& HostDialogTexts();
