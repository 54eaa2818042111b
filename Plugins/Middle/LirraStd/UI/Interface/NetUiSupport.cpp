#include "Plugins/Middle/LirraStd/UI/Interface/NetUiSupport.h"

#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceUiIds.h"

#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "Plugins/Middle/LirraStd/Model/LirraSettings.h"

#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Controls.h"

#include <algorithm>

const DEXML::CZoltDexmlElement* NetCategory(const char* name) {
    const CLirraSettings* settings = LirraSettings();
    DEXML::CZoltDexmlElement* element = settings ? settings->FindChild(name) : nullptr;
    return element ? element->ToCategory() : nullptr;
}

GUI::ZoltpElementLookup NetLookup(const char* category) {
    return GUI::LookupUnder([category] { return NetCategory(category); });
}

void NetListSetup(CListCtrl& list, const std::vector<NetListColumn>& columns) {
    while (list.GetColumnCount() > 0)
        list.DeleteColumn(0);
    list.ModifyStyle(0, LVS_SHOWSELALWAYS | LVS_SINGLESEL);
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CZoltpStaticModuleResource resources;
    for (size_t i = 0; i < columns.size(); ++i) {
        list.InsertColumn(int(i), ZoltpLoadString(columns[i].heading).c_str(), LVCFMT_LEFT, columns[i].width);
        // At least as wide as its heading in the language in use.
        if (list.GetHeadingWidth(int(i)) > columns[i].width)
            list.SetColumnWidth(int(i), list.GetHeadingWidth(int(i)));
    }
}

void NetListFill(CListCtrl& list, const std::vector<std::vector<std::string>>& rows) {
    list.DeleteAllItems();
    for (size_t row = 0; row < rows.size(); ++row) {
        const std::vector<std::string>& texts = rows[row];
        list.InsertItem(int(row), texts.empty() ? "" : texts[0].c_str());
        for (size_t column = 1; column < texts.size(); ++column)
            list.SetItemText(int(row), int(column), texts[column].c_str());
    }
}

void NetListSelect(CListCtrl& list, int row) {
    if (row >= 0 && row < list.GetItemCount())
        list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

int NetListSelection(const CListCtrl& list) {
    return list.GetSafeHwnd() ? list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

void NetListLayout(CWnd& view) {
    CWnd* list = view.GetDlgItem(IDC_NETLIST_LIST);
    CWnd* add = view.GetDlgItem(IDC_NETLIST_ADD);
    CWnd* remove = view.GetDlgItem(IDC_NETLIST_DELETE);
    if (!list || !add || !remove)
        return;
    CRect page;
    view.GetClientRect(&page);
    if (page.IsRectEmpty())
        return;
    auto inView = [&view](CWnd* control) {
        CRect rect;
        control->GetWindowRect(&rect);
        view.ScreenToClient(&rect);
        return rect;
    };
    const CRect button = inView(add);
    CRect listRect = inView(list);
    constexpr LONG kLeast = 120;
    listRect.right = std::max<LONG>(listRect.left + kLeast, page.right - button.Width() - 19);
    listRect.bottom = std::max<LONG>(listRect.top + 60, page.bottom - 7);
    list->SetWindowPos(nullptr, listRect.left, listRect.top, listRect.Width(), listRect.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
    const LONG left = listRect.right + 6;
    add->SetWindowPos(nullptr, left, listRect.top, button.Width(), button.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    remove->SetWindowPos(nullptr, left, listRect.bottom - button.Height(), button.Width(), button.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
}
