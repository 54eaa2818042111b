#pragma once

// The about box: the program's name, version and legal notice from its
// version block, the maker's web site, and every installed plug-in library
// with its file version, which can be copied as text for support requests.

#include "Platform/Gui/Controls.h"
#include "Platform/Gui/Dialog.h"

#include <functional>
#include <string>

class COSProfileManager;

class CAboutDlg : public CDialog {
public:
    // programPath: the file whose version block is shown (the running program
    // when empty); profiles: whose plug-in libraries are listed (none without).
    explicit CAboutDlg(CWnd* parent = nullptr, std::string programPath = std::string(),
                       const COSProfileManager* profiles = nullptr);

    BOOL OnInitDialog() override;
    // The product and version line, then one line per plug-in row.
    std::string BuildCopyText() const;
    void OnCopy();

    CListCtrl m_list;

private:
    void AddPluginRow(const std::string& library);
    void AddPluginRows();

    std::string m_programPath;
    const COSProfileManager* m_profiles;
};

// Opens the maker's web site; the desktop's browser unless replaced (tests).
using LinkOpener = std::function<void(const std::string& url)>;
LinkOpener SetLinkOpener(LinkOpener opener);

// The about command, listing the libraries of the profiles' plug-ins.
void RunAboutBox(const COSProfileManager& profiles, CWnd* parent = nullptr);
