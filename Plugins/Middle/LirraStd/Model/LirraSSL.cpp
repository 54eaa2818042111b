#include "LirraSSL.h"

#include "LirraStdResourceTable.h"
#include "LirraValueCheck.h"
#include "NetNumbers.h"

#include "PluginFramework/PtreeValue.h"
#include "PluginFramework/ZoltSettingReading.h"
#include "PluginFramework/ZoltpApp.h"
#include "PluginFramework/ZoltpModuleResource.h"

#include <exception>

using boost::property_tree::ptree;

namespace {

const char* const kCipherNames[CLirraSSL::kCipherCount] = {
    "RC4 MD5", "RC4 SHA", "TDES", "AES-128", "AES-256", "AES128SHA256", "AES256SHA256",
};

std::string CipherKey(int n) {
    return "CFG_LIRRA_SSL_CIPHER_SPEC" + std::to_string(n);
}

// Reads the records of one child name into the list, first variable name wins.
template <class Record, class Read>
void LoadRecords(const ptree& node, const char* name, std::vector<Record>& list, Read read) {
    for (const auto& child : node) {
        if (child.first != name)
            continue;
        // What cannot be read is named as validation names the record.
        const std::string object = std::string("SSL ") + name + " " + std::to_string(list.size() + 1);
        CZoltReadObject reading(object);
        Record record;
        read(child.second, record);
        if (FindCertificateInfo(list.begin(), list.end(), record) == list.end())
            list.push_back(record);
        else if (CZoltReadScope* scope = CZoltReadScope::Current())
            scope->Log().Take(object, "CFG_LIRRA_SSL_PATH"); // a record not kept names no file
    }
}

// A path code page 932 cannot hold stays as the project holds it (and is
// reported), never with '?' in its place, which could name another file.
std::string ReadPath(const ptree& node) {
    const std::string stored = ReadPtreeText(node, "CFG_LIRRA_SSL_PATH", "");
    std::string held;
    return ZoltReadStoredPath("CFG_LIRRA_SSL_PATH", stored, held) ? held : stored;
}

void ReadCertificate(const ptree& node, CertificateInfo& record) {
    record.variableName = ReadPtreeText(node, "CFG_LIRRA_SSL_VARIABLE_NAME", "");
    record.path = ReadPath(node);
    record.cipherName = ReadPtreeText(node, "CFG_LIRRA_SSL_CIPHER_NAME", "");
    record.keyLength = ReadPtreeText(node, "CFG_LIRRA_SSL_KEY_LENGTH", "");
    record.subject = ReadPtreeText(node, "CFG_LIRRA_SSL_SUBJECT", "");
}

void ReadPrivateKey(const ptree& node, PrivateKeyInfo& record) {
    record.variableName = ReadPtreeText(node, "CFG_LIRRA_SSL_VARIABLE_NAME", "");
    record.path = ReadPath(node);
    record.keyLength = ReadPtreeText(node, "CFG_LIRRA_SSL_KEY_LENGTH", "");
    record.publicExponent = ReadPtreeText(node, "CFG_LIRRA_SSL_PUBLIC_EXPONENT", "");
}

void SaveCertificate(ptree& node, const CertificateInfo& record) {
    node.add("CFG_LIRRA_SSL_VARIABLE_NAME", record.variableName);
    node.add("CFG_LIRRA_SSL_PATH", ZoltStoredPathText(record.path));
    node.add("CFG_LIRRA_SSL_CIPHER_NAME", record.cipherName);
    node.add("CFG_LIRRA_SSL_KEY_LENGTH", record.keyLength);
    node.add("CFG_LIRRA_SSL_SUBJECT", record.subject);
}

void SavePrivateKey(ptree& node, const PrivateKeyInfo& record) {
    node.add("CFG_LIRRA_SSL_VARIABLE_NAME", record.variableName);
    node.add("CFG_LIRRA_SSL_PATH", ZoltStoredPathText(record.path));
    node.add("CFG_LIRRA_SSL_KEY_LENGTH", record.keyLength);
    node.add("CFG_LIRRA_SSL_PUBLIC_EXPONENT", record.publicExponent);
}

DEXML::CZoltDexmlElement* Control(const DEXML::CZoltDexmlSSL& element, const std::string& key,
                                  const std::string& control) {
    return element.FindParameterControl(key, control);
}

void TakeCheck(const DEXML::CZoltDexmlSSL& element, const std::string& key, const std::string& control,
               bool& field) {
    DEXML::CZoltDexmlElement* found = Control(element, key, control);
    if (DEXML::CZoltDexmlCheckBox* check = found ? found->ToCheckBox() : nullptr)
        field = check->IsChecked();
}

void TakeSpin(const DEXML::CZoltDexmlSSL& element, const std::string& key, const std::string& control,
              int32_t& field) {
    DEXML::CZoltDexmlElement* found = Control(element, key, control);
    if (DEXML::CZoltDexmlSpinBox* spin = found ? found->ToSpinBox() : nullptr)
        field = spin->GetPos();
}

// A version combo box gives the data of its selected item; an index that names no item leaves the field.
void TakeCombo(const DEXML::CZoltDexmlSSL& element, const std::string& key, const std::string& control,
               int32_t& field) {
    DEXML::CZoltDexmlElement* found = Control(element, key, control);
    const DEXML::CZoltDexmlComboBox* combo = found ? found->ToComboBox() : nullptr;
    if (const DEXML::CZoltDexmlComboBox::Item* item = combo ? combo->GetSelectedItem() : nullptr)
        field = GetNumericData<int32_t>(*item);
}

} // namespace

