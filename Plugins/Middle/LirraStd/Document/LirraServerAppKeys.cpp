// The value providers of the server applications: one table per
// application; the per-record keys take the record's position from the
// index (the DHCP server's packs server, entry and data positions into it).
// A key answered as it is stored has no row: its entry in the model's table
// says so.

#include "LirraAppSupport.h"
#include "LirraParams.h"

#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"
#include "Plugins/Middle/LirraStd/Model/NetNumbers.h"

#include "Common/PathUtils.h"
#include "PluginFramework/TalIPv4Address.h"
#include "PluginFramework/TalMACAddress.h"
#include "PluginFramework/ZoltpApp.h"

#include <cstdio>

using namespace LirraApp;

// Answers value queries about the server applications from static tables that pair a key with a
// reply. A CLirraParams method hands the query to its application's table, whose reply reads the
// model, the description's element or the document and returns a value, or no answer when the
// index names no record. The same tables supply the roles of the keys and the key index by which
// Answer picks its providers, so an application has to be entered in all three places. The helpers
// at the top format addresses and resolve the paths of resources.
std::string LirraApp::IPv4Hex(const std::string& address) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", Net::CTalIPv4Address(address.c_str()).ToULong());
    return text;
}

std::string LirraApp::MacByteHex(const std::string& mac, int n) {
    const std::vector<uint8_t> bytes = Net::CTalMACAddress(mac.c_str()).GetBytes();
    char text[8];
    // A position outside the parsed bytes gives 0x00, so a MAC that yields fewer bytes still fills
    // its places in the generated C.
    std::snprintf(text, sizeof text, "0x%02X", n >= 0 && size_t(n) < bytes.size() ? bytes[size_t(n)] : 0);
    return text;
}

bool IsAbsoluteResourcePath(const std::string& path) {
    if (path.empty())
        return false;
    // The root or a share ("\\server\..."), or a drive ("C:\...", "C:/...", "C:").
    if (path[0] == '/' || path[0] == '\\')
        return true;
    // Setting bit 0x20 folds ASCII capitals onto small letters, 'C' (0x43) to 'c' (0x63), so one
    // range test covers both. The unsigned type keeps characters above 0x7F from turning negative.
    const unsigned char first = static_cast<unsigned char>(path[0]);
    return path.size() >= 2 && path[1] == ':' && ((first | 0x20) >= 'a' && (first | 0x20) <= 'z');
}

std::string ResolveResourcePath(const std::string& folder, const std::string& resource) {
    if (IsAbsoluteResourcePath(resource))
        return resource;
    std::vector<std::string> parts;
    SplitPath(folder, parts);
    std::vector<std::string> more;
    SplitPath(resource, more);
    const bool rooted = !folder.empty() && (folder[0] == '/' || folder[0] == '\\');
    std::vector<std::string> path;
    for (const std::vector<std::string>* list : {&parts, &more})
        for (const std::string& part : *list) {
            if (part == ".")
                continue;
            // Never above the root of a rooted folder; a relative one keeps its leading "..".
            if (part == ".." && !path.empty() && path.back() != "..") {
                // A ".." that was itself kept is not taken back, so a relative "../.." stays two
                // levels up instead of cancelling out.
                path.pop_back();
                continue;
            }
            // Reached in a rooted folder only with nothing left to take back: "/" with "../a"
            // gives "/a".
            if (part == ".." && rooted)
                continue;
            path.push_back(part);
        }
    // The leading slash is put back here because the parts do not carry it; a rooted path with no
    // parts left is "/", a relative one is empty.
    std::string joined = rooted ? "/" : "";
    for (size_t i = 0; i < path.size(); ++i)
        joined += (i ? "/" : "") + path[i];
    return joined;
}

