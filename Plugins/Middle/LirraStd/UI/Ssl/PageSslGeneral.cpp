/*
 * Binds the controls of the general SSL tab to the fields of CLirraSSL and keeps the document's
 * allocation in step with them. A table describes the controls, and the page engine moves values
 * between them and the model on load and save. Click and change handlers go further and update the
 * SSL kernel objects and memory pools directly, without waiting for a commit. Control states
 * follow the use box on screen, while most pool updates ask the model's enable flag, so
 * OnUseClicked saves before it reads that flag. The selected version additionally governs two of
 * the cipher suites.
 */
#include "Plugins/Middle/LirraStd/UI/Ssl/PageSslGeneral.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"
#include "Plugins/Middle/LirraStd/Model/NetNumbers.h"
#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"
#include "Plugins/Middle/LirraStd/UI/Ssl/SslIds.h"
#include "Plugins/Middle/LirraStd/UI/Ssl/SslSupport.h"

#include "PluginFramework/Gui/ZoltpText.h"

#include "Platform/Gui/Controls.h"

#include <algorithm>
#include <climits>

using namespace GUI;

namespace {

// Rows on while SSL is used, each as its element says.
constexpr const char* kFollowsUse = "follows use";

// The page framework takes its model as an untyped pointer. Model() casts it back, so both must go
// on naming exactly CLirraSSL.
void* SslModel(CLirraStdDocument& document) {
    return &document.GetLirraConfigs().ssl;
}

// A signed number with its spin, the label on its left, in a group of the left column.
ZoltpBinding Number(int id, int32_t CLirraSSL::*field, UINT label, short y, short labelHeight = 8) {
    // The spin's id is derived as id + 11, so renumbering the controls has to keep that distance.
    // The label is centred on the 14-high edit: at y 52 an 8-high label starts at 55, and at y 90
    // the 18-high one starts at 88, giving the middles 59 and 97 for both label and edit.
    return AppRow(id, field, id + 11)
        .Joins(kFollowsUse)
        .Signed()
        .Text(label)
        .At(140, y, 45, 14)
        .LabelAt(13, short(labelHeight > 8 ? y - 2 : y + 3), 125, labelHeight);
}

ZoltpBinding Cipher(int n, short x, short y) {
    // One index n picks the control id, the caption, the element key and the array entry, so the
    // ids and captions of the suites must be consecutive and in the array's order. The accessors
    // capture n by value because they outlive this call. Suites 5 and 6 stay out of the group and
    // OnStates enables them by itself.
    ZoltpBinding row =
        CheckRow(IDC_SSL_CIPHER0 + n, CLirraSSL::CipherControl(n), CLirraSSL::CipherKey(n),
                 Field<CLirraSSL>([n](const CLirraSSL& s) { return s.cipherSpec[size_t(n)]; },
                                  [n](CLirraSSL& s, bool on) { s.cipherSpec[size_t(n)] = on; }))
            .Flags(ZB_UNCHECK_IF_MISSING)
            .Text(IDS_SSL_CIPHER0 + UINT(n))
            .At(x, y, 84, 10);
    // The SHA-256 suites (5 and 6) follow the version too.
    return n < 5 ? row.Joins(kFollowsUse) : row;
}

// Suites 0 to 3 form the left column and 4 to 6 the right one: boxes 84 wide starting at 214 end
// at 298, before the second column at 302. Rows joined to kFollowsUse are enabled as a group in
// OnStates; the use box is not among them, so it can always be reached to switch SSL on.
ZoltpBindingTable Rows() {
    return {
        AppRow(IDC_SSL_USE, &CLirraSSL::enable)
            .Flags(ZB_UNCHECK_IF_MISSING)
            .Text(IDS_SSL_USE)
            .At(7, 7, 120, 10),
        AppRow(IDC_SSL_VERSION, &CLirraSSL::version)
            .Signed()
            .Joins(kFollowsUse)
            .Text(IDS_SSL_VERSION)
            .At(80, 21, 115, 80)
            .LabelAt(7, 24, 71),
        GroupRow(IDS_SSL_GROUP_CERT).At(7, 40, 193, 72),
        Number(IDC_SSL_CERT_SIZE, &CLirraSSL::certSize, IDS_SSL_CERT_SIZE, 52),
        Number(IDC_SSL_CERT_DEPTH, &CLirraSSL::certDepth, IDS_SSL_CERT_DEPTH, 70),
        Number(IDC_SSL_CA_CERT_MAX, &CLirraSSL::caCertMax, IDS_SSL_CA_CERT_MAX, 90, 18),
        GroupRow(IDS_SSL_GROUP_CONNECTION).At(7, 116, 193, 50),
        Number(IDC_SSL_MAX_SESSION, &CLirraSSL::maxSession, IDS_SSL_MAX_SESSION, 128),
        Number(IDC_SSL_MAX_CONNECTION, &CLirraSSL::maxConnection, IDS_SSL_MAX_CONNECTION, 146),
        GroupRow(IDS_SSL_GROUP_BUFFER).At(7, 170, 193, 50),
        Number(IDC_SSL_NET_BUF_MPF_SZ, &CLirraSSL::netBufMpfSize, IDS_SSL_NET_BUF_MPF_SZ, 182),
        Number(IDC_SSL_NET_BUF_MPF_BLK, &CLirraSSL::netBufMpfBlocks, IDS_SSL_NET_BUF_MPF_BLK, 200),
        GroupRow(IDS_SSL_GROUP_CIPHER).At(206, 7, 190, 76),
        Cipher(0, 214, 20),
        Cipher(1, 214, 34),
        Cipher(2, 214, 48),
        Cipher(3, 214, 62),
        Cipher(4, 302, 20),
        Cipher(5, 302, 34),
        Cipher(6, 302, 48),
        GroupRow(IDS_SSL_GROUP_DRIVER).At(7, 224, 193, 50),
        Number(IDC_SSL_CRYP_TMO, &CLirraSSL::crypTimeout, IDS_SSL_CRYP_TMO, 236),
        Number(IDC_SSL_HASH_TMO, &CLirraSSL::hashTimeout, IDS_SSL_HASH_TMO, 254),
        AppRow(IDC_SSL_ALLOW_MULTSK, &CLirraSSL::allowMultiTask)
            .Joins(kFollowsUse)
            .Flags(ZB_UNCHECK_IF_MISSING)
            .Text(IDS_SSL_ALLOW_MULTSK)
            .At(206, 90, 190, 20),
        AppRow(IDC_SSL_VERSION_MIN, &CLirraSSL::versionMin)
            .Signed()
            .Joins(kFollowsUse)
            .Text(IDS_SSL_VERSION_MIN)
            .At(206, 128, 120, 80)
            .LabelAt(206, 117, 190),
        ButtonRow(IDC_SSL_RESET, IDS_SSL_RESET).At(206, 150, 80, 14),
    };
}

// Tells whether the description lets a control be used. A missing element, or one of another kind
// than these three, counts as enabled, so a description can take a control away only by saying so.
bool ElementEnabled(DEXML::CZoltDexmlElement* element) {
    if (!element)
        return true;
    if (auto* spin = element->ToSpinBox())
        return spin->IsEnabled();
    if (auto* check = element->ToCheckBox())
        return check->IsEnabled();
    if (auto* combo = element->ToComboBox())
        return combo->IsEnabled();
    return true;
}

} // namespace

