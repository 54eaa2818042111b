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
// Runs open, which shows one of the toolkit's own modal dialogs (a message
// box, a file dialog), renders that dialog once it is up, then closes it
// (as Escape does).
RenderReport RenderToolkitDialogToPng(const std::function<void()>& open, const std::string& path);
// Opens a combo box's list, renders it, closes it.
RenderReport RenderComboListToPng(HWND combo, const std::string& path);
// The texts shown by a window and its children that have characters their
// font lacks.
std::vector<std::string> MissingGlyphs(HWND window);
// The family of the font a control draws with.
std::string FontFamily(HWND window);
// The caption on a tabbed pane's tab as it is drawn (code page 932): cut
// short with "…" where the tab is too narrow for it; empty when the pane
// has no tab.
std::string PaneTabText(HWND pane);
// The tool tip of a tabbed pane's tab (code page 932); empty when it has none.
std::string PaneTabToolTip(HWND pane);
// The colour of a pixel of a PNG file; CLR_NONE when the file cannot be read
// or the pixel is outside.
COLORREF PngPixel(const std::string& path, int x, int y);

} // namespace Test
} // namespace Platform
