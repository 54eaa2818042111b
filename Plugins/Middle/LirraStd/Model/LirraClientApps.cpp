/*
 * Describes the settings of the stack's client applications as tables and adds the rules that a
 * table row cannot express. A row of Keys() ties a member to its name in the stored settings, its
 * default, the pair of configuration name and window control, and its flags. Where fresh settings
 * differ from the table, Reset() calls the base first and then sets its own values. Validate()
 * appends to the caller's lines, and only for an application that is checked in the given version;
 * the Needs methods decide from the same members which files are wanted. The tables are
 * function-local statics, built at the first call and shared by all objects of a class.
 */
#include "LirraClientApps.h"

#include "LirraNetAppChecks.h"
#include "LirraStdResourceTable.h"

// BOOTP client

const std::vector<NetAppKey<CLirraBootpc>>& CLirraBootpc::Keys() {
    using M = CLirraBootpc;
    // Each row names its member by pointer, so one table serves every object. The first row stands
    // for the enable attribute of the application's element, the others for named keys. The value
    // after the member is the row's default, which for the DNS and gateway counts is 2.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, {"CFG_LIRRA_BOOTPC_USE", "IDC_CHK_BOOTPC_USE"}},
        {"CFG_LIRRA_BOOTPC_DNS_NUM",
         &M::dnsCount,
         2u,
         {"CFG_LIRRA_BOOTPC_DNS_NUM", "IDC_ED_DNS_NUM"},
         kKeyAnsweredZero},
        {"CFG_LIRRA_BOOTPC_GW_NUM",
         &M::gatewayCount,
         2u,
         {"CFG_LIRRA_BOOTPC_GW_NUM", "IDC_ED_GW_NUM"},
         kKeyAnsweredZero},
        {"CFG_LIRRA_BOOTPC_INI",
         &M::initInsteadOfDhcp,
         false,
         {"CFG_LIRRA_BOOTPC_INI", "IDC_CHK_INI_BOOTPC"},
         kKeyAnsweredZero},
        {"CFG_LIRRA_BOOTPC_FUNC",
         &M::bootFunction,
         "",
         {"CFG_LIRRA_BOOTPC_FUNC", "IDC_CHK_BOOTP_FUNC"},
         kKeyFunction | kKeyAnsweredZero},
    };
    return keys;
}

// A reset object starts with initInsteadOfDhcp true although its row in Keys() carries false. The
// two values are separate, so a change of one does not change the other. The assignment follows
// the base call so that the base cannot overwrite it.
void CLirraBootpc::Reset() {
    CLirraNetAppModel::Reset();
    initInsteadOfDhcp = true;
}

// BSD socket wrapper

const std::vector<NetAppKey<CLirraBSDwrp>>& CLirraBSDwrp::Keys() {
    using M = CLirraBSDwrp;
    // The two buffer rows use different names on their two sides: the stored key ends in BUF, the
    // name paired with the control in POW. They are flagged as powers of two, so a new default has
    // to be one as well; 1024 is 2 to the 10th.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, {"CFG_LIRRA_BSDWRP_USE", "IDC_CHK_BSDWRP_USE"}},
        {"CFG_LIRRA_BSDWRP_TCPS_NUM",
         &M::tcpSockets,
         4u,
         {"CFG_LIRRA_BSDWRP_TCPS_NUM", "IDC_ED_TCPS_NUM"},
         kKeyAnsweredZero},
        {"CFG_LIRRA_BSDWRP_UDPS_NUM",
         &M::udpSockets,
         4u,
         {"CFG_LIRRA_BSDWRP_UDPS_NUM", "IDC_ED_UDPS_NUM"},
         kKeyAnsweredZero},
        {"CFG_LIRRA_BSDWRP_SOC_SNDBUF",
         &M::sendBuffer,
         1024u,
         {"CFG_LIRRA_BSDWRP_SOC_SNDPOW", "IDC_ED_SOC_SNDPOW"},
         kKeyPowerOfTwo | kKeyAnsweredZero},
        {"CFG_LIRRA_BSDWRP_SOC_RCVBUF",
         &M::receiveBuffer,
         1024u,
         {"CFG_LIRRA_BSDWRP_SOC_RCVPOW", "IDC_ED_SOC_RCVPOW"},
         kKeyPowerOfTwo | kKeyAnsweredZero},
    };
    return keys;
}

