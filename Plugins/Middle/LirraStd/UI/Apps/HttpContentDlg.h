#pragma once

// One content of the HTTP server: its URL, its resource (a file, or for a
// CGI content the function that answers), its Content-Type chosen from the
// description's list or typed, and its extension flags. OK checks the
// record and, for a new content, that no content has its URL.

#include "Plugins/Middle/LirraStd/Model/HttpdContent.h"

#include "PluginFramework/Gui/ZoltpDialog.h"
#include "PluginFramework/Gui/ZoltpListCtrl.h"

#include <string>

class CLirraStdDocument;

class CHttpContentEdit : public GUI::CZoltpDialog {
public:
    explicit CHttpContentEdit(CLirraStdDocument& document, CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    void InitialSetup() override;
    void ApplyDescription() override;
    void OnLoaded() override;
    void OnSaved() override;
    // The hint and the browse button by the chosen Content-Type's top-level
    // type; nothing while none is chosen (one is being typed).
    void UpdateControlStates() override;
    void OnOK() override;

    // In: set by the caller; out: the edited record, after OK.
    HttpdContent m_content;
    // False: a new content, whose URL no content of the server may have.
    bool m_editMode = false;

    // The file dialog's filter for a Content-Type "type/subtype".
    static std::string FileFilter(const std::string& contentType);
    // The message id of the first check the record fails, with the control
    // that gets the focus; 0 when it passes them.
    static UINT Check(const HttpdContent& content, int& focus);

private:
    void OnBrowse();
    GUI::CZoltpListCtrl m_flags;

public:
    // The document the dialog was opened for.
    CLirraStdDocument& Lirra() const { return m_document; }

private:
    CLirraStdDocument& m_document;
};
