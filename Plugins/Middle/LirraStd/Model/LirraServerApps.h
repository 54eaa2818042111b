#pragma once

#include "DhcpdServer.h"
#include "HttpdContent.h"
#include "LirraNetAppKeys.h"
#include "LirraNetAppRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// The tables of the records the servers' dialogs edit.
template <> const std::vector<NetAppKey<DhcpdServer>>& NetAppRecordKeys<DhcpdServer>();
template <> const std::vector<NetAppKey<DhcpdOption>>& NetAppRecordKeys<DhcpdOption>();
template <> const std::vector<NetAppKey<HttpdContent>>& NetAppRecordKeys<HttpdContent>();
template <> const std::vector<NetAppKey<SnmpManager>>& NetAppRecordKeys<SnmpManager>();
template <> const std::vector<NetAppKey<SnmpCommunity>>& NetAppRecordKeys<SnmpCommunity>();
template <> const std::vector<NetAppKey<SnmpTrap>>& NetAppRecordKeys<SnmpTrap>();
template <> const std::vector<NetAppKey<ShellCommand>>& NetAppRecordKeys<ShellCommand>();
template <> const std::vector<NetAppKey<TftpdServer>>& NetAppRecordKeys<TftpdServer>();
template <> const std::vector<NetAppKey<SntpdServer>>& NetAppRecordKeys<SntpdServer>();

// The models of the server-side applications: each its fields and the table
// of its node (Keys, in the order the node is written), which also holds the
// defaults: a new model has the value a node without the key loads, unless
// its Reset says otherwise. The lists are edited in place by the pages.

// "DHCPd": the DHCPv4 servers, one per interface.
class CLirraDhcpd final : public CLirraNetAppModel<CLirraDhcpd> {
public:
    CLirraDhcpd() : CLirraNetAppModel("DHCPd") { Reset(); }
    static const std::vector<NetAppKey<CLirraDhcpd>>& Keys();
    void Validate(unsigned version, std::vector<std::string>& errors,
                  const CLirraNetAppList& list) const override;

    std::vector<DhcpdServer> servers;
    bool mainOut{}; // not started by the stack's network set-up
};

// "FTPd": the FTP server.
class CLirraFtpd final : public CLirraNetAppModel<CLirraFtpd> {
public:
    CLirraFtpd() : CLirraNetAppModel("FTPd") { Reset(); }
    static const std::vector<NetAppKey<CLirraFtpd>>& Keys();
    void Validate(unsigned version, std::vector<std::string>& errors,
                  const CLirraNetAppList& list) const override;
    // Before stack version 300 the files are copied always and no script runs.
    bool NeedsCopyFiles(unsigned version, const DEXML::CZoltDexmlNetApp* element) const override;
    bool NeedsScriptFiles(unsigned version, const DEXML::CZoltDexmlNetApp* element) const override;

    int32_t sessions{};
    std::string drive; // of the root directory
    std::vector<LoginUser> users;
    uint32_t commandTimeout{}; // control connection, send and close, milliseconds
    uint32_t dataTimeout{};    // control connection, receive, milliseconds
    uint32_t idleTimeout{};    // data connection, seconds
    bool refuseWellKnown{};    // connections from well-known ports
    bool denyPortCommand{};
    bool mainOut{};
    bool useAuthCallback{};
    std::string authCallback;
    bool useSystCommand{};
    std::string systReply;
};

// "HTTPd": the HTTP server and its contents.
class CLirraHttpd final : public CLirraNetAppModel<CLirraHttpd> {
public:
    CLirraHttpd() : CLirraNetAppModel("HTTPd") { Reset(); }
    static const std::vector<NetAppKey<CLirraHttpd>>& Keys();
    // The contents whose Content-Type's top-level type is "cgi".
    int GetCgiCount() const;

    int32_t sessions{};
    std::vector<HttpdContent> contents;
    bool keepAlive{};
    int32_t keepAliveMax{}; // requests
    bool useExtension{};
    std::string extensionCallback;
    bool mainOut{};
};

