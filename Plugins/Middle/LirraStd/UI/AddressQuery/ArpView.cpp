/*
 * Lists the project's Ethernet interfaces that use DHCP and asks the network for the address of
 * each checked one. InitialSetup binds the list and makes its columns, OnLoaded fills it, and a
 * click on the button runs OnGetAddress, which queries row by row while Report turns the query's
 * reports into log lines. The id in a row's first cell is the link back to the interface in the
 * project data. Log texts with placeholders are filled by ArpFillText.
 */
#include "Plugins/Middle/LirraStd/UI/AddressQuery/ArpView.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/AddressQuery/AddressQueryIds.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/Gui/ZoltpMessageBox.h"
#include "PluginFramework/TalMACAddress.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpDocument.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Platform/Gui/Services.h"

#include <cstdio>

using namespace GUI;

namespace {

// Also the column positions in the list: InitialSetup inserts in this order, and cells are set and
// read by these numbers.
enum Column { kId, kDevice, kMac, kAddress };

// The address the query finds: green.
constexpr COLORREF kFoundColour = RGB(34, 177, 76);

// A line into the log of the plug-in object holding the view's document.
void Log(const CZoltpDocument* document, int type, const std::string& text) {
    // The message only points into text, so text has to live until the log call returns. The size
    // counts bytes, not characters.
    const ZoltpLogMessage message{type, 0, int(text.size()), text.c_str()};
    if (document)
        document->GetLog()(&message);
    else
        WriteConsoleLog(&message);
}

std::string Loaded(UINT id) {
    CZoltpStaticModuleResource resources;
    return ZoltpLoadString(id);
}

} // namespace

// Walks the format once and takes the next value at each placeholder. With the number 10, "%02X"
// gives "0A": zero is set, width becomes 2, and the single digit is padded on the left.
std::string ArpFillText(const std::string& format, const std::vector<ArpValue>& values) {
    std::string result;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            result += format[i];
            continue;
        }
        // A doubled percent sign gives one and uses up no value.
        if (i + 1 < format.size() && format[i + 1] == '%') {
            result += '%';
            ++i;
            continue;
        }
        size_t j = i + 1;
        const bool zero = j < format.size() && format[j] == '0';
        int width = 0;
        while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])))
            width = width * 10 + (format[j++] - '0');
        // Length letters are skipped, since numbers are held in 64 bits anyway: "%lu" reads like
        // "%u".
        while (j < format.size() && format[j] == 'l')
            ++j;
        const char conversion = j < format.size() ? format[j] : '\0';
        // With no value left, or a letter outside this set, the percent sign is copied and the
        // scan goes on right behind it, so the rest of the placeholder comes out as plain text.
        if (next >= values.size() || std::string("sduXx").find(conversion) == std::string::npos ||
            conversion == '\0') {
            result += format[i];
            continue;
        }
        const ArpValue& value = values[next++];
        std::string text;
        // The value's kind decides, not the letter: a text under %d goes in as it stands.
        if (value.isText) {
            text = value.text;
        } else {
            // Room enough: the largest 64-bit number has 20 decimal digits.
            char buffer[32];
            std::snprintf(buffer, sizeof buffer,
                          conversion == 'X'   ? "%llX"
                          : conversion == 'x' ? "%llx"
                                              : "%llu",
                          static_cast<unsigned long long>(value.number));
            text = buffer;
        }
        // Width is a minimum, so a longer text is not cut. Zeros pad numbers only; a text gets
        // spaces.
        if (int(text.size()) < width)
            text.insert(0, size_t(width) - text.size(), zero && !value.isText ? '0' : ' ');
        result += text;
        i = j;
    }
    return result;
}

