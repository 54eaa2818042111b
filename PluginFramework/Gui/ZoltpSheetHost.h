#pragma once

// A property sheet embedded in a view, a page or a dialog: its pages added
// in tab order, the sheet made as a child of its owner and put where a
// hidden frame control of the owner's template is (7 pixels further left,
// the frame's size), z-order and activation left alone. A page's window is
// made when the page is first shown, but the first page's at once, also in
// a sheet made hidden; a page never shown neither loads nor saves. Two hosts
// may share one frame, one shown at a time.

#include "PluginFramework/Gui/ZoltpPropertyPage.h"

#include <memory>
#include <vector>

namespace GUI {

class CZoltpSheetHost {
public:
    CZoltpSheetHost() = default;
    ~CZoltpSheetHost();
    CZoltpSheetHost(const CZoltpSheetHost&) = delete;
    CZoltpSheetHost& operator=(const CZoltpSheetHost&) = delete;

    // Before Create. The first form keeps the page its owner's (a member);
    // the second owns it.
    void AddPage(CZoltpPropertyPage* page);
    void AddPage(std::unique_ptr<CZoltpPropertyPage> page);

    // The sheet over the owner's control frameId (at the owner's top-left
    // corner when there is none); false when the sheet cannot be made or
    // already is.
    bool Create(CWnd* owner, int frameId, bool visible = true);
    bool IsCreated() const { return m_sheet.GetSafeHwnd() != nullptr; }
    void Show(bool show);
    bool IsShown() const;

    // Each page's step in page order (pages without a window do nothing).
    void SaveData() { m_sheet.SaveData(); }
    void LoadData() { m_sheet.LoadData(); }
    // The sheet window and every page.
    void SetEnable(BOOL enable);
    // Whether every number typed into a page is a value of its setting
    // (CZoltpPageEngine::FirstRefusedEntry); otherwise the page of the first
    // that is not comes to the front and the refusal is shown. True while
    // the sheet is hidden.
    bool EntriesAccepted();

    CZoltpPropertySheet& Sheet() { return m_sheet; }
    int GetPageCount() const { return m_sheet.GetPageCount(); }
    CZoltpPropertyPage* GetPage(int index) const { return m_sheet.GetZoltpPage(index); }
    // The pages' templates, for the size of the frame that holds them.
    std::vector<const Platform::DialogTemplate*> PageTemplates() const;

private:
    // Declared first: the sheet's window, which holds the pages' windows,
    // goes before the pages it owns.
    std::vector<std::unique_ptr<CZoltpPropertyPage>> m_owned;
    std::vector<CZoltpPropertyPage*> m_pages;
    CZoltpPropertySheet m_sheet;
};

} // namespace GUI
