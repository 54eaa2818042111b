/*
 * Fills an about dialog from a program file's version block and the plug-in libraries of the given
 * profiles, and copies what it shows as text. OnInitDialog has to run before BuildCopyText,
 * because the text is read back from the controls and the list, not from the version data. The web
 * link goes through one process-wide opener that SetLinkOpener can exchange.
 */
#include "Configurator/AboutDlg.h"

#include "Common/PathUtils.h"
#include "Common/TalFileVersion.h"
#include "Configurator/DialogResources.h"
#include "Configurator/HostResources.h"
#include "Configurator/OSProfileManager.h"
#include "Configurator/PluginManager.h"
#include "Platform/Gui/ListColumns.h"
#include "Platform/Gui/Resources.h"
#include "Platform/Gui/Services.h"
#include "Platform/Process.h"

#include <cerrno>
#include <memory>

namespace {

constexpr int IDC_PRODUCT = 1002;
constexpr int IDC_VERSION = 1003;
constexpr int IDC_COPYRIGHT = 1004;
constexpr int IDC_LINK = 1010;
constexpr int IDC_PLUGINS = 1022;
constexpr int IDC_COPY = 1023;

void OpenInBrowser(const std::string& url) {
    // The address is our own constant; the browser must not hold up the dialog.
    Platform::RunShellCommand(std::string(), "xdg-open '" + url + "' >/dev/null 2>&1 &", CREATE_NO_WINDOW);
}

LinkOpener& Opener() {
    // Built on the first call, so it is ready even when SetLinkOpener runs during static
    // initialisation.
    static LinkOpener opener = OpenInBrowser;
    return opener;
}

// Left-aligned in a field of width bytes, never cut.
std::string Padded(const std::string& text, std::size_t width) {
    // At width 30 a 25-byte text gets 5 blanks and one of 30 bytes or more gets none. The test
    // also keeps the unsigned subtraction from wrapping around.
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

} // namespace

LinkOpener SetLinkOpener(LinkOpener opener) {
    LinkOpener previous = Opener();
    // An empty function selects the browser again, so Opener() never holds one that would throw
    // when called.
    Opener() = opener ? std::move(opener) : LinkOpener(OpenInBrowser);
    return previous;
}

// The comma expression registers the resources before the base class receives the template's id.
// Only the pointer to the profiles is kept, so they must outlive the dialog.
CAboutDlg::CAboutDlg(CWnd* parent, std::string programPath, const COSProfileManager* profiles)
    : CDialog((RegisterHostResources(), IDD_ABOUTBOX), parent), m_programPath(std::move(programPath)),
      m_profiles(profiles) {
    MapCommand(IDC_COPY, [this] { OnCopy(); });
    // The opener is looked up when the command runs, so one set after construction still takes
    // effect.
    MapCommand(IDC_LINK, [] { Opener()(kMakerWebSite); });
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(IDC_PLUGINS, this);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, AfxLoadString(IDS_ABOUT_PLUGIN_FILE).c_str(), LVCFMT_LEFT, 230);
    m_list.InsertColumn(1, AfxLoadString(IDS_ABOUT_VERSION).c_str(), LVCFMT_LEFT, 70);

    SetDlgItemText(IDC_LINK, kMakerWebSite);

    const CTalFileVersion version =
        CTalFileVersion::FromFile(m_programPath.empty() ? GetModulePath(nullptr) : m_programPath);
    SetDlgItemText(IDC_PRODUCT, version.GetProductName());
    std::string line = "Version " + version.GetFileVersion();
    if (!version.GetSpecialBuild().empty())
        line += " - " + version.GetSpecialBuild();
    SetDlgItemText(IDC_VERSION, line);
    SetDlgItemText(IDC_COPYRIGHT, version.GetLegalCopyright());

    AddPluginRows();
    // The libraries' paths are as long as the installation's folder makes them.
    Platform::Gui::FitListColumns(m_list, {230, 70});
    return TRUE;
}

void CAboutDlg::AddPluginRow(const std::string& library) {
    const int row = m_list.InsertItem(m_list.GetItemCount(), library.c_str());
    m_list.SetItemText(row, 1, CTalFileVersion::FromFile(library).GetFileVersion().c_str());
}

void CAboutDlg::AddPluginRows() {
    if (!m_profiles)
        return;
    // A library used by several profiles or CPU plug-ins is listed once per use.
    for (const auto& entry : m_profiles->profiles) {
        const OSProfile& profile = entry.second;
        for (CPluginBase* cpu : profile.cpuPlugins) {
            AddPluginRow(cpu->dllFile);
            // The CPU plug-in names its kernel plug-in only by file. The object read from it is
            // owned here and freed after each turn; a null result or another kind of plug-in adds
            // no row.
            std::unique_ptr<CPluginBase> kernel(
                ReadPluginFileInfo(m_profiles->FolderMacros(), cpu->kernelPluginFile));
            if (kernel && kernel->ToKernelPlugin())
                AddPluginRow(kernel->dllFile);
        }
        for (CPluginBase* middle : profile.middlePlugins)
            AddPluginRow(middle->dllFile);
    }
}

std::string CAboutDlg::BuildCopyText() const {
    // The version control's text already begins with "Version ", so only the plug-in rows get that
    // word added.
    std::string text = Padded(GetDlgItemText(IDC_PRODUCT), 30) + GetDlgItemText(IDC_VERSION) + "\n";
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        text += Padded(m_list.GetItemText(row, 0), 30) + "Version " + m_list.GetItemText(row, 1) + "\n";
    return text;
}

void CAboutDlg::OnCopy() {
    // Cleared first, so that the message cannot show an error left by an earlier call.
    errno = 0;
    if (Platform::SetClipboardData({{CF_TEXT, BuildCopyText()}}))
        return;
    // Taken at once, since loading the message text may change errno.
    const int error = errno;
    // The text comes from a resource table: its "%ld" is filled, never used as a format.
    std::string message = AfxLoadString(IDS_CLIPBOARD_SET_FAILED);
    const std::size_t at = message.find("%ld");
    if (at != std::string::npos)
        message.replace(at, 3, std::to_string(error));
    Platform::ShowMessage(message, MB_ICONERROR);
}

void RunAboutBox(const COSProfileManager& profiles, CWnd* parent) {
    CAboutDlg dialog(parent, std::string(), &profiles);
    dialog.DoModal();
}
