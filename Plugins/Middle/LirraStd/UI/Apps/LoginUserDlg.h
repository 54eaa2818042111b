#pragma once

// A login user of the FTP or Telnet server: a name and a password, both of
// letters, digits, '-' and '_', at most 32 characters each; the password is
// echoed as a password. The caller fills the strings, runs the dialog and
// takes them back after OK; a new user may not take a name of the list.

#include "Plugins/Middle/LirraStd/Model/LirraNetAppRecords.h"

#include "PluginFramework/Gui/ZoltpDialog.h"
#include "PluginFramework/Gui/ZoltpRecordList.h"

#include <functional>
#include <string>
#include <vector>

class CLoginUserEdit : public GUI::CZoltpDialog {
public:
    explicit CLoginUserEdit(CWnd* parent = nullptr);

    // Trimmed names, then a name of taken refused with a warning naming it.
    void OnOK() override;

    // In: shown when the dialog opens; out: as edited, after OK.
    LoginUser m_user;
    // The names a new user may not take (empty when a user is edited).
    std::vector<std::string> m_taken;
};

// A list of login users (the FTP and Telnet servers'): the name and the
// password's mask; add and edit in this dialog, a new user refused a name
// the list has.
std::vector<GUI::ZoltpColumn> LoginUserColumns();
void BindLoginUsers(GUI::CZoltpRecordList<LoginUser>& list, CWnd* parent,
                    std::function<std::vector<LoginUser>*()> users);
