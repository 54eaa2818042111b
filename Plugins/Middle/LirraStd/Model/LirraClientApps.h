#pragma once

#include "LirraNetAppKeys.h"
#include "LirraNetAppRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The models of the client-side applications and services: each its fields
// and the table of its node (Keys, in the order the node is written), which
// also holds the defaults: a new model has the value a node without the key
// loads, unless its Reset says otherwise.

// "BOOTPc": the BOOTP client.
class CLirraBootpc final : public CLirraNetAppModel<CLirraBootpc> {
public:
    CLirraBootpc() : CLirraNetAppModel("BOOTPc") { Reset(); }
    static const std::vector<NetAppKey<CLirraBootpc>>& Keys();
    // A new model uses BOOTP in place of DHCP; a node without the key does not.
    void Reset() override;

    uint32_t dnsCount{};     // DNS server addresses kept
    uint32_t gatewayCount{}; // gateway addresses kept
    bool initInsteadOfDhcp{};
    std::string bootFunction; // user boot function
};

// "BSDwrp": the BSD socket wrapper.
class CLirraBSDwrp final : public CLirraNetAppModel<CLirraBSDwrp> {
public:
    CLirraBSDwrp() : CLirraNetAppModel("BSDwrp") { Reset(); }
    static const std::vector<NetAppKey<CLirraBSDwrp>>& Keys();

    uint32_t tcpSockets{};
    uint32_t udpSockets{};
    uint32_t sendBuffer{}; // bytes; the description gives exponents
    uint32_t receiveBuffer{};
    // Not stored; answered to the generator as it is (empty).
    std::vector<BSDwrpBuffer> buffers;
};

// "DNSc": the DNS client, its enable flag only.
class CLirraDnsc final : public CLirraNetAppModel<CLirraDnsc> {
public:
    CLirraDnsc() : CLirraNetAppModel("DNSc") { Reset(); }
    static const std::vector<NetAppKey<CLirraDnsc>>& Keys();
};

// "Ping": the ICMP echo request function, its enable flag only.
class CLirraPing final : public CLirraNetAppModel<CLirraPing> {
public:
    CLirraPing() : CLirraNetAppModel("Ping") { Reset(); }
    static const std::vector<NetAppKey<CLirraPing>>& Keys();
};

// "DHCPClient": the extended functions of the interfaces' DHCP client and its sample task.
class CLirraDhcpCli final : public CLirraNetAppModel<CLirraDhcpCli> {
public:
    CLirraDhcpCli() : CLirraNetAppModel("DHCPClient") { Reset(); }
    static const std::vector<NetAppKey<CLirraDhcpCli>>& Keys();
    void Validate(unsigned version, std::vector<std::string>& errors,
                  const CLirraNetAppList& list) const override;
    bool NeedsSampleFiles(unsigned version, const DEXML::CZoltDexmlNetApp* element) const override;

    int32_t retryCount{};
    bool sampleOutput{};
    uint32_t checkInterval{}; // seconds
    std::string resultCallback;
};

// "FFSYS": the file system the file-using applications work on.
class CLirraFfsys final : public CLirraNetAppModel<CLirraFfsys> {
public:
    // The selection of the stack's own simple file system.
    static constexpr int32_t kSimpleFileSystem = 1;

    CLirraFfsys() : CLirraNetAppModel("FFSYS") { Reset(); }
    static const std::vector<NetAppKey<CLirraFfsys>>& Keys();
    // Only the simple file system has files to copy and scripts to run.
    bool NeedsCopyFiles(unsigned version, const DEXML::CZoltDexmlNetApp* element) const override;
    bool NeedsScriptFiles(unsigned version, const DEXML::CZoltDexmlNetApp* element) const override;

    int32_t selection{};
    std::string includeFile; // of another file system
    std::string drive;
    uint32_t fileCount{};
    uint32_t fileSize{}; // bytes
};

// "FTPc": the FTP client.
class CLirraFtpc final : public CLirraNetAppModel<CLirraFtpc> {
public:
    CLirraFtpc() : CLirraNetAppModel("FTPc") { Reset(); }
    static const std::vector<NetAppKey<CLirraFtpc>>& Keys();
    void Validate(unsigned version, std::vector<std::string>& errors,
                  const CLirraNetAppList& list) const override;

    bool ssl{};
};

// "HTTPc": the HTTP client and its custom header fields.
class CLirraHttpc final : public CLirraNetAppModel<CLirraHttpc> {
public:
    CLirraHttpc() : CLirraNetAppModel("HTTPc") { Reset(); }
    static const std::vector<NetAppKey<CLirraHttpc>>& Keys();
    void Validate(unsigned version, std::vector<std::string>& errors,
                  const CLirraNetAppList& list) const override;

