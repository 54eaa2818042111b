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

#define LIRRA_SSL_NUMBERS(F)                                                                                 \
    F(version, CFG_LIRRA_SSL_VERSION, IDC_CMB_VERSION, 0, 0)                                                 \
    F(certSize, CFG_LIRRA_SSL_CERT_SIZE, IDC_ED_CERT_SIZE, 2048, 2048)                                       \
    F(certDepth, CFG_LIRRA_SSL_CERT_DEPTH, IDC_ED_CERT_DEPTH, 2, 2)                                          \
    F(caCertMax, CFG_LIRRA_SSL_CA_CERT_MAX, IDC_ED_CA_CERT_MAX, 1, 1)                                        \
    F(maxSession, CFG_LIRRA_SSL_MAX_SESSION, IDC_ED_MAX_SESSION, 3, 1)                                       \
    F(maxConnection, CFG_LIRRA_SSL_MAX_CONNECTION, IDC_ED_MAX_CONNECTION, 1, 3)                              \
    F(netBufMpfSize, CFG_LIRRA_SSL_NET_BUF_MPF_SZ, IDC_ED_NET_BUF_MPF_SZ, 1576, 1576)                        \
    F(netBufMpfBlocks, CFG_LIRRA_SSL_NET_BUF_MPF_BLK, IDC_ED_NET_BUF_MPF_BLK, 12, 12)

// The SSL settings of the project (node `SSL`). Numbers: (field, key,
// control, value of a new object, value when the key is missing).
class CLirraSSL {
public:
    static constexpr int kCipherCount = 7;
    // The suites in flag order, as the project file names them.
    static const char* CipherName(int n);

    CLirraSSL();
    virtual ~CLirraSSL() = default;

    // The settings to their defaults; the certificate and key lists stay.
    void ResetParameters();
    // The certificate and key lists emptied.
    void ClearLists();
    // Reads the node over the values; records whose variable name is listed are dropped.
    void Load(const boost::property_tree::ptree& node);
    void Save(boost::property_tree::ptree& node) const;
    // Defaults from the SSL category; nothing without one.
    void ApplyDescription(const DEXML::CZoltDexmlSSL* element);
    // Message 7148 when the version in use is below the lowest accepted one.
    virtual void Validate(unsigned version, std::vector<std::string>& errors) const;

    bool enable = false;
#define LIRRA_SSL_MEMBER(field, key, control, init, whenMissing) int32_t field = init;
    LIRRA_SSL_NUMBERS(LIRRA_SSL_MEMBER)
#undef LIRRA_SSL_MEMBER
    std::array<bool, kCipherCount> cipherSpec{{true, true, true, true, true, true, true}};
    int32_t crypTimeout = 100;
    int32_t hashTimeout = 100;
    bool allowMultiTask = false;
    int32_t versionMin = 0;
    std::vector<CertificateInfo> rootCertificates;
    std::vector<CertificateInfo> clientCertificates;
    std::vector<PrivateKeyInfo> clientPrivateKeys;
};

// The SSL extension description "ssl/LirraSsl.dexml", beside the stack description.
class CLirraSSLSettings : public DEXML::CZoltDexmlSettings {
public:
    CLirraSSLSettings() = default;
    ~CLirraSSLSettings() override;

    void Clear() override;
    void Read(const DEXML::PtreeNode& node, DEXML::CZoltDexmlElement* owner) override;
    // The category "SSL", or null.
    DEXML::CZoltDexmlSSL* GetSSL() const;

    // A read completed once (Clear keeps it).
    bool IsLoaded() const { return m_loaded; }
    const DEXML::CZoltDexmlSourceGenList& GetSourceGenList() const { return m_sourceGen; }

private:
    bool m_loaded = false;
    DEXML::CZoltDexmlSourceGenList m_sourceGen;
};
