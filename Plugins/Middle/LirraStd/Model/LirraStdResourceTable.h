#pragma once

// The TCP/IP plug-in's resources: a table of its own (Japanese) built into
// the library, replaced by a language library "LirraStd.<LANGID>.so" beside
// it. Texts are loaded by id (ZoltpLoadString).

#include "Platform/Types.h"

#include <vector>

namespace Platform {
struct ResourceTable;
struct StringResource;
struct TextPair;
} // namespace Platform

enum LirraStdStringId : unsigned {
    // The plug-in object and its document.
    IDS_LIRRA_PLUGIN_NAME = 7002,
    IDS_LIRRA_PLUGIN_FILE_ERROR = 7005,
    // The stack's row of the RAM usage report.
    IDS_LIRRA_MEMORY_USAGE = 7039,
    IDS_LIRRA_GENERATE_SUCCESS = 7046,
    IDS_LIRRA_GENERATE_FAILURE = 7047,
    IDS_LIRRA_PPP_UART_INVALID = 7049,
    IDS_LIRRA_PPP_UART_SHARED = 7050,
    IDS_LIRRA_PPP_USER_EMPTY = 7051,
    IDS_LIRRA_PPP_PASSWORD_EMPTY = 7052,
    IDS_LIRRA_PPP_DIAL_EMPTY = 7053,
    IDS_LIRRA_RAW_NEEDS_INTERFACE = 7070,
    IDS_LIRRA_RAW_ONE_PER_DEVICE = 7071,
    // The checks of the network applications.
    IDS_LIRRA_SNMP_SYSDESCR_EMPTY = 7089,
    IDS_LIRRA_SNMP_SYSOBJECTID_EMPTY = 7090,
    IDS_LIRRA_SNMP_SYSCONTACT_EMPTY = 7091,
    IDS_LIRRA_SNMP_SYSNAME_EMPTY = 7092,
    IDS_LIRRA_SNMP_SYSLOCATION_EMPTY = 7093,
    IDS_LIRRA_SNMP_SYS_TOO_LONG = 7094,
    IDS_LIRRA_TELNETD_NO_LOGIN_USER = 7095,
    IDS_LIRRA_DHCPD_NO_SERVER = 7096,
    IDS_LIRRA_TFTPD_NO_SERVER = 7097,
    IDS_LIRRA_SNTPD_NO_SERVER = 7098,
    IDS_LIRRA_SMTPUA_BOUNDARY = 7099,
    IDS_LIRRA_SMTPUA_NEEDS_FFSYS = 7100,
    IDS_LIRRA_FTPD_NEEDS_FFSYS = 7101,
    IDS_LIRRA_FTPC_NEEDS_FFSYS = 7102,
    IDS_LIRRA_TFTPD_NEEDS_FFSYS = 7103,
    IDS_LIRRA_TFTPC_NEEDS_FFSYS = 7104,
    IDS_LIRRA_DHCPD_MAC_FORMAT = 7105,
    // A binary option without a byte order: %u the option's code.
    IDS_LIRRA_DHCPD_OPT_NO_ORDER = 7981,
    IDS_LIRRA_POP3C_NEEDS_FFSYS = 7111,
    IDS_LIRRA_APP_IF_MISSING = 7143,
    IDS_LIRRA_APP_NEEDS_SSL = 7144,
    IDS_LIRRA_SNTPC_SAMPLE = 7149,
    IDS_LIRRA_DHCPC_SAMPLE = 7150,
    IDS_LIRRA_AUTH_CALLBACK = 7151,
    IDS_LIRRA_FWD_GLOBAL_IF_MISSING = 7137,
    IDS_LIRRA_FWD_ROUTE_IF_MISSING = 7138,
    IDS_LIRRA_SSL_VERSION_RANGE = 7148,
    // A project file or description the stack cannot use: one output line
    // naming the file and the missing element.
    IDS_LIRRA_FILE_NODE_MISSING = 7900,
    // A project whose stack section cannot be read: one output line naming the file.
    IDS_LIRRA_PROJECT_UNREADABLE = 7901,
    // A certificate or key file the generator asked for cannot be read, decoded or copied as DER.
    IDS_LIRRA_CERT_FILE_UNREADABLE = 7902,
    IDS_LIRRA_CERT_DECODE_FAILED = 7903,
    IDS_LIRRA_DER_FILE_FAILED = 7904,
    // What a certificate or key file of the SSL settings holds that its slot cannot take.
    IDS_LIRRA_CERT_NO_PEM_LINE = 7960,
    IDS_LIRRA_CERT_NO_PEM_END = 7961,
    IDS_LIRRA_CERT_ENCRYPTED = 7962,
    IDS_LIRRA_CERT_PEM_HEADERS = 7963,
    IDS_LIRRA_CERT_NOT_BASE64 = 7964,
    IDS_LIRRA_CERT_NO_DER = 7965,
    IDS_LIRRA_CERT_NOT_PEM_OR_DER = 7966,
    IDS_LIRRA_CERT_SEVERAL_BLOCKS = 7967,
    IDS_LIRRA_CERT_WRONG_KIND = 7968,
    IDS_LIRRA_CERT_LABEL_MISMATCH = 7969,
    IDS_LIRRA_CERT_DECODER_FAILED = 7970,
    IDS_LIRRA_CERT_NO_FILE = 7971,
    IDS_LIRRA_CERT_READ_FAILED = 7972,
    IDS_LIRRA_CERT_TOO_LARGE = 7973,
    IDS_LIRRA_CERT_TOO_MANY_ROOTS = 7974,
    IDS_LIRRA_CERT_KIND_CERTIFICATE = 7975,
    IDS_LIRRA_CERT_KIND_RSA_KEY = 7976,
    IDS_LIRRA_CERT_KIND_OTHER_KEY = 7977,
    IDS_LIRRA_CERT_KIND_PUBLIC_KEY = 7978,
    IDS_LIRRA_CERT_KIND_UNKNOWN = 7979,
    // The certificate library cannot be used: its own cause (the installation is at fault).
    IDS_LIRRA_CERT_LIBRARY = 7980,
    // A file of the installation that the project needs and that cannot be used.
    IDS_LIRRA_INSTALLATION_UNUSABLE = 7905,
    // A kernel object the stack's settings call for that the kernel lacks or
    // holds otherwise, or no longer call for that the kernel still holds; a
    // socket they call for that the project lacks.
    IDS_LIRRA_OBJECT_MISSING = 7910,
    IDS_LIRRA_OBJECT_DIFFERS = 7911,
    IDS_LIRRA_KIND_TASK = 7912,
    IDS_LIRRA_KIND_SEMAPHORE = 7913,
    IDS_LIRRA_KIND_EVENTFLAG = 7914,
    IDS_LIRRA_KIND_MAILBOX = 7915,
    IDS_LIRRA_KIND_FIXEDMEMPOOL = 7916,
    IDS_LIRRA_KIND_ISR = 7917,
    IDS_LIRRA_KIND_DATAQUEUE = 7918,
    IDS_LIRRA_KIND_MUTEX = 7919,
    IDS_LIRRA_KIND_MESSAGEBUFFER = 7920,
    IDS_LIRRA_KIND_RENDEZVOUS = 7925,
    IDS_LIRRA_KIND_VARIABLEMEMPOOL = 7926,
    IDS_LIRRA_KIND_CYCLICHANDLER = 7927,
    IDS_LIRRA_KIND_ALARMHANDLER = 7928,
    IDS_LIRRA_KIND_DEVICE = 7929,
    IDS_LIRRA_OBJECT_LEFT = 7921,
    IDS_LIRRA_OBJECT_LEFT_UNUSED = 7922,
    IDS_LIRRA_SOCKET_MISSING = 7923,
    IDS_LIRRA_TOO_MANY_INTERFACES = 7924,
    // What is wrong with a value a generator writes (the problem of its line).
    IDS_LIRRA_VALUE_IPV4 = 7934,
    IDS_LIRRA_VALUE_IPV6 = 7935,
    IDS_LIRRA_VALUE_MAC = 7936,
    IDS_LIRRA_VALUE_DEVICE = 7937,
    IDS_LIRRA_VALUE_INTERFACE = 7938,
    IDS_LIRRA_VALUE_TOTAL = 7939,
    IDS_LIRRA_VALUE_TEXT_CHOICE = 7940,
    IDS_LIRRA_VALUE_NAME_TAKEN = 7941,
    IDS_LIRRA_VALUE_ADDRESS_NEEDED = 7942,
    // What a name already names: "the kernel's <kind> <ID>", "<file>'s <name>".
    IDS_LIRRA_VALUE_KERNEL_NAME = 7943,
    IDS_LIRRA_VALUE_FILE_NAME = 7944,
    // A DHCP server option's data against its format and unit.
    IDS_LIRRA_DHCPD_OPT_ABOVE_UNIT = 7945,
    IDS_LIRRA_DHCPD_OPT_CHARACTERS = 7946,
    IDS_LIRRA_DHCPD_OPT_LENGTH = 7947,
    IDS_LIRRA_DHCPD_OPT_ITEMS = 7948,
};

// The texts above in one language: Japanese, or English for 1033
// (LirraStdModelTexts.cpp, also compiled into the English language library).
std::vector<Platform::StringResource> LirraStdModelStringsIn(LANGID language);
const std::vector<Platform::TextPair>& LirraStdModelTextPairs();

// The texts above, the model's, in Japanese (made before any start).
const Platform::ResourceTable& LirraStdModelTexts();

// The plug-in's built-in table: the model's texts and the windows'
// (lang/LirraStdBuiltInTable.cpp, library LirraStdTexts).
const Platform::ResourceTable& LirraStdResourceTable();
// Makes it the library's module resources (once): the first step of a start.
HMODULE LirraStdRegisterResources();
