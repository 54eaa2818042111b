/*
 * Edits the HTTP client's options and, in place, its list of static custom headers. A row's item
 * data packs the index of its header with the state of its two boxes, and the text callback
 * follows that index into the model. Adding and deleting change model and list together, so that
 * row i stands for header i, which OnSaved relies on when it copies the cells back. The client's
 * resources are updated as soon as a box is clicked, the header pool on save.
 */
#include "Plugins/Middle/LirraStd/UI/Apps/PageHttpc.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"

#include "Plugins/Middle/LirraStd/UI/Apps/AppsUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsSupport.h"
#include "Plugins/Middle/LirraStd/UI/Apps/ServerAppsUiIds.h"

#include "PluginFramework/Gui/ZoltpText.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Controls.h"

using namespace GUI;

namespace {

using M = CLirraHttpc;
constexpr const char* kApp = "HTTPc";
// Bits of a row's item data: the request and response boxes; above the
// boxes' bits, the index of the row's header.
constexpr int kRequestColumn = 2;
// The column numbers double as bit positions in the item data, so moving a box column also moves
// its bit; both must stay below kRecordShift.
constexpr int kResponseColumn = 3;
constexpr int kRecordShift = 32;

// Header 1 with just its request box set gives 0x100000004: the index above bit 32, and bit 2 for
// the request. The packing needs a 64-bit uintptr_t.
uintptr_t RowData(size_t header, bool request, bool response) {
    return uintptr_t(header) << kRecordShift | uintptr_t(request) << kRequestColumn |
           uintptr_t(response) << kResponseColumn;
}

// Null when the application element or the control is missing, or when the control is no combo
// box; InitialSetup then sets up no columns.
DEXML::CZoltDexmlComboBox* HeaderNames(const CLirraStdDocument& document) {
    const DEXML::CZoltDexmlNetApp* app = ServerAppElement(document, kApp);
    DEXML::CZoltDexmlElement* element =
        app ? app->FindParameterControl("CFG_LIRRA_HTTPC_CHDR_LIST", "IDC_LIST_HTTPC_CHDR") : nullptr;
    return element ? element->ToComboBox() : nullptr;
}

ZoltpBindingTable HttpcRows() {
    return {
        AppRow(IDC_HTTPC_BASIC, &M::authBasic).Text(IDS_SA_HTTPC_BASIC),
        AppRow(IDC_HTTPC_DIGEST, &M::authDigest).Text(IDS_SA_HTTPC_DIGEST),
        NoElement(AppRow(IDC_HTTPC_SSL, &M::ssl)).Text(IDS_SA_HTTPC_SSL),
        AppRow(IDC_HTTPC_CHDR, &M::useCustomHeaders).Text(IDS_SA_HTTPC_CHDR),
        ListRow(IDC_HTTPC_HEADERS, 70).Style(LVS_SINGLESEL).Width(330),
        ButtonRow(IDC_HTTPC_ADD, IDS_APP_ADD),
        ButtonRow(IDC_HTTPC_DELETE, IDS_APP_DELETE).Beside(),
        AppRow(IDC_HTTPC_DYNAMIC, &M::dynamicCount, IDC_HTTPC_DYNAMIC_SPIN)
            .Flags(ZB_LIVE_RANGE | ZB_KILLFOCUS_LOWER | ZB_IME_OFF | ZB_SELECT_ON_FOCUS)
            .Text(IDS_SA_HTTPC_DYNAMIC),
        NoElement(AppRow(IDC_HTTPC_STATIC, &M::staticCount)).Style(ES_READONLY).Text(IDS_SA_HTTPC_STATIC),
    };
}

} // namespace

CPageAppHTTPc::CPageAppHTTPc(CLirraStdDocument& document, CAppDocumentCalls& calls)
    : CAppPageOf(document, calls, {IDD_SA_HTTPC, IDS_SA_TAB_HTTPC, kApp, IDC_HTTPC_USE, nullptr, IDS_APP_ENABLE,
                  [](CAppDocumentCalls& calls, CLirraNetApp&, bool use) { calls.SetHTTPcResources(use); }},
                 HttpcRows()) {
    MapCommand(IDC_HTTPC_CHDR, [this] { OnCustomHeaderClicked(); });
    MapCommand(IDC_HTTPC_ADD, [this] { OnAddHeader(); });
    MapCommand(IDC_HTTPC_DELETE, [this] { OnDeleteHeader(); });
    MapControl(EN_KILLFOCUS, IDC_HTTPC_DYNAMIC, [this] { OnDynamicCountLeft(); });
}

