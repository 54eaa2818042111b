#include "Configurator/NavigationWnd.h"

#include "Configurator/PluginBase.h"

#include <map>

CNavigationWnd::CNavigationWnd(CPluginBase* plugin) : m_plugin(plugin) {
    MapNotify(TVN_SELCHANGING, kTreeId, [this](NMHDR*, LRESULT* result) {
        // Every plug-in commits the page being left; the move is allowed.
        Notify(0);
        *result = 0;
    });
    MapNotify(TVN_SELCHANGED, kTreeId, [this](NMHDR* header, LRESULT* result) {
        const auto* tree = reinterpret_cast<const NMTREEVIEW*>(header);
        if (tree->itemNew.hItem)
            SelectPage(static_cast<unsigned>(tree->itemNew.lParam));
        *result = 0;
    });
}

CNavigationWnd::~CNavigationWnd() = default;

std::string CNavigationWnd::TabCaption(const std::string& caption) {
    // A remark in parentheses after the product's name ("RZ/A2M(RZ/A2M
    // Evaluation Board)") would widen the pane to half the frame: the tab
    // shows the name, its tool tip the whole caption. Code page 932, "(" or
    // the full-width one.
    for (std::size_t at = 0; at < caption.size(); ++at) {
        const auto byte = static_cast<unsigned char>(caption[at]);
        const bool open = byte == '(' || (byte == 0x81 && at + 1 < caption.size() && caption[at + 1] == 0x69);
        if (open) {
            std::string name = caption.substr(0, at);
            while (!name.empty() && name.back() == ' ')
                name.pop_back();
            return name.empty() ? caption : name;
        }
        if ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC))
            ++at; // the second byte of a double-byte character
    }
    return caption;
}

BOOL CNavigationWnd::Create(CFrameWnd* frame, UINT id) {
    CZoltpPluginFunctions* table = m_plugin ? m_plugin->GetTable() : nullptr;
    if (!table)
        return FALSE;
    ZoltpPluginInfo info{};
    if (table->GetPluginInfo)
        table->GetPluginInfo(&info);
    const char* caption = info.displayName ? info.displayName : "";
    if (!CDockPane::Create(caption, frame, CRect(0, 0, 200, 200), id, CBRS_ALIGN_LEFT))
        return FALSE;
    SetTabCaption(TabCaption(caption).c_str());
    // A tree that cannot be made leaves the pane empty.
    const DWORD style = WS_CHILD | WS_VISIBLE | TVS_FULLROWSELECT | TVS_SHOWSELALWAYS | TVS_LINESATROOT;
    if (m_wndTree.Create(style, CRect(0, 0, 0, 0), this, kTreeId)) {
        // The plug-in's icon, kept by the pane as a copy; the plug-in owns
        // the handle it answers.
        if (table->GetIcon)
            SetIcon(table->GetIcon(), FALSE);
        // The pages' pictures: the plug-in's bitmap cut into 16-pixel images,
        // magenta clear. Without one the tree has no images. The bitmap is a
        // new handle per call: the list keeps a copy and the handle goes.
        m_images.reset();
        const HBITMAP bitmap = table->GetBitmap ? table->GetBitmap() : nullptr;
        SIZE size{};
        if (bitmap && GetBitmapSize(bitmap, &size)) {
            m_images = std::make_unique<CImageList>();
            m_images->Create(16, size.cy, ILC_COLOR24 | ILC_MASK, 0, 0);
            m_images->Add(bitmap, RGB(255, 0, 255));
            m_wndTree.SetImageList(m_images.get(), TVSIL_NORMAL);
        }
        if (bitmap)
            DeleteObject(bitmap);
        FillTree();
    }
    AdjustLayout();
    return TRUE;
}

void CNavigationWnd::FillTree() {
    if (!m_wndTree.GetSafeHwnd())
        return;
    m_wndTree.DeleteAllItems();
    CZoltpPluginFunctions* table = m_plugin->GetTable();
    if (!table || !table->HandleRequest)
        return;
    int count = 0;
    table->HandleRequest(REQ_GET_PAGE_COUNT, 0, reinterpret_cast<LPARAM>(&count));
    std::map<int, HTREEITEM> items;
    for (int i = 0; i < count; ++i) {
        char caption[256] = {};
        ZoltpPageInfo page{nullptr, caption, 0, 0, 0};
        if (!table->HandleRequest(REQ_GET_PAGE_INFO, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&page)))
            continue;
        caption[sizeof(caption) - 1] = '\0';
        // A parent not inserted before (or -1) puts the page at the root.
        const auto parent = items.find(page.parentIndex);
        const HTREEITEM item = m_wndTree.InsertItem(caption, page.image, page.selectedImage,
                                                    parent == items.end() ? TVI_ROOT : parent->second);
        m_wndTree.SetItemData(item, static_cast<uintptr_t>(i));
        items[i] = item;
    }
    for (const auto& entry : items) {
        if (m_wndTree.ItemHasChildren(entry.second))
            m_wndTree.Expand(entry.second, TVE_EXPAND);
    }
}

void CNavigationWnd::SelectPage(unsigned page) {
    CZoltpPluginFunctions* table = m_plugin ? m_plugin->GetTable() : nullptr;
    if (table && table->HandleRequest)
        table->HandleRequest(REQ_SELECT_PAGE, page, 0);
}

unsigned CNavigationWnd::SelectedPage() const {
    if (!m_wndTree.GetSafeHwnd())
        return 0;
    const HTREEITEM item = m_wndTree.GetSelectedItem();
    return item ? static_cast<unsigned>(m_wndTree.GetItemData(item)) : 0;
}

void CNavigationWnd::AdjustLayout() {
    if (!GetSafeHwnd() || !m_wndTree.GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    client.DeflateRect(1, 1);
    m_wndTree.SetWindowPos(nullptr, client.left, client.top, client.Width(), client.Height(),
                           SWP_NOACTIVATE | SWP_NOZORDER);
}

void CNavigationWnd::OnSize(UINT type, int cx, int cy) {
    CDockPane::OnSize(type, cx, cy);
    AdjustLayout();
}

void CNavigationWnd::OnSetFocus(CWnd* oldWnd) {
    CDockPane::OnSetFocus(oldWnd);
    if (m_wndTree.GetSafeHwnd())
        m_wndTree.SetFocus();
}

void CNavigationWnd::PostNcDestroy() {
    CDockPane::PostNcDestroy();
    delete this;
}