// DNS client

const std::vector<NetAppKey<CLirraDnsc>>& CLirraDnsc::Keys() {
    using M = CLirraDnsc;
    // This client has no setting besides its enable flag.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, {"CFG_LIRRA_DNSC_USE", "IDC_CHK_DNSC_USE"}},
    };
    return keys;
}

// Ping: the flag is written twice and read from its key only.

const std::vector<NetAppKey<CLirraPing>>& CLirraPing::Keys() {
    using M = CLirraPing;
    // Both rows point to m_enable. The first has an empty pair, so the check box belongs to the
    // second row alone, and the write-only flag keeps the attribute from competing with the key
    // when settings are read.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, {}, kKeyWriteOnly},
        {"CFG_LIRRA_PING_ICMP_ECHO_USE",
         &M::m_enable,
         false,
         {"CFG_LIRRA_PING_ICMP_ECHO_USE", "IDC_CHK_USE"}},
    };
    return keys;
}

// DHCP client: the flag is written twice and read from its key only.

const std::vector<NetAppKey<CLirraDhcpCli>>& CLirraDhcpCli::Keys() {
    using M = CLirraDhcpCli;
    // m_enable has two rows here too, with the control on the key's row only. The callback's row
    // has no control; its name matters once sampleOutput is on, and Validate() tests it then.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, {}, kKeyWriteOnly},
        {"CFG_LIRRA_DHCPCLI_EXT_USE",
         &M::m_enable,
         false,
         {"CFG_LIRRA_DHCPCLI_EXT_USE", "IDC_CHK_USE"},
         kKeyAnsweredZero},
        {"CFG_LIRRA_DHCPCLI_RETRY_CNT",
         &M::retryCount,
         10,
         {"CFG_LIRRA_DHCPCLI_RETRY_CNT", "IDC_ED_RETRY_CNT"}},
        {"CFG_LIRRA_DHCPC_SAMPLE_OUT",
         &M::sampleOutput,
         false,
         {"CFG_LIRRA_DHCPC_SAMPLE_OUT", "IDC_CHK_SAMPLE_TSK"}},
        {"CFG_LIRRA_DHCPC_ST_ADJSEC",
         &M::checkInterval,
         600u,
         {"CFG_LIRRA_DHCPC_ST_ADJSEC", "IDC_ED_ADJ_SEC"},
         kKeyAnsweredZero},
        // A function's name, used where the sample task is made.
        NetAppKey<M>{"CFG_LIRRA_DHCPC_ST_USRCBK", &M::resultCallback, "", {}, kKeyAnsweredZero}.WithRole(
            ZoltCRole::OptionalName()),
    };
    return keys;
}

// The list of the other applications goes unused, since this rule depends on the client's own
// members alone.
void CLirraDhcpCli::Validate(unsigned version, std::vector<std::string>& errors,
                             const CLirraNetAppList&) const {
    // The callback's name is tested only while the sample is wanted. With sampleOutput on, a name
    // such as "my-func" adds a line because a C name takes no hyphen; with it off, the same text
    // passes.
    if (IsChecked(version) && sampleOutput && !ZoltIsCName(resultCallback))
        errors.push_back(NetAppLine(NetAppObject(*this), {{"CFG_LIRRA_DHCPC_ST_USRCBK", resultCallback}},
                                    IDS_LIRRA_DHCPC_SAMPLE));
}

bool CLirraDhcpCli::NeedsSampleFiles(unsigned version, const DEXML::CZoltDexmlNetApp* element) const {
    // The element may be null: it is tested before HasSampleFiles() is called on it, so this order
    // must stay. Without an element no sample files are needed.
    return IsChecked(version) && sampleOutput && element && element->HasSampleFiles();
}

// File system

