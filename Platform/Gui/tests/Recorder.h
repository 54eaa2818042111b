/*
 * Adds a log of control notifications and counters for OnInitDialog, OnOK and OnCancel to a dialog
 * that otherwise behaves as usual, as the overrides all go on to the base class. Tests work the
 * dialog and then read the log whole, by code or by count.
 */
#pragma once

// A dialog that records the notifications its controls send.

#include "Platform/Gui/Dialog.h"

#include <string>
#include <vector>

struct SeenNotification {
    UINT message; // WM_COMMAND or WM_NOTIFY
    int id;
    UINT code;
    bool operator==(const SeenNotification& o) const {
        return message == o.message && id == o.id && code == o.code;
    }
};

// Switches back to decimal at the end, so numbers printed later on the same stream aren't in hex.
inline std::ostream& operator<<(std::ostream& out, const SeenNotification& n) {
    return out << (n.message == WM_COMMAND ? "WM_COMMAND" : "WM_NOTIFY") << "(" << n.id << ", 0x" << std::hex
               << n.code << std::dec << ")";
}

class CRecordingDialog : public CDialog {
public:
    using CDialog::CDialog;
    std::vector<SeenNotification> seen;
    int initCalls = 0;
    int okCalls = 0;
    int cancelCalls = 0;

    BOOL OnInitDialog() override {
        ++initCalls;
        return CDialog::OnInitDialog();
    }
    void OnOK() override {
        ++okCalls;
        CDialog::OnOK();
    }
    void OnCancel() override {
        ++cancelCalls;
        CDialog::OnCancel();
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        // lParam is the control's window; it is zero for menus and accelerators, which aren't
        // logged.
        if (lParam)
            seen.push_back({WM_COMMAND, LOWORD(wParam), HIWORD(wParam)});
        return CDialog::OnCommand(wParam, lParam);
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        const NMHDR* h = reinterpret_cast<const NMHDR*>(lParam);
        seen.push_back({WM_NOTIFY, int(h->idFrom), h->code});
        return CDialog::OnNotify(wParam, lParam, result);
    }
    // Only the notifications of one code.
    std::vector<int> IdsOf(UINT code) const {
        // Keeps arrival order and repeats.
        std::vector<int> ids;
        for (const SeenNotification& n : seen)
            if (n.code == code)
                ids.push_back(n.id);
        return ids;
    }
    int Count(int id, UINT code) const {
        int n = 0;
        for (const SeenNotification& s : seen)
            n += s.id == id && s.code == code;
        return n;
    }
};
