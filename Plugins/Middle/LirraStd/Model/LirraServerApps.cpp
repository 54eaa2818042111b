/*
 * Ties the settings of the DHCP, FTP, HTTP, SNMP, SNTP, Telnet and TFTP servers to their stored
 * names, initial values, description controls and output flags, and checks the settings for
 * errors. Each application's Keys() returns one table of rows, and a Records row in it links a
 * list member to the table of its own record type. The tables are function-local statics: built at
 * the first call, then shared by reference and not changed. Validate() appends messages to the
 * caller's list and leaves the model as it is. SNMP and Telnet refine ApplyDescription(), and SNMP
 * and SNTP refine Reset(), around the base class's versions, so there the order of calls counts.
 */
#include "LirraServerApps.h"

#include "LirraNetAppChecks.h"
#include "LirraStdResourceTable.h"

namespace {

// Both the FTP and the Telnet tables use this one for their LoginUser records. A change to a
// stored name here therefore changes the saved form of both servers' users.
const std::vector<NetAppKey<LoginUser>>& LoginUserKeys() {
    using R = LoginUser;
    // A row reads: stored name, member, default value, the description's parameter and control,
    // flags. An empty pair {} means that no control of the description belongs to the row. The
    // password differs from the name by the kKeySecret flag alone, so that flag must stay on it
    // when rows are rearranged.
    static const std::vector<NetAppKey<R>> keys = {
        {"CFG_LIRRA_LOGINUSER_USER_NAME", &R::name, "", {}, kKeyCString},
        {"CFG_LIRRA_LOGINUSER_USER_PASS", &R::password, "", {}, kKeySecret | kKeyCString},
    };
    return keys;
}

// Users are matched by name alone, so two records with one name and different passwords count as
// the same user.
const auto kSameUser = NetAppSameBy<LoginUser, std::string, &LoginUser::name>;

// The object of a server's lines: "NetApplication <name> Server <n>", n from 1.
std::string ServerObject(const CLirraNetApp& app, size_t i) {
    return NetAppObject(app) + " Server " + std::to_string(i + 1);
}

// The message of every server bound to an interface the project no longer has.
template <class Server>
void AddMissingInterfaces(const CLirraNetApp& app, const char* key, const std::vector<Server>& servers,
                          const CLirraNetAppList& list, std::vector<std::string>& errors) {
    // One message is added for each affected server, not for each interface: if servers 1 and 3
    // name the same missing interface, two messages come out, one for "Server 1" and one for
    // "Server 3". The template needs nothing from Server but a bindIf text, and key is the stored
    // name under which the caller's application keeps it.
    for (size_t i = 0; i < servers.size(); ++i)
        if (!list.HasInterface(servers[i].bindIf))
            errors.push_back(NetAppLine(ServerObject(app, i), {{key, servers[i].bindIf}},
                                        IDS_LIRRA_APP_IF_MISSING, {app.name(), servers[i].bindIf}));
}

} // namespace

// DHCP server

namespace {

// The table of one DHCP option, nested two levels deep: CLirraDhcpd holds servers and each server
// holds options. Its last row is no stored value but a step that corrects a loaded option.
const std::vector<NetAppKey<DhcpdOption>>& DhcpdOptionKeys() {
    using R = DhcpdOption;
    // The data texts are a list under one stored name, which is why that row is made by Texts()
    // instead of the plain row form. The length is stored as well, but for format 2 the stored
    // number is replaced by the final row.
    static const std::vector<NetAppKey<R>> keys = {
        {"CFG_LIRRA_DHCPD_OPT_FORMAT", &R::format, 0, {}, kKeyWrittenUB},
        {"CFG_LIRRA_DHCPD_OPT_OCTET", &R::octet, 0, {}, kKeyWrittenUB},
        // The dialog takes the code from the description's list only.
        {"CFG_LIRRA_DHCPD_OPT_OPTVALUE",
         &R::code,
         0,
         {"CFG_LIRRA_DHCPD_OPT_LIST", "IDC_CMB_DHCPD_OPT_LIST"},
         kKeyComboData},
        {"CFG_LIRRA_DHCPD_OPT_OPTLEN", &R::length, 0u},
        {"CFG_LIRRA_DHCPD_OPT_ENDIAN", &R::endian, 0, {}, kKeyByteOrder},
        NetAppKey<R>::Texts("CFG_LIRRA_DHCPD_OPT_DATA", &R::data, false, ZoltCRole::String()),
        // A character string's length is that of its texts, whatever is stored.
        NetAppKey<R>::AfterLoad([](R& option) {
            // The other formats keep the length they were loaded with, because it is not the sum
            // of the texts' sizes there.
            if (option.format != 2)
                return;
            // The stored length must be cleared first, since the loop adds to it. With a stored 7
            // and the texts "ab" and "cde" the result is 0 + 2 + 3 = 5; without this line it would
            // be 12.
            option.length = 0;
            // The sizes are in bytes and count no terminating zero. An option of format 2 without
            // texts ends with length 0.
            for (const std::string& text : option.data)
                option.length += uint32_t(text.size());
        }),
    };
    return keys;
}

// The table of one DHCP server, a record of CLirraDhcpd's "Server" list. The rows ending in NoC()
// hold texts that belong to the project and not to the generated C values, such as the task names
// beside the task IDs.
const std::vector<NetAppKey<DhcpdServer>>& DhcpdServerKeys() {
    using R = DhcpdServer;
    // The options list appears in two rows: Count() stands for its size and Records() for its
    // elements. The count is thus taken from the list itself and no separate member has to be kept
    // in step. Within one server two options with the same code count as the same option, whatever
    // their data.
    static const std::vector<NetAppKey<R>> keys = {
        {"CFG_LIRRA_DHCPD_LEASE_NUM", &R::leaseCount, 1, {"CFG_LIRRA_DHCPD_LEASE_NUM", "IDC_ED_LEASE_NUM"}},
        // The interface's ID: its position is written.
        NetAppKey<R>{"CFG_LIRRA_DHCPD_BINDIF", &R::bindIf, ""}.WithRole(ZoltCRole::IdName()),
        NetAppKey<R>{"CFG_LIRRA_DHCPD_IFDEV", &R::ifDev, ""}.NoC(),
        {"CFG_LIRRA_DHCPD_IPADDR", &R::ipaddr, "", {}, kKeyCAddress},
        {"CFG_LIRRA_DHCPD_SUBNET", &R::subnet, "", {}, kKeyCAddress},
        {"CFG_LIRRA_DHCPD_GATEWAY", &R::gateway, "", {}, kKeyCAddress},
        {"CFG_LIRRA_DHCPD_ALT_CALLBACK",
         &R::callback,
         "",
         {"CFG_LIRRA_DHCPD_ALT_CALLBACK", "IDC_ED_ALT_CALLBACK"},
         kKeyFunction},
        {"CFG_LIRRA_DHCPD_SOCK_ID", &R::socketId, "", {}, kKeyCId},
        {"CFG_LIRRA_DHCPD_TASK_ID", &R::taskId, "", {}, kKeyCId},
        NetAppKey<R>{"CFG_LIRRA_DHCPD_TASK_NAME", &R::taskName, ""}.NoC(),
        {"CFG_LIRRA_DHCPD_RCVTASK_ID", &R::receiveTaskId, "", {}, kKeyCId},
        NetAppKey<R>{"CFG_LIRRA_DHCPD_RCVTASK_NAME", &R::receiveTaskName, ""}.NoC(),
        {"CFG_LIRRA_DHCPD_MBX_ID", &R::mailboxId, "", {}, kKeyCId},
        {"CFG_LIRRA_DHCPD_MEMPOOL_ID", &R::memPoolId, "", {}, kKeyCId},
        NetAppKey<R>::Texts("CFG_LIRRA_DHCPD_RESERV_MAC", &R::reservedMacs, true),
        {"CFG_LIRRA_DHCPD_LEASE_PERIOD",
         &R::leasePeriod,
         86400,
         {"CFG_LIRRA_DHCPD_LEASE_PERIOD", "IDC_ED_LEASE_PERIOD"}},
        {"CFG_LIRRA_DHCPD_OPT_USE", &R::optionsUsed, false},
        NetAppKey<R>::Count("CFG_LIRRA_DHCPD_OPT_COUNT", &R::options),
        NetAppKey<R>::Records("DhcpdOptions", &R::options, &DhcpdOptionKeys,
                              NetAppSameBy<DhcpdOption, uint8_t, &DhcpdOption::code>),
    };
    return keys;
}

} // namespace

