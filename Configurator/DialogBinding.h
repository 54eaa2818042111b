#pragma once

// The host dialogs' controls bound to values, one row per control: the pages
// load and save through their rows; only their enable rules are code.

#include <functional>
#include <string>
#include <vector>

class CWnd;

struct DialogBinding {
    enum Kind {
        Check,    // ticked for "true" or "1"; stored as "true" or "false"
        Text,     // an edit's text
        ShowText, // an edit's text, shown only, never stored
    };
    int controlId;
    Kind kind;
    // False: there is no value (a missing option); the control is left as it is.
    std::function<bool(std::string& value)> get;
    std::function<void(const std::string& value)> set;
};

void LoadBindings(CWnd& dialog, const std::vector<DialogBinding>& rows);
void SaveBindings(const CWnd& dialog, const std::vector<DialogBinding>& rows);
