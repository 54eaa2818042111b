/*
 * A dialog edits one shell command in its own record, m_command, through rows bound to that
 * record's fields. The caller sets the record and the list of taken words before opening it and
 * reads the record back after OK. OK stores the entries first and then checks the record, so after
 * a refusal the record already holds what was typed while the dialog stays open.
 */
#include "Plugins/Middle/LirraStd/UI/Apps/ShellCommandDlg.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/UI/Apps/AppPage.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsSupport.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsUiIds.h"

#include "PluginFramework/Gui/ZoltpMessageBox.h"

using namespace GUI;

namespace {

// The function field takes only these characters, while the command word's row sets no such limit.
constexpr const char* kFunctionChars = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_";

} // namespace

CShCommandEdit::CShCommandEdit(CLirraStdDocument& document, CWnd* parent)
    : CZoltpDialog(
          {IDD_SA_SHELL_COMMAND, IDS_SA_COMMAND, ZoltpFormKind::Dialog},
          {
              GroupRow(0),
              TextRow(IDC_SHCMD_NAME, nullptr, nullptr, Member(&ShellCommand::name))
                  .Text(IDS_SA_CMD_NAME)
                  .Width(160),
              TextRow(IDC_SHCMD_FUNCTION, nullptr, nullptr, Member(&ShellCommand::function))
                  .Chars(kFunctionChars)
                  .Text(IDS_SA_CMD_FUNCTION)
                  .Width(160),
              AppRow(IDC_SHCMD_ARGS, &ShellCommand::argumentCount, IDC_SHCMD_ARGS_SPIN).Text(IDS_SA_CMD_ARGS),
              TextRow(IDC_SHCMD_DESCRIPTION, nullptr, nullptr, Member(&ShellCommand::description))
                  .Text(IDS_SA_CMD_DESCRIPTION)
                  .Width(240),
              TextRow(IDC_SHCMD_USAGE, nullptr, nullptr, Member(&ShellCommand::usage))
                  .Text(IDS_SA_CMD_USAGE)
                  .Width(240),
              GroupEndRow(),
          },
          [this] { return static_cast<void*>(&m_command); }, ServerAppLookup(document, "Telnetd"), parent), m_document(document) {}

// The order matters: entries the rows do not accept stop here before anything is stored, and the
// checks below read m_command, which SaveData fills.
void CShCommandEdit::OnOK() {
    if (!EntriesAccepted())
        return;
    SaveData();
    int focus = 0;
    UINT refusal = 0;
    // The word is tested first, so with both fields empty the message and the focus go to the
    // word.
    if (m_command.name.empty()) {
        focus = IDC_SHCMD_NAME;
        refusal = IDS_SA_COMMAND_EMPTY;
    } else if (m_command.function.empty()) {
        focus = IDC_SHCMD_FUNCTION;
        refusal = IDS_SA_FUNCTION_EMPTY;
    }
    if (refusal) {
        if (CWnd* control = GetDlgItem(focus))
            control->SetFocus();
        ShowMessage(refusal, MB_OK | MB_ICONWARNING);
        return;
    }
    // When an existing command is edited m_taken is empty, so its own unchanged word is not
    // refused.
    if (RefuseTakenName(IDS_SA_COMMAND_TAKEN, m_command.name, m_taken)) {
        if (CWnd* name = GetDlgItem(IDC_SHCMD_NAME))
            name->SetFocus();
        return;
    }
    CDialog::OnOK();
}