// The DHCP application's own table. Servers are told apart by their interface, so a second server
// bound to the same bindIf is the same record to the list handling.
const std::vector<NetAppKey<CLirraDhcpd>>& CLirraDhcpd::Keys() {
    using M = CLirraDhcpd;
    // m_enable has two rows. The XML attribute is the one that is read and that carries the check
    // box; CFG_LIRRA_DHCPD_USE repeats the value for writing only, so a stored CFG_LIRRA_DHCPD_USE
    // does not override the attribute.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, {"CFG_LIRRA_DHCPD_USE", "IDC_CHK_DHCPD_USE"}},
        {"CFG_LIRRA_DHCPD_USE", &M::m_enable, false, {}, kKeyWriteOnly},
        {"CFG_LIRRA_DHCPD_MAINOUT",
         &M::mainOut,
         false,
         {"CFG_LIRRA_DHCPD_MAINOUT", "IDC_CHK_MAINOUT"},
         kKeyAnsweredZero},
        NetAppKey<M>::Records("Server", &M::servers, &DhcpdServerKeys,
                              NetAppSameBy<DhcpdServer, std::string, &DhcpdServer::bindIf>),
    };
    return keys;
}

// Messages come in a fixed order: no server at all, then for each server its reserved MAC
// addresses and its options, and last the missing interfaces. Nothing stops at the first error, so
// one call can report several.
void CLirraDhcpd::Validate(unsigned version, std::vector<std::string>& errors,
                           const CLirraNetAppList& list) const {
    // An application that is not to be checked for this version leaves the list of errors
    // untouched, whatever its settings are.
    if (!IsChecked(version))
        return;
    // This message concerns the application and not one server, so its object is the bare
    // NetAppObject() and its list of values is empty. The loops below then have nothing to visit.
    if (servers.empty())
        errors.push_back(NetAppLine(NetAppObject(*this), {}, IDS_LIRRA_DHCPD_NO_SERVER));
    // The index is kept, rather than a range loop used, because ServerObject() needs it to number
    // the server in the message.
    for (size_t i = 0; i < servers.size(); ++i) {
        // Each malformed address gets a message of its own with the text as stored. A server with
        // three reserved addresses of which two are malformed adds two messages under the same
        // server number.
        for (const std::string& mac : servers[i].reservedMacs)
            if (!IsMacAddressText(mac))
                errors.push_back(NetAppLine(ServerObject(*this, i), {{"CFG_LIRRA_DHCPD_RESERV_MAC", mac}},
                                            IDS_LIRRA_DHCPD_MAC_FORMAT, {mac}));
        // Addresses and texts have no byte order (-1); binary data needs one.
        for (const DhcpdOption& option : servers[i].options)
            if (option.format == 0 && option.endian < 0)
                errors.push_back(NetAppLine(ServerObject(*this, i),
                                            {{"CFG_LIRRA_DHCPD_OPT_ENDIAN", std::to_string(option.endian)}},
                                            IDS_LIRRA_DHCPD_OPT_NO_ORDER, {std::to_string(option.code)}));
    }
    // The interfaces are checked in a separate pass over the servers, so these messages follow the
    // MAC and option messages of all servers instead of being mixed with them.
    AddMissingInterfaces(*this, "CFG_LIRRA_DHCPD_BINDIF", servers, list, errors);
}

// FTP server

const std::vector<NetAppKey<CLirraFtpd>>& CLirraFtpd::Keys() {
    using M = CLirraFtpd;
    // The login users are kept through the shared user table and matched by name. The
    // authentication and SYST settings are pairs of a flag and a text: both are stored, so a text
    // survives while its flag is off.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, {"CFG_LIRRA_FTPD_USE", "IDC_CHK_FTPD_USE"}},
        {"CFG_LIRRA_FTPD_MAINOUT",
         &M::mainOut,
         false,
         {"CFG_LIRRA_FTPD_MAINOUT", "IDC_CHK_MAINOUT"},
         kKeyAnsweredZero},
        {"CFG_LIRRA_FTPD_SESSION",
         &M::sessions,
         1,
         {"CFG_LIRRA_FTPD_SESSION", "IDC_ED_FTPD_SESSIONMAX"},
         kKeyAnswered},
        {"CFG_LIRRA_FTPD_DRV",
         &M::drive,
         "C",
         {"CFG_LIRRA_FTPD_DRV", "IDC_CMB_FTPD_DRV"},
         kKeyComboData | kKeyAnswered | kKeyCName},
        {"CFG_LIRRA_FTPD_CMD_TMO",
         &M::commandTimeout,
         5000u,
         {"CFG_LIRRA_FTPD_CMD_TMO", "IDC_ED_FTPD_CMD_TMO"},
         kKeyAnswered},
        {"CFG_LIRRA_FTPD_DAT_TMO",
         &M::dataTimeout,
         5000u,
         {"CFG_LIRRA_FTPD_DAT_TMO", "IDC_ED_FTPD_DAT_TMO"},
         kKeyAnswered},
        {"CFG_LIRRA_FTPD_IDLE_TMO",
         &M::idleTimeout,
         15u,
         {"CFG_LIRRA_FTPD_IDLE_TMO", "IDC_ED_FTPD_IDLE_TMO"},
         kKeyAnswered},
        {"CFG_LIRRA_FTPD_NOT_WELLKNOWN",
         &M::refuseWellKnown,
         false,
         {"CFG_LIRRA_FTPD_NOT_WELLKNOWN", "IDC_CHK_FTPD_NOT_WELLKNOWN"},
         kKeyAnswered},
        {"CFG_LIRRA_FTPD_DENY_PORTCMD",
         &M::denyPortCommand,
         false,
         {"CFG_LIRRA_FTPD_DENY_PORTCMD", "IDC_CHK_FTPD_DENY_PORTCMD"},
         kKeyAnswered},
        {"CFG_LIRRA_FTPD_USE_AUTHCBK", &M::useAuthCallback, false, {}, kKeyAnsweredZero},
        // A function's name, used where the flag above says so.
        NetAppKey<M>{"CFG_LIRRA_FTPD_AUTHCBK", &M::authCallback, "", {}, kKeyAnswered}.WithRole(
            ZoltCRole::OptionalName()),
        {"CFG_LIRRA_FTPD_USE_SYSTCMD", &M::useSystCommand, false, {}, kKeyAnsweredZero},
        {"CFG_LIRRA_FTPD_SYSTCMD", &M::systReply, "", {}, kKeyAnswered | kKeyCString},
        NetAppKey<M>::Records("LoginUser", &M::users, &LoginUserKeys, kSameUser),
    };
    return keys;
}

// Checks what the value table cannot tell from one value alone: whether the file system the server
// relies on is there, and whether the callback's name fits the flag that switches it on.
void CLirraFtpd::Validate(unsigned version, std::vector<std::string>& errors,
                          const CLirraNetAppList& list) const {
    if (!IsChecked(version))
        return;
    AddFileSystemMessage(*this, IDS_LIRRA_FTPD_NEEDS_FFSYS, list, errors);
    // The callback's name matters only while the flag is set. With the flag off a leftover text
    // that is no C name is accepted, so switching the callback off clears the error without
    // erasing the text.
    if (useAuthCallback && !ZoltIsCName(authCallback))
        errors.push_back(NetAppLine(NetAppObject(*this), {{"CFG_LIRRA_FTPD_AUTHCBK", authCallback}},
                                    IDS_LIRRA_AUTH_CALLBACK, {m_name}));
}

