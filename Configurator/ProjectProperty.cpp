/*
 * Shows a project's run and output settings in a property sheet of one page and writes them back
 * on OK. Each control is tied to a field of the record by two functions, one giving the value as
 * text and one taking it, and the same list of bindings serves loading and saving. The page refers
 * to the project's own record, which must outlive the dialog.
 */
#include "Configurator/ProjectProperty.h"

#include "Configurator/DialogResources.h"
#include "Configurator/HostResources.h"
#include "Configurator/ProjectFileDialog.h"
#include "Platform/Gui/Resources.h"
#include "Platform/Gui/Services.h"

namespace {

constexpr int IDC_RUN_MODULE = 1022;
constexpr int IDC_RUN_COMMAND = 1023;
constexpr int IDC_OUTPUT_RESOURCE = 1024;
constexpr int IDC_CONSOLE_MODE = 1025;
constexpr int IDC_BROWSE = 1026;

// Check boxes travel through the bindings as text; anything but "true" reads back as false. Both
// functions capture the field by reference, so the record must outlive the binding.
DialogBinding BoolRow(int id, bool& field) {
    return {id, DialogBinding::Check,
            [&field](std::string& value) {
                value = field ? "true" : "false";
                return true;
            },
            [&field](const std::string& value) { field = value == "true"; }};
}

} // namespace

// The comma operator registers the resources before the base class receives the template id; the
// constructor's body would run too late for that.
CProjectPage::CProjectPage(UINT templateId, UINT captionId)
    : CPropertyPage((RegisterHostResources(), templateId), captionId) {}

void CProjectPage::OnOK() {
    SaveData();
    CPropertyPage::OnOK();
}

CProjectPropGeneral::CProjectPropGeneral(CMProjectPropGeneral& record)
    : CProjectPage(IDD_PROJECT_GENERAL, IDS_PROPERTIES_GENERAL), m_record(record) {
    MapCommand(IDC_RUN_MODULE,
               [this] { EnableRunControls(IsDlgButtonChecked(IDC_RUN_MODULE) == BST_CHECKED); });
    MapCommand(IDC_BROWSE, [this] { OnBrowse(); });
}

std::vector<DialogBinding> CProjectPropGeneral::Bindings(CMProjectPropGeneral& record) {
    return {
        BoolRow(IDC_RUN_MODULE, record.runModule),
        {IDC_RUN_COMMAND, DialogBinding::Text,
         [&record](std::string& value) {
             value = record.runCommand;
             return true;
         },
         [&record](const std::string& value) { record.runCommand = value; }},
        BoolRow(IDC_CONSOLE_MODE, record.consoleMode),
        BoolRow(IDC_OUTPUT_RESOURCE, record.outputResource),
    };
}

BOOL CProjectPropGeneral::OnInitDialog() {
    CProjectPage::OnInitDialog();
    LoadData();
    return TRUE;
}

void CProjectPropGeneral::EnableRunControls(bool enable) {
    // These three depend on running a module at all; the resource output option does not and stays
    // enabled.
    for (int id : {IDC_RUN_COMMAND, IDC_BROWSE, IDC_CONSOLE_MODE})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable);
}

void CProjectPropGeneral::LoadData() {
    LoadBindings(*this, Bindings(m_record));
    // The mapped command covers later clicks only, so the first state is taken from the record.
    EnableRunControls(m_record.runModule);
}

void CProjectPropGeneral::SaveData() {
    // Read into a fresh record, then replace the project's as a whole.
    CMProjectPropGeneral fresh;
    SaveBindings(*this, Bindings(fresh));
    m_record = fresh;
}

void CProjectPropGeneral::OnBrowse() {
    CFileDialog dialog(TRUE, "bat", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                       "Module Files (*.exe;*.bat)|*.exe;*.bat|All Files (*.*)|*.*||", this);
    dialog.m_request.title = AfxLoadString(IDS_OPEN_FILE_TITLE);
    if (dialog.DoModal() == IDOK)
        SetDlgItemText(IDC_RUN_COMMAND, dialog.GetPathName());
    else
        ReportUnusableChoice(dialog);
}

CProjectProperty::CProjectProperty(CMProjectPropGeneral& record, CWnd* parent)
    : CTreePropertySheet(IDS_PROPERTIES_CAPTION, parent), m_general(record) {
    AddPage(&m_general, AddCategory(IDS_PROPERTIES_PROJECT));
}

bool RunProjectProperties(CProject& project, CWnd* parent) {
    CProjectProperty sheet(project.properties, parent);
    return sheet.DoModal() == IDOK;
}
