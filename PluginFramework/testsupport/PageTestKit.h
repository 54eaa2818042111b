#pragma once

// What the tests of every plug-in's windows share: a host frame that passes
// the plug-ins' messages on, the states of a window's controls read as
// texts, input into a field and leaving it as a person does, and pictures
// of a window in the test's folder of pictures. Link KuvoGuiTestSupport.

#include "PluginFramework/Gui/ZoltpPageEngine.h"
#include "PluginFramework/ZoltpPluginApi.h"

#include "Encoding/Babel.h"
#include "Platform/Gui/Controls.h"
#include "Platform/Gui/Frame.h"
#include "Platform/testsupport/GuiTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace pagetest {

namespace T = Platform::Test;

inline std::string Utf8(const std::string& cp932) {
    return babel::sjis_cp932_to_utf8(cp932);
}

inline std::string Cp932(const std::string& utf8) {
    return babel::utf8_to_sjis_cp932(utf8);
}

// Replaces the first match of a pattern in a text (a description, a
// project); fails the test when there is none.
inline void Replace(std::string& text, const std::string& pattern, const std::string& with) {
    const std::regex re(pattern);
    ASSERT_TRUE(std::regex_search(text, re)) << pattern;
    text = std::regex_replace(text, re, with, std::regex_constants::format_first_only);
}

// The host's frame: the plug-ins' views live in it, and what they send to
// the host (output lines, value and control requests, kernel objects) goes
// on to target, a host fake or a relay between real plug-ins; onMessage
// sees each message first.
class CForwardingFrame : public CFrameWnd {
public:
    explicit CForwardingFrame(std::function<HWND()> target) : m_target(std::move(target)) {
        for (UINT message :
             {UINT(UM_OUTPUT_TEXT), UINT(UM_GET_PLUGIN_VALUE), UINT(UM_PLUGIN_REQUEST),
              UINT(UM_ADD_KERNEL_OBJECT), UINT(UM_REMOVE_KERNEL_OBJECT), UINT(UM_UPDATE_KERNEL_OBJECT)})
            MapMessage(message, [this, message](WPARAM w, LPARAM l) {
                if (onMessage)
                    onMessage(message, w, l);
                HWND target = m_target ? m_target() : nullptr;
                return target ? ::SendMessage(target, message, w, l) : LRESULT(0);
            });
    }

    std::function<void(UINT, WPARAM, LPARAM)> onMessage;

private:
    std::function<HWND()> m_target;
};

// -- controls of a window, by id

inline HWND Item(HWND window, int id) {
    return GetDlgItem(window, id);
}

// The control's text (UTF-8); "<no control>" when the window has none.
inline std::string Text(HWND window, int id) {
    CWnd* control = CWnd::FromHandle(Item(window, id));
    return control ? Utf8(control->GetWindowText()) : "<no control>";
}

