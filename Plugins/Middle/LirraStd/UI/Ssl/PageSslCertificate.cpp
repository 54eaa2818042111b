/*
 * Shows the SSL settings' certificates and keys as editable tables and writes them back to the
 * document. One list class handles both kinds of record: if the key getter is set, the list shows
 * keys, otherwise certificates. Rows and records run in the same order, and a row's item data is
 * its record's index. Add and Delete change the model at once, while edited cells and decoded
 * facts wait in the list until Save copies them. The page base runs Setup, Load and Save over its
 * lists from the framework's hooks, and Setup has to come first because the other steps do nothing
 * without it.
 */
#include "Plugins/Middle/LirraStd/UI/Ssl/PageSslCertificate.h"

#include "Plugins/Middle/LirraStd/UI/LirraUiSupport.h"
#include "Plugins/Middle/LirraStd/UI/Ssl/CertificateViewer.h"
#include "Plugins/Middle/LirraStd/UI/Ssl/SslIds.h"
#include "Plugins/Middle/LirraStd/UI/Ssl/SslSupport.h"

#include "Plugins/Middle/LirraStd/Document/LirraStdDocument.h"

#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include "Encoding/Babel.h"
#include "Platform/Gui/Services.h"

using namespace GUI;

namespace {

enum CertificateColumn { kVariable, kPath, kBrowse, kCipher, kLength, kSubject, kView };
// These reuse the numbers 3 and 4, which are kCipher and kLength in a certificate list. A column
// number from 3 up therefore has a meaning only together with IsKeyList().
enum KeyColumn { kKeyLength = 3, kExponent = 4 };

std::string Bits(int bits) {
    return ZoltpFormatText(ZoltpLoadString(IDS_SSL_BITS), {std::to_string(bits)});
}

// The state is passed as its own mask, so the row gets selection and focus and its other state
// bits stay. FALSE asks for the whole row to be scrolled into view, not just a part of it.
void SelectRow(CListCtrl& list, int row) {
    list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.EnsureVisible(row, FALSE);
}

// The pointer leads into the document's own settings, so a change made through it is a change to
// the project data. The lists fetch it anew for each operation and do not store it.
std::vector<CertificateInfo>* Certificates(CLirraStdDocument& document, bool root) {
    CLirraSSL& ssl = document.GetLirraConfigs().ssl;
    return root ? &ssl.rootCertificates : &ssl.clientCertificates;
}

std::vector<PrivateKeyInfo>* Keys(CLirraStdDocument& document) {
    return &document.GetLirraConfigs().ssl.clientPrivateKeys;
}

} // namespace

// ---- one list

CSslRecordList::CSslRecordList(int listId, int addId, int deleteId, const char* prefix,
                               std::function<std::vector<CertificateInfo>*()> certificates,
                               std::function<std::vector<PrivateKeyInfo>*()> keys)
    : m_listId(listId), m_addId(addId), m_deleteId(deleteId), m_prefix(prefix),
      m_certificates(std::move(certificates)), m_keys(std::move(keys)) {}