namespace {

const Answer kZero = Answer::Int(0);
const Answer kEmpty = Answer::Text("");

// --- DHCP server: server s in the low 16 bits, an entry above ---

int ServerOf(int index) {
    // The index is treated as unsigned in both halves: 0x00020001 is entry 2 of server 1, and a
    // negative index gives large positions that the bounds checks turn down, not negative ones.
    return int(uint32_t(index) & 0xFFFF);
}
int EntryOf(int index) {
    return int(uint32_t(index) >> 16);
}

// The pointer leads into the model's own vector, so it holds only while the servers are not added
// to or removed. Null means there is no such server, and the callers then give no answer.
const DhcpdServer* ServerAt(const CLirraDhcpd& model, int index) {
    const size_t s = size_t(ServerOf(index));
    return s < model.servers.size() ? &model.servers[s] : nullptr;
}

// The role is worked out once, when the row is made, while the value is read from the model at
// each query. The lambda keeps the member pointer by copy, as it lives on in the static table
// after this call returns.
template <class F> Reply<CLirraDhcpd> ServerField(F DhcpdServer::*field) {
    return {FieldRole(field), [field](const Query<CLirraDhcpd>& q) {
                const DhcpdServer* server = ServerAt(q.model, q.index);
                return server ? FieldAnswer<CLirraDhcpd>(server->*field) : Answer::None();
            }};
}

// An address of server s as "0x%08X", as the C it is written in takes it.
Reply<CLirraDhcpd> ServerAddress(std::string DhcpdServer::*field) {
    return {FieldRole(field), [field](const Query<CLirraDhcpd>& q) {
                const DhcpdServer* server = ServerAt(q.model, q.index);
                // An unknown server gives no answer at all, which a caller can tell from a server
                // whose address is empty.
                return server ? Answer::Text(IPv4Hex(server->*field)) : Answer::None();
            }};
}

// A field of server s under the name of the server's entry.
template <class F> Row<CLirraDhcpd> ServerRow(F DhcpdServer::*field) {
    // Taking the key from the member itself keeps it in step with the model's table: a name
    // changed there changes here too.
    return {NetAppStoredNameOf(field), ServerField(field)};
}

// Reserved MAC m of server s, whole (byte < 0; no generator writes it) or one byte.
Reply<CLirraDhcpd> ReservedMac(int byte) {
    // The whole MAC has no role, while its single bytes have an address's, since those are what
    // goes into generated code.
    return {byte < 0 ? std::nullopt : std::optional<ZoltCRole>(ZoltCRole::Address()),
            [byte](const Query<CLirraDhcpd>& q) {
                const DhcpdServer* server = ServerAt(q.model, q.index);
                const size_t m = size_t(EntryOf(q.index));
                if (!server || m >= server->reservedMacs.size())
                    return Answer::None();
                const std::string& mac = server->reservedMacs[m];
                // With byte 2, index 0x00010000 gives the third byte of the first server's second
                // reserved MAC.
                return Answer::Text(byte < 0 ? mac : MacByteHex(mac, byte));
            }};
}

// Option o (the whole upper half) of server s.
template <class F> Reply<CLirraDhcpd> OptionField(F DhcpdOption::*field) {
    // Works like ServerField one level down, with both the server and the option checked before
    // the field is read.
    return {FieldRole(field), [field](const Query<CLirraDhcpd>& q) {
                const DhcpdServer* server = ServerAt(q.model, q.index);
                const size_t o = size_t(EntryOf(q.index));
                if (!server || o >= server->options.size())
                    return Answer::None();
                return FieldAnswer<CLirraDhcpd>(server->options[o].*field);
            }};
}

template <class F> Row<CLirraDhcpd> OptionRow(F DhcpdOption::*field) {
    return {NetAppStoredNameOf(field), OptionField(field)};
}

// Data text d (bits 24-31) of option o (bits 16-23) of server s.
Answer OptionData(const Query<CLirraDhcpd>& q) {
    // The upper half is split again here: 0x02010000 is text 2 of option 1 of server 0. With 8
    // bits each, this key reaches options and texts 0 to 255, whereas the option's fields, using
    // all 16 bits, reach further.
    const DhcpdServer* server = ServerAt(q.model, q.index);
    const size_t o = size_t((uint32_t(q.index) >> 16) & 0xFF);
    const size_t d = size_t(uint32_t(q.index) >> 24);
    // The checks run from the outside in, because the option's data can be looked at only once the
    // server and the option are known to exist.
    if (!server || o >= server->options.size() || d >= server->options[o].data.size())
        return Answer::None();
    return Answer::Text(server->options[o].data[d]);
}

const Provider<CLirraDhcpd>& DhcpServerKeys() {
    using M = CLirraDhcpd;
    // Built at the first call and kept for the rest of the run, so roles, key index and answers
    // all work from one table. Its replies must therefore take everything that depends on the
    // project from the query, and capture none of it.
    static const Provider<M> provider{
        "DHCPd",
        {
            UseRow<M>(),
            {"CFG_LIRRA_DHCPD_COUNT", RecordCount(&M::servers)},
            ServerRow(&DhcpdServer::leasePeriod),
            ServerRow(&DhcpdServer::leaseCount),
            ServerRow(&DhcpdServer::bindIf),
            {NetAppStoredNameOf(&DhcpdServer::ipaddr), ServerAddress(&DhcpdServer::ipaddr)},
            {NetAppStoredNameOf(&DhcpdServer::subnet), ServerAddress(&DhcpdServer::subnet)},
            {NetAppStoredNameOf(&DhcpdServer::gateway), ServerAddress(&DhcpdServer::gateway)},
            ServerRow(&DhcpdServer::callback),
            ServerRow(&DhcpdServer::socketId),
            ServerRow(&DhcpdServer::taskId),
            ServerRow(&DhcpdServer::taskName),
            ServerRow(&DhcpdServer::receiveTaskId),
            ServerRow(&DhcpdServer::receiveTaskName),
            ServerRow(&DhcpdServer::mailboxId),
            ServerRow(&DhcpdServer::memPoolId),
            {"CFG_LIRRA_DHCPD_RESERV_MAC_COUNT",
             {kCountRole,
              [](const Query<M>& q) {
                  const DhcpdServer* server = ServerAt(q.model, q.index);
                  // A server without reserved MACs answers 0; a missing server gives no answer.
                  // The count is per server, so the index needs only its lower half.
                  return server ? Answer::Int(int32_t(server->reservedMacs.size())) : Answer::None();
              }}},
            {NetAppTextsKeyOf(&DhcpdServer::reservedMacs), ReservedMac(-1)},
            {"CFG_LIRRA_DHCPD_RESERV_MAC_0", ReservedMac(0)},
            {"CFG_LIRRA_DHCPD_RESERV_MAC_1", ReservedMac(1)},
            {"CFG_LIRRA_DHCPD_RESERV_MAC_2", ReservedMac(2)},
            {"CFG_LIRRA_DHCPD_RESERV_MAC_3", ReservedMac(3)},
            {"CFG_LIRRA_DHCPD_RESERV_MAC_4", ReservedMac(4)},
            {"CFG_LIRRA_DHCPD_RESERV_MAC_5", ReservedMac(5)},
            ServerRow(&DhcpdServer::optionsUsed),
            {NetAppCountKeyOf(&DhcpdServer::options),
             {kCountRole,
              [](const Query<M>& q) {
                  const DhcpdServer* server = ServerAt(q.model, q.index);
                  // The options are counted for the server in the lower half; whatever is in the
                  // upper half is ignored here.
                  return server ? Answer::Int(int32_t(server->options.size())) : Answer::None();
              }}},
            OptionRow(&DhcpdOption::format),
            OptionRow(&DhcpdOption::octet),
            OptionRow(&DhcpdOption::code),
            OptionRow(&DhcpdOption::length),
            OptionRow(&DhcpdOption::endian),
            {NetAppTextsKeyOf(&DhcpdOption::data), {ZoltCRole::String(), &OptionData}},
            {"CFG_LIRRA_DHCPD_SVR_TASK", NamedTaskFunction<M>("ID_DHCPS_TSK")},
            {"CFG_LIRRA_DHCPD_SVR_TSKID", NamedTaskId<M>("ID_DHCPS_TSK")},
            {"CFG_LIRRA_DHCPD_RCV_TASK", NamedTaskFunction<M>("ID_DHCPS_RCV_TSK")},
            {"CFG_LIRRA_DHCPD_RCV_TSKID", NamedTaskId<M>("ID_DHCPS_RCV_TSK")},
            {"CFG_LIRRA_DHCPD_SVR_MPFID", TemplateId<M, CZoltFixedMemPool>(0)},
            {"CFG_LIRRA_DHCPD_SVR_MBXID", TemplateId<M, CZoltMailbox>(0)},
            {"CFG_LIRRA_DHCPD_SOCID", TemplateId<M, CZoltSocket>(0)},
        }};
    return provider;
}

// The users' keys are written out because LoginUser also serves the Telnet server: a key derived
// from the member alone could not differ between the two applications.
const Provider<CLirraFtpd>& FtpServerKeys() {
    using M = CLirraFtpd;
    static const Provider<M> provider{
        "FTPd",
        {
            UseRow<M>(),
            {"CFG_LIRRA_FTPD_USER_COUNT", RecordCount(&M::users)},
            {"CFG_LIRRA_FTPD_USER_NAME", RecordField(&M::users, &LoginUser::name)},
            {"CFG_LIRRA_FTPD_USER_PASS", RecordField(&M::users, &LoginUser::password)},
            {"CFG_LIRRA_FTPD_TASK", TaskFunction<M>()},
            {"CFG_LIRRA_FTPD_TSKID", TemplateId<M, CZoltTask>()},
            {"CFG_LIRRA_FTPD_SOCID", TemplateId<M, CZoltSocket>()},
        }};
    return provider;
}

// The index is simply the position of the server's record here, not packed as for the DHCP server.
const Provider<CLirraTftpd>& TftpServerKeys() {
    using M = CLirraTftpd;
    static const Provider<M> provider{"TFTPd",
                                      {
                                          UseRow<M>(),
                                          {"CFG_LIRRA_TFTPD_COUNT", RecordCount(&M::servers)},
                                          RecordRow(&M::servers, &TftpdServer::bindIf),
                                          {"CFG_LIRRA_TFTPD_TASK", NamedTaskFunction<M>("ID_TFTPD_TSK")},
                                          {"CFG_LIRRA_TFTPD_TSKID", NamedTaskId<M>("ID_TFTPD_TSK")},
                                          {"CFG_LIRRA_TFTPD_SOCID", TemplateId<M, CZoltSocket>()},
                                      }};
    return provider;
}

// A content's resource: a CGI function's name as it is, an absolute path as
// it is, any other path joined to the project's folder (the configuration
// folder while the project has no file).
Answer ContentResource(const Query<CLirraHttpd>& q) {
    const std::vector<HttpdContent>& contents = q.model.contents;
    // The sign is tested before the conversion to size_t, which would turn a negative index into a
    // huge position.
    if (q.index < 0 || size_t(q.index) >= contents.size())
        return Answer::None();
    const HttpdContent& content = contents[size_t(q.index)];
    // A CGI content's resource is the name of a C function; joined to the project's folder it
    // would turn into a path that no longer names the function.
    if (HttpdContent::GetTopLevelType(content) == "cgi")
        return Answer::Text(content.resource);
    return Answer::Text(q.document.ResolveProjectPath(content.resource));
}

Answer ContentExtension(const Query<CLirraHttpd>& q) {
    // Checked before the index, so with the server off or extensions not in use the answer is 0
    // for any index, even one past the last content.
    if (!q.model.enable() || !q.model.useExtension)
        return Answer::Int(0);
    const std::vector<HttpdContent>& contents = q.model.contents;
    if (q.index < 0 || size_t(q.index) >= contents.size())
        return Answer::None();
    // Only here does the content's own setting count, once the server as a whole has extensions in
    // use.
    return Answer::Int(contents[size_t(q.index)].extension);
}

// The keep-alive and extension settings have rows that depend on the server being enabled, and the
// contents are records by position. Task and socket names come from the document's settings, not
// from a template looked up in the query's element.
const Provider<CLirraHttpd>& HttpServerKeys() {
    using M = CLirraHttpd;
    static const Provider<M> provider{
        "HTTPd",
        {
            UseRow<M>(),
            WhenEnabledRow(&M::keepAlive),
            WhenEnabledRow(&M::keepAliveMax),
            WhenEnabledRow(&M::useExtension),
            {"CFG_LIRRA_HTTPD_CONTENT_COUNT", RecordCount(&M::contents)},
            {"CFG_LIRRA_HTTPD_CONTENT_CGI_COUNT",
             {kCountRole, [](const Query<M>& q) { return Answer::Int(q.model.GetCgiCount()); }}},
            RecordRow(&M::contents, &HttpdContent::url),
            RecordRow(&M::contents, &HttpdContent::contentType),
            {NetAppStoredNameOf(&HttpdContent::resource),
             {FieldRole(&HttpdContent::resource), &ContentResource}},
            {NetAppStoredNameOf(&HttpdContent::extension),
             {FieldRole(&HttpdContent::extension), &ContentExtension},
             kZero},
            {"CFG_LIRRA_HTTPD_TASK",
             {ZoltCRole::Name(),
              [](const Query<M>& q) {
                  return Answer::Text(q.document.GetLirraSettings().GetHttpdTask().task());
              }}},
            {"CFG_LIRRA_HTTPD_TSKID",
             {ZoltCRole::IdName(),
              [](const Query<M>& q) {
                  // Read from the same task object as the function's name in the row above, so the
                  // ID and the function belong together.
                  return Answer::Text(q.document.GetLirraSettings().GetHttpdTask().tskid());
              }}},
            {"CFG_LIRRA_HTTPD_SOCID",
             {ZoltCRole::IdName(),
              [](const Query<M>& q) {
                  return Answer::Text(q.document.GetLirraSettings().GetHttpdSocket().socid());
              }}},
        }};
    return provider;
}

// The SNTP server's element: the child of the CPU's core when there is one.
const CZoltDexmlNetApp* SntpServerElement(const CLirraStdDocument& document) {
    // Zeroed first, so that a query that writes nothing leaves an empty core name for the search.
    char core[ZOLTP_PARAM_TEXT_SIZE] = {};
    document.GetCpuCoreName(core);
    // Ends the text inside the buffer even when the answer fills it completely.
    core[sizeof core - 1] = '\0';
    return FindAppElement(document.GetLirraSettings(), "SNTPd", core);
}

// This is the one table here that brings its own way of finding the element. It is passed as a
// function taking the document, since the table is shared by all queries and the core's name has
// to be asked for anew, not fixed when the table is built.
const Provider<CLirraSntpd>& SntpServerKeys() {
    using M = CLirraSntpd;
    static const Provider<M> provider{"SNTPd",
                                      {
                                          UseRow<M>(),
                                          {"CFG_LIRRA_SNTPD_COUNT", RecordCount(&M::servers)},
                                          RecordRow(&M::servers, &SntpdServer::bindIf),
                                          {"CFG_LIRRA_SNTPD_TASK", TaskFunction<M>()},
                                          {"CFG_LIRRA_SNTPD_TSKID", TemplateId<M, CZoltTask>()},
                                          {"CFG_LIRRA_SNTPD_FLGID", TemplateId<M, CZoltEventFlag>(0)},
                                          {"CFG_LIRRA_SNTPD_ISRID", TemplateId<M, CZoltIsr>(0)},
                                          {"CFG_LIRRA_SNTPD_ISR",
                                           {ZoltCRole::Name(),
                                            [](const Query<M>& q) {
                                                // The service routine's name comes from the
                                                // element's first interrupt template, the position
                                                // that CFG_LIRRA_SNTPD_ISRID uses too. Without such
                                                // a template there is no answer.
                                                const CZoltIsr* isr = TemplateAt<CZoltIsr>(q.element, 0);
                                                return isr ? Answer::Text(isr->isr()) : Answer::None();
                                            }}},
                                          {"CFG_LIRRA_SNTPD_SOCID", TemplateId<M, CZoltSocket>(0)},
                                      },
                                      &SntpServerElement};
    return provider;
}

// Users and commands are separate lists with a count each, so one index means a user for the user
// keys and a command for the command keys.
const Provider<CLirraTelnetd>& TelnetServerKeys() {
    using M = CLirraTelnetd;
    static const Provider<M> provider{
        "Telnetd",
        {
            UseRow<M>(),
            {"CFG_LIRRA_TELNETD_USER_COUNT", RecordCount(&M::users)},
            {"CFG_LIRRA_TELNETD_USER_NAME", RecordField(&M::users, &LoginUser::name)},
            {"CFG_LIRRA_TELNETD_USER_PASS", RecordField(&M::users, &LoginUser::password)},
            {"CFG_LIRRA_TELNETD_CMD_COUNT", RecordCount(&M::commands)},
            RecordRow(&M::commands, &ShellCommand::name),
            RecordRow(&M::commands, &ShellCommand::function),
            RecordRow(&M::commands, &ShellCommand::description),
            RecordRow(&M::commands, &ShellCommand::usage),
            RecordRow(&M::commands, &ShellCommand::argumentCount),
            {"CFG_LIRRA_TELNETD_TASK", TaskFunction<M>()},
            {"CFG_LIRRA_TELNETD_TSKID", TemplateId<M, CZoltTask>()},
            {"CFG_LIRRA_TELNETD_SOCID", TemplateId<M, CZoltSocket>(0)},
            {"CFG_LIRRA_TELNETD_MBXID", TemplateId<M, CZoltMailbox>(0)},
            {"CFG_LIRRA_TELNETD_MPFID", TemplateId<M, CZoltFixedMemPool>(0)},
            {"CFG_LIRRA_TELNETD_FLGID", TemplateId<M, CZoltEventFlag>(0)},
        }};
    return provider;
}

// The text of the item of the field's description combo box whose data is
// the value; "" without one.
// It is written in a comment, where it is plain ASCII.
template <class R> Reply<CLirraSnmp> ItemText(std::vector<R> CLirraSnmp::*list, uint32_t R::*field) {
    // The control belonging to the field is looked up once, when the row is made; the element it
    // is searched in comes with each query. The lambda copies list, field and box, as they are
    // locals of this call.
    const NetAppControl box = NetAppControlOf(field);
    return {ZoltCRole::String(), [=](const Query<CLirraSnmp>& q) {
                const std::vector<R>& records = q.model.*list;
                if (q.index < 0 || size_t(q.index) >= records.size())
                    return Answer::None();
                // Without an element, or for a field that has no parameter named, there is no
                // control to search and the text ends up empty.
                DEXML::CZoltDexmlElement* found =
                    q.element && box.parameter ? q.element->FindParameterControl(box.parameter, box.control)
                                               : nullptr;
                const DEXML::CZoltDexmlComboBox* combo = found ? found->ToComboBox() : nullptr;
                // Both sides are compared as 32-bit unsigned numbers, and the first item that
                // matches gives the text. With items whose data are 0 and 1, a record holding 1
                // gets the second item's text.
                if (combo)
                    for (const DEXML::CZoltDexmlComboBox::Item& item : combo->GetItems())
                        if (uint32_t(ZoltParseDataNumber(item.data)) == records[size_t(q.index)].*field)
                            return Answer::Text(item.text);
                // A record that exists is answered even without a matching item; only an index
                // outside the list gets no answer.
                return Answer::Text("");
            }};
}

// An address of record n as "0x%08X" (an empty text is 0x00000000).
template <class R> Reply<CLirraSnmp> RecordAddress(std::vector<R> CLirraSnmp::*list) {
    // Serves managers and traps alike: the record type follows from the list passed in, and needs
    // only an ipaddr member.
    return {FieldRole(&R::ipaddr), [list](const Query<CLirraSnmp>& q) {
                const std::vector<R>& records = q.model.*list;
                if (q.index < 0 || size_t(q.index) >= records.size())
                    return Answer::None();
                return Answer::Text(IPv4Hex(records[size_t(q.index)].ipaddr));
            }};
}

// Managers, communities and traps are three lists, each with its own count key that bounds the
// index of its record keys. The access mode and the trap's version have two keys each, one for the
// stored number and one for its text in the description.
const Provider<CLirraSnmp>& SnmpKeys() {
    using M = CLirraSnmp;
    static const Provider<M> provider{
        "SNMP",
        {
            UseRow<M>(),
            {"CFG_LIRRA_SNMP_MNGR_COUNT", RecordCount(&M::managers)},
            RecordRow(&M::managers, &SnmpManager::port),
            RecordRow(&M::managers, &SnmpManager::ipVersion),
            RecordRow(&M::managers, &SnmpManager::bindIf),
            {NetAppStoredNameOf(&SnmpManager::ipaddr), RecordAddress(&M::managers)},
            {"CFG_LIRRA_SNMP_COM_COUNT", RecordCount(&M::communities)},
            // The keys of the names are spelt so in the stack's sources.
            {"CFG_LIRRA_SNMP_COM_NANE", RecordField(&M::communities, &SnmpCommunity::name)},
            RecordRow(&M::communities, &SnmpCommunity::accessMode),
            {"CFG_LIRRA_SNMP_COM_STS_STR", ItemText(&M::communities, &SnmpCommunity::accessMode)},
            {"CFG_LIRRA_SNMP_TRAP_COUNT", RecordCount(&M::traps)},
            {"CFG_LIRRA_SNMP_TRAP_NANE", RecordField(&M::traps, &SnmpTrap::community)},
            {"CFG_LIRRA_SNMP_TRAP_PORT", RecordField(&M::traps, &SnmpTrap::port)},
            {"CFG_LIRRA_SNMP_TRAP_IPVER", RecordField(&M::traps, &SnmpTrap::ipVersion)},
            RecordRow(&M::traps, &SnmpTrap::version),
            {"CFG_LIRRA_SNMP_TRAP_NET_DEV_NUM", RecordField(&M::traps, &SnmpTrap::bindIf)},
            {"CFG_LIRRA_SNMP_TRAP_IPADDR", RecordAddress(&M::traps)},
            {"CFG_LIRRA_SNMP_TRAP_VER_STR", ItemText(&M::traps, &SnmpTrap::version)},
            {"CFG_LIRRA_SNMP_TASK", TaskFunction<M>()},
            {"CFG_LIRRA_SNMP_TSKID", TemplateId<M, CZoltTask>()},
            {"CFG_LIRRA_SNMP_SEMID", TemplateId<M, CZoltSemaphore>()},
            {"CFG_LIRRA_SNMP_FLGID", TemplateId<M, CZoltEventFlag>()},
            {"CFG_LIRRA_SNMP_MBXID", TemplateId<M, CZoltMailbox>()},
            {"CFG_LIRRA_SNMP_SOCID", TemplateId<M, CZoltSocket>()},
        }};
    return provider;
}

} // namespace