// The functions given to the base capture the parameter and not m_document, which is not yet
// initialised while the base is being constructed.
CPageSslGeneral::CPageSslGeneral(CLirraStdDocument& document)
    : CZoltpPropertyPage(
          {IDD_SSL_GENERAL, IDS_SSL_TAB_GENERAL, ZoltpFormKind::Page, 403, 281}, Rows(),
          [&document] { return SslModel(document); },
          LookupUnder([&document] { return static_cast<const DEXML::CZoltDexmlElement*>(SslCategory(document)); })),
      m_document(document) {
    MapCommand(IDC_SSL_USE, [this] { OnUseClicked(); });
    MapCommand(IDC_SSL_ALLOW_MULTSK, [this] { OnMultiTaskClicked(); });
    MapCommand(IDC_SSL_RESET, [this] { OnResetClicked(); });
    // Windows sends EN_CHANGE also when a program sets the text, not just when the user types. The
    // handlers therefore check m_setUp first.
    MapControl(EN_CHANGE, IDC_SSL_NET_BUF_MPF_SZ, [this] { OnBufferChanged(IDC_SSL_NET_BUF_MPF_SZ); });
    MapControl(EN_CHANGE, IDC_SSL_NET_BUF_MPF_BLK, [this] { OnBufferChanged(IDC_SSL_NET_BUF_MPF_BLK); });
    MapControl(EN_CHANGE, IDC_SSL_MAX_CONNECTION, [this] { OnConnectionChanged(); });
    // Windows sends CBN_SELCHANGE for a user's choice but not for a selection set by code.
    // OnResetClicked calls OnVersionChanged itself for that reason.
    MapControl(CBN_SELCHANGE, IDC_SSL_VERSION, [this] { OnVersionChanged(); });
    MapControl(CBN_SELCHANGE, IDC_SSL_VERSION_MIN, [this] { UpdateControlStates(); });
}

