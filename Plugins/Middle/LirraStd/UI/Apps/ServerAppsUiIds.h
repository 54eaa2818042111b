#pragma once

// The numbers of the windows of the FTP, HTTP, MQTT, Telnet and SNMP
// applications: their templates, controls and texts.

#include "Platform/Types.h"

// Texts of the string table. The messages and column headings keep the
// numbers the stack's windows have always had; captions and labels are ours.
enum ServerAppsStringId : UINT {
    // Messages of the edit dialogs.
    IDS_SA_HINT_CGI = 7028,
    IDS_SA_HINT_HTML = 7029,
    IDS_SA_HINT_IMAGE = 7030,
    IDS_SA_HINT_FILE = 7031,
    IDS_SA_URL_INVALID = 7033,
    IDS_SA_URL_TAKEN = 7034,
    IDS_SA_RESOURCE_INVALID = 7035,
    IDS_SA_URL_NO_SLASH = 7037,
    IDS_SA_URL_TOO_LONG = 7038,
    IDS_SA_CONTENT_TYPE_INVALID = 7048,
    IDS_SA_FTPD_USE_TIP = 7058,
    IDS_SA_COMMUNITY_EMPTY = 7085,
    IDS_SA_COMMAND_EMPTY = 7087,
    IDS_SA_FUNCTION_EMPTY = 7088,
    // Column headings.
    IDS_SA_COL_URL = 7022,
    IDS_SA_COL_RESOURCE = 7023,
    IDS_SA_COL_TYPE = 7024,
    IDS_SA_COL_USER_NAME = 7056,
    IDS_SA_COL_PASSWORD = 7057,
    IDS_SA_COL_COMMAND = 7075,
    IDS_SA_COL_FUNCTION = 7076,
    IDS_SA_COL_ARGS = 7077,
    IDS_SA_COL_DESCRIPTION = 7078,
    IDS_SA_COL_PORT = 7079,
    IDS_SA_COL_IP_VERSION = 7080,
    IDS_SA_COL_INTERFACE = 7081,
    IDS_SA_COL_IP_ADDRESS = 7082,
    IDS_SA_COL_COMMUNITY = 7083,
    IDS_SA_COL_ACCESS_MODE = 7084,
    IDS_SA_COL_TRAP_VERSION = 7086,
    IDS_SA_COL_USAGE = 7106,
    IDS_SA_COL_EXT_FLAGS = 7145,
    IDS_SA_COL_EXT_FLAG = 7146,
    IDS_SA_COL_VALUE = 7147,
    IDS_SA_COL_HEADER_NAME = 7152,
    IDS_SA_COL_HEADER_VALUE = 7153,
    IDS_SA_COL_REQUEST = 7154,
    IDS_SA_COL_RESPONSE = 7155,

    // Captions of the dialogs.
    IDS_SA_LOGIN_USER = 8800,
    IDS_SA_CONTENT,
    IDS_SA_COMMAND,
    IDS_SA_COMMUNITY,
    IDS_SA_MANAGER,
    IDS_SA_TRAP_DEST,
    // A record the list has already.
    IDS_SA_USER_TAKEN = 8810,
    IDS_SA_COMMAND_TAKEN,
    IDS_SA_COMMUNITY_TAKEN,
    // What a password column shows for any password.
    IDS_SA_PASSWORD_MASK,
    // A file chosen whose path the program cannot hold.
    IDS_SA_UNUSABLE_PATH,
    // Labels of the dialogs.
    IDS_SA_USER_NAME = 8820,
    IDS_SA_PASSWORD,
    IDS_SA_CONTENT_TYPE,
    IDS_SA_URL,
    IDS_SA_URL_NOTE,
    IDS_SA_HINT_STATIC,
    IDS_SA_RESOURCE,
    IDS_SA_BROWSE,
    IDS_SA_EXT_FLAGS,
    IDS_SA_CMD_NAME,
    IDS_SA_CMD_FUNCTION,
    IDS_SA_CMD_ARGS,
    IDS_SA_CMD_DESCRIPTION,
    IDS_SA_CMD_USAGE,
    IDS_SA_COM_NAME,
    IDS_SA_ACCESS_MODE,
    IDS_SA_PORT,
    IDS_SA_IP_VERSION,
    IDS_SA_INTERFACE_ID,
    IDS_SA_IP_ADDRESS,
    IDS_SA_TRAP_VERSION,
};

// Templates.
enum ServerAppsTemplateId : UINT {
    IDD_SA_LOGIN_USER = 240,
    IDD_SA_HTTP_CONTENT,
    IDD_SA_SHELL_COMMAND,
    IDD_SA_SNMP_COMMUNITY,
    IDD_SA_SNMP_MANAGER,
    IDD_SA_SNMP_TRAP_DEST,
};

// Controls of the login user dialog.
enum LoginUserControlId : int {
    IDC_LOGIN_USER_NAME = 7102,
    IDC_LOGIN_PASSWORD = 7103,
};

// Controls of the HTTP content dialog.
enum HttpContentControlId : int {
    IDC_CONTENT_FLAGS = 7026,
    IDC_CONTENT_HINT = 7038,
    IDC_CONTENT_BROWSE = 7046,
    IDC_CONTENT_URL = 7066,
    IDC_CONTENT_TYPE = 7072,
    IDC_CONTENT_RESOURCE = 7073,
};

// Controls of the shell command dialog.
enum ShellCommandControlId : int {
    IDC_SHCMD_NAME = 7182,
    IDC_SHCMD_FUNCTION = 7183,
    IDC_SHCMD_ARGS = 7184,
    IDC_SHCMD_ARGS_SPIN = 7185,
    IDC_SHCMD_DESCRIPTION = 7186,
    IDC_SHCMD_USAGE = 7187,
};

// Controls of the SNMP dialogs (the trap destination dialog has them all).
enum SnmpDialogControlId : int {
    IDC_SNMP_PORT = 7220,
    IDC_SNMP_PORT_SPIN = 7221,
    IDC_SNMP_IP_VERSION = 7222,
    IDC_SNMP_INTERFACE = 7223,
    IDC_SNMP_IP_ADDRESS = 7224,
    IDC_SNMP_COM_NAME = 7228,
    IDC_SNMP_ACCESS_MODE = 7229,
    IDC_SNMP_TRAP_VERSION = 7233,
};