// Collects the roles from the same tables that answer the queries, so a row added to a table
// brings its role along. A new server application's table has to be added here by hand.
void LirraApp::AddServerRoles(RoleMap& roles) {
    DhcpServerKeys().AddRoles(roles);
    FtpServerKeys().AddRoles(roles);
    TftpServerKeys().AddRoles(roles);
    HttpServerKeys().AddRoles(roles);
    SntpServerKeys().AddRoles(roles);
    TelnetServerKeys().AddRoles(roles);
    SnmpKeys().AddRoles(roles);
}

// Each table must be paired with the method that reads that same table. Answer tries only the
// providers entered for a key, so with a wrong pair it would ask one that does not have the key
// and get 0, though trying every provider would find the answer.
void CLirraParams::ForEachServerAppKey(const KeySink& add) {
    AddKnownKeys(add, &CLirraParams::FTPd, FtpServerKeys());
    AddKnownKeys(add, &CLirraParams::TFTPd, TftpServerKeys());
    AddKnownKeys(add, &CLirraParams::HTTPd, HttpServerKeys());
    AddKnownKeys(add, &CLirraParams::DHCPd, DhcpServerKeys());
    AddKnownKeys(add, &CLirraParams::SNTPd, SntpServerKeys());
    AddKnownKeys(add, &CLirraParams::Telnetd, TelnetServerKeys());
    AddKnownKeys(add, &CLirraParams::SNMP, SnmpKeys());
}

