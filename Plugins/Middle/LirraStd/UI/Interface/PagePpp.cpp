/*
 * Builds the four PPP pages on one base, which hands the engine the PPP values given by
 * SetInterface and looks up the rows' elements under a named tab of the selected PPP description.
 * Most rows load and save one field of the values' nested records by themselves. The modem's
 * channel and rate bring their own load and save functions, and the options page turns its radio
 * buttons into numbers in OnLoaded and OnSaved. The networking and options pages map button clicks
 * to UpdateControlStates, and their OnStates enables fields from the buttons as they are checked
 * at that moment.
 */
#include "Plugins/Middle/LirraStd/UI/Interface/PagePpp.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/UI/Interface/InterfaceUiIds.h"
#include "Plugins/Middle/LirraStd/UI/Interface/NetUiSupport.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"

#include "PluginFramework/Gui/ZoltpText.h"
#include "PluginFramework/ZoltSettingReading.h"

#include "Platform/Gui/Controls.h"

#include <algorithm>
#include <climits>
#include <functional>

using namespace GUI;
using namespace Lirra::Standard;

namespace {

using PPP = CZoltNetDevicePPP;
using C = PppConnectionRecord;
using N = PppNetworkingRecord;
using L = PppLinkRecord;

// The rows the addresses given enable.
constexpr const char* kGivenIp = "given ip";
// A group apart from the IP addresses, because each has its own pair of radio buttons and is
// switched without regard to the other.
constexpr const char* kGivenDns = "given dns";

// Null when there is no page, no such control, or the control is not a combo box; the callers test
// for it.
CComboBox* Combo(CWnd* page, int id) {
    return page ? dynamic_cast<CComboBox*>(page->GetDlgItem(id)) : nullptr;
}

// The selected entry's text, trimmed; "" without a selection.
std::string SelectedText(CWnd* page, int id) {
    CComboBox* box = Combo(page, id);
    return box && box->GetCurSel() >= 0 ? Trim(box->GetLBText(box->GetCurSel())) : std::string();
}

// A combo box of a modem setting, filled from the description and loaded
// and saved by its own rule.
template <class T>
ZoltpBinding ModemCombo(int id, T L::*field, std::function<void(CZoltpPageEngine&, const PPP&)> load,
                        std::function<void(CZoltpPageEngine&, PPP&)> save) {
    // The combo row is given an empty field, so the value passes only through the functions set
    // with Own. The field named for the entry serves the description side. Both functions are
    // captured by copy, as the parameters are gone once this returns.
    return EntryRow(ComboRow(id, nullptr, nullptr, {}, ZoltpComboRule::Text, 0), FieldOf<PPP>(field))
        .Own(
            [load](CZoltpPageEngine& engine, const void* model) {
                // The model arrives untyped. The cast holds because the page's model function
                // returns its PPP values, which are null until SetInterface has been called.
                if (model)
                    load(engine, *static_cast<const PPP*>(model));
            },
            [save](CZoltpPageEngine& engine, void* model) {
                if (model)
                    save(engine, *static_cast<PPP*>(model));
            });
}

// A radio button of a mode: the first of its group names the entry's control.
ZoltpBinding ModeRadio(int id, int32_t N::*field, ZoltpChoice choice) {
    // The choice tells which state of the flag checks the button. On the networking page the
    // automatic buttons use FlagClear, so autoIp 0 stands for automatic and a set flag for given
    // addresses; keep this in mind when reading the field elsewhere.
    return EntryRow(RadioRow(id, nullptr, nullptr, Member(FieldOf<PPP>(field)), choice), FieldOf<PPP>(field));
}

// A radio button of an option the page loads and saves itself.
ZoltpBinding OptionRadio(int id, int32_t L::*field) {
    // No field is bound to the row: a flag has two states, but the authentication setting has
    // three, so OnLoaded and OnSaved of the options page carry these values.
    return EntryRow(RadioRow(id, nullptr, nullptr, {}, ZoltpChoice::Flag), FieldOf<PPP>(field));
}

// An option number: signed, not corrected (the pages store what is typed).
ZoltpBinding PppNumber(int id, int spin, int32_t L::*field, UINT label) {
    return EntryRow(NumberRow(id, spin, nullptr, nullptr, Member(FieldOf<PPP>(field)), 0),
                    FieldOf<PPP>(field))
        .Signed()
        .Style(ES_NUMBER)
        .Text(label);
}

} // namespace