// The description's element is ignored here and in NeedsScriptFiles(): the version and the enable
// flag decide alone. The two answers come from separate helpers, so a change to the version rule
// has to be considered for both.
bool CLirraFtpd::NeedsCopyFiles(unsigned version, const DEXML::CZoltDexmlNetApp*) const {
    return CopiesBefore300(version, m_enable);
}

bool CLirraFtpd::NeedsScriptFiles(unsigned version, const DEXML::CZoltDexmlNetApp*) const {
    return RunsScriptsFrom300(version, m_enable);
}

// HTTP server

namespace {

// The table of one HTTP content, a record of CLirraHttpd's "Content" list.
const std::vector<NetAppKey<HttpdContent>>& HttpdContentKeys() {
    using R = HttpdContent;
    // The resource may be missing, which kKeyCOptional marks; GetCgiCount() looks at the content
    // type alone and does not depend on it. The extension holds a combination of flags rather than
    // one choice, so 0 is a proper value and means that none is set.
    static const std::vector<NetAppKey<R>> keys = {
        {"CFG_LIRRA_HTTPD_CONTENT_URL", &R::url, "", {}, kKeyCString},
        // Typed, or the data of an item of the description's list.
        {"CFG_LIRRA_HTTPD_CONTENT_TYPE",
         &R::contentType,
         "",
         {"CFG_LIRRA_HTTPD_CONTENT_TYPE", "IDC_CMB_CONTENT_TYPE"},
         kKeyCString},
        {"CFG_LIRRA_HTTPD_CONTENT_RES", &R::resource, "", {}, kKeyUtf8 | kKeyCFile | kKeyCOptional},
        // The extension flags: any of the description's, or none.
        {"CFG_LIRRA_HTTPD_CONTENT_EXT",
         &R::extension,
         0,
         {"CFG_LIRRA_HTTPD_CONTENT_EXT", "IDC_EXT_LIST"},
         kKeyComboFlags},
    };
    return keys;
}

} // namespace

// The HTTP application's table. Contents are matched by URL: two entries with the same URL are one
// to the list handling, even where their types or resources differ.
const std::vector<NetAppKey<CLirraHttpd>>& CLirraHttpd::Keys() {
    using M = CLirraHttpd;
    // The extension callback's name has the role OptionalName, so it may be empty. This class,
    // unlike FTP and Telnet, ties the callback to its flag by no check in the code here.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, {"CFG_LIRRA_HTTPD_USE", "IDC_CHK_USE"}},
        {"CFG_LIRRA_HTTPD_MAINOUT",
         &M::mainOut,
         false,
         {"CFG_LIRRA_HTTPD_MAINOUT", "IDC_CHK_MAINOUT"},
         kKeyAnsweredZero},
        {"CFG_LIRRA_HTTPD_SESSION",
         &M::sessions,
         1,
         {"CFG_LIRRA_HTTPD_SESSION", "IDC_ED_SESSIONMAX"},
         kKeyAnswered},
        {"CFG_LIRRA_HTTPD_KPA_USE", &M::keepAlive, true, {"CFG_LIRRA_HTTPD_KPA_USE", "IDC_CHK_KPA_USE"}},
        {"CFG_LIRRA_HTTPD_KPA_MAX", &M::keepAliveMax, 100, {"CFG_LIRRA_HTTPD_KPA_MAX", "IDC_ED_KPA_MAX"}},
        {"CFG_LIRRA_HTTPD_EXT_USE", &M::useExtension, false, {"CFG_LIRRA_HTTPD_EXT_USE", "IDC_CHK_EXT_USE"}},
        NetAppKey<M>{"CFG_LIRRA_HTTPD_EXT_CBK",
                     &M::extensionCallback,
                     "",
                     {"CFG_LIRRA_HTTPD_EXT_CBK", "IDC_ED_EXT_USE"},
                     kKeyAnsweredZero}
            .WithRole(ZoltCRole::OptionalName()),
        NetAppKey<M>::Records("Content", &M::contents, &HttpdContentKeys,
                              NetAppSameBy<HttpdContent, std::string, &HttpdContent::url>),
    };
    return keys;
}

// The count is worked out from the contents at each call, so it needs no update when a content is
// added, removed or changed. The comparison is exact and distinguishes case, and an empty list
// gives 0.
int CLirraHttpd::GetCgiCount() const {
    int count = 0;
    for (const HttpdContent& content : contents)
        if (HttpdContent::GetTopLevelType(content) == "cgi")
            ++count;
    return count;
}

// SNMP agent

namespace {

// An interface's ID, whose position is written; none: every interface.
const ZoltCRole kEveryInterfaceOrOne{ZoltCRoleKind::kIdName, ZoltCType::kNone, true};

// The table of one SNMP manager. The IP version has two rows over one member: the first has the
// stored name and the C type, the last has no stored name and serves the window.
const std::vector<NetAppKey<SnmpManager>>& SnmpManagerKeys() {
    using R = SnmpManager;
    // An empty bindIf is a valid value here, in contrast to the DHCP, SNTP and TFTP servers, whose
    // bindIf has the role IdName. The role kEveryInterfaceOrOne makes that difference and is
    // shared with the traps and the agent itself.
    static const std::vector<NetAppKey<R>> keys = {
        {"CFG_LIRRA_SNMP_MNGR_PORT",
         &R::port,
         0,
         {"CFG_LIRRA_SNMP_MNGR_PORT", "IDC_ED_MNGR_PORT"},
         kKeyWrittenUH},
        {"CFG_LIRRA_SNMP_MNGR_IPVER", &R::ipVersion, 0, {}, kKeyWrittenUB},
        NetAppKey<R>{"CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM",
                     &R::bindIf,
                     "",
                     {"CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM", "IDC_CB_MNGR_NET_DEV_NUM"}}
            .WithRole(kEveryInterfaceOrOne),
        {"CFG_LIRRA_SNMP_MNGR_IPADDR",
         &R::ipaddr,
         "",
         {"CFG_LIRRA_SNMP_MNGR_IPADDR", "IDC_IPADDR_MNGR_IP"},
         kKeyCAddress},
        // The IP version's box is the window's: the stored value is checked
        // as the C type it is written as.
        {nullptr, &R::ipVersion, 0, {"CFG_LIRRA_SNMP_MNGR_IPVER", "IDC_CB_MNGR_IPVER"}, kKeyWindowOnly},
    };
    return keys;
}

// Community names are the agent's passwords.
const std::vector<NetAppKey<SnmpCommunity>>& SnmpCommunityKeys() {
    using R = SnmpCommunity;
    // The members stand in the order name, access mode. CLirraSnmp::ApplyDescription() builds a
    // community from a braced pair in that same order, so a reordering of the record would have to
    // reach that line too.
    static const std::vector<NetAppKey<R>> keys = {
        {"CFG_LIRRA_SNMP_COM_NAME",
         &R::name,
         "",
         {"CFG_LIRRA_SNMP_COM_NAME", "IDC_ED_COM_NAME"},
         kKeySecret | kKeyCString},
        {"CFG_LIRRA_SNMP_COM_STS",
         &R::accessMode,
         2u,
         {"CFG_LIRRA_SNMP_COM_STS", "IDC_CB_COM_STS"},
         kKeyComboData},
    };
    return keys;
}

// The table of one trap destination. It reuses stored names of the other two SNMP records: the
// community's name key and the manager's port, IP version, interface and address keys. The meaning
// of such a key therefore depends on the record it stands in, and a renaming in one table does not
// reach the other.
const std::vector<NetAppKey<SnmpTrap>>& SnmpTrapKeys() {
    using R = SnmpTrap;
    // The trap holds its community as a text, not as a link to an entry of the communities list.
    // Renaming a community leaves the traps that name it as they are.
    static const std::vector<NetAppKey<R>> keys = {
        {"CFG_LIRRA_SNMP_COM_NAME",
         &R::community,
         "",
         {"CFG_LIRRA_SNMP_COM_NAME", "IDC_ED_COM_NAME"},
         kKeySecret | kKeyCString},
        {"CFG_LIRRA_SNMP_MNGR_PORT",
         &R::port,
         0,
         {"CFG_LIRRA_SNMP_MNGR_PORT", "IDC_ED_MNGR_PORT"},
         kKeyWrittenUH},
        {"CFG_LIRRA_SNMP_MNGR_IPVER", &R::ipVersion, 0, {}, kKeyWrittenUB},
        NetAppKey<R>{"CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM",
                     &R::bindIf,
                     "",
                     {"CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM", "IDC_CB_MNGR_NET_DEV_NUM"}}
            .WithRole(kEveryInterfaceOrOne),
        {"CFG_LIRRA_SNMP_MNGR_IPADDR",
         &R::ipaddr,
         "",
         {"CFG_LIRRA_SNMP_MNGR_IPADDR", "IDC_IPADDR_MNGR_IP"},
         kKeyCAddress},
        {"CFG_LIRRA_SNMP_TRAP_VER",
         &R::version,
         0u,
         {"CFG_LIRRA_SNMP_TRAP_VER", "IDC_CB_TRP_VER"},
         kKeyComboData},
        {nullptr, &R::ipVersion, 0, {"CFG_LIRRA_SNMP_MNGR_IPVER", "IDC_CB_MNGR_IPVER"}, kKeyWindowOnly},
    };
    return keys;
}

// The six standard traps: parameter and check box, whose data is the trap's bit.
const NetAppControl kStandardTraps[] = {
    {"CFG_LIRRA_SNMP_GEN_TRP_COLD_STA", "IDC_CHK_TRP_COLD_STA"},
    {"CFG_LIRRA_SNMP_GEN_TRP_WARM_STA", "IDC_CHK_TRP_WARM_STA"},
    {"CFG_LIRRA_SNMP_GEN_TRP_LINK_DOWN", "IDC_CHK_TRP_LINK_DOWN"},
    {"CFG_LIRRA_SNMP_GEN_TRP_LINK_UP", "IDC_CHK_TRP_LINK_UP"},
    {"CFG_LIRRA_SNMP_GEN_TRP_AUTH_FAIL", "IDC_CHK_TRP_AUTH_FAIL"},
    {"CFG_LIRRA_SNMP_GEN_TRP_EPG_LOSS", "IDC_CHK_TRP_EPG_LOSS"},
};

// The communities a new project starts with: items of this list, the name
// as the item's text and the access mode as its data. They are the
// installation's, not the program's.
const NetAppControl kDefaultCommunities = {"CFG_LIRRA_SNMP_COM_DEFAULT", "IDC_CB_COM_DEFAULT"};

} // namespace

