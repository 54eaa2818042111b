/*
 * Runs the new-project wizard and fills a ProjectSetup from the user's choices. Both pages share
 * that setup: the OS page writes the profile, and the CPU page reads it each time it becomes
 * active to rebuild its chip tree, boards and middleware. Choices move from the controls into the
 * setup on Next or Finish. Tree and list items carry raw pointers into the profile's data, which
 * must therefore stay in place while the dialog runs.
 */
#include "Configurator/ProjectWizard.h"

#include "Configurator/DialogResources.h"
#include "Configurator/FrameResources.h"
#include "Configurator/HostResources.h"
#include "Platform/Gui/Resources.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int IDC_PROFILE = 1011;
constexpr int IDC_CHIP_TREE = 1012;
constexpr int IDC_BOARDS = 1013;
constexpr int IDC_MIDDLEWARE = 1015;
constexpr int IDC_DESCRIPTION = 1021;

constexpr DWORD kListStyle = LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES;

} // namespace

void CPropertyCPUPage::PostWizardButtons(DWORD buttons) {
    // Posted, as the page's position buttons are: the last word wins.
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->PostMessage(PSM_SETWIZBUTTONS, 0, LPARAM(buttons));
}

// The comma operator registers the resources before the base class is given the caption id.
CProjectWizard::CProjectWizard(UINT captionId, CWnd* parent)
    : CPropertySheet((RegisterHostResources(), captionId), parent), m_icon(LoadIcon(nullptr, IDR_MAINFRAME)) {
    SetWizardMode();
}

BOOL CProjectWizard::OnInitDialog() {
    const BOOL result = CPropertySheet::OnInitDialog();
    SetIcon(m_icon, TRUE);
    SetIcon(m_icon, FALSE);
    return result;
}

// ---- OS page

CPropertyRtosPage::CPropertyRtosPage(ProjectSetup& setup, COSProfileManager::ProfileMap& profiles)
    : CTalWizardPage((RegisterHostResources(), IDD_WIZARD_RTOS), IDS_WIZARD_RTOS), m_setup(setup),
      m_profiles(profiles) {}

BOOL CPropertyRtosPage::OnInitDialog() {
    CTalWizardPage::OnInitDialog();
    auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_PROFILE));
    list->ResetContent();
    // Rows are added in map order, and StoreProfile counts on that to get from a row back to its
    // profile. A box that sorted its rows differently would break the match.
    for (const auto& profile : m_profiles)
        list->AddString("Kuvo/" + profile.first);
    list->SetCurSel(0);
    return TRUE;
}

// Steps through the map by row number: row 1 gives the id of the second profile. No selection (-1)
// or a row past the end leaves the setup as it was.
void CPropertyRtosPage::StoreProfile() {
    const int selected = static_cast<CComboBox*>(GetDlgItem(IDC_PROFILE))->GetCurSel();
    if (selected < 0 || selected >= int(m_profiles.size()))
        return;
    m_setup.profile = std::next(m_profiles.begin(), selected)->second.id;
}

LRESULT CPropertyRtosPage::OnWizardNext() {
    StoreProfile();
    return CTalWizardPage::OnWizardNext();
}

BOOL CPropertyRtosPage::OnWizardFinish() {
    StoreProfile();
    return CTalWizardPage::OnWizardFinish();
}

// ---- CPU page

CPropertyCPUPage::CPropertyCPUPage(ProjectSetup& setup, COSProfileManager& profiles)
    : CTalWizardPage((RegisterHostResources(), IDD_WIZARD_CPU), IDS_WIZARD_CPU), m_setup(setup),
      m_profiles(profiles.profiles), m_macros(profiles.FolderMacros()) {
    // Emptying and filling the tree can move the selection while it is half built. m_filling mutes
    // those notifications, and OnSetActive refreshes the lists itself afterwards.
    MapNotify(TVN_SELCHANGED, IDC_CHIP_TREE, [this](NMHDR*, LRESULT* result) {
        if (!m_filling)
            OnTreeSelChanged();
        *result = 0;
    });
}