// Does its work once. If the control cannot be subclassed, m_setUp stays false and Load, Save, Add
// and Delete leave both list and records alone.
void CSslRecordList::Setup(CWnd* page) {
    if (m_setUp || !m_list.SubclassDlgItem(UINT(m_listId), page))
        return;
    m_setUp = true;
    // With single selection, Delete has at most one row to deal with. The selection stays visible
    // when the focus moves to the add or delete button.
    m_list.ModifyStyle(0, LVS_SHOWSELALWAYS | LVS_SINGLESEL);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.m_bEditMode = true;
    CZoltpStaticModuleResource resources;
    // Columns filled from the decoded file are passed as not editable, since their text has to
    // match the file and not what a user types.
    auto column = [this](int index, UINT heading, int format, int width, bool editable = true) {
        m_list.InsertColumn(index, ZoltpLoadString(heading).c_str(), format, width);
        if (!editable)
            if (CZoltpListCtrl::ColumnInfo* info = m_list.GetColumnInfo(index))
                info->editable = false;
    };
    // The columns go in by ascending index, so that their positions equal the enum values used for
    // reading and writing cells.
    column(kVariable, IDS_SSL_COL_VARIABLE, LVCFMT_LEFT, 85);
    column(kPath, IDS_SSL_COL_PATH, LVCFMT_LEFT, 170);
    column(kBrowse, IDS_SSL_COL_BROWSE, LVCFMT_CENTER, 35);
    if (IsKeyList()) {
        column(kKeyLength, IDS_SSL_COL_KEY_LENGTH, LVCFMT_CENTER, 50, false);
        column(kExponent, IDS_SSL_COL_EXPONENT, LVCFMT_LEFT, 80, false);
    } else {
        column(kCipher, IDS_SSL_COL_CIPHER, LVCFMT_CENTER, 100, false);
        column(kLength, IDS_SSL_COL_KEY_LENGTH, LVCFMT_CENTER, 60, false);
        column(kSubject, IDS_SSL_COL_ISSUER, LVCFMT_LEFT, 80, false);
        column(kView, IDS_SSL_COL_CONTENT, LVCFMT_CENTER, 50);
        // The button callbacks capture this, so the object must keep its address as long as the
        // control lives. The page holds it through a unique_ptr for that reason.
        m_list.SetButtonColumn(kView, ZoltpLoadString(IDS_SSL_VIEW_BUTTON),
                               [this](CZoltpListCtrl*, int row) { View(row); });
    }
    // The callback is given just the row, so the path is read back from the cell before it is
    // decoded.
    m_list.SetTextColumnCallback(
        [this](CZoltpListCtrl* list, int row) { Decode(row, list->GetItemText(row, kPath)); });
    m_list.SetButtonColumn(kBrowse, "...", [this](CZoltpListCtrl*, int row) { Browse(row); });
    m_list.CreateColumnButtons();
    // Cells without a text of their own ask for it here, with the row's item data as the record
    // index. That is why Add and Delete have to keep the item data right.
    m_list.SetRowText([this](uintptr_t record, int column) { return RecordText(size_t(record), column); });
}

void CSslRecordList::Load() {
    if (!m_setUp)
        return;
    // One row per record, its item data the record's index; a cell's text
    // is the record's until the row gets one of its own (an edit, a file
    // decoded), and the rows reach the records on save.
    const size_t count =
        IsKeyList() ? (m_keys() ? m_keys()->size() : 0) : (m_certificates() ? m_certificates()->size() : 0);
    // Three records give rows with item data 0, 1 and 2. A getter that is there but returns null
    // counts as having no records.
    std::vector<uintptr_t> rows(count);
    for (size_t i = 0; i < count; ++i)
        rows[i] = i;
    m_list.SetRows(rows);
    m_list.RefreshCells();
}

// An index past the end gives an empty text instead of reading outside the vector. The getter is
// asked on each call, so the text comes from the records as they are now.
std::string CSslRecordList::RecordText(size_t record, int column) const {
    if (IsKeyList()) {
        const std::vector<PrivateKeyInfo>* keys = m_keys();
        if (!keys || record >= keys->size())
            return std::string();
        const PrivateKeyInfo& key = (*keys)[record];
        switch (column) {
        case kVariable:
            return key.variableName;
        case kPath:
            return key.path;
        case kKeyLength:
            return key.keyLength;
        case kExponent:
            return key.publicExponent;
        // The browse column ends up here: it holds a button and has no field in the record.
        default:
            return std::string();
        }
    }
    const std::vector<CertificateInfo>* certificates = m_certificates();
    if (!certificates || record >= certificates->size())
        return std::string();
    const CertificateInfo& certificate = (*certificates)[record];
    switch (column) {
    case kVariable:
        return certificate.variableName;
    case kPath:
        return certificate.path;
    case kCipher:
        return certificate.cipherName;
    case kLength:
        return certificate.keyLength;
    case kSubject:
        return certificate.subject;
    default:
        return std::string();
    }
}