// The SNMP agent's table. Beside plain values it holds three record lists and one bit mask that
// several rows share.
const std::vector<NetAppKey<CLirraSnmp>>& CLirraSnmp::Keys() {
    using M = CLirraSnmp;
    using C = NetAppControl;
    // The default mask 27 is 16 + 8 + 2 + 1, so four bits are set. Managers and traps are compared
    // whole: two managers that differ only in the port are two entries, while communities are
    // matched by name. The three lists carry kListReplace, which the DHCP, FTP, HTTP, SNTP and
    // TFTP lists do not.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, C{"CFG_LIRRA_SNMP_USE", "IDC_CHK_SNMP_USE"}},
        // The interface box is the window's; it gives no initial value.
        NetAppKey<M>{"CFG_LIRRA_SNMP_NET_DEV_NUM", &M::bindIf, "",
                     C{"CFG_LIRRA_SNMP_NET_DEV_NUM", "IDC_CB_NET_DEV_NUM"}, kKeyWindowOnly | kKeyAnswered}
            .WithRole(kEveryInterfaceOrOne),
        NetAppKey<M>{"CFG_LIRRA_SNMP_NET_IFDEV", &M::ifDev, "", {}, kKeyAnswered}.NoC(),
        {"CFG_LIRRA_SNMP_MAX_TRP_CNT", &M::maxTraps, 32u,
         C{"CFG_LIRRA_SNMP_MAX_TRP_CNT", "IDC_ED_MAX_TRP_CNT"}, kKeyAnswered},
        {"CFG_LIRRA_SNMP_VEN_TRP_CNT", &M::vendorTraps, 8u,
         C{"CFG_LIRRA_SNMP_VEN_TRP_CNT", "IDC_ED_VEN_TRP_CNT"}, kKeyAnswered},
        {"CFG_LIRRA_SNMP_MSG_VAR_CNT", &M::varBindings, 32u,
         C{"CFG_LIRRA_SNMP_MSG_VAR_CNT", "IDC_ED_MSG_VAR_CNT"}, kKeyAnswered},
        {"CFG_LIRRA_SNMP_MIB_NOD_CNT", &M::mibNodes, 1000u,
         C{"CFG_LIRRA_SNMP_MIB_NOD_CNT", "IDC_ED_MIB_NOD_CNT"}, kKeyAnswered},
        {"CFG_LIRRA_SNMP_MAX_MIB_DEP", &M::mibDepth, 32u,
         C{"CFG_LIRRA_SNMP_MAX_MIB_DEP", "IDC_ED_MAX_MIB_DEP"}, kKeyAnswered},
        {"CFG_LIRRA_SNMP_MIB_DAT_LEN", &M::mibDataSize, 64u,
         C{"CFG_LIRRA_SNMP_MIB_DAT_LEN", "IDC_ED_MIB_DAT_LEN"}, kKeyAnswered},
        {"CFG_LIRRA_SNMP_RCV_MSG_LEN", &M::messageSize, 2048u,
         C{"CFG_LIRRA_SNMP_RCV_MSG_LEN", "IDC_ED_RCV_MSG_LEN"}, kKeyAnswered},
        {"CFG_LIRRA_SNMP_GEN_TRP_ENA", &M::trapMask, 27u, {}, kKeyAnswered},
        // The boxes of the standard traps, each owning its check box's data
        // of the mask, in the order the window shows them.
        {nullptr, &M::trapMask, 0u, C{"CFG_LIRRA_SNMP_GEN_TRP_COLD_STA", "IDC_CHK_TRP_COLD_STA"},
         kKeyWindowOnly},
        {nullptr, &M::trapMask, 0u, C{"CFG_LIRRA_SNMP_GEN_TRP_WARM_STA", "IDC_CHK_TRP_WARM_STA"},
         kKeyWindowOnly},
        {nullptr, &M::trapMask, 0u, C{"CFG_LIRRA_SNMP_GEN_TRP_LINK_DOWN", "IDC_CHK_TRP_LINK_DOWN"},
         kKeyWindowOnly},
        {nullptr, &M::trapMask, 0u, C{"CFG_LIRRA_SNMP_GEN_TRP_LINK_UP", "IDC_CHK_TRP_LINK_UP"},
         kKeyWindowOnly},
        {nullptr, &M::trapMask, 0u, C{"CFG_LIRRA_SNMP_GEN_TRP_AUTH_FAIL", "IDC_CHK_TRP_AUTH_FAIL"},
         kKeyWindowOnly},
        {nullptr, &M::trapMask, 0u, C{"CFG_LIRRA_SNMP_GEN_TRP_EPG_LOSS", "IDC_CHK_TRP_EPG_LOSS"},
         kKeyWindowOnly},
        {"CFG_LIRRA_SNMP_MIB2_IF_ENA", &M::mib2Interfaces, true,
         C{"CFG_LIRRA_SNMP_MIB2_IF_ENA", "IDC_CHK_MIB2_IF_ENA"}, kKeyAnswered},
        {"CFG_LIRRA_SNMP_MIB2_AT_ENA", &M::mib2AddressTranslation, false,
         C{"CFG_LIRRA_SNMP_MIB2_AT_ENA", "IDC_CHK_MIB2_AT_ENA"}, kKeyAnswered},
        {"CFG_LIRRA_SNMP_MIB2_IP_ENA", &M::mib2Ip, false,
         C{"CFG_LIRRA_SNMP_MIB2_IP_ENA", "IDC_CHK_MIB2_IP_ENA"}, kKeyAnswered},
        {"CFG_LIRRA_SNMP_MIB2_ICMP_ENA", &M::mib2Icmp, false,
         C{"CFG_LIRRA_SNMP_MIB2_ICMP_ENA", "IDC_CHK_MIB2_ICMP_ENA"}, kKeyAnswered},
        {"CFG_LIRRA_SNMP_MIB2_TCP_ENA", &M::mib2Tcp, false,
         C{"CFG_LIRRA_SNMP_MIB2_TCP_ENA", "IDC_CHK_MIB2_TCP_ENA"}, kKeyAnswered},
        {"CFG_LIRRA_SNMP_MIB2_UDP_ENA", &M::mib2Udp, false,
         C{"CFG_LIRRA_SNMP_MIB2_UDP_ENA", "IDC_CHK_MIB2_UDP_ENA"}, kKeyAnswered},
        {"CFG_LIRRA_SNMP_MIB2_SNMP_ENA", &M::mib2Snmp, false,
         C{"CFG_LIRRA_SNMP_MIB2_SNMP_ENA", "IDC_CHK_MIB2_SNMP_ENA"}, kKeyAnswered},
        NetAppKey<M>::Records("Node", &M::managers, &SnmpManagerKeys, NetAppSameWhole<SnmpManager>,
                              kListReplace),
        NetAppKey<M>::Records("Community", &M::communities, &SnmpCommunityKeys,
                              NetAppSameBy<SnmpCommunity, std::string, &SnmpCommunity::name>, kListReplace),
        NetAppKey<M>::Records("Trap", &M::traps, &SnmpTrapKeys, NetAppSameWhole<SnmpTrap>, kListReplace),
        {"CFG_LIRRA_SNMP_CBK", &M::callback, "", C{"CFG_LIRRA_SNMP_CBK", "IDC_ED_SNMP_CBK"},
         kKeyFunction | kKeyWindowOnly | kKeyAnswered},
        {"CFG_LIRRA_SNMP_MIB_SYS_DESCR", &M::sysDescr, "HW:Ver.1.0.0 SW:Ver.1.0.0",
         C{"CFG_LIRRA_SNMP_MIB_SYS_DESCR", "IDC_ED_MIB_SYS_DESCR"}, kKeyAnswered | kKeyCString},
        {"CFG_LIRRA_SNMP_MIB_SYS_OBJECTID", &M::sysObjectId, "1.3.6.1.4.1.1234",
         C{"CFG_LIRRA_SNMP_MIB_SYS_OBJECTID", "IDC_ED_MIB_SYS_OBJECTID"}, kKeyAnswered | kKeyCString},
        {"CFG_LIRRA_SNMP_MIB_SYS_CONTACT", &M::sysContact, "Email address",
         C{"CFG_LIRRA_SNMP_MIB_SYS_CONTACT", "IDC_ED_MIB_SYS_CONTACT"}, kKeyAnswered | kKeyCString},
        {"CFG_LIRRA_SNMP_MIB_SYS_NAME", &M::sysName, "Evalution board",
         C{"CFG_LIRRA_SNMP_MIB_SYS_NAME", "IDC_ED_MIB_SYS_NAME"}, kKeyAnswered | kKeyCString},
        {"CFG_LIRRA_SNMP_MIB_SYS_LOCATION", &M::sysLocation, "First floor",
         C{"CFG_LIRRA_SNMP_MIB_SYS_LOCATION", "IDC_ED_MIB_SYS_LOCATION"}, kKeyAnswered | kKeyCString},
        {"CFG_LIRRA_SNMP_MIB_SYS_SERVICES", &M::sysServices, 64u,
         C{"CFG_LIRRA_SNMP_MIB_SYS_SERVICES", "IDC_ED_MIB_SYS_SERVICES"}, kKeyAnswered},
    };
    return keys;
}