// The model function reads m_values at each call, so a page can be built before SetInterface and
// follows a later change of values. The tab's name is kept as a pointer and the document by
// reference, so both must live as long as the page; the pages here pass string literals.
CLirraPppPage::CLirraPppPage(CLirraStdDocument& document, UINT templateId, UINT caption, const char* tab,
                             ZoltpBindingTable rows)
    : CZoltpPropertyPage(
          {templateId, caption, ZoltpFormKind::Page}, std::move(rows), [this]() -> void* { return m_values; },
          LookupUnder([&document, tab] { return Tab(document, tab); })),
      m_document(document) {}

const DEXML::CZoltDexmlElement* CLirraPppPage::Tab(const CLirraStdDocument& document, const char* name) {
    // The selected name is asked for only once the PPP settings are known to be there. It is read
    // anew at each call, so the tab follows the PPP description selected at that time.
    if (!document.GetPPPSettings().IsAvailable())
        return nullptr;
    const CLirraPPPSettings& ppp = document.GetPPPSettings();
    return ppp.FindParameterControl(ppp.GetSelectedName(), name);
}

// ---- Connect

CPagePppConnect::CPagePppConnect(CLirraStdDocument& document)
    : CLirraPppPage(document, IDD_PPP_CONNECT, IDS_PPP_CONNECT, "Connection",
                    {
                        AppRow(IDC_PPP_USER, FieldOf<PPP>(&C::username))
                            .Flags(ZB_NO_TRIM)
                            .Limit(64)
                            .Width(150)
                            .Text(IDS_PPP_USER),
                        StaticRow(IDC_STATIC, IDS_PPP_USER_HINT).Beside(),
                        AppRow(IDC_PPP_PASSWORD, FieldOf<PPP>(&C::password))
                            .Flags(ZB_NO_TRIM)
                            .Limit(64)
                            .Width(150)
                            .Style(ES_PASSWORD)
                            .Text(IDS_PPP_PASSWORD),
                        StaticRow(IDC_STATIC, IDS_PPP_USER_HINT).Beside(),
                        AppRow(IDC_PPP_DIAL, FieldOf<PPP>(&C::dial)).Limit(32).Width(150).Text(IDS_PPP_DIAL),
                        StaticRow(IDC_STATIC, IDS_PPP_DIAL_HINT).Beside(),
                        StaticRow(IDC_STATIC, IDS_PPP_DIAL_HELP),
                        StaticRow(IDC_STATIC, IDS_PPP_DIAL_EXAMPLE),
                    }) {}

// ---- Modem

CPagePppModem::CPagePppModem(CLirraStdDocument& document)
    : CLirraPppPage(document, 
          IDD_PPP_MODEM, IDS_PPP_MODEM, "Modem",
          {
              // A channel the list does not hold, and none, leave the selection as it is.
              ModemCombo(
                  IDC_PPP_COM, &L::modemDevid,
                  [](CZoltpPageEngine& engine, const PPP& link) {
                      if (CComboBox* com = Combo(engine.Page(), IDC_PPP_COM); com && !link.modemDevid.empty())
                          ZoltpSelectString(*com, link.modemDevid);
                  },
                  [](CZoltpPageEngine& engine, PPP& link) {
                      // With nothing selected this stores an empty channel, unlike the rate below,
                      // which then stays as it was.
                      link.modemDevid = SelectedText(engine.Page(), IDC_PPP_COM);
                  })
                  .Text(IDS_PPP_COM),
              // The rate is its entry's number; an entry that is none keeps the rate.
              ModemCombo(
                  IDC_PPP_BAUD, &L::modemBaud,
                  [](CZoltpPageEngine& engine, const PPP& link) {
                      // The entry is looked for by the rate in decimal, so a rate of 115200
                      // selects the entry "115200".
                      if (CComboBox* baud = Combo(engine.Page(), IDC_PPP_BAUD))
                          ZoltpSelectString(*baud, std::to_string(link.modem_baud()));
                  },
                  [](CZoltpPageEngine& engine, PPP& link) {
                      int64_t rate = 0;
                      // The upper limit makes the cast to 32 bits lossless. Without a selection
                      // the text is empty and no number, so the stored rate is left alone.
                      if (ZoltParseInteger(SelectedText(engine.Page(), IDC_PPP_BAUD), 1, INT32_MAX, rate))
                          link.set_modem_baud(int32_t(rate));
                  })
                  .Text(IDS_PPP_BAUD),
              EntryRow(ComboRow(IDC_PPP_FLOW, nullptr, nullptr, Member(FieldOf<PPP>(&L::modemFlow)),
                                ZoltpComboRule::Index, 0),
                       FieldOf<PPP>(&L::modemFlow))
                  .Text(IDS_PPP_FLOW),
              StaticRow(IDC_PPP_COM_NOTE, IDS_PPP_COM_NOTE),
          }) {}