// Copies by position: row i goes to record i. This holds because Add appends at the end of both
// sides and Delete removes the same position from both. A list that was never set up must return
// early, or its missing rows would empty the records.
void CSslRecordList::Save() {
    if (!m_setUp)
        return;
    const size_t rows = size_t(m_list.GetItemCount());
    if (IsKeyList()) {
        std::vector<PrivateKeyInfo>* keys = m_keys();
        if (!keys)
            return;
        // The row count decides: surplus records are cut off and missing ones are created empty
        // before the cells are copied in.
        keys->resize(rows);
        for (size_t i = 0; i < rows; ++i) {
            PrivateKeyInfo& key = (*keys)[i];
            key.variableName = m_list.GetItemText(int(i), kVariable);
            key.path = m_list.GetItemText(int(i), kPath);
            key.keyLength = m_list.GetItemText(int(i), kKeyLength);
            key.publicExponent = m_list.GetItemText(int(i), kExponent);
        }
        return;
    }
    std::vector<CertificateInfo>* certificates = m_certificates();
    if (!certificates)
        return;
    certificates->resize(rows);
    for (size_t i = 0; i < rows; ++i) {
        CertificateInfo& certificate = (*certificates)[i];
        certificate.variableName = m_list.GetItemText(int(i), kVariable);
        certificate.path = m_list.GetItemText(int(i), kPath);
        certificate.cipherName = m_list.GetItemText(int(i), kCipher);
        certificate.keyLength = m_list.GetItemText(int(i), kLength);
        certificate.subject = m_list.GetItemText(int(i), kSubject);
    }
}

// The record goes into the model first and the row follows, so the row's index already has a
// record when the cells are refreshed.
void CSslRecordList::Add() {
    if (!m_setUp)
        return;
    std::string name;
    if (IsKeyList()) {
        std::vector<PrivateKeyInfo>* keys = m_keys();
        if (!keys)
            return;
        PrivateKeyInfo record;
        // Counts up from 0 until no record matches. With root_ssl_cer0 and root_ssl_cer2 present,
        // n = 0 is found, n = 1 is not, and the new record becomes root_ssl_cer1.
        for (int n = 0;; ++n) {
            record.variableName = m_prefix + std::to_string(n);
            if (FindPrivateKeyInfo(keys->begin(), keys->end(), record) == keys->end())
                break;
        }
        keys->push_back(record);
        name = record.variableName;
    } else {
        std::vector<CertificateInfo>* certificates = m_certificates();
        if (!certificates)
            return;
        CertificateInfo record;
        for (int n = 0;; ++n) {
            record.variableName = m_prefix + std::to_string(n);
            if (FindCertificateInfo(certificates->begin(), certificates->end(), record) ==
                certificates->end())
                break;
        }
        certificates->push_back(record);
        name = record.variableName;
    }
    // The new row is the last one and its record is the last in the vector, so the row number
    // serves as the item data: after three rows the new one is row 3 with record 3.
    const int row = m_list.InsertItem(m_list.GetItemCount(), name.c_str());
    m_list.SetItemData(row, uintptr_t(row));
    m_list.RefreshCells();
}

// Removes the selected row and its record together. Without a selection the row is -1 and nothing
// happens.
void CSslRecordList::Delete() {
    const int row = m_setUp ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
    if (row < 0)
        return;
    m_list.DeleteItem(row);
    // The rows below stand for the records that moved up.
    for (int below = row; below < m_list.GetItemCount(); ++below)
        m_list.SetItemData(below, uintptr_t(below));
    // Stays 0 if there is no model list or the row has no record; the column buttons are then
    // hidden as for an emptied list.
    size_t left = 0;
    if (IsKeyList()) {
        if (std::vector<PrivateKeyInfo>* keys = m_keys(); keys && size_t(row) < keys->size()) {
            keys->erase(keys->begin() + row);
            left = keys->size();
        }
    } else if (std::vector<CertificateInfo>* certificates = m_certificates();
               certificates && size_t(row) < certificates->size()) {
        certificates->erase(certificates->begin() + row);
        left = certificates->size();
    }
    // The selection stays at the same place, or moves up if the last row went. Of three rows,
    // deleting row 1 selects the row that moved into 1, deleting row 2 selects row 1, and deleting
    // a sole row selects none.
    if (row < m_list.GetItemCount())
        SelectRow(m_list, row);
    else if (row > 0)
        SelectRow(m_list, row - 1);
    // Refreshed after both the rows and the records have moved up, because cells may take their
    // text from the record behind the item data.
    m_list.RefreshCells();
    if (left == 0)
        m_list.HideColumnButtons();
}