// A reset agent does not simply carry the table's defaults: three values are set apart from the
// 32, 1000 and 27 given in Keys().
void CLirraSnmp::Reset() {
    // The base class goes first. Called after the assignments it could put its own values over
    // them.
    CLirraNetAppModel::Reset();
    // These three have the last word over the base class. The mask 63 is binary 111111, one bit
    // for each of six traps, and equals the fallback of StandardTrapBits().
    maxTraps = 12;
    mibNodes = 150;
    trapMask = 63;
}

// Takes the starting values from the description. Beyond what the base class does, it rebuilds the
// trap mask from the check boxes and adds the installation's default communities.
void CLirraSnmp::ApplyDescription(const DEXML::CZoltDexmlNetApp* element) {
    // Without a description nothing changes at all: the mask keeps its value and no community is
    // added.
    if (!element)
        return;
    // This must come before the mask is cleared, because the table's rows also reach trapMask, and
    // what they leave there is to be dropped.
    CLirraNetAppModel::ApplyDescription(element);
    // The mask starts from nothing so that it holds the checked boxes' bits and no remains of an
    // earlier value. If the description has none of the boxes, or none is checked, the mask ends
    // as 0.
    trapMask = 0;
    for (const NetAppControl& trap : kStandardTraps) {
        // A parameter may lack its control, or the control may be of another kind. Either case
        // gives a null check, and that trap then adds no bit.
        DEXML::CZoltDexmlElement* control = element->FindParameterControl(trap.parameter, trap.control);
        const DEXML::CZoltDexmlCheckBox* check = control ? control->ToCheckBox() : nullptr;
        // The bit comes from the box's own data and not from its place in kStandardTraps. If two
        // checked boxes carry the data 1 and 8, the mask becomes 1 | 8 = 9.
        if (check && check->IsChecked())
            trapMask |= GetNumericValue<uint32_t>(*check);
    }
    // A description without this list, or with a control there that is no combo box, simply adds
    // no communities.
    DEXML::CZoltDexmlElement* control =
        element->FindParameterControl(kDefaultCommunities.parameter, kDefaultCommunities.control);
    if (const DEXML::CZoltDexmlComboBox* list = control ? control->ToComboBox() : nullptr) {
        for (const DEXML::CZoltDexmlComboBox::Item& item : list->GetItems()) {
            // The search runs anew for each item and so also sees the communities added by earlier
            // items: a name that stands twice in the list is taken once, with the access mode of
            // its first item. A community already in the project keeps its own access mode.
            const bool held =
                std::any_of(communities.begin(), communities.end(),
                            [&](const SnmpCommunity& community) { return community.name == item.text; });
            // An item without text would give a community without a name, so it is passed over.
            if (!item.text.empty() && !held)
                communities.push_back({item.text, GetNumericData<uint32_t>(item)});
        }
    }
}

// Gives the bits that the mask may have, as against the bits that are on: unlike
// ApplyDescription() it takes a box's data whether or not the box is checked. A null element is
// allowed.
uint32_t CLirraSnmp::StandardTrapBits(const DEXML::CZoltDexmlNetApp* element) {
    uint32_t bits = 0;
    for (const NetAppControl& trap : kStandardTraps) {
        DEXML::CZoltDexmlElement* control =
            element ? element->FindParameterControl(trap.parameter, trap.control) : nullptr;
        if (const DEXML::CZoltDexmlCheckBox* check = control ? control->ToCheckBox() : nullptr)
            bits |= GetNumericValue<uint32_t>(*check);
    }
    // No bits found means that the description says nothing about the traps, not that no trap is
    // permitted. The fallback 0x3F is 63, the six low bits. With boxes whose data are 1, 2 and 8
    // the result is 11 and the fallback is not used.
    return bits ? bits : 0x3F;
}