    bool authBasic{};
    bool authDigest{};
    bool ssl{};
    bool useCustomHeaders{};
    uint32_t dynamicCount{}; // headers the application registers at run time
    uint32_t staticCount{};
    std::vector<CustomHeader> headers;
};

// "MQTTc": the MQTT client.
class CLirraMqttc final : public CLirraNetAppModel<CLirraMqttc> {
public:
    CLirraMqttc() : CLirraNetAppModel("MQTTc") { Reset(); }
    static const std::vector<NetAppKey<CLirraMqttc>>& Keys();
    // A new model has one client; a node without the keys has none.
    void Reset() override;

    bool ssl{};
    bool autoId{}; // client ID generated automatically
    std::string clientId;
    // The ID last typed while a generated one is shown; not saved.
    std::string typedClientId;
    uint32_t clientCount{};
    uint32_t messageSize{}; // bytes
    std::string receiveCallback;
    uint32_t receiveBuffers{};
    uint32_t sendBuffers{};
};

// "POP3c": the POP3 client.
class CLirraPop3c final : public CLirraNetAppModel<CLirraPop3c> {
public:
    CLirraPop3c() : CLirraNetAppModel("POP3c") { Reset(); }
    static const std::vector<NetAppKey<CLirraPop3c>>& Keys();
    void Validate(unsigned version, std::vector<std::string>& errors,
                  const CLirraNetAppList& list) const override;

    bool popBeforeSmtp{};
    bool ssl{};
};

// "RSTP": the Rapid Spanning Tree Protocol function and its bridge parameters.
class CLirraRSTP final : public CLirraNetAppModel<CLirraRSTP> {
public:
    CLirraRSTP() : CLirraNetAppModel("RSTP") { Reset(); }
    static const std::vector<NetAppKey<CLirraRSTP>>& Keys();

    uint32_t helloTime{}; // seconds
    uint32_t maxAge{};
    uint32_t bridgePriority{};
    uint32_t forwardDelay{};
};

// "SMTPua": the SMTP user agent.
class CLirraSmtpua final : public CLirraNetAppModel<CLirraSmtpua> {
public:
    // The longest MIME boundary head, in bytes.
    static constexpr size_t kBoundaryMax = 70;

    CLirraSmtpua() : CLirraNetAppModel("SMTPua") { Reset(); }
    static const std::vector<NetAppKey<CLirraSmtpua>>& Keys();
    void Validate(unsigned version, std::vector<std::string>& errors,
                  const CLirraNetAppList& list) const override;

    std::string boundaryHead;
    // Time-outs of the SMTP exchange, milliseconds.
    uint32_t commandTimeout{};
    uint32_t connectTimeout{};
    uint32_t mailTimeout{};
    uint32_t rcptTimeout{};
    uint32_t dataHeaderTimeout{};
    uint32_t dataTimeout{};
    uint32_t dataFooterTimeout{};
    bool ssl{};
};

// "SNTPc": the SNTP client and its sample task.
class CLirraSntpc final : public CLirraNetAppModel<CLirraSntpc> {
public:
    // The longest server address, in bytes.
    static constexpr size_t kServerAddressMax = 255;

    CLirraSntpc() : CLirraNetAppModel("SNTPc") { Reset(); }
    static const std::vector<NetAppKey<CLirraSntpc>>& Keys();
    void Validate(unsigned version, std::vector<std::string>& errors,
                  const CLirraNetAppList& list) const override;
    // Before stack version 300 the files are copied always and no script runs.
    bool NeedsCopyFiles(unsigned version, const DEXML::CZoltDexmlNetApp* element) const override;
    bool NeedsScriptFiles(unsigned version, const DEXML::CZoltDexmlNetApp* element) const override;
    bool NeedsSampleFiles(unsigned version, const DEXML::CZoltDexmlNetApp* element) const override;

    bool sampleOutput{};
    std::string serverAddress;
    uint32_t checkInterval{}; // seconds
    std::string resultCallback;
};

// "TFTPc": the TFTP client.
class CLirraTftpc final : public CLirraNetAppModel<CLirraTftpc> {
public:
    CLirraTftpc() : CLirraNetAppModel("TFTPc") { Reset(); }
    static const std::vector<NetAppKey<CLirraTftpc>>& Keys();
    void Validate(unsigned version, std::vector<std::string>& errors,
                  const CLirraNetAppList& list) const override;

    uint32_t retryCount{};
};
