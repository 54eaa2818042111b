#include "PluginFramework/Gui/ZoltpFormManager.h"

#include "PluginFramework/Gui/ZoltpFormView.h"

#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Frame.h"
#include "Platform/MessageBox.h"

#include <exception>
#include <memory>

namespace GUI {

CZoltpFormManager::CZoltpFormManager() = default;

CZoltpFormManager::~CZoltpFormManager() {
    DestroyAllForms();
}

void CZoltpFormManager::SetFrame(HWND frame) {
    m_pFrame = CWnd::FromHandle(frame);
}

CWnd* CZoltpFormManager::GetActiveView() const {
    if (!m_pFrame || !m_pFrame->GetSafeHwnd())
        return nullptr;
    return m_pFrame->GetDlgItem(int(kZoltpActivePaneId));
}

CZoltpFormView* CZoltpFormManager::CreateForm(const ZoltpViewClass* viewClass, const void* context) {
    if (!viewClass || !viewClass->create || !m_pFrame || !m_pFrame->GetSafeHwnd())
        return nullptr;
    std::unique_ptr<CZoltpFormView> view(viewClass->create());
    if (!view)
        return nullptr;
    // The view knows its document before its window is made: a view declared
    // as rows may need it for the rows themselves (which pages its sheet holds).
    view->SetDocument(context);
    if (!view->CreateView(m_pFrame, WS_CHILD | WS_VISIBLE | WS_BORDER, kZoltpActivePaneId))
        return nullptr;
    CZoltpFormView* created = view.release(); // the window owns it from here
    if (created->GetExStyle() & WS_EX_CLIENTEDGE) {
        m_pFrame->ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
        m_pFrame->RedrawWindow();
    }
    created->m_pManager = this;
    try {
        created->OnInitialUpdate();
    } catch (...) {
        // No window of a view that failed to set up is left in the frame.
        created->DestroyWindow();
        throw;
    }
    created->ShowWindow(SW_HIDE);
    return created;
}

CZoltpFormView* CZoltpFormManager::AddForm(const ZoltpViewClass* viewClass, const void* context,
                                           const char* caption) {
    CZoltpFormView* created = CreateForm(viewClass, context);
    if (!created)
        return nullptr;
    m_pages.push_back(PageEntry{created, caption ? caption : "", 0, 0, -1, nullptr, nullptr});
    created->SetDlgCtrlID(int(kZoltpActivePaneId + m_pages.size()));
    return created;
}

CZoltpFormManager::PageEntry& CZoltpFormManager::AddPageOf(const ZoltpViewClass* viewClass,
                                                           std::shared_ptr<const void> context,
                                                           const char* caption) {
    m_pages.push_back(PageEntry{nullptr, caption ? caption : "", 0, 0, -1, viewClass, std::move(context)});
    return m_pages.back();
}

CZoltpFormView* CZoltpFormManager::ViewOf(unsigned index) {
    if (index >= m_pages.size())
        return nullptr;
    if (!m_pages[index].viewClass)
        return m_pages[index].view;
    // One try: a view that cannot be made leaves the page without one, as
    // AddForm leaves it out.
    const ZoltpViewClass* viewClass = m_pages[index].viewClass;
    const std::shared_ptr<const void> context = std::move(m_pages[index].context);
    m_pages[index].viewClass = nullptr;
    // The page's dialog, texts and pictures are the plug-in's.
    CZoltpStaticModuleResource resources;
    CZoltpFormView* created = nullptr;
    try {
        created = CreateForm(viewClass, context.get());
    } catch (const std::exception& error) {
        Platform::ShowMessage(error.what(), MB_OK | MB_ICONERROR);
        return nullptr;
    }
    if (!created)
        return nullptr;
    m_pages[index].view = created;
    created->SetDlgCtrlID(int(kZoltpParkedPaneBase + index));
    return created;
}

void CZoltpFormManager::ActivateForm(unsigned index) {
    if (index >= m_pages.size())
        return;
    if (CWnd* active = GetActiveView()) {
        active->SetDlgCtrlID(int(kZoltpParkedPaneBase + m_current));
        active->ShowWindow(SW_HIDE);
    }
    // Made after the active view is parked: one view at a time carries 0xE900.
    CZoltpFormView* view = ViewOf(index);
    if (!view || !view->GetSafeHwnd())
        return;
    view->SetDlgCtrlID(int(kZoltpActivePaneId));
    view->ShowWindow(SW_SHOW);
    view->OnInitialUpdate();
    // The frame lays its view area out again, the active view included.
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pFrame)) {
        frame->RecalcLayout();
    } else {
        CRect client;
        m_pFrame->GetClientRect(&client);
        m_pFrame->SendMessage(WM_SIZE, 0, MAKELPARAM(WORD(client.Width()), WORD(client.Height())));
    }
    m_current = index;
}

void CZoltpFormManager::RemoveForm(CZoltpFormView* view) {
    for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
        if (it->view == view) {
            m_pages.erase(it);
            return;
        }
    }
}

void CZoltpFormManager::DestroyAllForms() {
    while (!m_pages.empty()) {
        CZoltpFormView* view = m_pages.front().view;
        const size_t before = m_pages.size();
        if (view && view->GetSafeHwnd())
            view->DestroyWindow();
        // An entry whose view is gone already (or never was) goes too.
        if (m_pages.size() == before)
            m_pages.erase(m_pages.begin());
    }
}

bool CZoltpFormManager::GetPageEntry(unsigned index, ZoltpPageEntry& entry) const {
    // Whoever asks for the page's window gets one.
    const_cast<CZoltpFormManager*>(this)->ViewOf(index);
    return DescribePage(index, entry);
}

bool CZoltpFormManager::DescribePage(unsigned index, ZoltpPageEntry& entry) const {
    if (index >= m_pages.size())
        return false;
    const PageEntry& page = m_pages[index];
    entry.view = page.view ? page.view->GetSafeHwnd() : nullptr;
    entry.caption = page.caption;
    entry.image = page.image;
    entry.selectedImage = page.selectedImage;
    entry.parentIndex = page.parentIndex;
    return true;
}

bool CZoltpFormManager::CommitCurrentPage() {
    if (m_current >= m_pages.size())
        return false;
    CZoltpFormView* view = m_pages[m_current].view;
    if (!view || !view->GetSafeHwnd() || !view->IsWindowEnabled())
        return false;
    if (CZoltpPageEngine* engine = view->Engine())
        engine->RestoreRefusedEntries();
    view->SaveData();
    return true;
}

void CZoltpFormManager::HideActiveView() {
    if (CWnd* active = GetActiveView()) {
        active->SetDlgCtrlID(int(kZoltpParkedPaneBase + m_current));
        active->ShowWindow(SW_HIDE);
    }
}

bool CZoltpFormManager::RouteCommand(unsigned index, const ZoltpCommandRoute& route, int& result) {
    if (index >= m_pages.size())
        return false;
    CZoltpFormView* view = m_pages[index].view;
    if (!view) {
        result = 0;
        return true;
    }
    const int code = int(route.code);
    CCmdUI* cmdUI = code == CN_UPDATE_COMMAND_UI ? static_cast<CCmdUI*>(route.extra) : nullptr;
    result = view->OnCmdMsg(UINT(route.id), code, cmdUI);
    return true;
}

} // namespace GUI
