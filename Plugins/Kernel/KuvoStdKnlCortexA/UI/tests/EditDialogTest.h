#pragma once

// The kernel plug-in started with a host that records its messages and
// answers the CPU plug-in's interrupt ranges; an edit dialog run on an
// object through the list pages' entry point, the user's input given as a
// person gives it, and one table of cases per dialog.

#include "Plugins/Kernel/KuvoStdKnlCortexA/tests/KernelObjectForms.h"
#include "Plugins/Kernel/KuvoStdKnlCortexA/tests/KernelTestHost.h"
#include "UI/KernelStdDialogIds.h"
#include "UI/KernelStdEditDialogs.h"

#include "Encoding/Babel.h"
#include "Platform/Gui/Services.h"
#include "Platform/MessageBox.h"
#include "Platform/testsupport/GuiTest.h"
#include "PluginFramework/testsupport/TestFiles.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace T = Platform::Test;

// States of controls: an edit's text (UTF-8), or "[x]" / "[ ]" for a
// check box or radio button.
using Shown = std::vector<std::pair<int, std::string>>;

// One case of a dialog's table: the object it opens on, what it shows, what
// the user does, and the object taken back.
template <class Object> class DialogCase {
public:
    explicit DialogCase(std::string what) : what(std::move(what)) {}
    // The object before the dialog opens (the class defaults otherwise).
    DialogCase& Given(std::function<void(Object&)> f) { return given = std::move(f), *this; }
    // Right after opening.
    DialogCase& Shows(Shown s) { return shown = std::move(s), *this; }
    // What the user does before OK is clicked.
    DialogCase& Act(std::function<void(HWND)> f) { return act = std::move(f), *this; }
    // After the act.
    DialogCase& Then(Shown s) { return then = std::move(s), *this; }
    // Exactly these controls of the dialog's table disabled after the act.
    DialogCase& Disabled(std::vector<int> ids) { return disabled = std::move(ids), *this; }
    // The object taken back after OK.
    DialogCase& Expect(std::function<void(const Object&)> f) { return expect = std::move(f), *this; }
    // The dialog adds the object (the interrupt dialogs' check differs).
    DialogCase& New() { return isNew = true, *this; }
    // OK refused: the dialog stays open (and is cancelled), the warnings shown.
    DialogCase& Refused(std::vector<std::string> warnings) {
        return refusedWith = std::move(warnings), *this;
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
};

inline std::string Utf8(const std::string& cp932) {
    return babel::sjis_cp932_to_utf8(cp932);
}

inline std::string ControlText(HWND dialog, int id) {
    CWnd* control = CWnd::FromHandle(GetDlgItem(dialog, id));
    return control ? Utf8(control->GetWindowText()) : "<no control>";
}

inline std::string State(HWND dialog, int id, const std::string& like) {
    if (like == "[x]" || like == "[ ]")
        return SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED ? "[x]" : "[ ]";
    return ControlText(dialog, id);
}

inline void ExpectShown(HWND dialog, const Shown& shown, const char* when) {
    for (const auto& [id, expected] : shown)
        EXPECT_EQ(State(dialog, id, expected), expected) << "control " << id << " " << when;
}

// The controls of the dialog's table (edits, their spin controls, buttons)
// that are disabled, in id order.
inline std::vector<int> DisabledControls(HWND dialog) {
    auto* page = dynamic_cast<GUI::CZoltpDialog*>(CWnd::FromHandle(dialog));
    std::vector<int> disabled;
    if (!page || !page->Engine())
        return disabled;
    for (const GUI::ZoltpBinding& row : page->Engine()->Rows()) {
        for (int id : {row.id, row.spinId}) {
            if (id && !IsWindowEnabled(GetDlgItem(dialog, id)))
                disabled.push_back(id);
        }
    }
    std::sort(disabled.begin(), disabled.end());
    disabled.erase(std::unique(disabled.begin(), disabled.end()), disabled.end());
    return disabled;
}

// Empties an edit and types a text (UTF-8) into it; the focus stays there.
inline void Enter(HWND dialog, int id, const std::string& text) {
    HWND edit = GetDlgItem(dialog, id);
    T::Focus(edit);
    SetWindowText(edit, "");
    T::TypeUtf8(edit, text);
}

// A text put into an edit whole, as code sets it (past its limit), then
// the focus moves on with Tab.
inline void PutAndLeave(HWND dialog, int id, const std::string& text) {
    HWND edit = GetDlgItem(dialog, id);
    T::Focus(edit);
    SetWindowText(edit, text.c_str());
    T::Tab();
}

// Enter, then the focus moves on with Tab.
inline void EnterAndLeave(HWND dialog, int id, const std::string& text) {
    Enter(dialog, id, text);
    T::Tab();
}

inline void ClickIn(HWND dialog, int id) {
    T::Click(GetDlgItem(dialog, id));
}

class EditDialogTest : public KernelPluginTest {
protected:
    void SetUp() override {
        T::EnsureWindowSystem();
        StartPlugin();
        ASSERT_EQ(plugin->NewProject(nullptr), 0);
        answerValue = [this](ZoltpParamRequest& request) -> LRESULT {
            const auto it = cpu.find(request.key ? request.key : "");
            if (it == cpu.end())
                return 0;
            *static_cast<int*>(request.value) = it->second;
            return 1;
        };
    }
    void TearDown() override {
        T::Pump();
        KernelPluginTest::TearDown();
    }

    // Loads the fixture description with each (text, replacement) applied.
    void UseDescription(const std::vector<std::pair<std::string, std::string>>& changes) {
        std::string text = testsupport::ReadFile(testsupport::TestDataFile("kernel.dexml"));
        for (const auto& [from, to] : changes) {
            const size_t at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        }
        const std::string path = dir + "/changed.dexml";
        testsupport::WriteFile(path, text);
        ASSERT_TRUE(document->LoadDescription(path.c_str()));
    }

    // The keys asked of the CPU plug-in through the host, in order.
    std::vector<std::string> CpuKeys() const {
        std::vector<std::string> keys;
        for (const HostMessage& m : messages) {
            if (m.message == UM_GET_PLUGIN_VALUE && m.wParam == ZOLTP_KIND_CPU)
                keys.push_back(m.request.key ? m.request.key : "");
        }
        return keys;
    }

    template <class Object> void Run(const DialogCase<Object>& c) {
        SCOPED_TRACE(c.what);
        Object object;
        if (c.given)
            c.given(object);
        const std::string before = Stored(object);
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
            ClickIn(dialog, IDOK);
            if (c.refusedWith) {
                EXPECT_TRUE(IsWindowVisible(dialog)) << "OK refused: the dialog stays open";
            }
        });
        const bool taken = KernelStdEditObject(document, nullptr, object, c.isNew);
        EXPECT_TRUE(opened);
        std::vector<std::string> warnings;
        for (const Platform::MessageBoxRequest& box : boxes.requests) {
            EXPECT_EQ(box.type, UINT(MB_OK | MB_ICONWARNING));
            warnings.push_back(Utf8(box.text));
        }
        EXPECT_EQ(warnings, c.refusedWith.value_or(std::vector<std::string>{}));
        EXPECT_EQ(taken, !c.refusedWith);
        if (!taken) {
            EXPECT_EQ(Stored(object), before) << "a cancelled dialog gives nothing back";
        } else if (c.expect) {
            c.expect(object);
        }
    }

    template <class Object> void RunAll(const std::vector<DialogCase<Object>>& cases) {
        for (const DialogCase<Object>& c : cases)
            Run(c);
    }

    std::map<std::string, int> cpu = {
        {"CFG_INTNOMIN", 32}, {"CFG_INTNOMAX", 511}, {"CFG_INTNOINC", 1},
        {"CFG_IMASK_MIN", 1}, {"CFG_IMASK_MAX", 31}, {"CFG_IMASK_INC", 1},
    };
};