const std::vector<NetAppKey<CLirraFfsys>>& CLirraFfsys::Keys() {
    using M = CLirraFfsys;
    // Two radio buttons share the member selection. Only the first of the two rows has a stored
    // key; the null name of the second leaves it as a control row, so the value is not stored
    // twice. Their order decides which button wins, so the row of IDC_RD_FFSYS_SIMPLE must stay
    // below that of IDC_RD_FFSYS_OTHER.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, {"CFG_LIRRA_FFSYS_USE", "IDC_CHK_FFSYS_USE"}},
        // Of two checked radio buttons the second wins.
        {"CFG_LIRRA_FFSYS_SEL",
         &M::selection,
         kSimpleFileSystem,
         {"CFG_LIRRA_FFSYS_SEL", "IDC_RD_FFSYS_OTHER"},
         kKeyRadioData | kKeyAnswered},
        {nullptr,
         &M::selection,
         kSimpleFileSystem,
         {"CFG_LIRRA_FFSYS_SEL", "IDC_RD_FFSYS_SIMPLE"},
         kKeyRadioData},
        NetAppKey<M>{"CFG_LIRRA_FFSYS_INC", &M::includeFile, ""}.NoC(),
        {"CFG_LIRRA_FFSYS_DRV",
         &M::drive,
         "C",
         {"CFG_LIRRA_FFSYS_DRV", "IDC_CMB_FFSYS_DRV"},
         kKeyComboData | kKeyAnswered | kKeyCName},
        {"CFG_LIRRA_FFSYS_FILE_CNT",
         &M::fileCount,
         6u,
         {"CFG_LIRRA_FFSYS_FILE_CNT", "IDC_ED_FFSYS_FILE_CNT"},
         kKeyAnswered},
        {"CFG_LIRRA_FFSYS_FILE_LEN",
         &M::fileSize,
         4096u,
         {"CFG_LIRRA_FFSYS_FILE_LEN", "IDC_ED_FFSYS_FILE_LEN"},
         kKeyAnswered},
    };
    return keys;
}

// Files are copied for the simple file system only; with any other selection the answer is false
// even when the application is checked.
bool CLirraFfsys::NeedsCopyFiles(unsigned version, const DEXML::CZoltDexmlNetApp*) const {
    return IsChecked(version) && selection == kSimpleFileSystem;
}

// Scripts are needed under exactly the condition for copying, so the two answers cannot drift
// apart when that condition changes.
bool CLirraFfsys::NeedsScriptFiles(unsigned version, const DEXML::CZoltDexmlNetApp* element) const {
    return NeedsCopyFiles(version, element);
}

// FTP client

const std::vector<NetAppKey<CLirraFtpc>>& CLirraFtpc::Keys() {
    using M = CLirraFtpc;
    // The ssl flag of this table is what Validate() hands to the SSL check, under the same key
    // name.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, {"CFG_LIRRA_FTPC_USE", "IDC_CHK_FTPC_USE"}},
        {"CFG_LIRRA_FTPC_SSL", &M::ssl, false, {"CFG_LIRRA_FTPC_SSL", "IDC_CHK_FTPC_SSL"}},
    };
    return keys;
}

// Both checks get the whole list because they concern more than this client's own settings. The
// file system line is asked for before the SSL line, and the first does not stop the second, so
// one call can report both.
void CLirraFtpc::Validate(unsigned version, std::vector<std::string>& errors,
                          const CLirraNetAppList& list) const {
    if (!IsChecked(version))
        return;
    AddFileSystemMessage(*this, IDS_LIRRA_FTPC_NEEDS_FFSYS, list, errors);
    AddSslMessage(*this, "CFG_LIRRA_FTPC_SSL", ssl, list, errors);
}

// HTTP client

namespace {

const std::vector<NetAppKey<CustomHeader>>& CustomHeaderKeys() {
    using R = CustomHeader;
    // A record's table has no enable row: a header is present by being in the list. No row names a
    // control. Name and value are flagged as C strings, while request and response are plain flags
    // that start as false.
    static const std::vector<NetAppKey<R>> keys = {
        {"CFG_LIRRA_HTTPC_HEADER_NAME", &R::name, "", {}, kKeyCString},
        {"CFG_LIRRA_HTTPC_VALUE", &R::value, "", {}, kKeyCString},
        {"CFG_LIRRA_HTTPC_REQUEST", &R::request, false},
        {"CFG_LIRRA_HTTPC_RESPONSE", &R::response, false},
    };
    return keys;
}

} // namespace