CLirraSSL* CPageSslGeneral::Model() const {
    return static_cast<CLirraSSL*>(SslModel(m_document));
}

void CPageSslGeneral::InitialSetup() {
    // The change handlers act from the first loading on: they bring the pools in step.
    m_setUp = true;
}

// A control that is missing or not a button counts as unchecked.
bool CPageSslGeneral::IsChecked(int id) const {
    auto* box = dynamic_cast<CButton*>(GetDlgItem(id));
    return box && box->GetCheck() == BST_CHECKED;
}

// Limits the 64-bit number to int before the cast: 3000000000 becomes 2147483647. Without an
// engine or a number the result is 0, which the change handlers take as nothing to apply.
int CPageSslGeneral::Typed(int id) const {
    const CZoltpPageEngine* engine = Engine();
    const std::optional<int64_t> typed = engine ? engine->TypedNumber(id) : std::nullopt;
    return typed ? int(std::clamp<int64_t>(*typed, INT_MIN, INT_MAX)) : 0;
}

// Runs before the controls are written to the model, so a setting that no row supplies ends up at
// its default and not at an old value.
void CPageSslGeneral::OnSaving() {
    // Only what the rows give stays.
    if (CLirraSSL* ssl = Model())
        ssl->ResetParameters();
}

// Uses the combo box's position as an index into the element's items, so both must be in the same
// order. The result is the item's data and not its position. The fallback 0 differs from 3 and so
// counts as a version without the SHA-256 suites.
int CPageSslGeneral::GetSelectedVersion() const {
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SSL_VERSION));
    const CZoltpPageEngine* engine = Engine();
    const ZoltpBinding* row = engine ? engine->Row(IDC_SSL_VERSION) : nullptr;
    DEXML::CZoltDexmlElement* element = row ? engine->Element(*row) : nullptr;
    DEXML::CZoltDexmlComboBox* combo = element ? element->ToComboBox() : nullptr;
    const int selected = box ? box->GetCurSel() : -1;
    // No selection (an empty list) has no version.
    if (!combo || selected < 0 || size_t(selected) >= combo->GetItems().size())
        return 0;
    return GetNumericData<int>(combo->GetItems()[size_t(selected)]);
}

void CPageSslGeneral::OnStates() {
    CZoltpPageEngine* engine = Engine();
    // Without a description of the SSL category the states stay as they are.
    if (!SslCategory(m_document))
        return;
    // Read from the box and not from the model, so that the states follow a click that has not
    // been saved yet.
    const bool use = IsChecked(IDC_SSL_USE);
    auto element = [engine](int id) {
        const ZoltpBinding* row = engine->Row(id);
        return row ? engine->Element(*row) : nullptr;
    };
    auto enable = [this](int id, bool on) {
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(on);
    };
    // Both conditions must hold: SSL is in use and the row's own element is enabled. Switching SSL
    // on thus does not open a field that the description keeps closed.
    engine->EnableGroupBy(
        kFollowsUse, [&](const ZoltpBinding& row) { return use && ElementEnabled(engine->Element(row)); });
    // The SHA-256 suites need TLS 1.2 (data 3). Disabled they keep their
    // check: only choosing another version takes it (OnVersionChanged), so
    // that SSL switched off and on again loses no suite.
    const bool sha256 = GetSelectedVersion() == 3;
    // A suite with an element needs use, the element's consent and version data 3. One without an
    // element follows the use box alone, whatever the version.
    for (int id : {IDC_SSL_CIPHER5, IDC_SSL_CIPHER6}) {
        DEXML::CZoltDexmlElement* suite = element(id);
        enable(id, suite ? use && ElementEnabled(suite) && sha256 : use);
    }
    enable(IDC_SSL_RESET, use);
}

