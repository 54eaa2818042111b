#pragma once

// GUI tests of any component: the window system on the offscreen platform,
// input given as a person gives it (real key and mouse events reach the
// controls), and pictures of windows. Free of the toolkit's headers.

#include "Platform/Gui/Menu.h"
#include "Platform/Gui/WinDefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Platform {
namespace Test {

using MenuItemInfoForTest = Platform::MenuItemInfo;

// Starts the window system headless (offscreen unless QT_QPA_PLATFORM is
// set), once per process.
void EnsureWindowSystem();

// A test of windows: the window system is up; pending events (deferred
// deletions) are delivered after each test.
class CGuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Shows a top-level window (or the one holding a control) and makes it the
// active window, so that focus changes send their notifications.
void ShowAndActivate(HWND window);
// Delivers what the event loop has pending.
void Pump();

// -- input
void Focus(HWND control);
// Moves the focus by Tab (Shift+Tab when backwards) from the focused control.
void Tab(bool backwards = false);
// Types a code-page-932 text into a control (it gets the focus first).
void Type(HWND control, const std::string& text);
void TypeUtf8(HWND control, const std::string& utf8Text);
void PressKey(HWND control, UINT virtualKey, bool shift = false, bool control_ = false);
void Click(HWND control);
// A click at a point of a window's client area as the mouse gives it: to
// the child the point is on, passing through children that let clicks pass.
void ClickAt(HWND window, POINT point);
void RightClick(HWND control);
// As the user chooses: the drop-down's item (CBN_SELCHANGE follows).
void ChooseComboItem(HWND combo, int index);
void ClickListItem(HWND listView, int item, int subItem = 0);
void DoubleClickListItem(HWND listView, int item, int subItem = 0);
void ClickListCheckBox(HWND listView, int item);
// The tool tip a cell of a list shows when the mouse rests on it (code page
// 932); empty when it shows none.
std::string ListCellToolTip(HWND listView, int item, int subItem);
void ClickListBoxItem(HWND listBox, int item);
void ClickTreeItem(HWND tree, HTREEITEM item);
void DoubleClickTreeItem(HWND tree, HTREEITEM item);
void ClickTab(HWND tabControl, int index);
// One step of an up-down control as if the arrow was held for heldSeconds.
void SpinStep(HWND upDown, int direction, double heldSeconds = 0.0);
void ClickSpinArrow(HWND upDown, bool up);
// Turns the mouse wheel over an empty spot of a window by notches (positive:
// towards the person, which scrolls down).
void TurnWheel(HWND window, int notches);

// Opens menu index of a frame's menu bar as the user does (the frame's
// OnInitMenuPopup and the update handlers run) and returns its items.
std::vector<MenuItemInfoForTest> OpenMenuBarPopup(HWND frame, int index);
// Drops files (code page 932 paths) on a window.
void DropFiles(HWND window, const std::vector<std::string>& paths);
// The same with paths as the system names them (UTF-8), any character.
void DropFilesUtf8(HWND window, const std::vector<std::string>& utf8Paths);

// -- pictures
struct RenderReport {
    bool written = false;
    int width = 0;
    int height = 0;
    // "<text>: U+XXXX" for every character the font of its widget cannot draw.
    std::vector<std::string> missingGlyphs;
    // Distinct colours in the picture (counted up to 4096): 1 is a blank window.
    int colours = 0;
};
// Renders a window (and its children) into a PNG file; also checks its texts.
RenderReport RenderToPng(HWND window, const std::string& path);

// What a person would see wrong in the layout of a shown window, one line a
// finding naming the control ('button 1025 "Add"') and by how much.
struct LayoutFindings {
    // A control, or a part of it, outside the visible area of its page or
    // dialog, or beyond the left or right edge of the view it scrolls in (a
    // view may scroll up and down, never sideways: one that can is listed);
    // not a control over a list's cells, which scrolls with them.
    std::vector<std::string> offPage;
    // Two visible sibling controls over each other. A group box or a tab
    // control around the whole of another, a spin and its buddy, the lines
    // and pictures of a drawing are meant to lie so.
    std::vector<std::string> overlaps;
    // A text its control cannot show whole, measured with the control's own
    // font: a label, a button, a check box, a radio button, a group box's
    // title, a combo box's item, a list's column heading, the values of a
    // list's rows in view (a list scrolls sideways rather than cut them);
    // and a text that
    // ends less than 4 px before the control beside it (it reads as
    // running into it).
    std::vector<std::string> cutTexts;
};
// The layout of a window's visible controls, its own children and theirs.
LayoutFindings CheckLayout(HWND window);

// How much of a window must fit: at the default size everything; at a
// smaller size its view may scroll, and only overlaps and cut texts count.
enum class Fit { Whole, Scrolling };
// A known fault of a picture's layout, kept until it is mended: the
// pictures whose name contains picture, the findings that contain finding.
struct LayoutException {
    const char* picture;
    const char* finding;
    const char* reason;
};
// The findings that count at fit, less the known exceptions of a picture.
std::vector<std::string> LayoutFaults(const LayoutFindings& findings, Fit fit, const std::string& picture,
                                      const std::vector<LayoutException>& known = {});
// The host frame's view area (pixels) at the frame's default size and at
// 800 x 560, the navigation pane on the left and the output pane below: the
// sizes the pictures of a view are taken at (the host's own pictures check
// that its frame gives these).
struct ViewSize {
    const char* name;
    int width;
    int height;
    Fit fit;
};
inline constexpr ViewSize kViewSizes[] = {{"default", 758, 556, Fit::Whole},
                                          {"800x560", 534, 348, Fit::Scrolling}};

// Makes a frame's view area (its client, where the view lies) the size's.
void ResizeViewArea(HWND frame, const ViewSize& size);

// The single-line edits and combo boxes of a window (and its children) whose
// text now shown is wider than the part that shows it: "<control>: "<text>"
// wants N px, has M".
std::vector<std::string> CutValues(HWND window);

// Fails the test with each fault of a window's layout that counts at fit.
void ExpectLayout(HWND window, Fit fit, const std::string& picture,
                  const std::vector<LayoutException>& known = {});
// Runs open, which shows one of the toolkit's own modal dialogs (a message
// box, a file dialog), renders that dialog once it is up, then closes it
// (as Escape does).
RenderReport RenderToolkitDialogToPng(const std::function<void()>& open, const std::string& path);
// A message box as the user sees it, measured while it is up.
struct MessageBoxLook {
    RenderReport picture;
    bool shown = false;
    std::string text;    // as shown (UTF-8)
    std::string details; // under its details button; empty without one
    int width = 0;       // of the box
    // The text's label: its width, its right edge in the box, and the width
    // its widest part that cannot be broken needs (more than the label's
    // width: that part is cut).
    int textWidth = 0;
    int textRight = 0;
    int widestRun = 0;
    // The box as a whole within the screen's available area, and its width.
    bool onScreen = false;
    int screenWidth = 0;
};
// Runs open, which shows a message box, measures and renders the box once
// it is up, then closes it (as Escape does).
MessageBoxLook RenderMessageBoxToPng(const std::function<void()>& open, const std::string& path);
// Opens an edit's context menu with a right click and chooses its Paste.
void PasteFromContextMenu(HWND edit);
// Renders the toolkit window shown with that object name (the progress
// window is "KuvoProgress"); nothing written when none shows.
RenderReport RenderNamedWindowToPng(const std::string& objectName, const std::string& path);
// Opens a combo box's list, renders it, closes it.
RenderReport RenderComboListToPng(HWND combo, const std::string& path);
// The texts shown by a window and its children that have characters their
// font lacks.
std::vector<std::string> MissingGlyphs(HWND window);
// The family of the font a control draws with.
std::string FontFamily(HWND window);
// The families the dialogs may show Japanese in, the one they prefer first
// (installed or not).
std::vector<std::string> JapaneseFontFamilies();
bool IsFontFamilyInstalled(const std::string& family);
// Makes the dialogs made from now on (and the windows that take the
// application's font) draw in family; an empty one goes back to the family
// they prefer.
void UseDialogFontFamily(const std::string& family);
// The caption on a tabbed pane's tab as it is drawn (code page 932): cut
// short with "…" where the tab is too narrow for it; empty when the pane
// has no tab.
std::string PaneTabText(HWND pane);
// The tool tip of a tabbed pane's tab (code page 932); empty when it has none.
std::string PaneTabToolTip(HWND pane);
// The colour of a pixel of a PNG file; CLR_NONE when the file cannot be read
// or the pixel is outside.
COLORREF PngPixel(const std::string& path, int x, int y);

// -- assistive technology
// What a screen reader reads of a control (UTF-8): the name of its role
// ("PushButton", "RadioButton" ...), its name and its description.
struct AccessibleLook {
    std::string role;
    std::string name;
    std::string description;
    bool checked = false;
};
AccessibleLook ReadAccessible(HWND control);
// Does a control's press action, as a screen reader does; false when it has none.
bool PressAccessible(HWND control);
// Read through the accessibility tree of a window, with everything in it (a
// frame's menus, tool bars and panes, the page shown): one line for each
// control a user can reach (buttons, boxes, fields, lists, tabs, menu
// items) without a name, and for each control of the layer whose role is
// not the one of its kind. seen, when given, gets what was read of each.
std::vector<std::string> AccessibilityFaults(HWND window, std::vector<AccessibleLook>* seen = nullptr);

} // namespace Test
} // namespace Platform
