/*
 * Keeps the SSL settings of a project, moves them to and from a property tree, and reads the
 * description that supplies their controls. The table from Keys() ties most fields to a key, a
 * value for a missing key and a control, and the shared helpers walk it to load, save, copy and
 * apply. The cipher flags and the three record lists do not fit one field per key, so the table
 * names member functions for them, and the flags get steps of their own in ResetParameters and
 * ApplyDescription. CLirraSSLSettings builds the description's elements; its SSL element is the
 * kind ApplyDescription takes.
 */
#include "LirraSSL.h"

#include "LirraNetAppKeys.h"
#include "LirraStdResourceTable.h"
#include "LirraValueCheck.h"
#include "NetNumbers.h"

#include "PluginFramework/PtreeValue.h"
#include "PluginFramework/ZoltSettingReading.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <exception>
#include <unordered_set>

using boost::property_tree::ptree;

namespace {

// The names, keys and controls of the ciphers are three arrays read with the same index, so a
// cipher has to be added or moved in all of them. An array with too few entries still compiles and
// ends in null pointers.
const char* const kCipherNames[CLirraSSL::kCipherCount] = {
    "RC4 MD5", "RC4 SHA", "TDES", "AES-128", "AES-256", "AES128SHA256", "AES256SHA256",
};

const char* const kCipherKeys[CLirraSSL::kCipherCount] = {
    "CFG_LIRRA_SSL_CIPHER_SPEC0", "CFG_LIRRA_SSL_CIPHER_SPEC1", "CFG_LIRRA_SSL_CIPHER_SPEC2",
    "CFG_LIRRA_SSL_CIPHER_SPEC3", "CFG_LIRRA_SSL_CIPHER_SPEC4", "CFG_LIRRA_SSL_CIPHER_SPEC5",
    "CFG_LIRRA_SSL_CIPHER_SPEC6",
};
const char* const kCipherControls[CLirraSSL::kCipherCount] = {
    "IDC_CHK_CIPHER_SPEC0", "IDC_CHK_CIPHER_SPEC1", "IDC_CHK_CIPHER_SPEC2", "IDC_CHK_CIPHER_SPEC3",
    "IDC_CHK_CIPHER_SPEC4", "IDC_CHK_CIPHER_SPEC5", "IDC_CHK_CIPHER_SPEC6",
};

// A record's text, from its tree or from its element read flat; "" when it has none.
std::string TextOf(const ptree& node, const char* key) {
    return ReadPtreeText(node, key, "");
}

// The view is copied into a string, so the record does not depend on the element's text after
// reading.
std::string TextOf(const TalXmlFlatElement& element, const char* key) {
    std::string_view value;
    return element.Child(key, value) ? std::string(value) : std::string();
}

// Reads the records of one child name into the list, those in the node, then
// those the reader left out of it; the first variable name wins.
template <class Record, class Read>
void LoadRecords(const ptree& node, const char* name, std::vector<Record>& list, CLirraDeferredRecords* deferred,
                 Read read) {
    // The records kept, as places in the list looked up by variable name: a
    // search of the list for each record would make reading quadratic.
    const auto hash = [&list](std::size_t i) { return std::hash<std::string>()(list[i].variableName); };
    const auto same = [&list](std::size_t a, std::size_t b) {
        return list[a].variableName == list[b].variableName;
    };
    // The set holds places, not names or pointers, so it stays valid when the list grows and moves
    // its records. The hash reads the list, so a record must be in the list, with its variable
    // name filled in, before its place is inserted.
    std::unordered_set<std::size_t, decltype(hash), decltype(same)> kept(0, hash, same);
    // Records already in the list take part, so a loaded one with the same name as an earlier one
    // is dropped.
    for (std::size_t i = 0; i < list.size(); ++i)
        kept.insert(i);
    // Takes a tree node or a flat element alike. With two records kept, the next is numbered 3; if
    // it is dropped, the one after it is numbered 3 again.
    const auto take = [&](const auto& source) {
        // What cannot be read is named as validation names the record.
        const std::string object = std::string("SSL ") + name + " " + std::to_string(list.size() + 1);
        CZoltReadObject reading(object);
        read(source, list.emplace_back());
        // Records without a variable name all read as "", so they count as the same and only the
        // first stays.
        if (kept.insert(list.size() - 1).second)
            return;
        list.pop_back();
        if (CZoltReadScope* scope = CZoltReadScope::Current())
            scope->Log().Take(object, CLirraSSL::kPathKey); // a record not kept names no file
    };
    // Makes room for the deferred records at once; the count is an upper limit, as duplicates
    // among them are dropped.
    if (deferred)
        list.reserve(list.size() + deferred->Count(node, name));
    for (const auto& child : node)
        if (child.first == name)
            take(child.second);
    if (deferred)
        deferred->ForEachFlat(node, name, [&](const TalXmlFlatElement& element) { take(element); });
}

// A path code page 932 cannot hold stays as the project holds it (and is
// reported), never with '?' in its place, which could name another file.
template <class Source> std::string ReadPath(const Source& node) {
    const std::string stored = TextOf(node, CLirraSSL::kPathKey);
    std::string held;
    return ZoltReadStoredPath(CLirraSSL::kPathKey, stored, held) ? held : stored;
}

// One body serves both kinds of source, as the TextOf overloads hide the difference; a field the
// source lacks becomes "".
template <class Source> void ReadCertificate(const Source& node, CertificateInfo& record) {
    record.variableName = TextOf(node, CLirraSSL::kVariableNameKey);
    record.path = ReadPath(node);
    record.cipherName = TextOf(node, "CFG_LIRRA_SSL_CIPHER_NAME");
    record.keyLength = TextOf(node, "CFG_LIRRA_SSL_KEY_LENGTH");
    record.subject = TextOf(node, "CFG_LIRRA_SSL_SUBJECT");
}

template <class Source> void ReadPrivateKey(const Source& node, PrivateKeyInfo& record) {
    record.variableName = TextOf(node, CLirraSSL::kVariableNameKey);
    record.path = ReadPath(node);
    record.keyLength = TextOf(node, "CFG_LIRRA_SSL_KEY_LENGTH");
    record.publicExponent = TextOf(node, "CFG_LIRRA_SSL_PUBLIC_EXPONENT");
}

// Uses add, which appends without looking for an existing key, so the node must be a new one, as
// SaveLists passes it. The keys have to match those in ReadCertificate, or the field is lost at
// the next load.
void SaveCertificate(ptree& node, const CertificateInfo& record) {
    node.add(CLirraSSL::kVariableNameKey, record.variableName);
    node.add(CLirraSSL::kPathKey, ZoltStoredPathText(record.path));
    node.add("CFG_LIRRA_SSL_CIPHER_NAME", record.cipherName);
    node.add("CFG_LIRRA_SSL_KEY_LENGTH", record.keyLength);
    node.add("CFG_LIRRA_SSL_SUBJECT", record.subject);
}

void SavePrivateKey(ptree& node, const PrivateKeyInfo& record) {
    node.add(CLirraSSL::kVariableNameKey, record.variableName);
    node.add(CLirraSSL::kPathKey, ZoltStoredPathText(record.path));
    node.add("CFG_LIRRA_SSL_KEY_LENGTH", record.keyLength);
    node.add("CFG_LIRRA_SSL_PUBLIC_EXPONENT", record.publicExponent);
}

// The field keeps its value when the description has no such control or the control is not a check
// box.
void TakeCheck(const DEXML::CZoltDexmlSSL& element, const std::string& key, const std::string& control,
               bool& field) {
    DEXML::CZoltDexmlElement* found = element.FindParameterControl(key, control);
    if (DEXML::CZoltDexmlCheckBox* check = found ? found->ToCheckBox() : nullptr)
        field = check->IsChecked();
}

} // namespace

