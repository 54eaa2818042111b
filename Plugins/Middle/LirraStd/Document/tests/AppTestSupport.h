/*
 * Builds a description out of XML strings and drives a plugin with it. Small builders return one
 * element each, AppElements joins them into a body per application, and AppsDescription wraps
 * those bodies in one category that a test passes to the CLirraPlugin constructor. NewWithApps
 * then walks the same table, so what is installed cannot drift from what is described. After that,
 * Model, Text, Int and SocketIds read the plugin's state back, the text and integer readers
 * turning each outcome into a string that a test can compare directly.
 */
#pragma once

// What the applications' tests share: a fixture NetApplication category in
// which every application is installed (its file in the test's folder) with
// the templates the tests count on, and answers read back as texts.

#include "LirraAppSupport.h"
#include "LirraDocTestSupport.h"

#include "Plugins/Middle/LirraStd/Model/LirraClientApps.h"
#include "Plugins/Middle/LirraStd/Model/LirraServerApps.h"

namespace lirraapp {

using namespace lirradoc;

// Both arguments go into the XML unescaped, as in the builders below, so an ampersand, angle
// bracket or quote in them would break the description.
inline std::string TaskXml(const std::string& id, const std::string& function) {
    return "<Task name=\"t\" CFG_TSKID=\"" + id + "\"><CFG_TASK>" + function + "</CFG_TASK></Task>";
}
// The defaults give a TCP socket, as 6 is the IP protocol number of TCP; the table passes 17 for
// UDP, 1 for ICMP and 58 for ICMPv6. The port is 80 whatever the protocol, so tests cannot tell
// these sockets apart by port.
inline std::string SocketXml(const std::string& id, int proto = 6, int ipver = 0) {
    return "<Socket CFG_LIRRA_SOCID=\"" + id + "\"><CFG_LIRRA_SOC_IPVER>" + std::to_string(ipver) +
           "</CFG_LIRRA_SOC_IPVER><CFG_LIRRA_SOCPROTO>" + std::to_string(proto) +
           "</CFG_LIRRA_SOCPROTO><CFG_LIRRA_SOCPORT>80</CFG_LIRRA_SOCPORT></Socket>";
}
inline std::string SemXml(const std::string& id) {
    return "<Semaphore name=\"s\" CFG_SEMID=\"" + id + "\"/>";
}
inline std::string FlgXml(const std::string& id) {
    return "<EventFlag name=\"f\" CFG_FLGID=\"" + id + "\"/>";
}
inline std::string MbxXml(const std::string& id) {
    return "<Mailbox name=\"m\" CFG_MBXID=\"" + id + "\"/>";
}
// An empty expression leaves the CFG_MPFEXP element out altogether instead of writing an empty
// one. With "16", as for the MQTTc pools, the element is added while the block count stays 2 and
// the block size 64.
inline std::string MpfXml(const std::string& id, const std::string& expression = "") {
    return "<FixedMemPool name=\"p\" CFG_MPFID=\"" + id +
           "\"><CFG_BLKCNT>2</CFG_BLKCNT><CFG_BLKSZ>64</CFG_BLKSZ>" +
           (expression.empty() ? "" : "<CFG_MPFEXP>" + expression + "</CFG_MPFEXP>") + "</FixedMemPool>";
}
inline std::string IsrXml(const std::string& id, const std::string& function) {
    return "<Isr name=\"i\" CFG_ISRID=\"" + id + "\"><CFG_ISR>" + function + "</CFG_ISR></Isr>";
}

// An application element, installed by the file <name>.c of the test's folder.
inline std::string AppXml(const std::string& name, const std::string& body) {
    // The file name is built from the category name, and NewWithApps passes the same name plus
    // ".c" to InstallFile: "TFTPc" gives TFTPc.c in both places. Change the two together.
    return "<Category name=\"" + name + "\"><Install><file>$(KUVO_CFG)/" + name + ".c</file></Install>" +
           body + "</Category>";
}

// The applications of the fixture, in the description's order.
inline std::vector<std::pair<std::string, std::string>> AppElements() {
    // Some entries cover special shapes: FFSYS has an empty body, so it is installed without any
    // template; HTTPc nests a second category with its own pool; SNTPd repeats socket, task and
    // ISR inside a Core element; SNMP carries a Parameter whose item data is written once in
    // decimal and once in hexadecimal.
    return {
        {"DHCPClient", TaskXml("ID_DHCPC_SMPL_TSK", "dhcpc_sample") + FlgXml("ID_DHCPC_SMPL_FLG")},
        {"HTTPd", SocketXml("ID_SOC_HTTPD") + SocketXml("ID_SOC_HTTPD_X") +
                      TaskXml("ID_HTTPD_TSK", "httpd_tsk") + TaskXml("ID_HTTPD_X_TSK", "httpd_x")},
        {"HTTPc", SocketXml("ID_SOC_HTTPC") + MpfXml("ID_HTTPC_MPF") + "<Category name=\"CustomHeader\">" +
                      MpfXml("ID_HTTPC_CHDR_MPF") + "</Category>"},
        {"FTPd",
         SocketXml("ID_SOC_FTPD") + SocketXml("ID_SOC_FTPD_DATA") + TaskXml("ID_FTPD_TSK", "ftpd_tsk")},
        {"FTPc", SocketXml("ID_SOC_FTPC") + SocketXml("ID_SOC_FTPC_DATA")},
        {"TFTPd", SocketXml("ID_SOC_TFTPD", 17) + TaskXml("ID_TFTPD_TSK", "tftpd_tsk")},
        {"TFTPc", SocketXml("ID_SOC_TFTPC", 17)},
        {"Ping",
         SocketXml("ID_SOC_PING", 1) + SocketXml("ID_SOC_PING6", 58, 1) + SocketXml("ID_SOC_PINGX", 1, 7)},
        {"FFSYS", ""},
        {"DHCPd", SocketXml("ID_SOC_DHCPD", 17) + TaskXml("ID_DHCPS_TSK", "dhcps_tsk") +
                      TaskXml("ID_DHCPS_RCV_TSK", "dhcps_rcv_tsk") + MbxXml("ID_DHCPS_MBX") +
                      MpfXml("ID_DHCPS_MPF")},
        {"DNSc", SocketXml("ID_SOC_DNSC", 17)},
        {"SMTPua", SocketXml("ID_SOC_SMTPUA")},
        {"POP3c", SocketXml("ID_SOC_POP3C")},
        {"SNTPd", SocketXml("ID_SOC_SNTPD", 17) + TaskXml("ID_SNTPD_TSK", "sntpd_tsk") +
                      TaskXml("ID_SNTP_MC_TSK", "sntpd_mc_tsk") + FlgXml("ID_SNTPD_FLG") +
                      IsrXml("ID_SNTPD_ISR", "sntpd_isr") + "<Core name=\"CortexA9\">" +
                      SocketXml("ID_SOC_SNTPD_A9", 17) + TaskXml("ID_SNTPD_A9_TSK", "sntpd_a9") +
                      IsrXml("ID_SNTPD_A9_ISR", "sntpd_a9_isr") + "</Core>"},
        {"SNTPc", SocketXml("ID_SOC_SNTPC", 17) + TaskXml("ID_SNTPC_SMPL_TSK", "sntpc_sample") +
                      FlgXml("ID_SNTPC_SMPL_FLG")},
        {"Telnetd", SocketXml("ID_SOC_TELNETD") + TaskXml("ID_TELNETD_TSK", "telnetd_tsk") +
                        MbxXml("ID_TELNETD_MBX") + MpfXml("ID_TELNETD_MPF") + FlgXml("ID_TELNETD_FLG")},
        {"SNMP", SocketXml("ID_SOC_SNMP", 17) + SocketXml("ID_SOC_SNMP_TRP", 17) +
                     TaskXml("ID_SNMP_TSK", "snmp") + TaskXml("ID_SNMP_TSK_TRP", "snmp_trap") +
                     SemXml("ID_SNMP_SEM") + SemXml("ID_SNMP_SEM_TRP") + FlgXml("ID_SNMP_FLG") +
                     FlgXml("ID_SNMP_FLG_TRP") + MbxXml("ID_SNMP_MBX") + MbxXml("ID_SNMP_MBX_TRP") +
                     "<Parameter symbol=\"CFG_LIRRA_SNMP_COM_STS\"><ComboBox name=\"IDC_CB_COM_STS\" "
                     "selectedindex=\"0\"><Item text=\"read-only\" data=\"2\"/><Item text=\"read-write\" "
                     "data=\"0x6\"/></ComboBox></Parameter>"},
        {"BOOTPc", SocketXml("ID_SOC_BOOTPC", 17)},
        {"BSDwrp", SocketXml("ID_SOC_BSDWRP") + TaskXml("ID_BSDWRP_TSK", "bsdwrp") + MbxXml("ID_BSDWRP_MBX") +
                       MpfXml("ID_BSDWRP_MPF")},
        {"MQTTc", SocketXml("ID_MQTTC_SOC") + TaskXml("ID_MQTTC_SND_TSK", "mqttc_snd") +
                      TaskXml("ID_MQTTC_RCV_TSK", "mqttc_rcv") + MpfXml("ID_MQTTC_SND_MPF", "16") +
                      MpfXml("ID_MQTTC_RCV_MPF", "16") + FlgXml("ID_MQTTC_FLG") + SemXml("ID_MQTTC_LOC_SEM")},
        {"RSTP", TaskXml("ID_RSTP_TSK", "rstp") + SemXml("ID_RSTP_SEM") + FlgXml("ID_RSTP_FLG") +
                     MbxXml("ID_RSTP_MBX")},
    };
}

// Only netapps is filled in; the other members of the description keep their defaults, and a test
// may still set them before it builds the plugin.
inline Description AppsDescription() {
    Description d;
    d.netapps = "<Category name=\"NetApplication\">";
    for (const auto& app : AppElements())
        d.netapps += AppXml(app.first, app.second);
    d.netapps += "</Category>";
    return d;
}

// Every application of the fixture installed, then a new project.
inline void NewWithApps(CLirraPlugin& lirra) {
    for (const auto& app : AppElements())
        lirra.InstallFile(app.first + ".c");
    lirra.New();
}

// M must be the model's class or a base of it. The reference points into the plugin's own
// configuration, so it must not outlive the plugin.
template <class M> M& Model(CLirraPlugin& lirra, const char* name) {
    M* model = dynamic_cast<M*>(lirra.Configs().apps.Find(name));
    // The cast gives null both for a missing model and for one of another type, so the exception's
    // message covers either case. Throwing stops the test before a null pointer is dereferenced.
    if (!model)
        throw std::runtime_error(std::string("no model ") + name);
    return *model;
}

// A text answer: "(none)" when not answered, "(kept)" when the value was left.
inline std::string Text(CLirraStdDocument* document, const char* key, int index = 0) {
    // The marker is put in before the call, so an answer that succeeds without writing can be told
    // from an empty text, which comes back as "".
    char text[ZOLTP_PARAM_TEXT_SIZE] = "(kept)";
    if (!document->GetParam(key, ZOLTP_VALUE_TEXT, index, 0, text, nullptr))
        return "(none)";
    return text;
}

// An integer answer as text: "(none)" when not answered, "(kept)" when the value was left.
inline std::string Int(CLirraStdDocument* document, const char* key, int index = 0) {
    // An unlikely number serves as the marker, so that ordinary answers such as 0 or -1 come back
    // as "0" and "-1". A real answer of -123456789 would read as "(kept)".
    const int kept = -123456789;
    int value = kept;
    if (!document->GetParam(key, ZOLTP_VALUE_INT, index, 0, &value, nullptr))
        return "(none)";
    return value == kept ? "(kept)" : std::to_string(value);
}

// The socket IDs of the project, in list order.
inline std::vector<std::string> SocketIds(CLirraPlugin& lirra) {
    std::vector<std::string> ids;
    for (const Lirra::Standard::CZoltSocket& socket : lirra.Configs().sockets)
        ids.push_back(socket.socid());
    return ids;
}

} // namespace lirraapp
