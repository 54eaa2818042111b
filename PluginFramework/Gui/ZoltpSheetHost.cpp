/*
 * Gathers page pointers, hands them to the sheet in that order and places the sheet's window by a
 * control of the owner. Whether that window exists decides what a call may do: pages are taken
 * only before, showing and hiding work only after.
 */
#include "PluginFramework/Gui/ZoltpSheetHost.h"

namespace GUI {

CZoltpSheetHost::~CZoltpSheetHost() {
    if (m_sheet.GetSafeHwnd())
        m_sheet.DestroyWindow();
}

void CZoltpSheetHost::AddPage(CZoltpPropertyPage* page) {
    if (page && !IsCreated())
        m_pages.push_back(page);
}

void CZoltpSheetHost::AddPage(std::unique_ptr<CZoltpPropertyPage> page) {
    // A page turned away here is destroyed with the parameter.
    if (!page || IsCreated())
        return;
    // The plain pointer is taken first, because the move below leaves page empty.
    m_pages.push_back(page.get());
    m_owned.push_back(std::move(page));
}

bool CZoltpSheetHost::Create(CWnd* owner, int frameId, bool visible) {
    if (!owner || !owner->GetSafeHwnd() || IsCreated())
        return false;
    for (CZoltpPropertyPage* page : m_pages)
        m_sheet.AddPage(page);
    if (!m_sheet.Create(owner, WS_CHILD | (visible ? WS_VISIBLE : 0), 0))
        return false;
    if (CWnd* frame = owner->GetDlgItem(frameId)) {
        CRect place;
        // The rectangle comes in screen coordinates, but a child window is placed in its parent's
        // client coordinates.
        frame->GetWindowRect(&place);
        owner->ScreenToClient(&place);
        m_sheet.SetWindowPos(nullptr, place.left - 7, place.top, place.Width(), place.Height(),
                             SWP_NOZORDER | SWP_NOACTIVATE);
        // Wider where the largest page is wider than the frame allows (its
        // texts in a wider font), and the form around it as far. (The frames
        // are as tall as the pages and their tab strip in any font.)
        const LONG grow = m_sheet.PageRoomShort().cx;
        if (grow > 0) {
            // With a frame 300 wide and pages 20 short, the sheet becomes 320 wide; SWP_NOMOVE
            // makes the two zeros count for nothing.
            m_sheet.SetWindowPos(nullptr, 0, 0, place.Width() + grow, place.Height(),
                                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
            if (auto* form = dynamic_cast<CDialog*>(owner)) {
                CRect client;
                form->GetClientRect(&client);
                form->SetScrollSizes(MM_TEXT, {client.Width() + grow, client.Height()});
            }
        }
    }
    return true;
}

void CZoltpSheetHost::Show(bool show) {
    if (IsCreated())
        m_sheet.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

bool CZoltpSheetHost::IsShown() const {
    return IsCreated() && (m_sheet.GetStyle() & WS_VISIBLE) != 0;
}

void CZoltpSheetHost::SetEnable(BOOL enable) {
    if (IsCreated())
        m_sheet.EnableWindow(enable);
    // Passed on even without a window, which only the call above needs.
    m_sheet.SetEnable(enable);
}

bool CZoltpSheetHost::EntriesAccepted() {
    if (!IsCreated() || !IsShown())
        return true;
    for (int i = 0; i < GetPageCount(); ++i) {
        CZoltpPropertyPage* page = GetPage(i);
        // A page without a window has no typed text to refuse, so it gets no engine and is passed
        // over.
        CZoltpPageEngine* engine = page && page->GetSafeHwnd() ? page->Engine() : nullptr;
        const std::optional<CZoltpPageEngine::Refusal> refusal =
            engine ? engine->FirstRefusedEntry() : std::nullopt;
        if (!refusal)
            continue;
        // The page comes forward before its refusal is shown; later pages wait until the next
        // call.
        m_sheet.SetActivePage(i);
        engine->ShowRefusal(*refusal);
        return false;
    }
    return true;
}

std::vector<const Platform::DialogTemplate*> CZoltpSheetHost::PageTemplates() const {
    std::vector<const Platform::DialogTemplate*> templates;
    for (CZoltpPropertyPage* page : m_pages)
        templates.push_back(page->GetTemplate());
    return templates;
}

} // namespace GUI