const std::vector<NetAppKey<CLirraHttpc>>& CLirraHttpc::Keys() {
    using M = CLirraHttpc;
    // Both authentication methods start switched on, unlike the other flags. staticCount has a key
    // but no control. The last row nests the header records: it refers to their own table,
    // CustomHeaderKeys(), and treats two headers as the same when their names are equal, whatever
    // their values and flags are.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, {"CFG_LIRRA_HTTPC_USE", "IDC_CHK_HTTPC_USE"}},
        {"CFG_LIRRA_HTTPC_AUTH_BASIC",
         &M::authBasic,
         true,
         {"CFG_LIRRA_HTTPC_AUTH_BASIC", "IDC_CHK_HTTPC_AUTH_BASIC"},
         kKeyAnswered},
        {"CFG_LIRRA_HTTPC_AUTH_DIGEST",
         &M::authDigest,
         true,
         {"CFG_LIRRA_HTTPC_AUTH_DIGEST", "IDC_CHK_HTTPC_AUTH_DIGEST"},
         kKeyAnswered},
        {"CFG_LIRRA_HTTPC_SSL", &M::ssl, false, {"CFG_LIRRA_HTTPC_SSL", "IDC_CHK_HTTPC_SSL"}},
        {"CFG_LIRRA_HTTPC_CHDR",
         &M::useCustomHeaders,
         false,
         {"CFG_LIRRA_HTTPC_CHDR", "IDC_CHK_HTTPC_CHDR"},
         kKeyAnsweredZero},
        {"CFG_LIRRA_HTTPC_DRECORD_COUNT",
         &M::dynamicCount,
         0u,
         {"CFG_LIRRA_HTTPC_DRECORD_COUNT", "IDC_ED_HTTPC_DRECORD_COUNT"},
         kKeyAnsweredZero},
        {"CFG_LIRRA_HTTPC_SRECORD_COUNT", &M::staticCount, 0u, {}, kKeyAnsweredZero},
        NetAppKey<M>::Records("CustomHeader", &M::headers, &CustomHeaderKeys,
                              NetAppSameBy<CustomHeader, std::string, &CustomHeader::name>),
    };
    return keys;
}

// This client has the SSL rule but no file system rule, unlike the FTP, POP3 and SMTP clients.
void CLirraHttpc::Validate(unsigned version, std::vector<std::string>& errors,
                           const CLirraNetAppList& list) const {
    if (IsChecked(version))
        AddSslMessage(*this, "CFG_LIRRA_HTTPC_SSL", ssl, list, errors);
}

// MQTT client

const std::vector<NetAppKey<CLirraMqttc>>& CLirraMqttc::Keys() {
    using M = CLirraMqttc;
    // The client ID and the receive callback have keys but no controls. The defaults of 0 for the
    // client count and the message size are the table's only; Reset() replaces them with usable
    // numbers.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, {"CFG_LIRRA_MQTTC_USE", "IDC_CHK_MQTTC_USE"}},
        {"CFG_LIRRA_MQTTC_AUTOID_USE",
         &M::autoId,
         false,
         {"CFG_LIRRA_MQTTC_AUTOID_USE", "IDC_CHK_MQTTC_AUTOID_USE"},
         kKeyAnswered},
        {"CFG_LIRRA_MQTTC_SSL", &M::ssl, false, {"CFG_LIRRA_MQTTC_SSL", "IDC_CHK_MQTTC_SSL"}, kKeyAnswered},
        {"CFG_LIRRA_MQTTC_CLI_ID", &M::clientId, "", {}, kKeyCString},
        {"CFG_LIRRA_MQTTC_CLI_COUNT",
         &M::clientCount,
         0u,
         {"CFG_LIRRA_MQTTC_CLI_COUNT", "IDC_ED_MQTTC_CLI_COUNT"},
         kKeyAnswered},
        {"CFG_LIRRA_MQTTC_MSG_SIZE",
         &M::messageSize,
         0u,
         {"CFG_LIRRA_MQTTC_MSG_SIZE", "IDC_ED_MQTTC_MSG_SIZE"},
         kKeyAnswered},
        {"CFG_LIRRA_MQTTC_RX_CALLBACK", &M::receiveCallback, "", {}, kKeyFunction},
        {"CFG_LIRRA_MQTTC_RCV_BUFFER_CNT",
         &M::receiveBuffers,
         8u,
         {"CFG_LIRRA_MQTTC_RCV_BUFFER_CNT", "IDC_ED_MQTTC_RCV_BUFFER_CNT"},
         kKeyAnswered},
        {"CFG_LIRRA_MQTTC_SND_BUFFER_CNT",
         &M::sendBuffers,
         8u,
         {"CFG_LIRRA_MQTTC_SND_BUFFER_CNT", "IDC_ED_MQTTC_SND_BUFFER_CNT"},
         kKeyAnswered},
    };
    return keys;
}

