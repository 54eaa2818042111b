#pragma once

#include "ZoltDexmlNetKinds.h"

#include <boost/property_tree/ptree.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One root or client certificate; the variable name identifies it in its list.
struct CertificateInfo {
    std::string variableName;
    std::string path; // code page 932 in memory, UTF-8 in the project file
    std::string cipherName;
    std::string keyLength;
    std::string subject;
};

// One client private key.
struct PrivateKeyInfo {
    std::string variableName;
    std::string path;
    std::string keyLength;
    std::string publicExponent;
};

// The first record of the range with the given record's variable name; last when none.
template <class It, class Record> It FindCertificateInfo(It first, It last, const Record& record) {
    for (; first != last; ++first)
        if (first->variableName == record.variableName)
            break;
    return first;
}
template <class It, class Record> It FindPrivateKeyInfo(It first, It last, const Record& record) {
    return FindCertificateInfo(first, last, record);
}

template <class M> struct NetAppKey;
class CLirraDeferredRecords;

// The SSL settings of the project (node `SSL`). Each setting is one entry of
// Keys: its key, the value when the key is missing, its description control;
// the members hold the values of a new object.
class CLirraSSL {
public:
    static constexpr int kCipherCount = 7;
    // Suite n's key (its description parameter) and its description check box; null past the suites.
    static const char* CipherKey(int n);
    static const char* CipherControl(int n);
    // The keys of a certificate's or a private key's record.
    static constexpr const char kVariableNameKey[] = "CFG_LIRRA_SSL_VARIABLE_NAME";
    static constexpr const char kPathKey[] = "CFG_LIRRA_SSL_PATH";

    CLirraSSL();
    virtual ~CLirraSSL() = default;

    // The entries in the order of the node (the suites and the lists are the
    // model's own rows).
    static const std::vector<NetAppKey<CLirraSSL>>& Keys();

    // The settings to their defaults; the certificate and key lists stay.
    void ResetParameters();
    // The certificate and key lists emptied.
    void ClearLists();
    // Reads the node over the values; records whose variable name is listed
    // are dropped. With deferred, the records the reader left out of the node too.
    void Load(const boost::property_tree::ptree& node, CLirraDeferredRecords* deferred = nullptr);
    void Save(boost::property_tree::ptree& node) const;
    // Defaults from the SSL category; nothing without one.
    void ApplyDescription(const DEXML::CZoltDexmlSSL* element);
    // Message 7148 when the version in use is below the lowest accepted one.
    virtual void Validate(unsigned version, std::vector<std::string>& errors) const;

    bool enable = false;
    int32_t version = 0;
    int32_t certSize = 2048;
    int32_t certDepth = 2;
    int32_t caCertMax = 1;
    int32_t maxSession = 3;
    int32_t maxConnection = 1;
    int32_t netBufMpfSize = 1576;
    int32_t netBufMpfBlocks = 12;
    std::array<bool, kCipherCount> cipherSpec{{true, true, true, true, true, true, true}};
    int32_t crypTimeout = 100;
    int32_t hashTimeout = 100;
    bool allowMultiTask = false;
    int32_t versionMin = 0;
    std::vector<CertificateInfo> rootCertificates;
    std::vector<CertificateInfo> clientCertificates;
    std::vector<PrivateKeyInfo> clientPrivateKeys;

private:
    void LoadCipherSpecs(const boost::property_tree::ptree& node);
    void SaveCipherSpecs(boost::property_tree::ptree& node, bool exporting) const;
    void LoadLists(const boost::property_tree::ptree& node, CLirraDeferredRecords* deferred);
    void SaveLists(boost::property_tree::ptree& node, bool exporting) const;
};

// The SSL extension description "ssl/LirraSsl.dexml", beside the stack description.
class CLirraSSLSettings : public DEXML::CZoltDexmlSettings {
public:
    CLirraSSLSettings() = default;
    ~CLirraSSLSettings() override;

    void Clear() override;
    void Read(const DEXML::DexmlNode& node, DEXML::CZoltDexmlElement* owner) override;
    // The category "SSL", or null.
    DEXML::CZoltDexmlSSL* GetSSL() const;

    // A read completed once (Clear keeps it).
    bool IsLoaded() const { return m_loaded; }
    const DEXML::CZoltDexmlSourceGenList& GetSourceGenList() const { return m_sourceGen; }

private:
    bool m_loaded = false;
    DEXML::CZoltDexmlSourceGenList m_sourceGen;
};
