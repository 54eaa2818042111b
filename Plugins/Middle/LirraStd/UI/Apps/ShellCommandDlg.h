#pragma once

// A command of the Telnet server's shell: the word typed at the prompt, the
// function the shell calls for it, its number of arguments, a description
// and a usage example. OK refuses an empty word or function name, and a
// word a new command may not take.

#include "Plugins/Middle/LirraStd/Model/LirraNetAppRecords.h"

#include "PluginFramework/Gui/ZoltpDialog.h"

#include <string>
#include <vector>

class CLirraStdDocument;

class CShCommandEdit : public GUI::CZoltpDialog {
public:
    explicit CShCommandEdit(CLirraStdDocument& document, CWnd* parent = nullptr);

    // The record shown when the dialog opens.
    void SetCommand(const ShellCommand& command) { m_command = command; }
    void OnOK() override;

    // Out: the edited record, after OK.
    ShellCommand m_command;
    // The command words a new command may not take (empty when one is edited).
    std::vector<std::string> m_taken;

public:
    // The document the dialog was opened for.
    CLirraStdDocument& Lirra() const { return m_document; }

private:
    CLirraStdDocument& m_document;
};