// Null outside 0 to kCipherCount - 1, so a caller that does not loop within the count has to test
// the result.
const char* CLirraSSL::CipherKey(int n) {
    return n >= 0 && n < kCipherCount ? kCipherKeys[n] : nullptr;
}

const char* CLirraSSL::CipherControl(int n) {
    return n >= 0 && n < kCipherCount ? kCipherControls[n] : nullptr;
}

CLirraSSL::CLirraSSL() = default;

const std::vector<NetAppKey<CLirraSSL>>& CLirraSSL::Keys() {
    using S = CLirraSSL;
    // Built at the first call and shared by all objects, which works because the entries hold
    // member pointers and not values. The number or flag after the member is what a missing key
    // reads as: without CFG_LIRRA_SSL_MAX_CONNECTION, maxConnection becomes 3. A new setting needs
    // its entry here to be loaded and saved.
    static const std::vector<NetAppKey<S>> keys = {
        {"<xmlattr>.enable", &S::enable, false, {"CFG_LIRRA_SSL_USE", "IDC_CHK_USE"}, kKeyAnswered},
        {"CFG_LIRRA_SSL_VERSION",
         &S::version,
         0,
         {"CFG_LIRRA_SSL_VERSION", "IDC_CMB_VERSION"},
         kKeyComboData | kKeyAnswered},
        {"CFG_LIRRA_SSL_CERT_SIZE",
         &S::certSize,
         2048,
         {"CFG_LIRRA_SSL_CERT_SIZE", "IDC_ED_CERT_SIZE"},
         kKeyAnswered},
        {"CFG_LIRRA_SSL_CERT_DEPTH",
         &S::certDepth,
         2,
         {"CFG_LIRRA_SSL_CERT_DEPTH", "IDC_ED_CERT_DEPTH"},
         kKeyAnswered},
        {"CFG_LIRRA_SSL_CA_CERT_MAX",
         &S::caCertMax,
         1,
         {"CFG_LIRRA_SSL_CA_CERT_MAX", "IDC_ED_CA_CERT_MAX"},
         kKeyAnswered},
        // Missing, these two read as values other than a new object's.
        {"CFG_LIRRA_SSL_MAX_SESSION",
         &S::maxSession,
         1,
         {"CFG_LIRRA_SSL_MAX_SESSION", "IDC_ED_MAX_SESSION"},
         kKeyAnswered},
        {"CFG_LIRRA_SSL_MAX_CONNECTION",
         &S::maxConnection,
         3,
         {"CFG_LIRRA_SSL_MAX_CONNECTION", "IDC_ED_MAX_CONNECTION"},
         kKeyAnswered},
        {"CFG_LIRRA_SSL_NET_BUF_MPF_SZ",
         &S::netBufMpfSize,
         1576,
         {"CFG_LIRRA_SSL_NET_BUF_MPF_SZ", "IDC_ED_NET_BUF_MPF_SZ"},
         kKeyAnswered},
        {"CFG_LIRRA_SSL_NET_BUF_MPF_BLK",
         &S::netBufMpfBlocks,
         12,
         {"CFG_LIRRA_SSL_NET_BUF_MPF_BLK", "IDC_ED_NET_BUF_MPF_BLK"},
         kKeyAnswered},
        {&S::LoadCipherSpecs, &S::SaveCipherSpecs},
        {"CFG_LIRRA_SSL_CRYP_TMO",
         &S::crypTimeout,
         100,
         {"CFG_LIRRA_SSL_CRYP_TMO", "IDC_ED_CRYP_TMO"},
         kKeyAnswered},
        {"CFG_LIRRA_SSL_HASH_TMO",
         &S::hashTimeout,
         100,
         {"CFG_LIRRA_SSL_HASH_TMO", "IDC_ED_HASH_TMO"},
         kKeyAnswered},
        {"CFG_LIRRA_SSL_ALLOW_MULTSK",
         &S::allowMultiTask,
         false,
         {"CFG_LIRRA_SSL_ALLOW_MULTSK", "IDC_CHK_ALLOW_MULTSK"},
         kKeyAnswered},
        {"CFG_LIRRA_SSL_VERSION_MIN",
         &S::versionMin,
         0,
         {"CFG_LIRRA_SSL_VERSION_MIN", "IDC_CMB_VERSION_MIN"},
         kKeyComboData | kKeyAnswered},
        {&S::LoadLists, &S::SaveLists,
         {"RootCertificateInfo", "ClientCertificateInfo", "ClientPrivateKeyInfo"}},
    };
    return keys;
}

