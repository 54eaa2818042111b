// The TCP/IP plug-in's English language library: LirraStd.1033.so.

#include "Plugins/Middle/LirraStd/Model/LirraStdResourceTable.h"

#include "Plugins/Middle/LirraStd/UI/LirraUiTexts.h"

#include "PluginFramework/ZoltpResourceTable.h"

namespace {

const Platform::ResourceTable kPluginTexts = ZoltpEnglishTable({
    {IDS_LIRRA_PLUGIN_NAME, "TCP/IP"},
    {IDS_LIRRA_PLUGIN_FILE_ERROR, "Error: File %s\nMessage: %s"},
    {IDS_LIRRA_MEMORY_USAGE, "TCP/IP"},
    {IDS_LIRRA_GENERATE_SUCCESS, "Success"},
    {IDS_LIRRA_GENERATE_FAILURE, "Failure"},
    {IDS_LIRRA_PPP_UART_INVALID, "The UART device ID assigned to %s is not valid. ( UART device ID: %s )"},
    {IDS_LIRRA_PPP_UART_SHARED, "A UART device ID cannot be assigned to more than one PPP device. ( UART "
                                "device ID: %s )"},
    {IDS_LIRRA_PPP_USER_EMPTY, "%s : The user name is empty."},
    {IDS_LIRRA_PPP_PASSWORD_EMPTY, "%s : The password is empty."},
    {IDS_LIRRA_PPP_DIAL_EMPTY, "%s : The dial string is empty."},
    {IDS_LIRRA_RAW_NEEDS_INTERFACE,
     "A RAW socket needs an interface and an Ethernet type. ( Socket ID: %s )"},
    {IDS_LIRRA_RAW_ONE_PER_DEVICE, "Create one RAW socket per device. ( %s )"},
    {IDS_LIRRA_SNMP_SYSDESCR_EMPTY, "[SNMP] sysDescr of the MIB system settings is blank."},
    {IDS_LIRRA_SNMP_SYSOBJECTID_EMPTY, "[SNMP] sysObjectID of the MIB system settings is blank."},
    {IDS_LIRRA_SNMP_SYSCONTACT_EMPTY, "[SNMP] sysContact of the MIB system settings is blank."},
    {IDS_LIRRA_SNMP_SYSNAME_EMPTY, "[SNMP] sysName of the MIB system settings is blank."},
    {IDS_LIRRA_SNMP_SYSLOCATION_EMPTY, "[SNMP] sysLocation of the MIB system settings is blank."},
    {IDS_LIRRA_SNMP_SYS_TOO_LONG,
     "[SNMP] The length of %s of the MIB system settings must not exceed the MIB object data size."},
    {IDS_LIRRA_TELNETD_NO_LOGIN_USER, "[Telnetd] The login prompt is enabled, but there is no login user."},
    {IDS_LIRRA_DHCPD_NO_SERVER, "[DHCPd] At least one server is required."},
    {IDS_LIRRA_TFTPD_NO_SERVER, "[TFTPd] At least one server is required."},
    {IDS_LIRRA_SNTPD_NO_SERVER, "[SNTPd] At least one server is required."},
    {IDS_LIRRA_SMTPUA_BOUNDARY, "[SMTPua] The MIME boundary must have 1 to 70 characters."},
    {IDS_LIRRA_SMTPUA_NEEDS_FFSYS, "[SMTPua] Enable the file system to use the SMTP user agent."},
    {IDS_LIRRA_FTPD_NEEDS_FFSYS, "[FTPd] Enable the file system to use the FTP server."},
    {IDS_LIRRA_FTPC_NEEDS_FFSYS, "[FTPc] Enable the file system to use the FTP client."},
    {IDS_LIRRA_TFTPD_NEEDS_FFSYS, "[TFTPd] Enable the file system to use the TFTP server."},
    {IDS_LIRRA_TFTPC_NEEDS_FFSYS, "[TFTPc] Enable the file system to use the TFTP client."},
    {IDS_LIRRA_DHCPD_OPT_NO_ORDER, "[DHCPd] The binary option %s has no byte order."},
    {IDS_LIRRA_DHCPD_MAC_FORMAT, "[DHCPd] A MAC address is not in the form \"XX-XX-XX-XX-XX-XX\". (%s)"},
    {IDS_LIRRA_POP3C_NEEDS_FFSYS, "[POP3c] Enable the file system to use the POP3 client."},
    {IDS_LIRRA_APP_IF_MISSING, "[%s] The registered network interface does not exist. (%s)"},
    {IDS_LIRRA_APP_NEEDS_SSL, "[%s] Enable SSL to use a protocol over SSL."},
    {IDS_LIRRA_SNTPC_SAMPLE, "[SNTPc] The settings of the sample task are not correct."},
    {IDS_LIRRA_DHCPC_SAMPLE, "[DHCPc] The settings of the sample task are not correct."},
    {IDS_LIRRA_AUTH_CALLBACK, "[%s] The function name of the user authentication callback is not valid."},
    {IDS_LIRRA_FWD_GLOBAL_IF_MISSING, "The global interface selected for forwarding no longer exists: a "
                                      "network interface was deleted. (%s)"},
    {IDS_LIRRA_FWD_ROUTE_IF_MISSING,
     "The interface of a forwarding route no longer exists: a network interface was deleted. (%s)"},
    {IDS_LIRRA_SSL_VERSION_RANGE, "The SSL version in use is below the lowest SSL version accepted."},
    {IDS_LIRRA_FILE_NODE_MISSING, "Error: File \"%s\": no %s element."},
    {IDS_LIRRA_PROJECT_UNREADABLE, "Error: the TCP/IP settings of the project file \"%s\" cannot be read."},
    {IDS_LIRRA_CERT_FILE_UNREADABLE, "Error: the certificate or key file \"%s\" cannot be read. (%s)"},
    {IDS_LIRRA_CERT_DECODE_FAILED, "Error: the certificate or key file \"%s\" cannot be decoded. (%s)"},
    {IDS_LIRRA_DER_FILE_FAILED, "Error: no DER file can be made of the certificate or key file \"%s\". (%s)"},
    {IDS_LIRRA_CERT_NO_PEM_LINE, "a \"-----BEGIN\" line that is no PEM line."},
    {IDS_LIRRA_CERT_NO_PEM_END, "the PEM block \"-----BEGIN %s-----\" has no \"-----END %s-----\" line."},
    {IDS_LIRRA_CERT_ENCRYPTED, "an encrypted key: the target needs it unencrypted."},
    {IDS_LIRRA_CERT_PEM_HEADERS, "PEM headers in the block, which the target cannot use."},
    {IDS_LIRRA_CERT_NOT_BASE64,
     "the block is no Base64 text (a character outside Base64, or a length that is no multiple of 4)."},
    {IDS_LIRRA_CERT_NO_DER, "the block holds no DER certificate or key."},
    {IDS_LIRRA_CERT_NOT_PEM_OR_DER, "neither PEM nor DER."},
    {IDS_LIRRA_CERT_SEVERAL_BLOCKS, "%s PEM blocks (%s): a file holds one certificate or key."},
    {IDS_LIRRA_CERT_WRONG_KIND, "holds %s where %s belongs."},
    {IDS_LIRRA_CERT_LABEL_MISMATCH, "the PEM block \"%s\" holds %s."},
    {IDS_LIRRA_CERT_DECODER_FAILED, "cannot be decoded (%s)."},
    {IDS_LIRRA_CERT_NO_FILE, "no file is named."},
    {IDS_LIRRA_CERT_READ_FAILED, "the file cannot be read (%s)."},
    {IDS_LIRRA_CERT_TOO_LARGE, "the certificate is %s bytes, more than CFG_LIRRA_SSL_CERT_SIZE."},
    {IDS_LIRRA_CERT_TOO_MANY_ROOTS, "%s root certificates, more than CFG_LIRRA_SSL_CA_CERT_MAX."},
    {IDS_LIRRA_CERT_KIND_CERTIFICATE, "an X.509 certificate"},
    {IDS_LIRRA_CERT_KIND_RSA_KEY, "an RSA private key"},
    {IDS_LIRRA_CERT_KIND_OTHER_KEY, "a private key of %s"},
    {IDS_LIRRA_CERT_KIND_PUBLIC_KEY, "a public key"},
    {IDS_LIRRA_CERT_KIND_UNKNOWN, "data that is neither a certificate nor a key"},
    {IDS_LIRRA_CERT_LIBRARY, "%s"},
    {IDS_LIRRA_INSTALLATION_UNUSABLE, "Error: the TCP/IP installation's file \"%s\" cannot be used. (%s)"},
    {IDS_LIRRA_OBJECT_MISSING, "needs %s %s; the kernel has none."},
    {IDS_LIRRA_OBJECT_DIFFERS, "needs %s %s with %s; the kernel has %s."},
    {IDS_LIRRA_KIND_TASK, "task"},
    {IDS_LIRRA_KIND_SEMAPHORE, "semaphore"},
    {IDS_LIRRA_KIND_EVENTFLAG, "event flag"},
    {IDS_LIRRA_KIND_MAILBOX, "mailbox"},
    {IDS_LIRRA_KIND_FIXEDMEMPOOL, "fixed-size memory pool"},
    {IDS_LIRRA_KIND_ISR, "ISR"},
    {IDS_LIRRA_OBJECT_LEFT, "needs no %s %s, but the kernel still holds it."},
    {IDS_LIRRA_OBJECT_LEFT_UNUSED, "no interface uses it, but the kernel still holds %s %s."},
    {IDS_LIRRA_SOCKET_MISSING, "needs socket %s; the socket list has none."},
    {IDS_LIRRA_TOO_MANY_INTERFACES, "%s interfaces; at most %s."},
    {IDS_LIRRA_VALUE_IPV4, "not an IPv4 address."},
    {IDS_LIRRA_VALUE_IPV6, "not an IPv6 address."},
    {IDS_LIRRA_VALUE_MAC, "not a MAC address (XX-XX-XX-XX-XX-XX)."},
    {IDS_LIRRA_VALUE_DEVICE, "none of the stack's devices (%s)."},
    {IDS_LIRRA_VALUE_INTERFACE, "names none of the interfaces (%s)."},
    {IDS_LIRRA_VALUE_TOTAL, "the total, %s, is outside 0 to %s."},
    {IDS_LIRRA_VALUE_TEXT_CHOICE, "none of %s."},
    {IDS_LIRRA_VALUE_NAME_TAKEN, "the name of %s as well."},
    {IDS_LIRRA_VALUE_ADDRESS_NEEDED, "the addresses given are to be used, but there is none."},
});

// With the windows' texts.
const Platform::ResourceTable kEnglish = [] {
    Platform::ResourceTable table = kPluginTexts;
    LirraAddUiTexts(table);
    return table;
}();

} // namespace

ZOLTP_EXPORT_LANGUAGE_TABLE(kEnglish)