void CPageSslGeneral::OnVersionChanged() {
    UpdateControlStates();
    CZoltpPageEngine* engine = Engine();
    if (!engine || GetSelectedVersion() == 3)
        return;
    // A suite without an element keeps its check, in line with OnStates, which does not tie such a
    // suite to the version either.
    for (int id : {IDC_SSL_CIPHER5, IDC_SSL_CIPHER6}) {
        const ZoltpBinding* row = engine->Row(id);
        if (row && engine->Element(*row))
            if (auto* box = dynamic_cast<CButton*>(GetDlgItem(id)))
                box->SetCheck(BST_UNCHECKED);
    }
}

void CPageSslGeneral::OnUseClicked() {
    CLirraStdDocument* document = &m_document;
    CLirraSSL* ssl = Model();
    if (!document || !ssl)
        return;
    UpdateControlStates();
    // Saved first, because the flag and the pool sizes below are read from the model and must be
    // those on screen.
    SaveData();
    // Called for switching on and off alike, while the pools below are touched only when SSL is
    // on.
    document->Allocation().SetSSLKernelObjects(ssl->enable);
    if (ssl->enable) {
        document->Allocation().UpdateSSLMemPool(ssl->netBufMpfSize, ssl->netBufMpfBlocks);
        // The hash pool gets one block per connection if multitasking is allowed, else a single
        // one: with 8 connections that is 8 or 1.
        document->Allocation().SetCpuHashMemPool(IsChecked(IDC_SSL_ALLOW_MULTSK) ? ssl->maxConnection : 1);
    }
}

void CPageSslGeneral::OnMultiTaskClicked() {
    CLirraStdDocument* document = &m_document;
    const CLirraSSL* ssl = Model();
    // The model's flag and connections: the state of the last load or save.
    if (document && ssl && ssl->enable)
        document->Allocation().SetCpuHashMemPool(IsChecked(IDC_SSL_ALLOW_MULTSK) ? ssl->maxConnection : 1);
}

void CPageSslGeneral::OnResetClicked() {
    CLirraSSL* ssl = Model();
    if (!ssl)
        return;
    // The reset covers the enable flag too, so the box's state is kept and put back; otherwise
    // resetting the values could also switch SSL on or off.
    const bool use = IsChecked(IDC_SSL_USE);
    ssl->ResetParameters();
    ssl->enable = use;
    // The controls must show the defaults before OnVersionChanged runs, since it reads the version
    // from the combo box.
    LoadData();
    // The defaults' version takes the suites it does not offer, as choosing it does.
    OnVersionChanged();
}

// Takes both numbers from the edits because the model still holds the values of the last load or
// save. A changed field of 0 or less leaves the pool as it was.
void CPageSslGeneral::OnBufferChanged(int id) {
    CLirraStdDocument* document = &m_document;
    const CLirraSSL* ssl = Model();
    if (!m_setUp || !document || !ssl)
        return;
    const int size = Typed(IDC_SSL_NET_BUF_MPF_SZ);
    const int count = Typed(IDC_SSL_NET_BUF_MPF_BLK);
    const int changed = id == IDC_SSL_NET_BUF_MPF_SZ ? size : count;
    if (changed > 0 && ssl->enable)
        document->Allocation().UpdateSSLMemPool(size, count);
}

void CPageSslGeneral::OnConnectionChanged() {
    CLirraStdDocument* document = &m_document;
    const CLirraSSL* ssl = Model();
    if (!m_setUp || !document || !ssl)
        return;
    const int value = Typed(IDC_SSL_MAX_CONNECTION);
    // With multitasking off the hash pool does not depend on the number of connections, so typing
    // here changes nothing then.
    if (value > 0 && ssl->enable && IsChecked(IDC_SSL_ALLOW_MULTSK))
        document->Allocation().SetCpuHashMemPool(value);
}