// Fresh settings get one client, messages of 256 and a named callback, where the table has 0, 0
// and an empty name. The buffer counts are not touched here. The base call has to stay first, or
// it could undo these three values.
void CLirraMqttc::Reset() {
    CLirraNetAppModel::Reset();
    clientCount = 1;
    messageSize = 256;
    receiveCallback = "mqtt_rcv_callback";
}

// POP3 client

const std::vector<NetAppKey<CLirraPop3c>>& CLirraPop3c::Keys() {
    using M = CLirraPop3c;
    // popBeforeSmtp and ssl are independent flags; only ssl takes part in Validate().
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, {"CFG_LIRRA_POP3C_USE", "IDC_CHK_POP3C_USE"}},
        {"CFG_LIRRA_POP3C_AUTH_PBS",
         &M::popBeforeSmtp,
         false,
         {"CFG_LIRRA_POP3C_AUTH_PBS", "IDC_CHK_BEF_SMTP_AUTH"}},
        {"CFG_LIRRA_POP3C_SSL", &M::ssl, false, {"CFG_LIRRA_POP3C_SSL", "IDC_CHK_POP3C_SSL"}},
    };
    return keys;
}

// The rules are those of the FTP client, with this client's own message and key: nothing for an
// unchecked client, otherwise the file system check and then the SSL check.
void CLirraPop3c::Validate(unsigned version, std::vector<std::string>& errors,
                           const CLirraNetAppList& list) const {
    if (!IsChecked(version))
        return;
    AddFileSystemMessage(*this, IDS_LIRRA_POP3C_NEEDS_FFSYS, list, errors);
    AddSslMessage(*this, "CFG_LIRRA_POP3C_SSL", ssl, list, errors);
}

// RSTP

const std::vector<NetAppKey<CLirraRSTP>>& CLirraRSTP::Keys() {
    using M = CLirraRSTP;
    // The defaults fit together under the spanning tree rule 2 x (forward delay - 1) >= maximum
    // age >= 2 x (hello time + 1): 28 >= 20 >= 6. Changing one of the three times means checking
    // it against the other two.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, {"CFG_LIRRA_RSTP_USE", "IDC_CHK_RSTP_USE"}},
        {"CFG_LIRRA_RSTP_HELOTIME",
         &M::helloTime,
         2u,
         {"CFG_LIRRA_RSTP_HELOTIME", "IDC_ED_RSTP_HELOTIME"},
         kKeyAnswered},
        {"CFG_LIRRA_RSTP_MAXAGE",
         &M::maxAge,
         20u,
         {"CFG_LIRRA_RSTP_MAXAGE", "IDC_ED_RSTP_MAXAGE"},
         kKeyAnswered},
        {"CFG_LIRRA_RSTP_BRGPRI",
         &M::bridgePriority,
         32768u,
         {"CFG_LIRRA_RSTP_BRGPRI", "IDC_ED_RSTP_BRGPRI"},
         kKeyAnswered},
        {"CFG_LIRRA_RSTP_FWDDLY",
         &M::forwardDelay,
         15u,
         {"CFG_LIRRA_RSTP_FWDDLY", "IDC_ED_RSTP_FWDDLY"},
         kKeyAnswered},
    };
    return keys;
}

// SMTP user agent