// The mode is left unnamed because it plays no part: these seven providers only read, and a set
// request gets the same answer as a query.
int CLirraParams::FTPd(const char* key, int index, int, void* value) {
    return FtpServerKeys().Respond(m_document, key, index, value);
}

int CLirraParams::TFTPd(const char* key, int index, int, void* value) {
    return TftpServerKeys().Respond(m_document, key, index, value);
}

int CLirraParams::HTTPd(const char* key, int index, int, void* value) {
    return HttpServerKeys().Respond(m_document, key, index, value);
}

// The index is handed on still packed; the table's replies take it apart, as some keys split it in
// two and the option data in three.
int CLirraParams::DHCPd(const char* key, int index, int, void* value) {
    return DhcpServerKeys().Respond(m_document, key, index, value);
}

// An answer may involve a question to the CPU plug-in, since the element is found by the core's
// name.
int CLirraParams::SNTPd(const char* key, int index, int, void* value) {
    return SntpServerKeys().Respond(m_document, key, index, value);
}

int CLirraParams::Telnetd(const char* key, int index, int, void* value) {
    return TelnetServerKeys().Respond(m_document, key, index, value);
}

int CLirraParams::SNMP(const char* key, int index, int, void* value) {
    return SnmpKeys().Respond(m_document, key, index, value);
}