// Adds to the base class's checks the one limit that no single row of the table can give: the bits
// allowed in the mask are spread over six check boxes.
void CLirraSnmp::CheckValues(const DEXML::CZoltDexmlNetApp* element, CLirraValueCheck& check) const {
    CLirraNetAppModel::CheckValues(element, check);
    // The name is looked up through the member, so it stays the one in Keys(). The six window rows
    // of the same member have no name to report under.
    const char* key = NetAppStoredNameOf(&CLirraSnmp::trapMask);
    // The base class may already have a line on this key. The question has to be asked after its
    // call, so that the same value is not reported twice.
    if (!check.HasLine(key))
        check.Number(key, trapMask, ZoltSettingLimits::Bits(StandardTrapBits(element)));
}

// Binds the agent, its managers and its traps to one interface. An interface chosen before for a
// single manager or trap is overwritten. An empty id binds them to every interface. Managers and
// traps added later are not touched until the next call.
void CLirraSnmp::SetInterface(const std::string& id) {
    bindIf = id;
    for (SnmpManager& manager : managers)
        manager.bindIf = id;
    for (SnmpTrap& trap : traps)
        trap.bindIf = id;
}

// Checks the five system texts that the agent gives out. The list of applications is unnamed
// because no interface or other application is consulted here.
void CLirraSnmp::Validate(unsigned version, std::vector<std::string>& errors, const CLirraNetAppList&) const {
    if (!IsChecked(version))
        return;
    // One row per text, so that both loops below run over the same five. The texts are references
    // to the members, not copies; that is sound because the array lives no longer than this call
    // and nothing changes the members meanwhile.
    const struct {
        const std::string& text;
        const char* key;
        const char* name;
        unsigned emptyMessage;
    } system[] = {
        {sysDescr, "CFG_LIRRA_SNMP_MIB_SYS_DESCR", "sysDescr", IDS_LIRRA_SNMP_SYSDESCR_EMPTY},
        {sysObjectId, "CFG_LIRRA_SNMP_MIB_SYS_OBJECTID", "sysObjectID", IDS_LIRRA_SNMP_SYSOBJECTID_EMPTY},
        {sysContact, "CFG_LIRRA_SNMP_MIB_SYS_CONTACT", "sysContact", IDS_LIRRA_SNMP_SYSCONTACT_EMPTY},
        {sysName, "CFG_LIRRA_SNMP_MIB_SYS_NAME", "sysName", IDS_LIRRA_SNMP_SYSNAME_EMPTY},
        {sysLocation, "CFG_LIRRA_SNMP_MIB_SYS_LOCATION", "sysLocation", IDS_LIRRA_SNMP_SYSLOCATION_EMPTY},
    };
    const std::string object = NetAppObject(*this);
    // Two loops keep the messages in groups: first all the empty texts, then all the texts that
    // are too long. One loop would mix them by text.
    for (const auto& value : system)
        if (value.text.empty())
            errors.push_back(NetAppLine(object, {{value.key, value.text}}, value.emptyMessage));
    // The limit is the project's own mibDataSize and belongs to the message as a second value,
    // since changing either can cure the error. With 64 a text of 64 bytes passes and one of 65 is
    // reported. An empty text has size 0 and cannot exceed the unsigned limit, so no text gets
    // both messages.
    for (const auto& value : system)
        if (value.text.size() > mibDataSize)
            errors.push_back(NetAppLine(
                object,
                {{value.key, value.text}, {"CFG_LIRRA_SNMP_MIB_DAT_LEN", std::to_string(mibDataSize)}},
                IDS_LIRRA_SNMP_SYS_TOO_LONG, {value.name}));
}

// SNTP server

namespace {

// A bound server's record: its interface's ID and device under the application's keys.
template <class R> std::vector<NetAppKey<R>> BoundServerKeys(const char* bindIfKey, const char* ifDevKey) {
    // SNTP and TFTP servers have the same two values under different stored names, so the names
    // are parameters. R needs the members bindIf and ifDev. The vector is returned by value, and
    // the callers keep it in a static of their own.
    return {
        NetAppKey<R>{bindIfKey, &R::bindIf, ""}.WithRole(ZoltCRole::IdName()),
        NetAppKey<R>{ifDevKey, &R::ifDev, ""}.NoC(),
    };
}

const std::vector<NetAppKey<SntpdServer>>& SntpdServerKeys() {
    // The helper runs once, at the first call; later calls return the same vector.
    static const std::vector<NetAppKey<SntpdServer>> keys =
        BoundServerKeys<SntpdServer>("CFG_LIRRA_SNTPD_BINDIF", "CFG_LIRRA_SNTPD_IFDEV");
    return keys;
}

} // namespace

const std::vector<NetAppKey<CLirraSntpd>>& CLirraSntpd::Keys() {
    using M = CLirraSntpd;
    using C = NetAppControl;
    // A pair of radio buttons takes two rows over one member. The first has the stored name; the
    // second has a null name, so the value is stored once although two controls can set it. The
    // date range and the destination both work this way.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, C{"CFG_LIRRA_SNTPD_USE", "IDC_CHK_SNTPD_USE"}},
        {"CFG_LIRRA_SNTPD_MAINOUT", &M::mainOut, false, C{"CFG_LIRRA_SNTPD_MAINOUT", "IDC_CHK_MAINOUT"},
         kKeyAnsweredZero},
        // Of two checked radio buttons the second wins.
        {"CFG_LIRRA_SNTPD_DATERANGE", &M::dateRange, 1,
         C{"CFG_LIRRA_SNTPD_DATERANGE", "IDC_RD_DATERANGE_OLD"}, kKeyRadioData | kKeyAnswered},
        {nullptr, &M::dateRange, 1, C{"CFG_LIRRA_SNTPD_DATERANGE", "IDC_RD_DATERANGE_NEW"}, kKeyRadioData},
        {"CFG_LIRRA_SNTPD_USE_MULTICAST", &M::useMulticast, true,
         C{"CFG_LIRRA_SNTPD_USE_MULTICAST", "IDC_CHK_SNTPD_USE_MULTICAST"}, kKeyAnswered},
        {"CFG_LIRRA_SNTPD_MULTICAST_FUNC", &M::destination, 1,
         C{"CFG_LIRRA_SNTPD_MULTICAST_FUNC", "IDC_RD_BROCAST"}, kKeyRadioData | kKeyAnswered},
        {nullptr, &M::destination, 1, C{"CFG_LIRRA_SNTPD_MULTICAST_FUNC", "IDC_RD_MCAST"}, kKeyRadioData},
        NetAppKey<M>::Records("Server", &M::servers, &SntpdServerKeys,
                              NetAppSameBy<SntpdServer, std::string, &SntpdServer::bindIf>),
    };
    return keys;
}

// Resets the settings but keeps the list of servers, which the base class's reset would otherwise
// take in with the rest of the table.
void CLirraSntpd::Reset() {
    // The list is moved out rather than copied. After this line servers must not be read until it
    // is filled again, as a moved-from vector has no promised content.
    std::vector<SntpdServer> kept = std::move(servers);
    CLirraNetAppModel::Reset();
    // The list goes back after the base class's reset, so whatever that call left in servers is
    // replaced. Records, order and bindings are the ones from before.
    servers = std::move(kept);
}

void CLirraSntpd::Validate(unsigned version, std::vector<std::string>& errors,
                           const CLirraNetAppList&) const {
    // The one error checked here is an empty list of servers, and it counts only where the
    // application is checked for this version.
    if (IsChecked(version) && servers.empty())
        errors.push_back(NetAppLine(NetAppObject(*this), {}, IDS_LIRRA_SNTPD_NO_SERVER));
}

// Telnet server

