#pragma once

// Dialogs built from templates (modal, or modeless children such as pages and
// form views), property pages and property sheets.

#include "Platform/Gui/Controls.h"
#include "Platform/Gui/Resources.h"

#include <string>
#include <vector>

using INT_PTR = intptr_t;

// The mapping mode of SetScrollSizes: pixels.
constexpr int MM_TEXT = 1;

class PLATFORM_API CDialog : public CWnd {
public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    explicit CDialog(const Platform::DialogTemplate* dialogTemplate, CWnd* parent = nullptr);
    ~CDialog() override;

    // Modeless: a child window when the template has WS_CHILD (a page, a form
    // view), a pop-up otherwise. The template is looked up in the current
    // resource module.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL CreateIndirect(const Platform::DialogTemplate* dialogTemplate, CWnd* parent = nullptr);
    // A form's window (a view's): a child whose contents scroll, with scroll
    // bars, where the window is smaller than the template.
    BOOL CreateFormIndirect(const Platform::DialogTemplate* dialogTemplate, CWnd* parent);
    // A form's size (pixels) below which it scrolls instead of shrinking its
    // client; the template's size until set. A form that lays out its
    // controls itself sets the size its layout needs (only MM_TEXT).
    void SetScrollSizes(int mapMode, SIZE total);

    // IDOK, IDCANCEL or the EndDialog value; -1 when the template is missing.
    // Headless without a test driver (CModalDialogDriver), the dialog is built
    // and initialised but never waits: it ends with IDCANCEL.
    virtual INT_PTR DoModal();
    void EndDialog(int result);

    // Focus goes to the first tab stop when TRUE is returned.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // Return and Escape of a pop-up dialog: Return presses the focused push
    // button or the default button (IDOK when there is none), Escape sends
    // IDCANCEL. A multi-line edit with ES_WANTRETURN keeps its Return.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Dialog units of this dialog's font to pixels.
    void MapDialogRect(RECT* rect) const;
    CSize GetDialogBaseUnits() const;
    UINT GetDefID() const;
    UINT GetTemplateId() const { return m_nIDTemplate; }

protected:
    UINT m_nIDTemplate = 0;
    const Platform::DialogTemplate* m_lpDialogTemplate = nullptr;
    CWnd* m_pParentWnd = nullptr;
    BOOL CreateFromTemplate(const Platform::DialogTemplate* dialogTemplate, CWnd* parent, bool modal,
                            bool form = false);

private:
    friend class CPropertySheet;
    bool m_modal = false;
    bool m_ended = false;
    int m_result = 0;
    UINT m_defId = 0;
};

class CPropertySheet;

class PLATFORM_API CPropertyPage : public CDialog {
public:
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);
    explicit CPropertyPage(const Platform::DialogTemplate* dialogTemplate);

    // The tab text: the caption string when one was given, else the template's.
    std::string GetTabText() const;
    void SetTabText(const std::string& text) { m_tabText = text, m_hasTabText = true; }

    virtual BOOL OnSetActive();
    // FALSE keeps the page active (the switch or OK is refused).
    virtual BOOL OnKillActive();
    void OnOK() override;
    void OnCancel() override;
    virtual BOOL OnApply(); // calls OnOK
    virtual void OnReset(); // calls OnCancel
    virtual BOOL OnQueryCancel();
    virtual LRESULT OnWizardBack(); // 0: previous page; -1: stay
    virtual LRESULT OnWizardNext(); // 0: next page; -1: stay
    virtual BOOL OnWizardFinish();  // FALSE: stay
    // Pages never close anything with Return or Escape themselves; the sheet
    // that holds them decides.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void SetModified(BOOL changed = TRUE);
    BOOL IsModified() const { return m_modified; }
    CPropertySheet* GetParentSheet() const { return m_sheet; }

private:
    friend class CPropertySheet;
    std::string m_tabText;
    bool m_hasTabText = false;
    bool m_modified = false;
    CPropertySheet* m_sheet = nullptr;
};

// Switching the active page of a sheet, whatever shows the pages (a tab bar,
// a navigation tree): the page left may refuse (its OnKillActive, when the
// switch checks it), the page shown gets its window the first time, the old
// page is hidden before the new one shows, and the new page is told last
// (OnSetActive). A kind of sheet says through the hooks how its pages are
// found, made and shown.
class PLATFORM_API CPageSwitcher {
public:
    // The sheet's window: no page is switched before it exists.
    explicit CPageSwitcher(const CWnd& sheet) : m_sheetWnd(sheet) {}
    virtual ~CPageSwitcher();
    CPageSwitcher(const CPageSwitcher&) = delete;
    CPageSwitcher& operator=(const CPageSwitcher&) = delete;

protected:
    // False for an index out of range, a sheet without its window, a page
    // left that refuses or a page whose window cannot be made; true at once
    // for the active page.
    bool ActivatePage(int index, bool checkOld);

