#pragma once

// The dialog that chooses the network interface of one SNTP or TFTP server:
// one class, two sets of parameters. Adding a server, an interface another
// server of the application already uses is refused.

#include "PluginFramework/Gui/ZoltpDialog.h"

#include <string>
#include <vector>

class CLirraStdDocument;

struct ServerDialogSpec {
    UINT templateId;
    UINT caption;
    UINT duplicateMessage;
    // The interface IDs of the servers the application has.
    std::vector<std::string> (*servers)(const CLirraStdDocument& document);
};

extern const ServerDialogSpec kSntpServerDialog;
extern const ServerDialogSpec kTftpServerDialog;


class CServerInterfaceDialog : public GUI::CZoltpDialog {
public:
    CServerInterfaceDialog(CLirraStdDocument& document, const ServerDialogSpec& spec, CWnd* parent);

    // The project's interfaces.
    void ApplyDescription() override;
    // The interface of that ID, the same text first.
    void LoadData() override;
    void SaveData() override;
    void OnOK() override;

    // Set before DoModal, read after OK.
    std::string interfaceId;
    std::string deviceName;
    bool editMode = false;

private:
    CComboBox* List() const;

    const ServerDialogSpec& m_spec;

public:
    // The document the dialog was opened for.
    CLirraStdDocument& Lirra() const { return m_document; }

private:
    CLirraStdDocument& m_document;
};