// Writes to the list's cells and not to the record; Save carries the result over.
void CSslRecordList::Decode(int row, const std::string& path) {
    const std::vector<int> shown =
        IsKeyList() ? std::vector<int>{kKeyLength, kExponent} : std::vector<int>{kCipher, kLength, kSubject};
    // Blanked before reading, so that a file that cannot be read or decoded does not leave the
    // previous file's facts next to the new path.
    for (int column : shown)
        m_list.SetItemText(row, column, "");
    std::vector<unsigned char> der;
    // The reader has already shown its own message, so a failure ends here silently.
    if (!ReadCertificateFile(path, der))
        return;
    std::string error;
    if (IsKeyList()) {
        Platform::RsaKeyFacts facts;
        // The result is kept instead of tested at once, so that the key bytes are wiped on success
        // and on failure alike, and before an error box waits for the user.
        const bool decoded = Platform::DecodeRsaPrivateKey(der, facts, error);
        // The key's bytes go at once; only its size and public exponent stay.
        Platform::CleanseBytes(der);
        if (!decoded) {
            ShowDecodeError(error);
            return;
        }
        m_list.SetItemText(row, kKeyLength, Bits(facts.bits).c_str());
        m_list.SetItemText(row, kExponent, facts.publicExponent.c_str());
        return;
    }
    Platform::CertificateFacts facts;
    if (!Platform::DecodeCertificate(der, facts, error)) {
        ShowDecodeError(error);
        return;
    }
    // The decoder's texts are UTF-8 while the list works in code page 932, hence the conversion.
    m_list.SetItemText(row, kCipher, babel::utf8_to_sjis_cp932(facts.signatureAlgorithm).c_str());
    m_list.SetItemText(row, kLength, Bits(facts.signatureBits).c_str());
    m_list.SetItemText(row, kSubject, babel::utf8_to_sjis_cp932(facts.subject).c_str());
}

// Cancelling the dialog leaves the row as it was.
void CSslRecordList::Browse(int row) {
    std::string filter;
    {
        // The block ends the resource object's life before the file dialog opens.
        CZoltpStaticModuleResource resources;
        filter = ZoltpLoadString(IsKeyList() ? IDS_SSL_KEY_FILTER : IDS_SSL_CERT_FILTER);
    }
    const std::string current = m_list.GetItemText(row, kPath);
    CFileDialog dialog(TRUE, nullptr, current.c_str(), OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, filter.c_str());
    if (dialog.DoModal() != IDOK)
        return;
    const std::string path = dialog.GetPathName();
    // The path is handed over directly because the cell still holds the old one. It is stored even
    // if decoding failed, and the row then shows the chosen file with blank facts.
    Decode(row, path);
    m_list.SetItemText(row, kPath, path.c_str());
}

// Reads the file again instead of relying on the row's cells, so the viewer shows what the file
// holds at this moment. A row without a path does nothing, and a file that fails to read or decode
// ends in a message without a viewer.
void CSslRecordList::View(int row) {
    const std::string path = m_list.GetItemText(row, kPath);
    if (path.empty())
        return;
    std::vector<unsigned char> der;
    if (!ReadCertificateFile(path, der))
        return;
    std::string text;
    std::string error;
    if (!Platform::CertificateText(der, text, error)) {
        ShowDecodeError(error);
        return;
    }
    CZoltpStaticModuleResource resources;
    CCertificateViewer viewer(babel::utf8_to_sjis_cp932(text), m_list.GetParent());
    viewer.DoModal();
}

// ---- the pages

CPageSslCertificateBase::CPageSslCertificateBase(const ZoltpFormSpec& spec, ZoltpBindingTable rows)
    : CZoltpPropertyPage(
          spec, std::move(rows), [] { return static_cast<void*>(nullptr); },
          [](const ZoltpBinding&) { return static_cast<DEXML::CZoltDexmlElement*>(nullptr); }) {}

