/*
 * Runs the project commands' file dialogs and reports a chosen path that cannot be used, so a
 * caller gets either true with path replaced or false with path as it was.
 */
#include "Configurator/ProjectFileDialog.h"

#include "Common/NativePath.h"
#include "Configurator/FrameResources.h"
#include "Configurator/HostStrings.h"
#include "Platform/Gui/Resources.h"
#include "Platform/Gui/Services.h"
#include "Platform/MessageBox.h"

bool ShowProjectFileDialog(UINT titleId, const std::string& extension, const std::string& filter, DWORD flags,
                           bool open, std::string& path) {
    const std::string filters =
        filter.empty() ? "KuvoProject Files (*." + extension + ")|*." + extension + "||" : filter;
    CFileDialog dialog(open ? TRUE : FALSE, extension.c_str(), path.c_str(), flags, filters.c_str());
    dialog.m_request.title = AfxLoadString(titleId);
    if (dialog.DoModal() != IDOK) {
        // Every result but IDOK lands here; a message appears only if the dialog holds an unusable
        // path.
        ReportUnusableChoice(dialog);
        return false;
    }
    path = dialog.GetPathName();
    return true;
}

bool ShowProjectSaveDialog(std::string& path) {
    // The empty filter selects the default, here "KuvoProject Files (*.tvc)|*.tvc||"; false asks
    // for a save dialog.
    return ShowProjectFileDialog(AFX_IDS_SAVEFILE, "tvc", std::string(),
                                 OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, false, path);
}

bool ReportUnusableChoice(const CFileDialog& dialog) {
    // Empty means nothing to report, so false here leaves the caller's failure silent.
    if (dialog.GetUnusablePath().empty())
        return false;
    ReportUnusablePath(dialog.GetUnusablePath());
    return true;
}

void ReportUnusablePath(const std::string& nativePath) {
    const std::string text = FormatHostString(IDS_UNUSABLE_PATH, {DescribeNativePath(nativePath)});
    Platform::ShowMessage(text, MB_ICONERROR);
}
