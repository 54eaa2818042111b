#pragma once

// Resources as per-module C++ tables: strings, dialog templates, menus,
// accelerators, toolbars and images. Texts in the tables are UTF-8 (source
// files); what is handed to the code is code page 932.
//
// Every module (the program, each plug-in) registers its built-in table
// (language 1041). A UI-language library "<stem>.<id>.so" exports
// KuvoResourceTable() returning its table. The current resource module is
// process-wide, switched in scopes (CResourceScope) like the module state of
// the class library the design was written for.

#include "Platform/WinDefs.h"
#include "Platform/PlatformApi.h"

#include <string>
#include <vector>

namespace Platform {

// Kinds of template controls.
enum class Ctl : BYTE {
    Static,          // label; SS_ bits in style
    Frame,           // black frame or line (SS_BLACKFRAME)
    GroupBox,        //
    PushButton,      //
    DefPushButton,   //
    CheckBox,        // BS_CHECKBOX: state changes only by code
    AutoCheckBox,    // BS_AUTOCHECKBOX
    Auto3State,      // BS_AUTO3STATE
    RadioButton,     // BS_RADIOBUTTON: state changes only by code
    AutoRadioButton, // BS_AUTORADIOBUTTON; WS_GROUP starts a group
    Edit,            // ES_ bits: ES_NUMBER, ES_PASSWORD, ES_READONLY, ES_MULTILINE ...
    MaskedEdit,      // an edit that a masked-edit object subclasses
    ComboBox,        // CBS_DROPDOWNLIST (default) or CBS_DROPDOWN; CBS_SORT
    ListBox,         //
    ListView,        // LVS_ bits; extended LVS_EX_ bits in exStyle
    TreeView,        // TVS_ bits
    TabControl,      //
    UpDown,          // UDS_ bits; UDS_AUTOBUDDY takes the control before it
    IPAddress,       //
    MenuButton,      //
    Custom,          // a plain child window (placeholder for a sheet or a view)
};

// Flags of a template control that are no window styles.
constexpr UINT CTF_HIDDEN = 0x1; // created hidden (no WS_VISIBLE)
// A group box widened to its form's right edge. In a form that scrolls (a
// view) it follows the visible width: narrower where the view is narrower
// than the form (its blank to the right edge kept, never narrower than the
// controls inside it need), never wider than the template made it.
constexpr UINT CTF_STRETCH = 0x2;

// One control. Geometry in dialog units; when cx and cy are both 0 the
// builder lays the control out in rows, in table order (see DialogBuilder).
struct ControlTemplate {
    int id = IDC_STATIC;
    Ctl kind = Ctl::Static;
    const char* text = ""; // UTF-8
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
    DWORD style = 0;   // added to the kind's own (WS_CHILD | WS_VISIBLE | ...)
    DWORD exStyle = 0; // list views: LVS_EX_ bits
    UINT flags = 0;    // CTF_ flags
};

struct DialogTemplate {
    UINT id = 0;
    const char* caption = ""; // UTF-8
    short cx = 0;             // dialog units; 0: fit the controls
    short cy = 0;
    // WS_CHILD for pages and form views; otherwise a pop-up dialog.
    DWORD style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    const char* fontFace = "MS UI Gothic";
    int pointSize = 9;
    std::vector<ControlTemplate> controls;
};

struct StringResource {
    UINT id;
    const char* text; // UTF-8
};

// A menu in resource order: an item with MF_POPUP opens a sub-menu whose
// items follow; the last item of every level carries MF_END.
struct MenuItemTemplate {
    UINT id;
    const char* text; // UTF-8; "" with MF_SEPARATOR
    UINT flags;       // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED, MF_END
};

struct MenuTemplate {
    UINT id;
    std::vector<MenuItemTemplate> items;
};

struct AcceleratorEntry {
    BYTE fVirt; // FVIRTKEY | FSHIFT | FCONTROL | FALT
    WORD key;   // virtual key
    WORD cmd;
};

struct AcceleratorTable {
    UINT id;
    std::vector<AcceleratorEntry> entries;
};

// Toolbar: the buttons' command ids in order (ID_SEPARATOR for a gap), their
// images side by side in one image resource.
struct ToolBarTemplate {
    UINT id;
    int buttonWidth;
    int buttonHeight;
    std::vector<UINT> buttons;
};

// PNG or BMP bytes.
struct ImageResource {
    UINT id;
    const unsigned char* data;
    size_t size;
};

struct ResourceTable {
    LANGID language = 1041;
    std::vector<StringResource> strings;
    std::vector<const DialogTemplate*> dialogs;
    std::vector<MenuTemplate> menus;
    std::vector<AcceleratorTable> accelerators;
    std::vector<ToolBarTemplate> toolbars;
    std::vector<ImageResource> images; // bitmaps (toolbar strips, tree images, pictures)
    // Icons: a number of their own, apart from the bitmaps'. An icon with
    // several sizes has one entry per size under the same id.
    std::vector<ImageResource> icons = {};
};

// What kuvo_embed_images() (cmake/KuvoEmbedImages.cmake) compiles into a
// module, for its table's images and icons. Each module that calls it has
// its own; they are not exported.
std::vector<ImageResource> KuvoEmbeddedBitmaps();
std::vector<ImageResource> KuvoEmbeddedIcons();

// The symbol a language library exports.
using ResourceTableFunction = const ResourceTable* (*)();
constexpr const char* kResourceTableSymbol = "KuvoResourceTable";

// A module's built-in resources; returns the handle that stands for them.
// The table must live as long as the process (a static of the module).
PLATFORM_API HINSTANCE RegisterResourceModule(const ResourceTable* table, const char* name);
PLATFORM_API void UnregisterResourceModule(HINSTANCE module);

// "<folder>/<stem>.<id>.so" for a module path "<folder>/<stem>.<ext>" (a name
// without extension is the whole stem). Code page 932.
PLATFORM_API std::string LanguageLibraryPath(const std::string& modulePath, LANGID language);
// Loads a language library and registers its table; null (and the reason in
// *error) when the file is missing or exports no table.
PLATFORM_API HINSTANCE LoadResourceLibrary(const std::string& path, std::string* error = nullptr);
PLATFORM_API void FreeResourceLibrary(HINSTANCE module);

PLATFORM_API const ResourceTable* GetResourceTable(HINSTANCE module);

// Lookups in the current resource module, then in every registered module in
// registration order (the resource chain).
PLATFORM_API const DialogTemplate* FindDialogTemplate(UINT id);
PLATFORM_API const MenuTemplate* FindMenuTemplate(UINT id);
PLATFORM_API const AcceleratorTable* FindAcceleratorTable(UINT id);
PLATFORM_API const ToolBarTemplate* FindToolBarTemplate(UINT id);
PLATFORM_API const ImageResource* FindImageResource(UINT id);

// Every entry with that id among the bitmaps or the icons of one module:
// module itself, or (null) the first of the current module and the chain
// that has the id. *foundIn tells which module it was.
PLATFORM_API std::vector<const ImageResource*> FindImageResources(HINSTANCE module, UINT id, bool icons,
                                                                  HINSTANCE* foundIn = nullptr);

// Makes module the current resource module for the scope's lifetime; scopes
// nest, each restores what it found. Restore() ends it early.
class PLATFORM_API CResourceScope {
public:
    explicit CResourceScope(HINSTANCE module);
    ~CResourceScope();
    CResourceScope(const CResourceScope&) = delete;
    CResourceScope& operator=(const CResourceScope&) = delete;
    void Restore();

private:
    HINSTANCE m_saved;
    bool m_active;
};

} // namespace Platform

PLATFORM_API HINSTANCE AfxGetResourceHandle();
PLATFORM_API void AfxSetResourceHandle(HINSTANCE module);
// The string with that id from the current module (then the chain), code page
// 932. FALSE and an empty text when there is none.
PLATFORM_API BOOL AfxLoadString(UINT id, std::string& text);
PLATFORM_API std::string AfxLoadString(UINT id);
// From one module only; the length copied (0: none).
PLATFORM_API int LoadString(HINSTANCE module, UINT id, char* buffer, int bufferMax);