// The commands capture the raw pointer. It stays valid after the move, and when the vector grows,
// because only the ownership moves and not the list object.
void CPageSslCertificateBase::AddList(std::unique_ptr<CSslRecordList> list) {
    CSslRecordList* added = list.get();
    MapCommand(added->AddId(), [added] { added->Add(); });
    MapCommand(added->DeleteId(), [added] { added->Delete(); });
    m_lists.push_back(std::move(list));
}

// Has to run before OnLoaded, since Load skips a list that has not been set up.
void CPageSslCertificateBase::InitialSetup() {
    for (auto& list : m_lists)
        list->Setup(this);
}

void CPageSslCertificateBase::OnLoaded() {
    for (auto& list : m_lists)
        list->Load();
}

// The constructor gives the form a null model, so the records are not stored through its bindings
// but by this step.
void CPageSslCertificateBase::OnSaved() {
    for (auto& list : m_lists)
        list->Save();
}

namespace {

// The lists span 7 to 347 across and the buttons 352 to 402, which just fits the page width of
// 403.
ZoltpBinding ListAt(int id, short y, short height) {
    return ListRow(id, height).At(7, y, 340, height);
}

ZoltpBinding ButtonAt(int id, UINT text, short y) {
    return ButtonRow(id, text).At(352, y, 50, 14);
}

} // namespace

CPageSslRootCertificate::CPageSslRootCertificate(CLirraStdDocument& document)
    : CPageSslCertificateBase({IDD_SSL_ROOT, IDS_SSL_TAB_ROOT, ZoltpFormKind::Page, 403, 281},
                              {
                                  ListAt(IDC_SSL_ROOT_LIST, 7, 237),
                                  ButtonAt(IDC_SSL_ROOT_ADD, IDS_SSL_ADD, 7),
                                  ButtonAt(IDC_SSL_ROOT_DELETE, IDS_SSL_DELETE, 25),
                              }) {
    // The null key getter makes this a certificate list. The getter holds the document by
    // reference, so the document must outlive the page.
    AddList(std::make_unique<CSslRecordList>(
        IDC_SSL_ROOT_LIST, IDC_SSL_ROOT_ADD, IDC_SSL_ROOT_DELETE, "root_ssl_cer",
        [&document] { return Certificates(document, true); }, nullptr));
}

CPageSslClientCertificate::CPageSslClientCertificate(CLirraStdDocument& document)
    : CPageSslCertificateBase({IDD_SSL_CLIENT, IDS_SSL_TAB_CLIENT, ZoltpFormKind::Page, 403, 281},
                              {
                                  StaticRow(IDC_STATIC, IDS_SSL_CLIENT_CERTS).At(7, 7, 200, 8),
                                  ListAt(IDC_SSL_CLIENT_LIST, 17, 119),
                                  ButtonAt(IDC_SSL_CLIENT_ADD, IDS_SSL_ADD, 17),
                                  ButtonAt(IDC_SSL_CLIENT_DELETE, IDS_SSL_DELETE, 35),
                                  StaticRow(IDC_STATIC, IDS_SSL_CLIENT_KEYS).At(7, 143, 200, 8),
                                  ListAt(IDC_SSL_KEY_LIST, 153, 119),
                                  ButtonAt(IDC_SSL_KEY_ADD, IDS_SSL_ADD, 153),
                                  ButtonAt(IDC_SSL_KEY_DELETE, IDS_SSL_DELETE, 171),
                              }) {
    // The order of the AddList calls fixes the index for RecordList: 0 is the certificates, 1 the
    // keys. On the form the first list ends at 17 + 119 = 136, above the second heading at 143.
    AddList(std::make_unique<CSslRecordList>(
        IDC_SSL_CLIENT_LIST, IDC_SSL_CLIENT_ADD, IDC_SSL_CLIENT_DELETE, "cl_ssl_cer",
        [&document] { return Certificates(document, false); }, nullptr));
    // Here the certificate getter is null and the key getter set, which turns on the key columns
    // and the key decoding.
    AddList(std::make_unique<CSslRecordList>(IDC_SSL_KEY_LIST, IDC_SSL_KEY_ADD, IDC_SSL_KEY_DELETE,
                                             "prv_ssl_key", nullptr, [&document] { return Keys(document); }));
}