// The project data is looked up each time the form asks for it, not kept from construction. The
// last function gives every row a null description element.
CArpView::CArpView()
    : CZoltpFormView(
          {IDD_ARP_VIEW, 0, ZoltpFormKind::View},
          [] {
              return ZoltpBindingTable{
                  StaticRow(IDC_STATIC, IDS_ARP_INTRO).Width(300).Height(18),
                  ListRow(IDC_ARP_LIST, 140).Width(300),
                  ButtonRow(IDC_ARP_QUERY, IDS_ARP_QUERY),
              };
          },
          [this] { return static_cast<void*>(Configs()); }, [](const ZoltpBinding&) { return static_cast<DEXML::CZoltDexmlElement*>(nullptr); }) {
    MapCommand(IDC_ARP_QUERY, [this] { OnGetAddress(); });
}

void CArpView::InitialSetup() {
    // If the binding fails, the list stays without a window and HasData answers false.
    if (!m_list.SubclassDlgItem(IDC_ARP_LIST, this))
        return;
    // Deletes column 0 until none is left, as the others move down each time; the inserts below
    // then start from an empty header.
    while (m_list.GetColumnCount() > 0)
        m_list.DeleteColumn(0);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES |
                            LVS_EX_GRIDLINES);
    CZoltpStaticModuleResource resources;
    m_list.InsertColumn(kId, ZoltpLoadString(IDS_ARP_COL_ID).c_str(), LVCFMT_LEFT, 150);
    m_list.InsertColumn(kDevice, ZoltpLoadString(IDS_ARP_COL_DEVICE).c_str(), LVCFMT_LEFT, 100);
    m_list.InsertColumn(kMac, ZoltpLoadString(IDS_ARP_COL_MAC).c_str(), LVCFMT_LEFT, 150);
    m_list.InsertColumn(kAddress, ZoltpLoadString(IDS_ARP_COL_ADDRESS).c_str(), LVCFMT_LEFT, 150);
}

CLirraConfigs* CArpView::Configs() const {
    CLirraStdDocument* document = LirraDocumentOf(*this);
    return document ? &document->GetLirraConfigs() : nullptr;
}

bool CArpView::HasData() const {
    return Configs() && m_list.GetSafeHwnd();
}

// Needs what HasData checks: a document and a bound list. The list is rebuilt from empty, so
// addresses found earlier are gone after a load.
void CArpView::OnLoaded() {
    m_list.DeleteAllItems();
    for (const Lirra::Standard::CZoltNetIf& netIf : Configs()->interfaces) {
        const Lirra::Standard::CZoltNetDeviceEther* ether = netIf.ether();
        // Only the first eight characters count, so "Ethernet1" passes. Skipped interfaces take no
        // row, so a row number is not an index into the interfaces.
        if (netIf.devname().compare(0, 8, "Ethernet") != 0 || !ether || !ether->ipv4().dhcp())
            continue;
        const int row = m_list.InsertItem(m_list.GetItemCount(), netIf.id().c_str());
        m_list.SetItemText(row, kDevice, netIf.devname().c_str());
        m_list.SetItemText(row, kMac, ether->mac().c_str());
        m_list.SetItemText(row, kAddress, "");
        m_list.SetCellColors(row, kAddress, kFoundColour, CLR_DEFAULT);
    }
}

void CArpView::UpdateControlStates() {
    const CLirraConfigs* configs = Configs();
    const bool use = configs && configs->use;
    if (m_list.GetSafeHwnd())
        m_list.EnableWindow(use);
    if (CWnd* button = GetDlgItem(IDC_ARP_QUERY))
        button->EnableWindow(use && m_list.GetItemCount() > 0);
}