BOOL CPropertyCPUPage::OnInitDialog() {
    CTalWizardPage::OnInitDialog();
    // The members must be attached to the dialog's controls before anything is styled or filled
    // through them.
    m_tree.SubclassDlgItem(IDC_CHIP_TREE, this);
    m_boards.SubclassDlgItem(IDC_BOARDS, this);
    m_middleware.SubclassDlgItem(IDC_MIDDLEWARE, this);
    if (m_images.Create(IDB_CHIP_TREE, 16, 0, RGB(0xFF, 0x00, 0xFF)))
        m_tree.SetImageList(&m_images, 0);
    m_tree.ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS);
    for (CListCtrl* list : {&m_boards, &m_middleware}) {
        list->ModifyStyle(0, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER);
        list->SetExtendedStyle(list->GetExtendedStyle() | kListStyle);
    }
    m_boards.InsertColumn(0, "Board", LVCFMT_LEFT, 200);
    // Only the middleware list gets check boxes, as several add-ons may be chosen; a board is
    // chosen by the single selected row.
    m_middleware.SetExtendedStyle(m_middleware.GetExtendedStyle() | LVS_EX_CHECKBOXES);
    m_middleware.InsertColumn(0, "Middleware", LVCFMT_LEFT, 150);
    m_middleware.InsertColumn(1, "Descripton", LVCFMT_LEFT, 300);
    return TRUE;
}

// Searches by the id in the setup, not by the map's key. Null when no profile has that id; the
// tree and the middleware list then stay empty.
OSProfile* CPropertyCPUPage::SetupProfile() {
    for (auto& entry : m_profiles)
        if (entry.second.id == m_setup.profile)
            return &entry.second;
    return nullptr;
}

const CChipData* CPropertyCPUPage::ChipOf(HTREEITEM item) const {
    // Vendor items are the top level; only chip items carry a chip.
    if (!item || !m_tree.GetParentItem(item))
        return nullptr;
    return reinterpret_cast<const CChipData*>(m_tree.GetItemData(item));
}

void CPropertyCPUPage::FillTree() {
    m_filling = true;
    m_tree.DeleteAllItems();
    if (OSProfile* profile = SetupProfile()) {
        // The catalogue is a hash map: vendors are shown in name order.
        std::vector<const std::string*> vendors;
        for (const auto& vendor : profile->chipCatalogue)
            vendors.push_back(&vendor.first);
        std::sort(vendors.begin(), vendors.end(),
                  [](const std::string* a, const std::string* b) { return *a < *b; });
        for (const std::string* vendor : vendors) {
            const HTREEITEM vendorItem = m_tree.InsertItem(vendor->c_str(), 0, 0);
            m_tree.SetItemState(vendorItem, TVIS_BOLD, TVIS_BOLD);
            // Chips are taken by reference because the item data points at the catalogue's own
            // entries; a pointer to a loop copy would dangle. The vendor names come from this same
            // map, so the lookup inserts nothing.
            for (const CChipData& chip : profile->chipCatalogue[*vendor]) {
                const HTREEITEM chipItem = m_tree.InsertItem(chip.name.c_str(), 1, 1, vendorItem);
                m_tree.SetItemData(chipItem, reinterpret_cast<uintptr_t>(&chip));
            }
            m_tree.Expand(vendorItem, TVE_EXPAND);
        }
    }
    m_filling = false;
}

BOOL CPropertyCPUPage::OnSetActive() {
    // Every time: a profile chosen anew on the OS page takes effect.
    FillTree();
    const HTREEITEM first = m_tree.GetRootItem();
    if (const HTREEITEM chip = first ? m_tree.GetChildItem(first) : nullptr)
        m_tree.SelectItem(chip);
    // Called directly as well, so that the description and lists are right even if no selection
    // change was notified, as with an empty tree.
    RefreshDescriptionAndBoards();
    RefreshMiddleware();
    return CTalWizardPage::OnSetActive();
}

void CPropertyCPUPage::OnTreeSelChanged() {
    RefreshDescriptionAndBoards();
    RefreshMiddleware();
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (!item)
        return;
    if (ChipOf(item)) {
        // Back only where there is a page to go back to.
        if (CPropertySheet* sheet = GetParentSheet())
            PostWizardButtons(WizardButtonsFor(sheet->GetPageCount(), sheet->GetPageIndex(this)));
    } else {
        // A vendor alone names no chip to make a project for, so Finish is shown disabled until a
        // chip is selected.
        PostWizardButtons(PSWIZB_DISABLEDFINISH);
    }
}