inline bool Checked(HWND window, int id) {
    return SendDlgItemMessage(window, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

inline bool Enabled(HWND window, int id) {
    HWND control = Item(window, id);
    return control && IsWindowEnabled(control);
}

// Shown as far as its own flag goes (its window may be hidden).
inline bool IsShown(HWND window, int id) {
    CWnd* control = CWnd::FromHandle(Item(window, id));
    return control && (control->GetStyle() & WS_VISIBLE);
}

// Visible on the screen: itself and every window it lies in.
inline bool Visible(HWND window, int id) {
    HWND control = Item(window, id);
    return control && IsWindowVisible(control);
}

// A control's state as a table of cases writes it: "[x]" or "[ ]" for a
// button when like is one of those, else its text.
inline std::string State(HWND window, int id, const std::string& like) {
    if (like == "[x]" || like == "[ ]")
        return Checked(window, id) ? "[x]" : "[ ]";
    return Text(window, id);
}

// Every control of the map shows its state ("[x]", "[ ]" or a text).
inline void ExpectStates(HWND window, const std::map<int, std::string>& states,
                         const std::string& when = "") {
    for (const auto& [id, expected] : states)
        EXPECT_EQ(State(window, id, expected), expected) << "control " << id << " " << when;
}

// The ids of those controls that are enabled, in the order given.
inline std::vector<int> EnabledOf(HWND window, const std::vector<int>& ids) {
    std::vector<int> enabled;
    for (int id : ids)
        if (Enabled(window, id))
            enabled.push_back(id);
    return enabled;
}

// The controls of an engine's rows (fields and their spins) that are
// disabled, in id order.
inline std::vector<int> DisabledRows(HWND window, const GUI::CZoltpPageEngine& engine) {
    std::vector<int> disabled;
    for (const GUI::ZoltpBinding& row : engine.Rows())
        for (int id : {row.id, row.spinId})
            if (id > 0 && Item(window, id) && !Enabled(window, id))
                disabled.push_back(id);
    std::sort(disabled.begin(), disabled.end());
    disabled.erase(std::unique(disabled.begin(), disabled.end()), disabled.end());
    return disabled;
}

// -- input as a person gives it

// Keys typed into an address control from its first part, that part selected
// as a click and Ctrl+A leave it; the other parts keep what they held until
// the typing reaches them.
inline void TypeAddress(HWND window, int id, const std::string& keys) {
    HWND address = Item(window, id);
    T::Focus(address);
    T::PressKey(address, 'A', false, true);
    T::TypeUtf8(address, keys);
}

// Empties an edit as the user does (all selected, then Backspace) and types
// a text (UTF-8) into it; the focus stays there. An editable combo box is
// emptied whole first.
inline void Enter(HWND window, int id, const std::string& text) {
    HWND edit = Item(window, id);
    T::Focus(edit);
    if (dynamic_cast<CComboBox*>(CWnd::FromHandle(edit))) {
        SetWindowText(edit, "");
    } else {
        ::SendMessage(edit, EM_SETSEL, 0, -1);
        T::PressKey(edit, VK_BACK);
    }
    if (!text.empty())
        T::TypeUtf8(edit, text);
}

// The focus moves on with Tab from where it is.
inline void Leave() {
    T::Tab();
}

// The focus taken away from a control, as a click elsewhere in its window does.
inline void Leave(HWND window, int id) {
    T::Focus(Item(window, id));
    T::Focus(window);
    T::Pump();
}

// A text put into a control whole, as a paste or code puts it (past its
// limit); the focus stays there.
inline void Put(HWND window, int id, const std::string& text) {
    T::Focus(Item(window, id));
    SetWindowText(Item(window, id), Cp932(text).c_str());
}

inline void EnterAndLeave(HWND window, int id, const std::string& text) {
    Enter(window, id, text);
    Leave();
}

// A text put into an edit whole, as code sets it (past its limit), then the
// focus moves on with Tab.
inline void PutAndLeave(HWND window, int id, const std::string& text) {
    Put(window, id, text);
    T::Tab();
}

inline void ClickOn(HWND window, int id) {
    T::Click(Item(window, id));
}

// -- pictures

using T::kViewSizes;
using T::ViewSize;

// Draws the window into "<test work folder>/Screenshots/<name>.png": drawn,
// not blank, every text drawable with the fonts at hand, and its layout
// sound at fit (nothing off the page, nothing overlapping, no text cut).
inline void Picture(HWND window, const std::string& name, T::Fit fit = T::Fit::Whole,
                    const std::vector<T::LayoutException>& known = {}) {
    T::Pump();
    const std::string path = std::string(KUVO_TEST_WORK_DIR) + "/Screenshots/" + name + ".png";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const T::RenderReport report = T::RenderToPng(window, path);
    EXPECT_TRUE(report.written) << path;
    EXPECT_GT(report.colours, 1) << path << " is blank";
    EXPECT_TRUE(report.missingGlyphs.empty())
        << name << ": " << ::testing::PrintToString(report.missingGlyphs);
    T::ExpectLayout(window, fit, name, known);
}

} // namespace pagetest