    // The page at an index, null out of range.
    virtual CPropertyPage* SwitchablePage(int index) const = 0;
    // Makes the page's window, not shown yet; false when it cannot be made.
    virtual bool MakePageWindow(CPropertyPage& page) = 0;
    // Places and shows the page that has just become the active one
    // (m_active is its index; the old page is hidden).
    virtual void ShowActivePage(CPropertyPage& page) = 0;
    // After the new page was told it is active.
    virtual void AfterPageActivated() {}

    int m_active = -1;

private:
    const CWnd& m_sheetWnd;
};

// A tab bar over a page area, with OK, Cancel and Apply (or the wizard's Back,
// Next, Finish and Cancel) when modal. A page's window is created the first
// time it is shown: OnInitDialog, then OnSetActive. Switching calls the old
// page's OnKillActive (FALSE keeps it), then the new page's OnSetActive.
class PLATFORM_API CPropertySheet : public CWnd, private CPageSwitcher {
public:
    explicit CPropertySheet(const char* caption = "", CWnd* parent = nullptr, UINT selectPage = 0);
    CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(CPropertyPage* page) const;
    int GetActiveIndex() const { return m_active; }
    CPropertyPage* GetActivePage() const;
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }

    virtual INT_PTR DoModal();
    // Embedded in a window: no buttons; pages switch by their tabs.
    virtual BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE, DWORD exStyle = 0);
    virtual BOOL OnInitDialog();
    void EndDialog(int result);

    void SetWizardMode() { m_wizard = true; }
    void SetWizardButtons(DWORD flags);
    DWORD GetWizardButtons() const { return m_wizardButtons; }
    // PSBTN_ values: what a click on that button does.
    BOOL PressButton(int button);
    CTabCtrl* GetTabControl() const;
    // How much wider and taller (pixels) an embedded sheet must be for its
    // pages' area to hold its largest page whole; 0 where every control of
    // every page lies inside the area (a page's blank margin may be cut).
    SIZE PageRoomShort() const;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DWORD m_dwFlags = 0; // PSH_NOAPPLYNOW, PSH_WIZARD

private:
    BOOL Build(CWnd* parent, bool modal, DWORD style);
    CPropertyPage* SwitchablePage(int index) const override { return GetPage(index); }
    bool MakePageWindow(CPropertyPage& page) override;
    void ShowActivePage(CPropertyPage& page) override;
    void AfterPageActivated() override { UpdateButtons(); }
    // The template a page is built from.
    static const Platform::DialogTemplate* PageTemplate(const CPropertyPage* page);
    bool ApplyAll();
    void UpdateButtons();
    void OnPageModified();
    friend class CPropertyPage;

    std::vector<CPropertyPage*> m_pages;
    std::string m_caption;
    CWnd* m_pParentWnd = nullptr;
    UINT m_selectPage = 0;
    bool m_modal = false;
    bool m_wizard = false;
    bool m_ended = false;
    DWORD m_wizardButtons = PSWIZB_NEXT;
    int m_result = 0;
    CTabCtrl m_tabs;
};

namespace Platform {

// The size a text takes in dialog units of a template's font (a face and a
// point size as the template names them): the widest of its lines (CR LF or
// LF apart) and the height of them all, rounded up. Code page 932. For
// layouts made from the texts of the language in use.
PLATFORM_API SIZE MeasureDialogText(const std::string& text, const char* fontFace = "MS UI Gothic",
                                    int pointSize = 9);
// The least height (dialog units, at least cy) at which a label that wraps
// its text, placed at x, y and cx wide in a template's font, shows all of
// the text's lines. Code page 932.
// The least width (dialog units, at least cx) at which a drop-down combo box
// placed at x in a template's font shows each of the items whole (code page
// 932); editable: one that takes typing.
PLATFORM_API int ComboBoxWidthFor(const std::vector<std::string>& items, bool editable, int x, int cx,
                                  const char* fontFace = "MS UI Gothic", int pointSize = 9);
PLATFORM_API int WrappedDialogTextHeight(const std::string& text, int x, int y, int cx, int cy,
                                         const char* fontFace = "MS UI Gothic", int pointSize = 9);

} // namespace Platform

constexpr int PSBTN_BACK = 0;
constexpr int PSBTN_NEXT = 1;
constexpr int PSBTN_FINISH = 2;
constexpr int PSBTN_OK = 3;
constexpr int PSBTN_APPLYNOW = 4;
constexpr int PSBTN_CANCEL = 5;