// The cipher flags have no member pointer in the table to copy by, so they are copied by hand. The
// record lists have none either; emptying them is left to ClearLists.
void CLirraSSL::ResetParameters() {
    const CLirraSSL fresh;
    CopyNetAppKeys(*this, fresh, Keys());
    cipherSpec = fresh.cipherSpec;
}

void CLirraSSL::ClearLists() {
    rootCertificates.clear();
    clientCertificates.clear();
    clientPrivateKeys.clear();
}

void CLirraSSL::Load(const ptree& node, CLirraDeferredRecords* deferred) {
    LoadNetAppKeys(*this, Keys(), node, deferred);
}

void CLirraSSL::Save(ptree& node) const {
    SaveNetAppKeys(*this, Keys(), node, false);
}

// A missing key reads as true: a project that holds only the first five ciphers loads with the
// last two switched on.
void CLirraSSL::LoadCipherSpecs(const ptree& node) {
    for (int n = 0; n < kCipherCount; ++n)
        cipherSpec[size_t(n)] = ReadPtreeBool(node, CipherKey(n), true);
}

void CLirraSSL::SaveCipherSpecs(ptree& node, bool) const {
    for (int n = 0; n < kCipherCount; ++n) {
        ptree& spec = node.add(CipherKey(n), FormatPtreeBool(cipherSpec[size_t(n)]));
        // The name goes out as an attribute beside the flag; for n = 2 it is "TDES".
        // LoadCipherSpecs goes by the key alone and does not read it back.
        spec.put("<xmlattr>.name", kCipherNames[n]);
    }
}

