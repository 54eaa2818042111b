/*
 * Shows property pages one at a time beside a tree of categories. Categories and pages are
 * collected first; OnInitDialog then sizes the dialog, builds the tree from them and activates the
 * first page. A click in the tree and a call of SetActivePage both switch through ActivatePage,
 * while MakePageWindow and ShowActivePage give a page its window and its place. m_selecting
 * silences the tree handler while the code itself changes the tree. The sheet holds plain page
 * pointers and deletes none, so the pages must outlive its use of them.
 */
#include "Configurator/TreePropertySheet.h"

#include "Configurator/DialogResources.h"
#include "Configurator/HostResources.h"
#include "Platform/Gui/Resources.h"

#include <algorithm>

namespace {

// Tree item data: a page's index, or a category's index above this mark.
constexpr uintptr_t kCategoryMark = 0x10000;

} // namespace

// The comma expression registers the resources before the base class receives the template id.
CTreePropertySheet::CTreePropertySheet(UINT captionId, CWnd* parent)
    : CDialog((RegisterHostResources(), IDD_TREE_SHEET), parent),
      CPageSwitcher(static_cast<const CWnd&>(*this)) {
    AfxLoadString(captionId, m_caption);
}

CTreePropertySheet::~CTreePropertySheet() = default;

// The returned index names the category in AddPage and as a parent. A parent is therefore added
// before its children, an order OnInitDialog relies on.
int CTreePropertySheet::AddCategory(UINT nameId, int parentCategory) {
    Category category;
    AfxLoadString(nameId, category.name);
    category.parent = parentCategory;
    m_categories.push_back(category);
    return int(m_categories.size()) - 1;
}

void CTreePropertySheet::AddPage(CPropertyPage* page, int category) {
    if (!page)
        return;
    Page entry;
    entry.page = page;
    entry.category = category;
    m_pages.push_back(entry);
}

CPropertyPage* CTreePropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[size_t(index)].page : nullptr;
}

HTREEITEM CTreePropertySheet::GetPageItem(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[size_t(index)].item : nullptr;
}

HTREEITEM CTreePropertySheet::GetCategoryItem(int category) const {
    return category >= 0 && category < int(m_categories.size()) ? m_categories[size_t(category)].item
                                                                : nullptr;
}

BOOL CTreePropertySheet::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_caption);
    m_tree.SubclassDlgItem(IDC_TREE_SHEET_TREE, this);
    m_tree.ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS);
    MapNotify(TVN_SELCHANGED, IDC_TREE_SHEET_TREE, [this](NMHDR* header, LRESULT* result) {
        OnTreeSelChanged(header);
        *result = 0;
    });

    // Room for the largest page, the tree beside it, the buttons below.
    CRect page(0, 0, 0, 0);
    for (const Page& entry : m_pages) {
        const Platform::DialogTemplate* t = Platform::FindDialogTemplate(entry.page->GetTemplateId());
        if (!t)
            continue;
        // Template sizes are in dialog units; MapDialogRect turns them into pixels. The templates
        // are measured because the pages need not have windows yet.
        CRect size(0, 0, t->cx, t->cy);
        MapDialogRect(&size);
        page.right = std::max(page.right, size.right);
        page.bottom = std::max(page.bottom, size.bottom);
    }
    CRect margin(0, 0, 7, 7);
    MapDialogRect(&margin);
    CRect button(0, 0, 50, 14);
    MapDialogRect(&button);
    const int m = margin.right;
    const int gap = m / 2;
    m_tree.MoveWindow(m, m, m_treeWidth, page.Height());
    // With a margin of 10, a tree 150 wide and a largest page of 300 by 200, the page area runs
    // from (170, 10) to (470, 210), the width is 480 and the buttons start at y = 220.
    m_pageRect = CRect(m + m_treeWidth + m, m, m + m_treeWidth + m + page.Width(), m + page.Height());
    const int width = m_pageRect.right + m;
    const int y = m_pageRect.bottom + m;
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->MoveWindow(width - m - button.Width(), y, button.Width(), button.Height());
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->MoveWindow(width - m - 2 * button.Width() - gap, y, button.Width(), button.Height());
    SetWindowPos(nullptr, 0, 0, width, y + button.Height() + m, SWP_NOMOVE | SWP_NOZORDER);

    // Inserting and expanding items may change the selection, which must not activate a page while
    // the tree is half built.
    m_selecting = true;
    for (size_t i = 0; i < m_categories.size(); ++i) {
        Category& category = m_categories[i];
        // The parent has a lower index, so its item was made in an earlier turn of this loop.
        const HTREEITEM parent = category.parent >= 0 ? m_categories[size_t(category.parent)].item : TVI_ROOT;
        category.item = m_tree.InsertItem(category.name.c_str(), parent);
        // Category 1 stores 0x10001 and page 1 stores 1, so OnTreeSelChanged can tell them apart
        // as long as page indexes stay below the mark.
        m_tree.SetItemData(category.item, kCategoryMark + i);
    }
    for (size_t i = 0; i < m_pages.size(); ++i) {
        Page& entry = m_pages[i];
        const HTREEITEM parent = entry.category >= 0 ? m_categories[size_t(entry.category)].item : TVI_ROOT;
        entry.item = m_tree.InsertItem(entry.page->GetTabText().c_str(), parent);
        m_tree.SetItemData(entry.item, i);
    }
    for (const Category& category : m_categories)
        m_tree.Expand(category.item, TVE_EXPAND);
    m_selecting = false;
    if (!m_pages.empty())
        SetActivePage(0);
    return TRUE;
}