// The base class applies the description first, and the UARTs are added behind its entries. They
// have to be in the list before the values are loaded, because loading a channel can only select
// an entry that exists.
void CPagePppModem::ApplyDescription() {
    CLirraPppPage::ApplyDescription();
    CComboBox* com = Combo(this, IDC_PPP_COM);
    // Without the description's modem tab the list gets no UARTs either.
    if (!com || !Tab(Lirra(), "Modem"))
        return;
    std::vector<std::string> uarts;
    Lirra().GetUartIds(uarts);
    for (const std::string& id : uarts)
        com->AddString(id);
}

bool CPagePppModem::HasData() const {
    return m_values != nullptr;
}

// ---- Networking

CPagePppNetworking::CPagePppNetworking(CLirraStdDocument& document)
    : CLirraPppPage(document, IDD_PPP_NETWORKING, IDS_PPP_NETWORKING, "Networking",
                    {
                        ModeRadio(IDC_PPP_IP_AUTO, &N::autoIp, ZoltpChoice::FlagClear)
                            .Text(IDS_PPP_IP_AUTO)
                            .Layout(ZL_NEW_GROUP),
                        KeyOnly(ModeRadio(IDC_PPP_IP_FIXED, &N::autoIp, ZoltpChoice::Flag))
                            .Text(IDS_PPP_IP_FIXED)
                            .Flags(ZB_LOAD_ONLY),
                        IPv4Row(IDC_PPP_IP_LOCAL, Member(FieldOf<PPP>(&N::ipLocal)))
                            .Joins(kGivenIp)
                            .Text(IDS_PPP_IP_LOCAL),
                        IPv4Row(IDC_PPP_IP_REMOTE, Member(FieldOf<PPP>(&N::ipRemote)))
                            .Joins(kGivenIp)
                            .Text(IDS_PPP_IP_REMOTE),
                        ModeRadio(IDC_PPP_DNS_AUTO, &N::autoDns, ZoltpChoice::FlagClear)
                            .Text(IDS_PPP_DNS_AUTO)
                            .Layout(ZL_NEW_GROUP),
                        KeyOnly(ModeRadio(IDC_PPP_DNS_FIXED, &N::autoDns, ZoltpChoice::Flag))
                            .Text(IDS_PPP_DNS_FIXED)
                            .Flags(ZB_LOAD_ONLY),
                        IPv4Row(IDC_PPP_DNS_PRIMARY, Member(FieldOf<PPP>(&N::dnsPrimary)))
                            .Joins(kGivenDns)
                            .Text(IDS_PPP_DNS_PRIMARY),
                        IPv4Row(IDC_PPP_DNS_SECONDARY, Member(FieldOf<PPP>(&N::dnsSecondary)))
                            .Joins(kGivenDns)
                            .Text(IDS_PPP_DNS_SECONDARY),
                    }) {
    // Both buttons of each pair are mapped, since checking either one changes whether the given
    // addresses apply.
    for (int id : {IDC_PPP_IP_AUTO, IDC_PPP_IP_FIXED, IDC_PPP_DNS_AUTO, IDC_PPP_DNS_FIXED})
        MapControl(BN_CLICKED, id, [this] { UpdateControlStates(); });
}

void CPagePppNetworking::OnStates() {
    // Tested against the automatic button rather than the fixed one, so the address fields are
    // also enabled when neither button of the pair is checked.
    Engine()->EnableGroup(kGivenIp, IsDlgButtonChecked(IDC_PPP_IP_AUTO) != BST_CHECKED);
    Engine()->EnableGroup(kGivenDns, IsDlgButtonChecked(IDC_PPP_DNS_AUTO) != BST_CHECKED);
}