namespace {

// The table of one shell command, a record of CLirraTelnetd's "Command" list. Its name identifies
// it there.
const std::vector<NetAppKey<ShellCommand>>& ShellCommandKeys() {
    using R = ShellCommand;
    // The name, description and usage are written as C strings, while the function is written as a
    // function's name. The members stand in the order name, function, description, usage, argument
    // count, which the braced entries of kBuiltInCommands follow as well.
    static const std::vector<NetAppKey<R>> keys = {
        {"CFG_LIRRA_TELNETD_CMD_NAME", &R::name, "", {}, kKeyCString},
        {"CFG_LIRRA_TELNETD_CMD_FUNC", &R::function, "", {}, kKeyFunction},
        {"CFG_LIRRA_TELNETD_CMD_DESCR", &R::description, "", {}, kKeyCString},
        {"CFG_LIRRA_TELNETD_CMD_USAGE", &R::usage, "", {}, kKeyCString},
        {"CFG_LIRRA_TELNETD_CMD_ARGNUM",
         &R::argumentCount,
         0u,
         {"CFG_LIRRA_TELNETD_CMD_ARGNUM", "IDC_ED_SH_ARGC"}},
    };
    return keys;
}

// The shell's own commands, which every project starts with.
const ShellCommand kBuiltInCommands[] = {
    {"ip", "shell_cmd_ip", "Display IP Address", "", 0},
    {"quit", "shell_cmd_quit", "Disconnect Telnet server", "", 0},
    {"help", "shell_cmd_help", "Help", "", 0},
    {"?", "shell_cmd_help", "Help", "", 0},
};

} // namespace

// The Telnet application's table, with the settings of the connection first, then those of the
// shell with its texts, users and commands.
const std::vector<NetAppKey<CLirraTelnetd>>& CLirraTelnetd::Keys() {
    using M = CLirraTelnetd;
    using C = NetAppControl;
    // The prompts have blanks at the end in their defaults, as in "Login: ", which is why they
    // carry kKeyQuoted; the reply to AYT has kKeyUnquote instead. Users and commands both use
    // kListReplace and are matched by name.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, C{"CFG_LIRRA_TELNETD_USE", "IDC_CHK_TELNETD_USE"}},
        // The description's main-start box is looked for under the server's
        // own key, and under the TFTP server's key where older descriptions
        // put it: the later row wins.
        {"CFG_LIRRA_TELNETD_MAINOUT", &M::mainOut, false, C{"CFG_LIRRA_TFTPD_MAINOUT", "IDC_CHK_MAINOUT"},
         kKeyAnsweredZero},
        {nullptr, &M::mainOut, false, C{"CFG_LIRRA_TELNETD_MAINOUT", "IDC_CHK_MAINOUT"}},
        {"CFG_LIRRA_TELNETD_SESSION", &M::sessions, 1,
         C{"CFG_LIRRA_TELNETD_SESSION", "IDC_ED_TELNETD_SESSIONMAX"}, kKeyAnswered},
        {"CFG_LIRRA_TELNETD_MSG_TC_AYT", &M::aytReply, "[Kuvo Telnet server: yes]",
         C{"CFG_LIRRA_TELNETD_MSG_TC_AYT", "IDC_ED_MSG_TC_AYT"}, kKeyUnquote | kKeyAnswered | kKeyCString},
        // Of two checked radio buttons the second wins.
        {"CFG_LIRRA_TELNETD_SH_SEL", &M::shellSelection, 1, C{"CFG_LIRRA_TELNETD_SH_SEL", "IDC_RD_SH_OTHER"},
         kKeyRadioData},
        {nullptr, &M::shellSelection, 1, C{"CFG_LIRRA_TELNETD_SH_SEL", "IDC_RD_SH_SIMPLE"}, kKeyRadioData},
        {"CFG_LIRRA_SH_MAX_USR_LEN", &M::maxUserLength, 16,
         C{"CFG_LIRRA_SH_MAX_USR_LEN", "IDC_ED_SH_MAX_USR_LEN"}, kKeyAnswered},
        {"CFG_LIRRA_SH_MAX_PWD_LEN", &M::maxPasswordLength, 16,
         C{"CFG_LIRRA_SH_MAX_PWD_LEN", "IDC_ED_SH_MAX_PWD_LEN"}, kKeyAnswered},
        {"CFG_LIRRA_SH_LOGIN_RETRY", &M::loginRetries, 3,
         C{"CFG_LIRRA_SH_LOGIN_RETRY", "IDC_ED_SH_LOGIN_RETRY"}, kKeyAnswered},
        {"CFG_LIRRA_SH_HISTORY_NUM", &M::historySize, 8,
         C{"CFG_LIRRA_SH_HISTORY_NUM", "IDC_ED_SH_HISTORY_NUM"}, kKeyAnswered},
        {"CFG_LIRRA_SH_LF", &M::lineEnd, 0, C{"CFG_LIRRA_SH_LF", "IDC_CB_SH_LF"},
         kKeyComboData | kKeyAnswered},
        {"CFG_LIRRA_SH_ENA_ERCD", &M::showErrorCode, true, C{"CFG_LIRRA_SH_ENA_ERCD", "IDC_CHK_SH_ENA_ERCD"},
         kKeyAnswered},
        {"CFG_LIRRA_SH_ENA_WELCOME", &M::showWelcome, true,
         C{"CFG_LIRRA_SH_ENA_WELCOME", "IDC_CHK_SH_ENA_WELCOME"}, kKeyAnswered},
        {"CFG_LIRRA_SH_ENA_LOGIN", &M::showLogin, true, C{"CFG_LIRRA_SH_ENA_LOGIN", "IDC_CHK_SH_ENA_LOGIN"},
         kKeyAnswered},
        // The messages keep their blanks at both ends through the file.
        {"CFG_LIRRA_SH_MSG_WELCOME", &M::welcomeMessage, "Kuvo Shell 1.0",
         C{"CFG_LIRRA_SH_MSG_WELCOME", "IDC_ED_SH_MSG_WELCOME"}, kKeyQuoted | kKeyAnswered | kKeyCString},
        {"CFG_LIRRA_SH_MSG_USR_PRMPT", &M::userPrompt, "Login: ",
         C{"CFG_LIRRA_SH_MSG_USR_PRMPT", "IDC_ED_SH_MSG_USR_PRMPT"}, kKeyQuoted | kKeyAnswered | kKeyCString},
        {"CFG_LIRRA_SH_MSG_PWD_PRMPT", &M::passwordPrompt, "Password: ",
         C{"CFG_LIRRA_SH_MSG_PWD_PRMPT", "IDC_ED_SH_MSG_PWD_PRMPT"}, kKeyQuoted | kKeyAnswered | kKeyCString},
        {"CFG_LIRRA_SH_MSG_LOGIN_OK", &M::loginOkMessage, "Login correct.",
         C{"CFG_LIRRA_SH_MSG_LOGIN_OK", "IDC_ED_SH_MSG_LOGIN_OK"}, kKeyQuoted | kKeyAnswered | kKeyCString},
        {"CFG_LIRRA_SH_MSG_LOGIN_NG", &M::loginNgMessage, "Login incorrect.",
         C{"CFG_LIRRA_SH_MSG_LOGIN_NG", "IDC_ED_SH_MSG_LOGIN_NG"}, kKeyQuoted | kKeyAnswered | kKeyCString},
        {"CFG_LIRRA_SH_MSG_CMD_PRMPT", &M::commandPrompt, "Shell> ",
         C{"CFG_LIRRA_SH_MSG_CMD_PRMPT", "IDC_ED_SH_MSG_CMD_PRMPT"}, kKeyQuoted | kKeyAnswered | kKeyCString},
        {"CFG_LIRRA_SH_MSG_CMD_LONG", &M::tooLongMessage, " Too long",
         C{"CFG_LIRRA_SH_MSG_CMD_LONG", "IDC_ED_SH_MSG_CMD_LONG"}, kKeyQuoted | kKeyAnswered | kKeyCString},
        NetAppKey<M>::Records("LoginUser", &M::users, &LoginUserKeys, kSameUser, kListReplace),
        {"CFG_LIRRA_SH_USE_AUTHCBK", &M::useAuthCallback, false, {}, kKeyAnsweredZero},
        NetAppKey<M>{"CFG_LIRRA_SH_AUTHCBK", &M::authCallback, "", {}, kKeyAnswered}.WithRole(
            ZoltCRole::OptionalName()),
        NetAppKey<M>::Records("Command", &M::commands, &ShellCommandKeys,
                              NetAppSameBy<ShellCommand, std::string, &ShellCommand::name>, kListReplace),
    };
    return keys;
}

