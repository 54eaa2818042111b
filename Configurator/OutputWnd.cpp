#include "Configurator/OutputWnd.h"

#include "Configurator/FrameResources.h"
#include "Configurator/HostStrings.h"
#include "Platform/Gui/Menu.h"

namespace {

constexpr UINT kTabsId = 1;
constexpr UINT kListId = 2;
// The log's picture in the tab images.
constexpr int kLogImage = 21;
// A position past every text: the edit puts the caret at its end.
constexpr int kEnd = 0x7FFFFFFF;

} // namespace

// ---- COutputList

COutputList::COutputList() {
    MapCommand(ID_EDIT_COPY, [this] { OnEditCopy(); });
    MapCommand(ID_EDIT_CLEAR, [this] { OnEditClear(); });
}

COutputList::~COutputList() = default;

void COutputList::OnChar(UINT ch, UINT, UINT) {
    if (ch == 1) { // Ctrl+A
        SetSel(0, -1);
        SendMessage(EM_SCROLLCARET);
    } else if (ch == 3) { // Ctrl+C
        Copy();
    }
    Default();
}

void COutputList::OnRButtonUp(UINT, CPoint point) {
    ClientToScreen(&point);
    CMenu menu;
    if (menu.LoadMenu(IDR_OUTPUT_POPUP)) {
        if (CMenu* popup = menu.GetSubMenu(0))
            popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
        menu.DestroyMenu();
    }
    Default();
}

void COutputList::OnContextMenu(CWnd*, CPoint) {
    SetFocus();
}

void COutputList::OnSetFocus(CWnd* oldWnd) {
    CEdit::OnSetFocus(oldWnd);
    // The caret goes to the end of the log.
    SetSel(kEnd, kEnd);
}

void COutputList::OnEditCopy() {
    Copy();
}

void COutputList::OnEditClear() {
    // The whole log, not only a selection.
    SetSel(0, -1);
    SendMessage(EM_SCROLLCARET);
    Clear();
}

// ---- COutputWnd

COutputWnd::COutputWnd() = default;

COutputWnd::~COutputWnd() = default;

BOOL COutputWnd::Create(CFrameWnd* frame) {
    if (GetSafeHwnd())
        return FALSE;
    const std::string caption = LoadHostString(IDS_OUTPUT_CAPTION);
    if (!CDockPane::Create(caption.c_str(), frame, CRect(0, 0, 100, 135), ID_OUTPUT_PANE, CBRS_ALIGN_BOTTOM))
        return FALSE;
    CRect client;
    GetClientRect(&client);
    if (!m_wndTabs.Create(WS_CHILD | WS_VISIBLE | TCS_BOTTOM, client, this, kTabsId) ||
        !m_wndOutputList.Create(WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE |
                                    ES_AUTOHSCROLL,
                                CRect(0, 0, 0, 0), &m_wndTabs, kListId)) {
        DestroyWindow();
        return FALSE;
    }
    SetIcon(HICON(LoadImage(nullptr, IDI_OUTPUT_WND, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                            GetSystemMetrics(SM_CYSMICON), LR_SHARED)),
            FALSE);
    // The tab's images, light grey clear; the pane is not made without them.
    CBitmap bitmap;
    BITMAP info{};
    m_images.DeleteImageList();
    if (!bitmap.LoadBitmap(IDB_OUTPUT_TABS) || !bitmap.GetBitmap(&info) ||
        !m_images.Create(16, info.bmHeight, ILC_COLOR24 | ILC_MASK, 0, 0) ||
        m_images.Add(&bitmap, RGB(192, 192, 192)) < 0) {
        DestroyWindow();
        return FALSE;
    }
    m_wndTabs.SetImageList(&m_images);
    m_wndTabs.InsertItem(0, LoadHostString(IDS_OUTPUT_TAB).c_str(), kLogImage);
    m_wndTabs.SetCurSel(0);
    OnSize(0, client.Width(), client.Height());
    frame->DockPane(this, CBRS_ALIGN_BOTTOM);
    return TRUE;
}

bool COutputWnd::HasWindow() const {
    return GetSafeHwnd() != nullptr && m_wndOutputList.GetSafeHwnd() != nullptr;
}

void COutputWnd::AppendLine(const std::string& text) {
    if (!HasWindow())
        return;
    // The edit keeps its lines with CR LF; a line given with its own line
    // end shows no empty line after it.
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        line += text[i];
    }
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    // As the log always did: a log of a single character takes the text
    // without a line break.
    if (m_wndOutputList.GetWindowTextLength() > 1)
        line = "\n" + line;
    m_wndOutputList.SetSel(kEnd, kEnd, TRUE);
    m_wndOutputList.ReplaceSel(line.c_str());
    // The end in view, and shown at once while long work goes on.
    m_wndOutputList.SetSel(kEnd, kEnd);
    m_wndOutputList.SendMessage(EM_SCROLLCARET);
    m_wndOutputList.UpdateWindow();
}

void COutputWnd::Clear() {
    if (HasWindow())
        m_wndOutputList.OnEditClear();
}

void COutputWnd::PostNcDestroy() {
    CDockPane::PostNcDestroy();
    m_images.DeleteImageList();
}

void COutputWnd::OnSize(UINT, int cx, int cy) {
    if (!m_wndTabs.GetSafeHwnd())
        return;
    m_wndTabs.MoveWindow(0, 0, cx, cy);
    CRect inner(0, 0, cx, cy);
    m_wndTabs.AdjustRect(FALSE, &inner);
    if (m_wndOutputList.GetSafeHwnd())
        m_wndOutputList.MoveWindow(inner);
}