// Names are compared within one list at a time, so a root and a client certificate may share a
// variable name. The generic lambdas let LoadRecords call one reader with both kinds of source.
void CLirraSSL::LoadLists(const ptree& node, CLirraDeferredRecords* deferred) {
    const auto certificate = [](const auto& source, CertificateInfo& record) { ReadCertificate(source, record); };
    const auto key = [](const auto& source, PrivateKeyInfo& record) { ReadPrivateKey(source, record); };
    LoadRecords(node, "RootCertificateInfo", rootCertificates, deferred, certificate);
    LoadRecords(node, "ClientCertificateInfo", clientCertificates, deferred, certificate);
    LoadRecords(node, "ClientPrivateKeyInfo", clientPrivateKeys, deferred, key);
}

// Each record becomes a child of its own through add_child; put_child would replace the previous
// record of the same name. The records keep their list order, which decides the one that wins if
// names repeat at the next load.
void CLirraSSL::SaveLists(ptree& node, bool) const {
    for (const CertificateInfo& record : rootCertificates)
        SaveCertificate(node.add_child("RootCertificateInfo", ptree()), record);
    for (const CertificateInfo& record : clientCertificates)
        SaveCertificate(node.add_child("ClientCertificateInfo", ptree()), record);
    for (const PrivateKeyInfo& record : clientPrivateKeys)
        SavePrivateKey(node.add_child("ClientPrivateKeyInfo", ptree()), record);
}

// A null element leaves the settings as they are. The ciphers follow in their own loop because
// their table entry carries functions and no control.
void CLirraSSL::ApplyDescription(const DEXML::CZoltDexmlSSL* element) {
    if (!element)
        return;
    ApplyNetAppKeys(*this, Keys(), *element);
    for (int n = 0; n < kCipherCount; ++n) {
        // Starts from the current value, so a cipher without a check box in the description is
        // written back unchanged.
        bool flag = cipherSpec[size_t(n)];
        TakeCheck(*element, CipherKey(n), CipherControl(n), flag);
        cipherSpec[size_t(n)] = flag;
    }
}

void CLirraSSL::Validate(unsigned, std::vector<std::string>& errors) const {
    // The texts of the plug-in's UI language.
    CZoltpModuleResource resources;
    // Equal versions pass: 2 with a minimum of 2 is accepted, 1 with a minimum of 2 adds a line.
    // Errors are appended, so those already in the list stay.
    if (version < versionMin)
        errors.push_back(LirraLine("SSL",
                                   {{"CFG_LIRRA_SSL_VERSION", std::to_string(version)},
                                    {"CFG_LIRRA_SSL_VERSION_MIN", std::to_string(versionMin)}},
                                   ZoltpLoadString(IDS_LIRRA_SSL_VERSION_RANGE)));
}

// The qualified call names the version that runs: during destruction an override in a derived
// class is no longer reached.
CLirraSSLSettings::~CLirraSSLSettings() {
    CLirraSSLSettings::Clear();
}

// The source generation list was read with this object as its owner, so it is emptied before the
// base class clears the rest.
void CLirraSSLSettings::Clear() {
    m_sourceGen.Clear();
    CZoltDexmlSettings::Clear();
}

// The elements come first and the source generation list second; an exception in either ends the
// reading, and the elements added until then remain.
void CLirraSSLSettings::Read(const DEXML::DexmlNode& node, DEXML::CZoltDexmlElement* owner) {
    m_owner = owner;
    try {
        const DEXML::DexmlNode configurations = node.Child("Configurations");
        if (!configurations)
            return;
        for (const DEXML::DexmlNode child : configurations.Children()) {
            // Only a category named exactly "SSL" gets the special type. Other categories go
            // through CreateElement like the remaining tags, and a null result skips the child.
            DEXML::CZoltDexmlElement* element = child.Name() == "Category" && child.AttributeOr("name", "") == "SSL"
                                                    ? new DEXML::CZoltDexmlSSL
                                                    : DEXML::CreateElement(child.Name());
            if (!element)
                continue;
            element->Read(child, this);
            // A refused element has no owner yet and would leak without the delete.
            if (!AddNamedChild(element))
                delete element;
        }
        const DEXML::DexmlNode list = node.Child("SourceGenerationList");
        if (!list)
            return;
        m_sourceGen.ReadList(list, this);
        // Set last, so a description that lacks either section, or whose reading throws, does not
        // count as loaded through this call.
        m_loaded = true;
    } catch (const std::exception&) {
        // What was read stays.
    }
}

// Null when no element has that name or it is of another type; ApplyDescription accepts null,
// other callers have to test for it.
DEXML::CZoltDexmlSSL* CLirraSSLSettings::GetSSL() const {
    return dynamic_cast<DEXML::CZoltDexmlSSL*>(FindChild("SSL"));
}