BOOL CTreePropertySheet::SetActivePage(int index) {
    if (!ActivatePage(index, true))
        return FALSE;
    // The tree follows only after the switch succeeded, and quietly, so the handler does not run
    // for it.
    SelectQuietly(m_pages[size_t(index)].item);
    return TRUE;
}

bool CTreePropertySheet::MakePageWindow(CPropertyPage& page) {
    return page.Create(page.GetTemplateId(), this) != FALSE;
}

void CTreePropertySheet::ShowActivePage(CPropertyPage& page) {
    page.MoveWindow(m_pageRect);
    page.ShowWindow(SW_SHOW);
    // The page is noted in its category and in each one above it, so a click on any of them
    // returns to the page last shown there. m_active must already name this page.
    for (int category = m_pages[size_t(m_active)].category; category >= 0;
         category = m_categories[size_t(category)].parent)
        m_categories[size_t(category)].lastPage = m_active;
}

int CTreePropertySheet::FirstPageOf(int category) const {
    // Its own first page, else the first page of its first sub-category, and so on down.
    while (category >= 0) {
        for (int i = 0; i < GetPageCount(); ++i)
            if (m_pages[size_t(i)].category == category)
                return i;
        int child = -1;
        // Only the first sub-category is followed down. A branch that ends without a page gives
        // -1, and the click then switches nothing.
        for (size_t c = 0; c < m_categories.size() && child < 0; ++c)
            if (m_categories[c].parent == category)
                child = int(c);
        category = child;
    }
    return -1;
}

void CTreePropertySheet::SelectQuietly(HTREEITEM item) {
    m_selecting = true;
    m_tree.SelectItem(item);
    m_selecting = false;
}

void CTreePropertySheet::OnTreeSelChanged(NMHDR* header) {
    if (m_selecting)
        return;
    const auto* change = reinterpret_cast<NMTREEVIEW*>(header);
    const HTREEITEM item = change->itemNew.hItem;
    if (!item)
        return;
    const uintptr_t data = m_tree.GetItemData(item);
    int index = -1;
    if (data >= kCategoryMark) {
        const int category = int(data - kCategoryMark);
        index = m_categories[size_t(category)].lastPage;
        if (index < 0)
            index = FirstPageOf(category);
    } else {
        index = int(data);
    }
    // Clicking the category of the page already shown leaves the highlight on the category and the
    // page as it is.
    if (index < 0 || index == m_active)
        return;
    // When the switch is refused, the highlight goes back to the page still showing.
    if (!ActivatePage(index, true) && m_active >= 0)
        SelectQuietly(m_pages[size_t(m_active)].item);
}

void CTreePropertySheet::OnOK() {
    CPropertyPage* active = GetActivePage();
    // The active page may refuse, for instance over bad input; the sheet then stays open and no
    // page has been saved.
    if (active && active->m_hWnd && !active->OnKillActive())
        return;
    for (const Page& entry : m_pages)
        if (entry.page->m_hWnd)
            entry.page->OnOK();
    EndDialog(IDOK);
}

// OnKillActive is not asked here, so a page with unfinished input cannot hold up cancelling.
void CTreePropertySheet::OnCancel() {
    for (const Page& entry : m_pages)
        if (entry.page->m_hWnd)
            entry.page->OnCancel();
    EndDialog(IDCANCEL);
}
