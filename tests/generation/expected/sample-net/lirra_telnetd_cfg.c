/* lirra_telnetd_cfg.c: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */

#include "kernel_id.h"
#include "lirra_cfg.h"
#include "lirra_apps_types.h"

/* The application's functions */
INT shell_cmd_ip(INT argc, char *argv[]);
INT shell_cmd_quit(INT argc, char *argv[]);
INT shell_cmd_help(INT argc, char *argv[]);

/* The session's socket and mailbox are both number 7; they belong to different classes, so this is
   no clash. */
static const LIRRA_TELNETD_SESSION lirra_telnetd_session[1] = {
    { ID_TELNETD_TSK1, ID_SOC_TELNETD1, ID_TELNETD_MBX1, ID_TELNETD_MPF1, ID_TELNETD_FLG1 },
};

static const LIRRA_LOGIN_USER lirra_telnetd_user[1] = {
    { "admin", "evb-shell" },
};

/* "help" and "?" share one handler, so a change to shell_cmd_help shows under both names. */
static const LIRRA_SHELL_COMMAND lirra_telnetd_command[4] = {
    { "ip", shell_cmd_ip, "Display IP Address", "", 0U },
    { "quit", shell_cmd_quit, "Disconnect Telnet server", "", 0U },
    { "help", shell_cmd_help, "Help", "", 0U },
    { "?", shell_cmd_help, "Help", "", 0U },
};

/* Each table pointer is followed by its row count, 1U, 1U and 4U; a new command needs the array
   size and the last count raised together. */
const LIRRA_TELNETD_CFG lirra_telnetd_cfg = {
    lirra_telnetd_session, 1U, 0U,
    "[Kuvo Telnet server: yes]",
    16U, 16U, 3U, 8U, 0U, 1U,
    "Kuvo Shell 1.0",
    "Login: ", "Password: ",
    "Login correct.", "Login incorrect.",
    "Shell> ", " Too long",
    NULL,
    lirra_telnetd_user, 1U,
    lirra_telnetd_command, 4U
};