// ---- Options

CPagePppOptions::CPagePppOptions(CLirraStdDocument& document)
    : CLirraPppPage(document, 
          IDD_PPP_OPTIONS, IDS_PPP_OPTIONS, "Options",
          {
              StaticRow(IDC_STATIC, IDS_PPP_AUTH),
              OptionRadio(IDC_PPP_CHAP, &L::authProto).Text(IDS_PPP_CHAP).Layout(ZL_NEW_GROUP).Beside(),
              KeyOnly(OptionRadio(IDC_PPP_PAP, &L::authProto)).Text(IDS_PPP_PAP).Beside(),
              KeyOnly(OptionRadio(IDC_PPP_AUTH_NONE, &L::authProto)).Text(IDS_PPP_AUTH_NONE).Beside(),
              StaticRow(IDC_STATIC, IDS_PPP_VJ),
              OptionRadio(IDC_PPP_VJ_USE, &L::vjCompress).Text(IDS_PPP_VJ_USE).Layout(ZL_NEW_GROUP).Beside(),
              KeyOnly(OptionRadio(IDC_PPP_VJ_NO, &L::vjCompress)).Text(IDS_PPP_VJ_NO).Beside(),
              PppNumber(IDC_PPP_VJ_SLOTS, IDC_PPP_VJ_SLOTS_SPIN, &L::vjSlots, IDS_PPP_VJ_SLOTS),
              PppNumber(IDC_PPP_RETRY_CNT, IDC_PPP_RETRY_CNT_SPIN, &L::retryCnt, IDS_PPP_RETRY_CNT),
              PppNumber(IDC_PPP_RETRY_INTERVAL, IDC_PPP_RETRY_INTERVAL_SPIN, &L::retryInterval,
                        IDS_PPP_RETRY_INTERVAL),
          }) {
    // OnStates reads only IDC_PPP_VJ_USE, so of these buttons it is the VJ pair that changes its
    // result.
    for (int id : {IDC_PPP_CHAP, IDC_PPP_PAP, IDC_PPP_VJ_USE, IDC_PPP_VJ_NO})
        MapControl(BN_CLICKED, id, [this] { UpdateControlStates(); });
}

bool CPagePppOptions::HasData() const {
    return m_values != nullptr;
}

// The buttons stand for numbers (CHAP 0, PAP 1, none 2; compress 0, do not 1).
// A number no button stands for checks none, which saves as none and do not.
void CPagePppOptions::OnLoaded() {
    // The option buttons' rows have no field bound to them, so without this step the buttons would
    // not show the values.
    const int32_t protocol = m_values->auth_proto();
    CheckDlgButton(IDC_PPP_CHAP, protocol == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_PPP_PAP, protocol == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_PPP_AUTH_NONE, protocol == 2 ? BST_CHECKED : BST_UNCHECKED);
    // Unlike the protocol, the two buttons cover every number: a stored 5 checks the second one
    // and is saved as 1.
    CheckDlgButton(IDC_PPP_VJ_USE, m_values->vj_compress() == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_PPP_VJ_NO, m_values->vj_compress() != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void CPagePppOptions::OnSaved() {
    auto checked = [this](int id) { return IsDlgButtonChecked(id) == BST_CHECKED; };
    // The buttons are tried in turn and 2 is what remains: a protocol loaded as 7 checks none of
    // the three and is therefore stored as 2.
    m_values->set_auth_proto(checked(IDC_PPP_CHAP) ? 0 : checked(IDC_PPP_PAP) ? 1 : 2);
    m_values->set_vj_compress(checked(IDC_PPP_VJ_USE) ? 0 : 1);
}

// Goes by the button and not by the stored value, so a click takes effect before anything is
// saved.
void CPagePppOptions::OnStates() {
    // The edit alone: its spin stays as it is.
    if (CWnd* slots = GetDlgItem(IDC_PPP_VJ_SLOTS))
        slots->EnableWindow(IsDlgButtonChecked(IDC_PPP_VJ_USE) == BST_CHECKED);
}