const char* CLirraSSL::CipherName(int n) {
    return n >= 0 && n < kCipherCount ? kCipherNames[n] : "";
}

CLirraSSL::CLirraSSL() = default;

void CLirraSSL::ResetParameters() {
    const CLirraSSL fresh;
    enable = fresh.enable;
#define LIRRA_SSL_RESET(field, key, control, init, whenMissing) field = init;
    LIRRA_SSL_NUMBERS(LIRRA_SSL_RESET)
#undef LIRRA_SSL_RESET
    cipherSpec = fresh.cipherSpec;
    crypTimeout = fresh.crypTimeout;
    hashTimeout = fresh.hashTimeout;
    allowMultiTask = fresh.allowMultiTask;
    versionMin = fresh.versionMin;
}

void CLirraSSL::ClearLists() {
    rootCertificates.clear();
    clientCertificates.clear();
    clientPrivateKeys.clear();
}

void CLirraSSL::Load(const ptree& node) {
    enable = ReadPtreeBool(node, "<xmlattr>.enable", false);
#define LIRRA_SSL_LOAD(field, key, control, init, whenMissing)                                               \
    field = ReadPtreeNumber<int32_t>(node, #key, whenMissing);
    LIRRA_SSL_NUMBERS(LIRRA_SSL_LOAD)
#undef LIRRA_SSL_LOAD
    for (int n = 0; n < kCipherCount; ++n)
        cipherSpec[size_t(n)] = ReadPtreeBool(node, CipherKey(n), true);
    crypTimeout = ReadPtreeNumber<int32_t>(node, "CFG_LIRRA_SSL_CRYP_TMO", 100);
    hashTimeout = ReadPtreeNumber<int32_t>(node, "CFG_LIRRA_SSL_HASH_TMO", 100);
    allowMultiTask = ReadPtreeBool(node, "CFG_LIRRA_SSL_ALLOW_MULTSK", false);
    versionMin = ReadPtreeNumber<int32_t>(node, "CFG_LIRRA_SSL_VERSION_MIN", 0);
    LoadRecords(node, "RootCertificateInfo", rootCertificates, ReadCertificate);
    LoadRecords(node, "ClientCertificateInfo", clientCertificates, ReadCertificate);
    LoadRecords(node, "ClientPrivateKeyInfo", clientPrivateKeys, ReadPrivateKey);
}

void CLirraSSL::Save(ptree& node) const {
    node.put("<xmlattr>.enable", FormatPtreeBool(enable));
#define LIRRA_SSL_SAVE(field, key, control, init, whenMissing) node.put(#key, std::to_string(field));
    LIRRA_SSL_NUMBERS(LIRRA_SSL_SAVE)
#undef LIRRA_SSL_SAVE
    for (int n = 0; n < kCipherCount; ++n) {
        ptree& spec = node.put(CipherKey(n), FormatPtreeBool(cipherSpec[size_t(n)]));
        spec.put("<xmlattr>.name", kCipherNames[n]);
    }
    node.put("CFG_LIRRA_SSL_CRYP_TMO", std::to_string(crypTimeout));
    node.put("CFG_LIRRA_SSL_HASH_TMO", std::to_string(hashTimeout));
    node.put("CFG_LIRRA_SSL_ALLOW_MULTSK", FormatPtreeBool(allowMultiTask));
    node.put("CFG_LIRRA_SSL_VERSION_MIN", std::to_string(versionMin));
    for (const CertificateInfo& record : rootCertificates)
        SaveCertificate(node.add_child("RootCertificateInfo", ptree()), record);
    for (const CertificateInfo& record : clientCertificates)
        SaveCertificate(node.add_child("ClientCertificateInfo", ptree()), record);
    for (const PrivateKeyInfo& record : clientPrivateKeys)
        SavePrivateKey(node.add_child("ClientPrivateKeyInfo", ptree()), record);
}

void CLirraSSL::ApplyDescription(const DEXML::CZoltDexmlSSL* element) {
    if (!element)
        return;
    TakeCheck(*element, "CFG_LIRRA_SSL_USE", "IDC_CHK_USE", enable);
    TakeCombo(*element, "CFG_LIRRA_SSL_VERSION", "IDC_CMB_VERSION", version);
    TakeSpin(*element, "CFG_LIRRA_SSL_CERT_SIZE", "IDC_ED_CERT_SIZE", certSize);
    TakeSpin(*element, "CFG_LIRRA_SSL_CERT_DEPTH", "IDC_ED_CERT_DEPTH", certDepth);
    TakeSpin(*element, "CFG_LIRRA_SSL_CA_CERT_MAX", "IDC_ED_CA_CERT_MAX", caCertMax);
    TakeSpin(*element, "CFG_LIRRA_SSL_MAX_SESSION", "IDC_ED_MAX_SESSION", maxSession);
    TakeSpin(*element, "CFG_LIRRA_SSL_MAX_CONNECTION", "IDC_ED_MAX_CONNECTION", maxConnection);
    TakeSpin(*element, "CFG_LIRRA_SSL_NET_BUF_MPF_SZ", "IDC_ED_NET_BUF_MPF_SZ", netBufMpfSize);
    TakeSpin(*element, "CFG_LIRRA_SSL_NET_BUF_MPF_BLK", "IDC_ED_NET_BUF_MPF_BLK", netBufMpfBlocks);
    for (int n = 0; n < kCipherCount; ++n) {
        bool flag = cipherSpec[size_t(n)];
        TakeCheck(*element, CipherKey(n), "IDC_CHK_CIPHER_SPEC" + std::to_string(n), flag);
        cipherSpec[size_t(n)] = flag;
    }
    TakeSpin(*element, "CFG_LIRRA_SSL_CRYP_TMO", "IDC_ED_CRYP_TMO", crypTimeout);
    TakeSpin(*element, "CFG_LIRRA_SSL_HASH_TMO", "IDC_ED_HASH_TMO", hashTimeout);
    TakeCheck(*element, "CFG_LIRRA_SSL_ALLOW_MULTSK", "IDC_CHK_ALLOW_MULTSK", allowMultiTask);
    TakeCombo(*element, "CFG_LIRRA_SSL_VERSION_MIN", "IDC_CMB_VERSION_MIN", versionMin);
}

void CLirraSSL::Validate(unsigned, std::vector<std::string>& errors) const {
    // The texts of the plug-in's UI language.
    CZoltpModuleResource resources;
    if (version < versionMin)
        errors.push_back(LirraLine("SSL",
                                   {{"CFG_LIRRA_SSL_VERSION", std::to_string(version)},
                                    {"CFG_LIRRA_SSL_VERSION_MIN", std::to_string(versionMin)}},
                                   ZoltpLoadString(IDS_LIRRA_SSL_VERSION_RANGE)));
}

CLirraSSLSettings::~CLirraSSLSettings() {
    CLirraSSLSettings::Clear();
}

void CLirraSSLSettings::Clear() {
    m_sourceGen.Clear();
    CZoltDexmlSettings::Clear();
}

void CLirraSSLSettings::Read(const DEXML::PtreeNode& node, DEXML::CZoltDexmlElement* owner) {
    m_owner = owner;
    try {
        auto configurations = node.second.find("Configurations");
        if (configurations == node.second.not_found())
            return;
        for (const DEXML::PtreeNode& child : configurations->second) {
            DEXML::CZoltDexmlElement* element =
                child.first == "Category" && ReadPtreeText(child.second, "<xmlattr>.name", "") == "SSL"
                    ? new DEXML::CZoltDexmlSSL
                    : DEXML::CreateElement(child.first.c_str());
            if (!element)
                continue;
            element->Read(child, this);
            if (!AddChild({element->GetName(), element}))
                delete element;
        }
        auto list = node.second.find("SourceGenerationList");
        if (list == node.second.not_found())
            return;
        m_sourceGen.ReadList(*list, this);
        m_loaded = true;
    } catch (const std::exception&) {
        // What was read stays.
    }
}

DEXML::CZoltDexmlSSL* CLirraSSLSettings::GetSSL() const {
    return dynamic_cast<DEXML::CZoltDexmlSSL*>(FindChild("SSL"));
}