// Adds the built-in commands to what the base class takes from the description. A null element
// changes nothing, so the built-in commands are not added then either.
void CLirraTelnetd::ApplyDescription(const DEXML::CZoltDexmlNetApp* element) {
    if (!element)
        return;
    CLirraNetAppModel::ApplyDescription(element);
    // A built-in command is added only if no command has its name, so a project's own "help" with
    // another function stays. If the project holds "quit" alone, the list becomes quit, ip, help,
    // ?. The entries "help" and "?" call the same function but are two commands, because only
    // names are compared. A second call adds nothing while the names are still there.
    for (const ShellCommand& command : kBuiltInCommands)
        if (std::none_of(commands.begin(), commands.end(),
                         [&](const ShellCommand& held) { return held.name == command.name; }))
            commands.push_back(command);
}

// Makes sure that a login can succeed: through a callback with a usable name, or else through at
// least one user in the list.
void CLirraTelnetd::Validate(unsigned version, std::vector<std::string>& errors,
                             const CLirraNetAppList&) const {
    if (!IsChecked(version))
        return;
    // With the callback in use the list of users is not looked at, so an empty one is no error.
    // The two messages therefore exclude each other.
    if (useAuthCallback) {
        if (!ZoltIsCName(authCallback))
            errors.push_back(NetAppLine(NetAppObject(*this), {{"CFG_LIRRA_SH_AUTHCBK", authCallback}},
                                        IDS_LIRRA_AUTH_CALLBACK, {m_name}));
    } else if (showLogin && users.empty()) {
        // The text "true" is the stored value itself, since this branch is reached only while
        // showLogin is set. Switching the login off removes the error just as adding a user does.
        errors.push_back(NetAppLine(NetAppObject(*this), {{"CFG_LIRRA_SH_ENA_LOGIN", "true"}},
                                    IDS_LIRRA_TELNETD_NO_LOGIN_USER));
    }
}

// Puts an edited command in the place of the old one, so the order of the list stays the same.
void CLirraTelnetd::ReplaceCommand(size_t index, const ShellCommand& command) {
    // The index is unsigned, so this one comparison covers the whole range. An index at or past
    // the end, and so any index into an empty list, is ignored without a report to the caller.
    if (index < commands.size())
        commands[index] = command;
}

// TFTP server

namespace {

const std::vector<NetAppKey<TftpdServer>>& TftpdServerKeys() {
    // The same two-row form as the SNTP server's, under TFTP's own stored names. A value added to
    // BoundServerKeys() would appear in both records.
    static const std::vector<NetAppKey<TftpdServer>> keys =
        BoundServerKeys<TftpdServer>("CFG_LIRRA_TFTPD_BINDIF", "CFG_LIRRA_TFTPD_IFDEV");
    return keys;
}

} // namespace

const std::vector<NetAppKey<CLirraTftpd>>& CLirraTftpd::Keys() {
    using M = CLirraTftpd;
    using C = NetAppControl;
    // Servers are matched by their interface, so the list handling takes two servers on one
    // interface for the same record. The root directory is chosen by the data of a combo box item
    // and written as a C name, like the drive of the FTP server.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, C{"CFG_LIRRA_TFTPD_USE", "IDC_CHK_TFTPD_USE"}},
        {"CFG_LIRRA_TFTPD_MAINOUT", &M::mainOut, false, C{"CFG_LIRRA_TFTPD_MAINOUT", "IDC_CHK_MAINOUT"},
         kKeyAnsweredZero},
        {"CFG_LIRRA_TFTPD_ROOT_DIR", &M::rootDir, "C",
         C{"CFG_LIRRA_TFTPD_ROOT_DIR", "IDC_CMB_TFTPD_ROOT_DIR"}, kKeyComboData | kKeyAnswered | kKeyCName},
        {"CFG_LIRRA_TFTPD_FILEPATH_MAX", &M::pathMax, 64u,
         C{"CFG_LIRRA_TFTPD_FILEPATH_MAX", "IDC_ED_FILEPATH_MAX"}, kKeyAnswered},
        {"CFG_LIRRA_TFTPD_RETRY_CNT", &M::retryCount, 3u, C{"CFG_LIRRA_TFTPD_RETRY_CNT", "IDC_ED_RETRY_CNT"},
         kKeyAnswered},
        NetAppKey<M>::Records("Server", &M::servers, &TftpdServerKeys,
                              NetAppSameBy<TftpdServer, std::string, &TftpdServer::bindIf>),
    };
    return keys;
}

// Gathers the messages in the order server list, file system, interfaces. All three steps run even
// if the first finds an error.
void CLirraTftpd::Validate(unsigned version, std::vector<std::string>& errors,
                           const CLirraNetAppList& list) const {
    if (!IsChecked(version))
        return;
    // With no servers AddMissingInterfaces() below has nothing to visit, so this message stands in
    // for its messages.
    if (servers.empty())
        errors.push_back(NetAppLine(NetAppObject(*this), {}, IDS_LIRRA_TFTPD_NO_SERVER));
    AddFileSystemMessage(*this, IDS_LIRRA_TFTPD_NEEDS_FFSYS, list, errors);
    AddMissingInterfaces(*this, "CFG_LIRRA_TFTPD_BINDIF", servers, list, errors);
}

// The records' tables, for the dialogs that edit one record and the answers of their values.
template <> const std::vector<NetAppKey<LoginUser>>& NetAppRecordKeys<LoginUser>() {
    // The table functions have internal linkage and cannot be named from other source files; these
    // specializations make them reachable by record type. They return the very vector that the
    // applications' Records rows use, so a dialog for one record and the stored list cannot drift
    // apart.
    return LoginUserKeys();
}
template <> const std::vector<NetAppKey<DhcpdServer>>& NetAppRecordKeys<DhcpdServer>() {
    return DhcpdServerKeys();
}
template <> const std::vector<NetAppKey<DhcpdOption>>& NetAppRecordKeys<DhcpdOption>() {
    // The option's table includes its AfterLoad step, so a caller that walks these rows meets one
    // that has no stored name of its own.
    return DhcpdOptionKeys();
}
template <> const std::vector<NetAppKey<HttpdContent>>& NetAppRecordKeys<HttpdContent>() {
    return HttpdContentKeys();
}
template <> const std::vector<NetAppKey<SnmpManager>>& NetAppRecordKeys<SnmpManager>() {
    return SnmpManagerKeys();
}
template <> const std::vector<NetAppKey<SnmpCommunity>>& NetAppRecordKeys<SnmpCommunity>() {
    // The rows handed out keep their flags, so the community's name is marked as secret for these
    // callers too; the same holds for a trap's community and a user's password.
    return SnmpCommunityKeys();
}
template <> const std::vector<NetAppKey<SnmpTrap>>& NetAppRecordKeys<SnmpTrap>() {
    return SnmpTrapKeys();
}
template <> const std::vector<NetAppKey<ShellCommand>>& NetAppRecordKeys<ShellCommand>() {
    return ShellCommandKeys();
}
template <> const std::vector<NetAppKey<TftpdServer>>& NetAppRecordKeys<TftpdServer>() {
    // TftpdServer and SntpdServer are separate types with separate tables, although one helper
    // builds both. Each type therefore needs its own specialization.
    return TftpdServerKeys();
}
template <> const std::vector<NetAppKey<SntpdServer>>& NetAppRecordKeys<SntpdServer>() {
    return SntpdServerKeys();
}