void CArpView::Report(const Platform::AddressQueryReport& report) {
    switch (report.kind) {
    case Platform::AddressQueryReport::SocketError:
        Log(GetDocument(), ZOLTP_LOG_ERROR, Platform::FormatSocketError(report.code));
        break;
    case Platform::AddressQueryReport::TableError: {
        const UINT id = report.stage == Platform::AddressTableStage::Size     ? IDS_ARP_TABLE_SIZE
                        : report.stage == Platform::AddressTableStage::Memory ? IDS_ARP_TABLE_MEMORY
                                                                              : IDS_ARP_TABLE_READ;
        // The cast to 32 bits keeps the code within the eight hex digits of the text; a code of 8
        // shows as 0x00000008.
        Log(GetDocument(), ZOLTP_LOG_ERROR, ArpFillText(Loaded(id), {uint64_t(uint32_t(report.code))}));
        break;
    }
    case Platform::AddressQueryReport::Target: {
        const Platform::LocalIPv4Entry* entry = report.entry;
        if (!entry || !entry->hasInterface)
            break;
        // The order must follow the placeholders of IDS_ARP_TARGET: name, six MAC bytes, MTU,
        // speed. The last two go in as decimal text, which %d accepts here.
        std::vector<ArpValue> values{entry->interfaceName};
        for (uint8_t byte : entry->mac)
            values.emplace_back(uint64_t(byte));
        values.emplace_back(std::to_string(entry->mtu));
        values.emplace_back(std::to_string(entry->speed));
        Log(GetDocument(), ZOLTP_LOG_NORMAL, ArpFillText(Loaded(IDS_ARP_TARGET), values));
        break;
    }
    case Platform::AddressQueryReport::TimedOut:
        Log(GetDocument(), ZOLTP_LOG_ERROR, "Timed out.");
        break;
    }
}

void CArpView::OnGetAddress() {
    const CLirraConfigs* configs = Configs();
    if (!configs || !m_list.GetSafeHwnd())
        return;
    // Collected first, so that with nothing checked the method ends before the notice and the
    // clearing of the output.
    std::vector<int> checked;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (m_list.GetCheck(row))
            checked.push_back(row);
    if (checked.empty())
        return;
    const std::string asking = Loaded(IDS_ARP_ASKING);
    const std::string failed = Loaded(IDS_ARP_FAILED);
    const std::string found = Loaded(IDS_ARP_FOUND);
    ShowMessage(IDS_ARP_NOTICE, MB_ICONINFORMATION | MB_OK);
    // Sent before the first log line, so that it cannot take away messages of this run.
    if (const CZoltpDocument* document = GetDocument())
        document->SendToHost(UM_OUTPUT_CLEAR, 0, 0);
    // The query holds the window for up to five seconds a network.
    CWaitCursor wait;
    for (int row : checked) {
        const std::string id = m_list.GetItemText(row, kId);
        const Lirra::Standard::CZoltNetIf* netIf = nullptr;
        // Finds the interface by the id shown in the row; the first match wins if an id occurs
        // twice. Without a match or an Ethernet device the row is passed over and nothing is
        // logged for it.
        for (const Lirra::Standard::CZoltNetIf& candidate : configs->interfaces)
            if (candidate.id() == id) {
                netIf = &candidate;
                break;
            }
        const Lirra::Standard::CZoltNetDeviceEther* ether = netIf ? netIf->ether() : nullptr;
        if (!ether)
            continue;
        const std::vector<uint8_t> bytes = Net::CTalMACAddress(ether->mac().c_str()).GetBytes();
        // Starts as zeros and takes six bytes at most: a shorter address leaves zeros at the end,
        // and a longer one is cut.
        std::array<uint8_t, 6> mac{};
        std::copy_n(bytes.begin(), std::min<size_t>(bytes.size(), mac.size()), mac.begin());
        Log(GetDocument(), ZOLTP_LOG_NORMAL, ArpFillText(asking, {id}));
        Platform::IPv4Bytes address{};
        if (Platform::QueryTargetIpAddress(mac, address,
                                           [this](const Platform::AddressQueryReport& r) { Report(r); })) {
            const std::string text = std::to_string(address[0]) + "." + std::to_string(address[1]) + "." +
                                     std::to_string(address[2]) + "." + std::to_string(address[3]);
            Log(GetDocument(), ZOLTP_LOG_NORMAL, ArpFillText(found, {text}));
            m_list.SetItemText(row, kAddress, text.c_str());
        } else {
            // The cell is emptied too, so an address from an earlier query does not stay beside a
            // failed one.
            Log(GetDocument(), ZOLTP_LOG_ERROR, failed);
            m_list.SetItemText(row, kAddress, "");
        }
    }
}
