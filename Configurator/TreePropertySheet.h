#pragma once

// A property sheet in the navigation-tree look: a tree of categories and
// pages on the left, the active page to its right, OK and Cancel below (no
// Help, no Apply). A page's window is made the first time it is shown; OK
// goes only to pages that were shown.

#include "Platform/Gui/Controls.h"
#include "Platform/Gui/Dialog.h"

#include <string>
#include <vector>

class CTreePropertySheet : public CDialog, private CPageSwitcher {
public:
    CTreePropertySheet(UINT captionId, CWnd* parent);
    ~CTreePropertySheet() override;

    // A category item under parentCategory (-1: at the top); its index.
    int AddCategory(UINT nameId, int parentCategory = -1);
    void AddPage(CPropertyPage* page, int category);

    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetActiveIndex() const { return m_active; }
    CPropertyPage* GetActivePage() const { return GetPage(m_active); }
    // False when the active page refuses to be left.
    BOOL SetActivePage(int index);

    CTreeCtrl& GetNavigationTree() { return m_tree; }
    HTREEITEM GetPageItem(int index) const;
    HTREEITEM GetCategoryItem(int category) const;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    int m_treeWidth = 200; // pixels

private:
    struct Category {
        std::string name;
        int parent = -1;
        int lastPage = -1; // the page last shown under it
        HTREEITEM item = nullptr;
    };
    struct Page {
        CPropertyPage* page = nullptr;
        int category = -1;
        HTREEITEM item = nullptr;
    };

    CPropertyPage* SwitchablePage(int index) const override { return GetPage(index); }
    bool MakePageWindow(CPropertyPage& page) override;
    // Beside the tree; the categories above it remember it as the page last shown.
    void ShowActivePage(CPropertyPage& page) override;
    int FirstPageOf(int category) const;
    void SelectQuietly(HTREEITEM item);
    void OnTreeSelChanged(NMHDR* header);

    std::string m_caption;
    std::vector<Category> m_categories;
    std::vector<Page> m_pages;
    CTreeCtrl m_tree;
    CRect m_pageRect;
    bool m_selecting = false;
};