const std::vector<NetAppKey<CLirraSmtpua>>& CLirraSmtpua::Keys() {
    using M = CLirraSmtpua;
    // The default boundary ends in a blank, which is part of the value. The timeouts are separate
    // settings: the command, connection, MAIL and RCPT ones start at 30000, while the three stages
    // of the message data have 12000, 18000 and 60000.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, {"CFG_LIRRA_SMTPUA_USE", "IDC_CHK_SMTPUA_USE"}},
        {"CFG_LIRRA_SMTPUA_MIME_BND_HEAD",
         &M::boundaryHead,
         "---- Kuvo MIME Boundary ",
         {"CFG_LIRRA_SMTPUA_MIME_BND_HEAD", "IDC_ED_MIME_BND_HEAD"},
         kKeyAnswered | kKeyCString},
        {"CFG_LIRRA_SMTPUA_TMO_CMD",
         &M::commandTimeout,
         30000u,
         {"CFG_LIRRA_SMTPUA_TMO_CMD", "IDC_ED_SMTPUA_TMO_CMD"},
         kKeyAnswered},
        {"CFG_LIRRA_SMTPUA_TMO_INIT",
         &M::connectTimeout,
         30000u,
         {"CFG_LIRRA_SMTPUA_TMO_INIT", "IDC_ED_SMTPUA_TMO_INIT"},
         kKeyAnswered},
        {"CFG_LIRRA_SMTPUA_TMO_MAIL",
         &M::mailTimeout,
         30000u,
         {"CFG_LIRRA_SMTPUA_TMO_MAIL", "IDC_ED_SMTPUA_TMO_MAIL"},
         kKeyAnswered},
        {"CFG_LIRRA_SMTPUA_TMO_RCPT",
         &M::rcptTimeout,
         30000u,
         {"CFG_LIRRA_SMTPUA_TMO_RCPT", "IDC_ED_SMTPUA_TMO_RCPT"},
         kKeyAnswered},
        {"CFG_LIRRA_SMTPUA_TMO_DATA1",
         &M::dataHeaderTimeout,
         12000u,
         {"CFG_LIRRA_SMTPUA_TMO_DATA1", "IDC_ED_SMTPUA_TMO_DATA1"},
         kKeyAnswered},
        {"CFG_LIRRA_SMTPUA_TMO_DATA2",
         &M::dataTimeout,
         18000u,
         {"CFG_LIRRA_SMTPUA_TMO_DATA2", "IDC_ED_SMTPUA_TMO_DATA2"},
         kKeyAnswered},
        {"CFG_LIRRA_SMTPUA_TMO_DATA3",
         &M::dataFooterTimeout,
         60000u,
         {"CFG_LIRRA_SMTPUA_TMO_DATA3", "IDC_ED_SMTPUA_TMO_DATA3"},
         kKeyAnswered},
        {"CFG_LIRRA_SMTPUA_SSL", &M::ssl, false, {"CFG_LIRRA_SMTPUA_SSL", "IDC_CHK_SMTPUA_SSL"}},
    };
    return keys;
}

// All three rules are tested in one call, so up to three kinds of line can appear, in the order
// file system, boundary, SSL.
void CLirraSmtpua::Validate(unsigned version, std::vector<std::string>& errors,
                            const CLirraNetAppList& list) const {
    if (!IsChecked(version))
        return;
    AddFileSystemMessage(*this, IDS_LIRRA_SMTPUA_NEEDS_FFSYS, list, errors);
    // A boundary of exactly kBoundaryMax bytes still passes; an empty one does not. The length is
    // counted in bytes, not in characters.
    if (boundaryHead.empty() || boundaryHead.size() > kBoundaryMax)
        errors.push_back(NetAppLine(NetAppObject(*this), {{"CFG_LIRRA_SMTPUA_MIME_BND_HEAD", boundaryHead}},
                                    IDS_LIRRA_SMTPUA_BOUNDARY));
    AddSslMessage(*this, "CFG_LIRRA_SMTPUA_SSL", ssl, list, errors);
}

// SNTP client

const std::vector<NetAppKey<CLirraSntpc>>& CLirraSntpc::Keys() {
    using M = CLirraSntpc;
    // The server address and the callback have no controls. Both may hold any text while
    // sampleOutput is off, since Validate() looks at them only for the sample.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, {"CFG_LIRRA_SNTPC_USE", "IDC_CHK_SNTPC_USE"}},
        {"CFG_LIRRA_SNTPC_SAMPLE_OUT",
         &M::sampleOutput,
         false,
         {"CFG_LIRRA_SNTPC_SAMPLE_OUT", "IDC_CHK_SAMPLE_TSK"}},
        {"CFG_LIRRA_SNTPC_ST_SVRIPA", &M::serverAddress, "", {}, kKeyAnswered | kKeyCString},
        {"CFG_LIRRA_SNTPC_ST_ADJSEC",
         &M::checkInterval,
         600u,
         {"CFG_LIRRA_SNTPC_ST_ADJSEC", "IDC_ED_ADJ_SEC"},
         kKeyAnswered},
        NetAppKey<M>{"CFG_LIRRA_SNTPC_ST_USRCBK", &M::resultCallback, "", {}, kKeyAnswered}.WithRole(
            ZoltCRole::OptionalName()),
    };
    return keys;
}

