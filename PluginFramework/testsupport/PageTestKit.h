#pragma once

// What the tests of every plug-in's windows share: a host frame that passes
// the plug-ins' messages on, the states of a window's controls read as
// texts, input into a field and leaving it as a person does, and pictures
// of a window in the test's folder of pictures. Link KuvoGuiTestSupport.

#include "PluginFramework/Gui/ZoltpPageEngine.h"
#include "PluginFramework/Gui/ZoltpText.h"
#include "PluginFramework/ZoltDexmlElement.h"
#include "PluginFramework/ZoltpPluginApi.h"

#include "Encoding/Babel.h"
#include "Platform/Gui/Controls.h"
#include "Platform/Gui/Dialog.h"
#include "Platform/Gui/Frame.h"
#include "Platform/Gui/Services.h"
#include "Platform/NumberReader.h"
#include "Platform/testsupport/GuiTest.h"
#include "Platform/testsupport/WindowWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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

// How a text reaches a field through the clipboard.
enum class PasteBy { CtrlV, Menu };

// A text (UTF-8) pasted over an edit's whole text as a person pastes it:
// put on the system's clipboard, the edit's text selected, then Ctrl+V or
// the context menu's Paste. The focus stays there.
inline void Paste(HWND window, int id, const std::string& text, PasteBy by = PasteBy::CtrlV) {
    HWND edit = Item(window, id);
    T::Focus(edit);
    // The system's clipboard, also where a test records what is copied.
    Platform::IClipboard* recorder = Platform::SetClipboard(nullptr);
    const bool put = Platform::SetClipboardData({{CF_TEXT, Cp932(text)}});
    Platform::SetClipboard(recorder);
    ASSERT_TRUE(put);
    ::SendMessage(edit, EM_SETSEL, 0, -1);
    if (by == PasteBy::CtrlV)
        T::PressKey(edit, 'V', false, true);
    else
        T::PasteFromContextMenu(edit);
    T::Pump();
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

// -- every field that refuses or corrects what it is given

// A number row of an engine that refuses or corrects what it is given:
// corrected when left or as typed, in a window that refuses entries, or in
// a dialog that judges its fields at OK (atOk); shown, enabled and writable
// now. Its limits: its own range source, else its element's spin box, else
// the row's own (Between), else -- where the window refuses or judges --
// the values of its kind. Rows the project's validation checks later are
// not walked.
struct RangedField {
    const GUI::ZoltpBinding* row;
    int64_t lower;
    int64_t upper;
    int64_t step = 0; // a correction when left raises the value to a multiple of it (0: none)
};

inline std::vector<RangedField> RangedFields(HWND window, const GUI::CZoltpPageEngine& engine,
                                             bool atOk = false) {
    std::vector<RangedField> fields;
    for (const GUI::ZoltpBinding& row : engine.Rows()) {
        const bool corrected = row.flags & (GUI::ZB_KILLFOCUS | GUI::ZB_KILLFOCUS_LOWER | GUI::ZB_LIVE_RANGE);
        const bool judged = engine.RefusesEntries() || atOk;
        if (row.control != GUI::ZoltpControl::Number || row.number == GUI::ZoltpNumber::Hex ||
            (row.flags & GUI::ZB_LOAD_ONLY) || !row.field.IsNumber() || !(corrected || judged) ||
            !IsShown(window, row.id) || !Enabled(window, row.id) ||
            (CWnd::FromHandle(Item(window, row.id))->GetStyle() & ES_READONLY))
            continue;
        std::unique_ptr<DEXML::CZoltDexmlSpinBox> made = row.range ? row.range() : nullptr;
        DEXML::CZoltDexmlElement* element = made ? nullptr : engine.Element(row);
        const DEXML::CZoltDexmlSpinBox* spin = made ? made.get() : element ? element->ToSpinBox() : nullptr;
        const bool isSigned = row.number == GUI::ZoltpNumber::Signed;
        if (spin)
            fields.push_back({&row,
                              isSigned ? int64_t(spin->GetLower()) : int64_t(uint32_t(spin->GetLower())),
                              isSigned ? int64_t(spin->GetUpper()) : int64_t(uint32_t(spin->GetUpper())),
                              (row.flags & GUI::ZB_KILLFOCUS) && !spin->GetAccels().empty()
                                  ? int64_t(spin->GetAccels().front().inc)
                                  : 0});
        else if (row.lowest <= row.highest)
            fields.push_back({&row, row.lowest, row.highest});
        else if (judged && row.number != GUI::ZoltpNumber::Unsigned64)
            fields.push_back(
                {&row, isSigned ? int64_t(INT32_MIN) : 0, isSigned ? INT32_MAX : int64_t(UINT32_MAX)});
    }
    return fields;
}

// The number a field's text stands for, as the window reads it (12a is 12).
inline int64_t ReadOf(const std::string& text) {
    return GUI::ReadTypedNumber(text, INT64_MIN, INT64_MAX);
}

// What a field shows after an input, against what the case keeps.
inline void ExpectLeft(const std::string& kept, const std::string& left, const std::string& before,
                       const std::string& shown, bool inRange, const std::string& upper, int64_t step = 0) {
    if (kept == "read") {
        // Raised to the step by a correction.
        int64_t read = ReadOf(shown);
        const int64_t rest = step > 0 ? ((read % step) + step) % step : 0;
        read += rest ? step - rest : 0;
        EXPECT_EQ(ReadOf(left), read) << "left " << left << ", shown " << shown;
    } else if (kept == "as shown") {
        EXPECT_EQ(left, inRange ? shown : upper) << "shown " << shown;
    } else {
        EXPECT_TRUE(left == before || left == upper) << "left " << left << " (before " << before << ")";
    }
}

namespace detail {

// The walk of ExpectEntriesKeepTheirValues; a dialog (commit null) judges
// each field as its OK does, the dialog kept open.
inline size_t WalkEntries(HWND window, GUI::CZoltpPageEngine& engine, const std::function<void()>& commit,
                          const std::string& where) {
    const bool atOk = !commit;
    const std::vector<RangedField> fields = RangedFields(window, engine, atOk);
    for (const RangedField& field : fields) {
        const GUI::ZoltpBinding& row = *field.row;
        const int id = row.id;
        const std::string name = where + " " + (row.name ? row.name : std::to_string(id));
        const bool corrected = row.flags & (GUI::ZB_KILLFOCUS | GUI::ZB_KILLFOCUS_LOWER | GUI::ZB_LIVE_RANGE);
        // Nines, so that no number the keys pass on the way is a limit; a
        // field corrected as typed gets the upper limit and one more digit
        // (nines would each replace the limit it was corrected to).
        const std::string above = (row.flags & GUI::ZB_LIVE_RANGE)
                                      ? std::to_string(field.upper) + "9"
                                      : std::string(std::to_string(field.upper).size() + 1, '9');
        struct Case {
            const char* what;
            std::function<void()> input;
            // What the field holds once left: "read" (the number the keys
            // left in front, a text after it corrected away or not),
            // "as shown" (what the keys left in the field, in range), or ""
            // (the value before or the upper limit).
            std::string kept;
        };
        const std::string upper = std::to_string(field.upper);
        const std::string original = Text(window, id);
        const Case cases[] = {
            {"typed above", [&] { Enter(window, id, above); }, ""},
            {"pasted above", [&] { Paste(window, id, above); }, ""},
            {"pasted above from the menu", [&] { Paste(window, id, above, PasteBy::Menu); }, ""},
            // Read as the lower limit it begins with: short enough for the
            // field's text limit to keep the letter.
            {"pasted with a letter", [&] { Paste(window, id, std::to_string(field.lower) + "a"); }, "read"},
            {"typed above, a digit deleted",
             [&] {
                 Enter(window, id, upper + "0");
                 T::PressKey(Item(window, id), VK_BACK);
             },
             "as shown"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(name + ": " + c.what);
            const std::string before = Text(window, id);
            const auto stored = [&] {
                const void* model = engine.Model();
                return model ? std::to_string(row.field.getNumber(model)) : std::string("<no model>");
            };
            const std::string storedBefore = stored();
            const std::vector<std::string> allowed = {before, std::to_string(field.lower), upper};
            c.input();
            const std::string shown = Text(window, id); // a text limit may have dropped keys
            const int64_t typed = ReadOf(shown);
            const bool inRange = typed >= field.lower && typed <= field.upper;
            const std::string whileTyped = stored();
            EXPECT_TRUE(std::find(allowed.begin(), allowed.end(), whileTyped) != allowed.end() ||
                        (inRange && whileTyped == std::to_string(typed)))
                << "stored while typed: " << whileTyped << " (before " << before << ", shown " << shown
                << ")";
            Leave(window, id);
            const std::string left = Text(window, id);
            if (atOk) {
                // Corrected when left, else kept as typed for OK to judge.
                if (corrected)
                    ExpectLeft(c.kept, left, before, shown, inRange, upper, field.step);
                else
                    EXPECT_EQ(left, shown) << "left";
                if (const std::optional<GUI::CZoltpPageEngine::Refusal> refusal = engine.RefusalOf(row)) {
                    // Refused: the text stays, focused for the user to put
                    // right, and the object keeps its value.
                    engine.ShowRefusal(*refusal);
                    T::Pump();
                    EXPECT_EQ(Text(window, id), left) << "refused";
                    EXPECT_EQ(::GetFocus(), Item(window, id)) << "refused";
                    EXPECT_EQ(stored(), storedBefore) << "refused";
                    EXPECT_FALSE(inRange) << "a value of the range refused: " << refusal->message;
                    // Back to the object's value for the next case.
                    EnterAndLeave(window, id, storedBefore);
                    continue;
                }
                engine.SaveData();
            } else {
                // A window that refuses entries judges them when it is committed.
                if (!engine.RefusesEntries())
                    ExpectLeft(c.kept, left, before, shown, inRange, upper, field.step);
                commit();
                if (engine.RefusesEntries())
                    ExpectLeft(c.kept, Text(window, id), before, shown, inRange, upper, field.step);
                else
                    EXPECT_EQ(Text(window, id), left) << "committed";
            }
            EXPECT_EQ(stored(), std::to_string(ReadOf(Text(window, id)))) << "the setting after commit";
        }
        // The field as it was, so that the walk leaves the window as it found it.
        EnterAndLeave(window, id, original);
        if (atOk)
            engine.SaveData();
        else
            commit();
    }
    return fields.size();
}

} // namespace detail

// Every ranged field of a window given a number above its range (typed,
// pasted with Ctrl+V and from the context menu), a number in range with a
// letter after it (pasted) and a number above the range partly deleted into
// it (Backspace), each left with a click elsewhere and then committed as the
// window's owner commits it (commit). While typed, the setting holds the
// value from before the edit or a limit; left, the field holds that value,
// the upper limit or what was typed in range -- never a number the keys
// passed on the way; a pasted 1a stands for 1 -- and committed, the setting
// holds the number the field shows. Each field then gets back what it held. where names the window in
// failures. The number of fields walked.
inline size_t ExpectEntriesKeepTheirValues(HWND window, GUI::CZoltpPageEngine& engine,
                                           const std::function<void()>& commit, const std::string& where) {
    return detail::WalkEntries(
        window, engine, commit ? commit : [] {}, where);
}

// The same for a dialog, kept open: each field judged as its OK judges it.
// A field no correction covers keeps what was typed when it is left; one
// its setting cannot take is refused (the text kept, the field focused, the
// dialog's object unchanged), any other is saved into the object as shown.
inline size_t ExpectDialogEntriesKeepTheirValues(HWND dialog, GUI::CZoltpPageEngine& engine,
                                                 const std::string& where) {
    return detail::WalkEntries(dialog, engine, nullptr, where);
}

// The walk over every window a person reaches (Platform/testsupport/WindowWalk.h).
using T::CWindowWalk;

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