// "SNMP": the SNMP agent.
class CLirraSnmp final : public CLirraNetAppModel<CLirraSnmp> {
public:
    CLirraSnmp() : CLirraNetAppModel("SNMP") { Reset(); }
    static const std::vector<NetAppKey<CLirraSnmp>>& Keys();
    // A new model has its own trap count, MIB node count and trap mask.
    void Reset() override;
    // Also the standard-trap mask and the communities a new project starts with.
    void ApplyDescription(const DEXML::CZoltDexmlNetApp* element) override;
    // Also the trap mask: the bits of the standard traps only.
    void CheckValues(const DEXML::CZoltDexmlNetApp* element, CLirraValueCheck& check) const override;
    // The bits of the standard traps: the data of the element's trap boxes
    // (the six lowest bits where it has none).
    static uint32_t StandardTrapBits(const DEXML::CZoltDexmlNetApp* element);
    void Validate(unsigned version, std::vector<std::string>& errors,
                  const CLirraNetAppList& list) const override;
    // The agent's interface, and every manager's and trap destination's
    // (the device name is the caller's).
    void SetInterface(const std::string& id);

    std::string bindIf;     // the interface's ID
    std::string ifDev;      // its device name
    uint32_t maxTraps{};    // standard traps and inform responses inside the system
    uint32_t vendorTraps{}; // traps or informs sent at the same time
    uint32_t varBindings{};
    uint32_t mibNodes{};
    uint32_t mibDepth{};
    uint32_t mibDataSize{}; // bytes of a MIB object's data
    uint32_t trapMask{};    // standard traps sent: the OR of the description's trap values
    bool mib2Interfaces{};
    bool mib2AddressTranslation{};
    bool mib2Ip{};
    bool mib2Icmp{};
    bool mib2Tcp{};
    bool mib2Udp{};
    bool mib2Snmp{};
    uint32_t messageSize{}; // bytes
    std::vector<SnmpManager> managers;
    std::vector<SnmpCommunity> communities;
    std::vector<SnmpTrap> traps;
    std::string callback;
    std::string sysDescr;
    std::string sysObjectId;
    std::string sysContact;
    std::string sysName;
    std::string sysLocation;
    uint32_t sysServices{};
};

// "SNTPd": the SNTP servers, one per interface.
class CLirraSntpd final : public CLirraNetAppModel<CLirraSntpd> {
public:
    CLirraSntpd() : CLirraNetAppModel("SNTPd") { Reset(); }
    static const std::vector<NetAppKey<CLirraSntpd>>& Keys();
    // The servers stay.
    void Reset() override;
    void Validate(unsigned version, std::vector<std::string>& errors,
                  const CLirraNetAppList& list) const override;

    int32_t dateRange{};   // the value of the description's time-range choice
    bool useMulticast{};   // also send by broadcast or multicast
    int32_t destination{}; // the value of the description's destination choice
    bool mainOut{};
    std::vector<SntpdServer> servers;
};

// "Telnetd": the Telnet server with its shell.
class CLirraTelnetd final : public CLirraNetAppModel<CLirraTelnetd> {
public:
    CLirraTelnetd() : CLirraNetAppModel("Telnetd") { Reset(); }
    static const std::vector<NetAppKey<CLirraTelnetd>>& Keys();
    // Also the shell's built-in commands, each unless a command of its name is there.
    void ApplyDescription(const DEXML::CZoltDexmlNetApp* element) override;
    void Validate(unsigned version, std::vector<std::string>& errors,
                  const CLirraNetAppList& list) const override;
    // Overwrites an existing command.
    void ReplaceCommand(size_t index, const ShellCommand& command);

    int32_t sessions{};
    std::string aytReply; // answer to Are You There
    int32_t shellSelection{};
    int32_t maxUserLength{};
    int32_t maxPasswordLength{};
    int32_t loginRetries{};
    int32_t historySize{}; // a power of two
    int32_t lineEnd{};
    bool showErrorCode{};
    bool showWelcome{};
    bool showLogin{};
    std::string welcomeMessage;
    std::string userPrompt;
    std::string passwordPrompt;
    std::string loginOkMessage;
    std::string loginNgMessage;
    std::string commandPrompt;
    std::string tooLongMessage;
    std::vector<LoginUser> users;
    std::vector<ShellCommand> commands;
    bool mainOut{};
    bool useAuthCallback{};
    std::string authCallback;
};

// "TFTPd": the TFTP servers, one per interface.
class CLirraTftpd final : public CLirraNetAppModel<CLirraTftpd> {
public:
    CLirraTftpd() : CLirraNetAppModel("TFTPd") { Reset(); }
    static const std::vector<NetAppKey<CLirraTftpd>>& Keys();
    void Validate(unsigned version, std::vector<std::string>& errors,
                  const CLirraNetAppList& list) const override;

    std::string rootDir;
    uint32_t pathMax{}; // bytes
    uint32_t retryCount{};
    bool mainOut{};
    std::vector<TftpdServer> servers;
};