// Both rules concern the sample task, so a checked client without the sample has nothing to
// report.
void CLirraSntpc::Validate(unsigned version, std::vector<std::string>& errors,
                           const CLirraNetAppList&) const {
    if (!IsChecked(version) || !sampleOutput)
        return;
    // The line names the values that are wrong.
    std::vector<ZoltKeyValue> wrong;
    // The length is tested first, so the pattern is tried only on an address within
    // kServerAddressMax.
    if (serverAddress.size() > kServerAddressMax || !IsServerAddressPattern(serverAddress))
        wrong.push_back({"CFG_LIRRA_SNTPC_ST_SVRIPA", serverAddress});
    // This is a test of its own, not an else branch: a wrong address must not hide a wrong
    // callback.
    if (!ZoltIsCName(resultCallback))
        wrong.push_back({"CFG_LIRRA_SNTPC_ST_USRCBK", resultCallback});
    // At most one line comes out. With both values wrong it names both keys, the address before
    // the callback; with one wrong it names that one alone.
    if (!wrong.empty())
        errors.push_back(NetAppLine(NetAppObject(*this), wrong, IDS_LIRRA_SNTPC_SAMPLE));
}

// The plain m_enable is passed on, not the result of IsChecked(), because the helper takes the
// version itself. NeedsScriptFiles() is its counterpart with the same two arguments, so a change
// to the version split concerns both.
bool CLirraSntpc::NeedsCopyFiles(unsigned version, const DEXML::CZoltDexmlNetApp*) const {
    return CopiesBefore300(version, m_enable);
}

bool CLirraSntpc::NeedsScriptFiles(unsigned version, const DEXML::CZoltDexmlNetApp*) const {
    return RunsScriptsFrom300(version, m_enable);
}

// The condition matches the DHCP client's: checked, sample wanted, and an element that has sample
// files. The null test has to come before the call on the element.
bool CLirraSntpc::NeedsSampleFiles(unsigned version, const DEXML::CZoltDexmlNetApp* element) const {
    return IsChecked(version) && sampleOutput && element && element->HasSampleFiles();
}

// TFTP client

const std::vector<NetAppKey<CLirraTftpc>>& CLirraTftpc::Keys() {
    using M = CLirraTftpc;
    // The retry count is the one setting besides the enable flag, and it starts at 3.
    static const std::vector<NetAppKey<M>> keys = {
        {"<xmlattr>.enable", &M::m_enable, false, {"CFG_LIRRA_TFTPC_USE", "IDC_CHK_TFTPC_USE"}},
        {"CFG_LIRRA_TFTPC_RETRY_CNT",
         &M::retryCount,
         3u,
         {"CFG_LIRRA_TFTPC_RETRY_CNT", "IDC_ED_RETRY_CNT"},
         kKeyAnswered},
    };
    return keys;
}

// Only the file system rule applies here; this client's table has no SSL key.
void CLirraTftpc::Validate(unsigned version, std::vector<std::string>& errors,
                           const CLirraNetAppList& list) const {
    if (IsChecked(version))
        AddFileSystemMessage(*this, IDS_LIRRA_TFTPC_NEEDS_FFSYS, list, errors);
}

// The records' tables, for the answers of their values.
template <> const std::vector<NetAppKey<CustomHeader>>& NetAppRecordKeys<CustomHeader>() {
    // Returns the same table that the records row of CLirraHttpc::Keys() refers to, so both ways
    // to a header's keys agree. CustomHeaderKeys() is local to this source file, and this
    // specialization makes it reachable by record type from elsewhere. As a full specialization
    // that is not inline, it may be defined in one source file only.
    return CustomHeaderKeys();
}