void CPropertyCPUPage::RefreshDescriptionAndBoards() {
    const CChipData* chip = ChipOf(m_tree.GetSelectedItem());
    if (!chip) {
        // The boards of the chip chosen before stay.
        SetDlgItemText(IDC_DESCRIPTION, "");
        return;
    }
    SetDlgItemText(IDC_DESCRIPTION, chip->description);
    m_boards.DeleteAllItems();
    for (const CChipData::Target& target : chip->targets) {
        const int row = m_boards.InsertItem(m_boards.GetItemCount(), target.name.c_str());
        m_boards.SetItemData(row, reinterpret_cast<uintptr_t>(&target));
    }
    // The first board is preselected, so a target is stored even if the user leaves the list
    // alone. A chip without boards leaves nothing selected and the target blank.
    if (m_boards.GetItemCount() > 0)
        m_boards.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// Rebuilds the list with the add-ons that support the selected chip, all unchecked, so ticks made
// for an earlier chip are lost. It is emptied before the early return: a selected vendor shows no
// middleware. Support lists are loaded on first need.
void CPropertyCPUPage::RefreshMiddleware() {
    m_middleware.DeleteAllItems();
    const CChipData* chip = ChipOf(m_tree.GetSelectedItem());
    OSProfile* profile = SetupProfile();
    if (!chip || !profile)
        return;
    // The add-on list is keyed by record; the profile's scan order orders it.
    for (CPluginBase* record : profile->middlePlugins) {
        CMiddlePlugin* middle = record->ToMiddlePlugin();
        const auto entry = profile->addOns.entries.find(record);
        if (!middle || entry == profile->addOns.entries.end())
            continue;
        if (middle->supportChips.empty())
            middle->LoadSupportChips(m_macros);
        const auto& chips = middle->supportChips;
        if (std::find(chips.begin(), chips.end(), chip->name) == chips.end())
            continue;
        const int row =
            m_middleware.InsertItem(m_middleware.GetItemCount(), entry->second.productName.c_str());
        m_middleware.SetItemText(row, 1, entry->second.fileDescription.c_str());
        m_middleware.SetItemData(row, reinterpret_cast<uintptr_t>(record));
        m_middleware.SetCheck(row, FALSE);
    }
}

// Starts from blank fields, so going back and choosing anew leaves nothing of the earlier choice.
// With a vendor item selected the vendor is stored and the chip name stays blank. Add-ons are
// stored in row order, not in the order they were ticked.
void CPropertyCPUPage::StoreChoice() {
    m_setup.vendor.clear();
    m_setup.chipName.clear();
    m_setup.target.clear();
    m_setup.addOns.clear();
    if (const HTREEITEM item = m_tree.GetSelectedItem()) {
        const HTREEITEM vendor = m_tree.GetParentItem(item);
        m_setup.vendor = m_tree.GetItemText(vendor ? vendor : item);
        if (const CChipData* chip = ChipOf(item))
            m_setup.chipName = chip->name;
    }
    const int board = m_boards.GetNextItem(-1, LVNI_SELECTED);
    if (board >= 0)
        m_setup.target = reinterpret_cast<const CChipData::Target*>(m_boards.GetItemData(board))->name;
    for (int row = 0; row < m_middleware.GetItemCount(); ++row)
        if (m_middleware.GetCheck(row))
            m_setup.addOns.push_back(reinterpret_cast<CPluginBase*>(m_middleware.GetItemData(row)));
}

LRESULT CPropertyCPUPage::OnWizardNext() {
    StoreChoice();
    return CTalWizardPage::OnWizardNext();
}

BOOL CPropertyCPUPage::OnWizardFinish() {
    StoreChoice();
    return CTalWizardPage::OnWizardFinish();
}

// ---- the command

bool RunNewProjectWizard(COSProfileManager& profileManager, ProjectSetup& setup) {
    COSProfileManager::ProfileMap& profiles = profileManager.profiles;
    if (profiles.empty())
        return false;
    // With a single profile the OS page is left out and nothing else would set the id; with two or
    // more that page overwrites this value.
    setup.profile = profiles.begin()->second.id;
    CProjectWizard wizard(IDS_WIZARD_CAPTION, nullptr);
    CPropertyRtosPage rtos(setup, profiles);
    CPropertyCPUPage cpu(setup, profileManager);
    if (profiles.size() >= 2)
        wizard.AddPage(&rtos);
    wizard.AddPage(&cpu);
    // Anything but Finish gives false, though the setup may by then hold choices already stored by
    // Next.
    return wizard.DoModal() == ID_WIZFINISH;
}