void CPageAppHTTPc::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_HTTPC_HEADERS, m_headers);
}

void CPageAppHTTPc::InitialSetup() {
    m_headers.ModifyStyle(0, LVS_SHOWSELALWAYS | LVS_SINGLESEL);
    m_headers.SetExtendedStyle(m_headers.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_headers.m_bEditMode = true;
    // Without the list's element the list has no columns.
    const DEXML::CZoltDexmlComboBox* names = HeaderNames(Lirra());
    // Leaving here keeps m_columns false, which makes OnAddHeader do nothing.
    if (!names)
        return;
    CZoltpStaticModuleResource resources;
    m_headers.InsertColumn(0, ZoltpLoadString(IDS_SA_COL_HEADER_NAME).c_str(), LVCFMT_LEFT, 150);
    m_headers.InsertColumn(1, ZoltpLoadString(IDS_SA_COL_HEADER_VALUE).c_str(), LVCFMT_LEFT, 255);
    m_headers.InsertColumn(2, ZoltpLoadString(IDS_SA_COL_REQUEST).c_str(), LVCFMT_LEFT, 60);
    m_headers.InsertColumn(3, ZoltpLoadString(IDS_SA_COL_RESPONSE).c_str(), LVCFMT_LEFT, 60);
    std::vector<std::string> items;
    for (const DEXML::CZoltDexmlComboBox::Item& item : names->GetItems())
        items.push_back(item.text);
    // The names the description offers become the choices of the list's combo column.
    m_headers.SetComboColumn(items);
    m_headers.GetColumnInfo(kRequestColumn)->kind = CZoltpListCtrl::kCheckBox;
    m_headers.GetColumnInfo(kResponseColumn)->kind = CZoltpListCtrl::kCheckBox;
    // The model is asked anew for each cell and the index is checked, so a row whose header is
    // gone shows blank text instead of reading past the vector. The two box columns have no text.
    m_headers.SetRowText([this](uintptr_t data, int column) {
        const M* model = Model();
        const size_t header = size_t(data >> kRecordShift);
        if (!model || header >= model->headers.size())
            return std::string();
        return column == 0   ? model->headers[header].name
               : column == 1 ? model->headers[header].value
                             : std::string();
    });
    m_columns = true;
}

void CPageAppHTTPc::OnLoaded() {
    ShowControl(IDC_HTTPC_SSL, Calls().IsSSLAvailable());
    // A row per header: its texts are the header's until edited in place,
    // and the rows reach the headers on save.
    std::vector<uintptr_t> rows;
    if (const M* model = Model()) {
        rows.reserve(model->headers.size());
        for (size_t i = 0; i < model->headers.size(); ++i)
            rows.push_back(RowData(i, model->headers[i].request, model->headers[i].response));
    }
    m_headers.SetRows(rows);
    m_headers.RefreshCells();
}

void CPageAppHTTPc::OnSaved() {
    M* model = Model();
    if (!model)
        return;
    // Rows are matched to headers by position, and the shorter of the two sets the end: with 3
    // headers and 2 rows the third header keeps its values.
    for (size_t i = 0; i < model->headers.size() && int(i) < m_headers.GetItemCount(); ++i) {
        CustomHeader& h = model->headers[i];
        h.name = m_headers.GetItemText(int(i), 0);
        h.value = m_headers.GetItemText(int(i), 1);
        h.request = m_headers.GetCellCheck(int(i), kRequestColumn);
        h.response = m_headers.GetCellCheck(int(i), kResponseColumn);
    }
    // Has to follow the copy, since the pool is sized from the headers now in the model.
    Calls().UpdateHTTPcHeaderPool();
}

void CPageAppHTTPc::ApplyRules(bool on) {
    EnableControl(IDC_HTTPC_SSL, on);
    const ZoltpBinding* row = Engine() ? Engine()->Row(IDC_HTTPC_CHDR) : nullptr;
    DEXML::CZoltDexmlElement* element = row ? Engine()->Element(*row) : nullptr;
    DEXML::CZoltDexmlCheckBox* custom = element ? element->ToCheckBox() : nullptr;
    // SSL follows the use flag alone, but the header controls also need the custom header box to
    // be checked and its own element to be enabled. A missing engine, row or element counts as
    // off.
    const bool headers = on && custom && custom->IsEnabled() && IsChecked(IDC_HTTPC_CHDR);
    for (int id : {int(IDC_HTTPC_HEADERS), int(IDC_HTTPC_ADD), int(IDC_HTTPC_DELETE), int(IDC_HTTPC_DYNAMIC),
                   int(IDC_HTTPC_DYNAMIC_SPIN), int(IDC_HTTPC_STATIC)})
        EnableControl(id, headers);
}

void CPageAppHTTPc::OnCustomHeaderClicked() {
    UpdateControlStates();
    if (M* model = Model()) {
        // Written at once and before the call, because the call passes just the client's use flag
        // and the custom header choice has to be found in the model.
        model->useCustomHeaders = IsChecked(IDC_HTTPC_CHDR);
        Calls().SetHTTPcResources(model->enable());
    }
}

void CPageAppHTTPc::ShowStaticCount() {
    if (CWnd* edit = GetDlgItem(IDC_HTTPC_STATIC); edit && Model())
        edit->SetWindowText(FormatSigned(int64_t(Model()->headers.size())));
}

void CPageAppHTTPc::OnAddHeader() {
    M* model = Model();
    if (!model || !m_columns)
        return;
    std::string name;
    // Takes the lowest free number: with head0 and head2 present the new header is head1. The loop
    // ends, since n headers can block at most n numbers.
    for (int n = 0;; ++n) {
        name = "head" + std::to_string(n);
        if (std::none_of(model->headers.begin(), model->headers.end(),
                         [&](const CustomHeader& h) { return h.name == name; }))
            break;
    }
    model->headers.push_back({name, "", false, false});
    // The header was appended, so the row must go to the end too; its position then serves as the
    // header's index.
    const int row = m_headers.GetItemCount();
    m_headers.InsertItem(row, name.c_str());
    m_headers.SetItemData(row, RowData(size_t(row), false, false));
    m_headers.RefreshCells();
    ShowStaticCount();
}

void CPageAppHTTPc::OnDeleteHeader() {
    M* model = Model();
    const int row = m_headers.GetNextItem(-1, LVNI_SELECTED);
    // With nothing selected GetNextItem gives -1. The upper bound keeps the erase below inside the
    // vector.
    if (!model || row < 0 || size_t(row) >= model->headers.size())
        return;
    m_headers.DeleteItem(row);
    model->headers.erase(model->headers.begin() + row);
    // The rows below stand for the headers that moved up; their boxes stay.
    constexpr uintptr_t boxes = (uintptr_t(1) << kRecordShift) - 1;
    // Deleting row 1 of three turns the last row's data from 0x200000008 into 0x100000008: the
    // index drops by one and the response bit survives. Without this the rows below would show the
    // text of the wrong header.
    for (int below = row; below < m_headers.GetItemCount(); ++below)
        m_headers.SetItemData(below,
                              RowData(size_t(below), false, false) | (m_headers.GetItemData(below) & boxes));
    ShowStaticCount();
    // The selection stays at the same position, or moves up when the last row went: after deleting
    // row 2 of 0 to 2 it lands on row 1. An emptied list gives -1 and selects nothing.
    const int next = row < m_headers.GetItemCount() ? row : row - 1;
    if (next >= 0 && next < m_headers.GetItemCount())
        m_headers.SetItemState(next, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_headers.RefreshCells();
}

void CPageAppHTTPc::OnDynamicCountLeft() {
    const CZoltpPageEngine* engine = Engine();
    M* model = Model();
    if (!model || !engine || !engine->IsReady())
        return;
    // The count reaches the model when the field is left, ahead of the page's save. Text that
    // yields no number leaves the old count in place.
    if (const std::optional<int64_t> typed = engine->TypedNumber(IDC_HTTPC_DYNAMIC))
        model->dynamicCount = uint32_t(*typed);
}
