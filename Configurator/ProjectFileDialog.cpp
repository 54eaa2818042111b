#include "Configurator/ProjectFileDialog.h"

#include "Platform/Gui/Resources.h"
#include "Platform/Gui/Services.h"

bool ShowProjectFileDialog(UINT titleId, const std::string& extension, const std::string& filter, DWORD flags,
                           bool open, std::string& path) {
    const std::string filters =
        filter.empty() ? "KuvoProject Files (*." + extension + ")|*." + extension + "||" : filter;
    CFileDialog dialog(open ? TRUE : FALSE, extension.c_str(), path.c_str(), flags, filters.c_str());
    dialog.m_request.title = AfxLoadString(titleId);
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.GetPathName();
    return true;
}
