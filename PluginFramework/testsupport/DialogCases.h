#pragma once

// A table of cases for an edit dialog that works on a copy of one record:
// the record it opens on, what it shows, what the user does, what is
// disabled then, and the record taken back after OK (or OK refused with its
// warnings). A plug-in's test runs each case with its own way of opening
// the dialog. Link KuvoGuiTestSupport.

#include "PluginFramework/Gui/ZoltpDialog.h"
#include "PluginFramework/testsupport/PageTestKit.h"

#include "Platform/Gui/Services.h"
#include "Platform/MessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pagetest {

// States of controls: an edit's text (UTF-8), or "[x]" / "[ ]" for a
// check box or radio button.
using Shown = std::vector<std::pair<int, std::string>>;

inline void ExpectShown(HWND dialog, const Shown& shown, const char* when) {
    for (const auto& [id, expected] : shown)
        EXPECT_EQ(State(dialog, id, expected), expected) << "control " << id << " " << when;
}

// The controls of the dialog's rows (fields and their spins) that are
// disabled, in id order.
inline std::vector<int> DisabledControls(HWND dialog) {
    auto* window = dynamic_cast<GUI::CZoltpDialog*>(CWnd::FromHandle(dialog));
    return window && window->Engine() ? DisabledRows(dialog, *window->Engine()) : std::vector<int>{};
}

template <class Object> class DialogCase {
public:
    explicit DialogCase(std::string what) : what(std::move(what)) {}
    // The record before the dialog opens (its defaults otherwise).
    DialogCase& Given(std::function<void(Object&)> f) { return given = std::move(f), *this; }
    // Right after opening.
    DialogCase& Shows(Shown s) { return shown = std::move(s), *this; }
    // What the user does before OK is clicked.
    DialogCase& Act(std::function<void(HWND)> f) { return act = std::move(f), *this; }
    // After the act.
    DialogCase& Then(Shown s) { return then = std::move(s), *this; }
    // Exactly these controls of the dialog's rows disabled after the act.
    DialogCase& Disabled(std::vector<int> ids) { return disabled = std::move(ids), *this; }
    // The record taken back after OK.
    DialogCase& Expect(std::function<void(const Object&)> f) { return expect = std::move(f), *this; }
    // The dialog adds the record (its checks may differ).
    DialogCase& New() { return isNew = true, *this; }
    // OK refused: the dialog stays open (and is cancelled), the warnings shown.
    DialogCase& Refused(std::vector<std::string> warnings) {
        return refusedWith = std::move(warnings), *this;
    }
    // Refused with boxes of another kind than the dialog's own (the entry
    // check every dialog shares).
    DialogCase& RefusedAs(UINT type, std::vector<std::string> warnings) {
        return boxType = type, Refused(std::move(warnings));
    }

    std::string what;
    std::function<void(Object&)> given;
    Shown shown;
    std::function<void(HWND)> act;
    Shown then;
    std::optional<std::vector<int>> disabled;
    std::function<void(const Object&)> expect;
    bool isNew = false;
    std::optional<std::vector<std::string>> refusedWith;
    std::optional<UINT> boxType;
};

// Runs a case: open runs the dialog on the record (new or not) and answers
// whether it was taken back; stored tells a record's whole state, to see
// that a refused dialog gives nothing back. Refusals are boxes of warningType.
template <class Object>
void RunDialogCase(const DialogCase<Object>& c, const std::function<bool(Object&, bool)>& open,
                   const std::function<std::string(const Object&)>& stored,
                   UINT warningType = MB_OK | MB_ICONWARNING) {
    SCOPED_TRACE(c.what);
    Object object;
    if (c.given)
        c.given(object);
    const std::string before = stored(object);
    Platform::CMessageBoxRecorder boxes;
    Platform::CModalDialogDriver driver;
    bool opened = false;
    driver.handlers.push_back([&](HWND dialog) {
        opened = true;
        ExpectShown(dialog, c.shown, "on opening");
        if (c.act)
            c.act(dialog);
        ExpectShown(dialog, c.then, "after the act");
        if (c.disabled) {
            EXPECT_EQ(DisabledControls(dialog), *c.disabled);
        }
        ClickOn(dialog, IDOK);
        if (c.refusedWith) {
            EXPECT_TRUE(IsWindowVisible(dialog)) << "OK refused: the dialog stays open";
        }
    });
    const bool taken = open(object, c.isNew);
    EXPECT_TRUE(opened);
    std::vector<std::string> warnings;
    for (const Platform::MessageBoxRequest& box : boxes.requests) {
        EXPECT_EQ(box.type, c.boxType.value_or(warningType));
        warnings.push_back(Utf8(box.text));
    }
    EXPECT_EQ(warnings, c.refusedWith.value_or(std::vector<std::string>{}));
    EXPECT_EQ(taken, !c.refusedWith);
    if (!taken) {
        EXPECT_EQ(stored(object), before) << "a cancelled dialog gives nothing back";
    } else if (c.expect) {
        c.expect(object);
    }
}

} // namespace pagetest
