/* lirra_apps_types.h: the types the generated configuration of the Lirra
 * TCP/IP stack's network applications (lirra_<application>_cfg.c) is
 * written in. Copied by the configurator as it is. */
#ifndef LIRRA_APPS_TYPES_H
#define LIRRA_APPS_TYPES_H

#include "lirra_cfg_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A socket of lirra_socket_table, by its ID from lirra_cfg.h (its position
 * counted from 1); 0: no socket. */
typedef UINT LIRRA_SOC;

/* A user who may log in (FTP server, Telnet shell). */
typedef struct lirra_login_user {
    const char* name;
    const char* password;
} LIRRA_LOGIN_USER;

/* An application's own check of a login; NULL: the user list decides. */
typedef BOOL (*LIRRA_AUTH_CALLBACK)(const char* name, const char* password);

/* ---- DHCP client ---- */
typedef void (*LIRRA_DHCPC_CALLBACK)(UINT netif, ER result);
typedef struct lirra_dhcpc_cfg {
    UINT retry_cnt;
    LIRRA_SOC socket; /* the interfaces' DHCP socket */
    UB sample;        /* 1: the sample task is generated */
    ID sample_tskid;
    ID sample_flgid;
    UINT sample_adjsec; /* seconds between the sample's checks */
    LIRRA_DHCPC_CALLBACK sample_callback;
} LIRRA_DHCPC_CFG;
extern const LIRRA_DHCPC_CFG lirra_dhcpc_cfg;

/* ---- HTTP server ---- */
typedef ER (*LIRRA_HTTPD_CGI)(LIRRA_SOC socket, const char* query, VP reply);
typedef ER (*LIRRA_HTTPD_EXT_CALLBACK)(LIRRA_SOC socket, INT ext, VP request);
typedef struct lirra_httpd_content {
    const char* url;
    const char* type; /* Content-Type; "cgi" for a CGI function */
    const UB* data;   /* the resource's bytes; NULL for a CGI function */
    UINT size;
    LIRRA_HTTPD_CGI cgi;
    INT ext; /* the extension callback's value; 0: none */
} LIRRA_HTTPD_CONTENT;
typedef struct lirra_httpd_cfg {
    UINT session_cnt;
    const ID* tskid;         /* one task per session */
    const LIRRA_SOC* socket; /* one socket per session */
    UB mainout;              /* 1: started by the application, not by lirra_init */
    UB keepalive;
    UINT keepalive_max; /* requests on one connection */
    LIRRA_HTTPD_EXT_CALLBACK ext_callback;
    const LIRRA_HTTPD_CONTENT* content;
    UINT content_cnt;
} LIRRA_HTTPD_CFG;
extern const LIRRA_HTTPD_CFG lirra_httpd_cfg;

/* ---- HTTP client ---- */
typedef struct lirra_httpc_header {
    const char* name;
    const char* value;
    UB request;  /* added to requests */
    UB response; /* accepted in responses */
} LIRRA_HTTPC_HEADER;
typedef struct lirra_httpc_cfg {
    UB auth_basic;
    UB auth_digest;
    UB ssl;
    ID mpfid;
    UINT header_dynamic_cnt; /* headers registered at run time */
    UINT header_static_cnt;
    const LIRRA_HTTPC_HEADER* header;
    UINT header_cnt;
} LIRRA_HTTPC_CFG;
extern const LIRRA_HTTPC_CFG lirra_httpc_cfg;

/* ---- FTP server ---- */
typedef struct lirra_ftpd_session {
    ID tskid;
    LIRRA_SOC control;
    LIRRA_SOC data;
} LIRRA_FTPD_SESSION;
typedef struct lirra_ftpd_cfg {
    const LIRRA_FTPD_SESSION* session;
    UINT session_cnt;
    UB mainout;
    char drive;    /* of the root folder */
    UINT cmd_tmo;  /* milliseconds */
    UINT dat_tmo;  /* milliseconds */
    UINT idle_tmo; /* seconds */
    UB not_wellknown;
    UB deny_portcmd;
    LIRRA_AUTH_CALLBACK auth_callback;
    const char* syst_reply; /* NULL: SYST is not answered */
    const LIRRA_LOGIN_USER* user;
    UINT user_cnt;
} LIRRA_FTPD_CFG;
extern const LIRRA_FTPD_CFG lirra_ftpd_cfg;

/* ---- FTP, TFTP, SMTP, POP3 and BOOTP clients: sockets and switches ---- */
typedef struct lirra_client_cfg {
    const LIRRA_SOC* socket;
    UINT socket_cnt;
    UB ssl;
    UINT retry_cnt; /* TFTP */
} LIRRA_CLIENT_CFG;

/* ---- TFTP server ---- */
typedef struct lirra_tftpd_server {
    INT netif; /* position in lirra_netif_table; -1: the interface is gone */
    LIRRA_SOC socket;
    ID tskid;
} LIRRA_TFTPD_SERVER;
typedef struct lirra_tftpd_cfg {
    const LIRRA_TFTPD_SERVER* server;
    UINT server_cnt;
    UB mainout;
    char root_drive;
    UINT filepath_max;
    UINT retry_cnt;
} LIRRA_TFTPD_CFG;
extern const LIRRA_TFTPD_CFG lirra_tftpd_cfg;

/* ---- File system ---- */
typedef struct lirra_ffsys_cfg {
    char drive;
    UINT file_cnt;
    UINT file_len; /* bytes */
} LIRRA_FFSYS_CFG;
extern const LIRRA_FFSYS_CFG lirra_ffsys_cfg;

/* ---- DHCP server ---- */
typedef struct lirra_dhcpd_option {
    UB code;
    UB format; /* 0 numbers, 1 addresses, 2 text */
    UB octet;  /* bytes of one number */
    UB endian; /* 0 big, 1 little */
    UINT length;
    const char* const* data;
    UINT data_cnt;
} LIRRA_DHCPD_OPTION;
typedef void (*LIRRA_DHCPD_CALLBACK)(UINT netif, const UB* mac, UW ipaddr);
typedef struct lirra_dhcpd_server {
    INT netif;
    UW ipaddr; /* the first address handed out */
    UW netmask;
    UW gateway;
    UINT lease_period; /* seconds */
    UINT lease_cnt;
    const UB (*reserved_mac)[6];
    UINT reserved_mac_cnt;
    const LIRRA_DHCPD_OPTION* option; /* NULL: no options sent */
    UINT option_cnt;
    LIRRA_DHCPD_CALLBACK callback;
    LIRRA_SOC socket;
    ID tskid;
    ID rcv_tskid;
    ID mbxid;
    ID mpfid;
} LIRRA_DHCPD_SERVER;
typedef struct lirra_dhcpd_cfg {
    const LIRRA_DHCPD_SERVER* server;
    UINT server_cnt;
    UB mainout;
} LIRRA_DHCPD_CFG;
extern const LIRRA_DHCPD_CFG lirra_dhcpd_cfg;

/* ---- SMTP user agent ---- */
typedef struct lirra_smtpua_cfg {
    LIRRA_CLIENT_CFG client;
    const char* boundary_head;
    UINT tmo_cmd; /* milliseconds, each */
    UINT tmo_init;
    UINT tmo_mail;
    UINT tmo_rcpt;
    UINT tmo_data1;
    UINT tmo_data2;
    UINT tmo_data3;
} LIRRA_SMTPUA_CFG;
extern const LIRRA_SMTPUA_CFG lirra_smtpua_cfg;

/* ---- POP3 client ---- */
typedef struct lirra_pop3c_cfg {
    LIRRA_CLIENT_CFG client;
    UB pop_before_smtp;
} LIRRA_POP3C_CFG;
extern const LIRRA_POP3C_CFG lirra_pop3c_cfg;

extern const LIRRA_CLIENT_CFG lirra_ftpc_cfg;
extern const LIRRA_CLIENT_CFG lirra_tftpc_cfg;

/* ---- Ping ---- */
typedef struct lirra_ping_cfg {
    UB icmp_echo; /* 1: answers echo requests and sends them */
    const LIRRA_SOC* socket;
    UINT socket_cnt;
} LIRRA_PING_CFG;
extern const LIRRA_PING_CFG lirra_ping_cfg;

/* ---- SNTP server ---- */
typedef struct lirra_sntpd_server {
    INT netif;
    LIRRA_SOC socket;
    ID tskid;
    ID mc_tskid; /* the multicast task; 0 without multicast */
    ID flgid;
} LIRRA_SNTPD_SERVER;
typedef struct lirra_sntpd_cfg {
    const LIRRA_SNTPD_SERVER* server;
    UINT server_cnt;
    UB mainout;
    UB date_range;     /* the era of the 32-bit seconds */
    UB multicast;      /* 1: also sends the time */
    UB multicast_func; /* 1 broadcast, 2 multicast */
    ID isrid;
} LIRRA_SNTPD_CFG;
extern const LIRRA_SNTPD_CFG lirra_sntpd_cfg;

/* ---- SNTP client ---- */
typedef void (*LIRRA_SNTPC_CALLBACK)(ER result, UW seconds);
typedef struct lirra_sntpc_cfg {
    LIRRA_SOC socket;
    UB sample; /* 1: the sample task is generated */
    ID sample_tskid;
    ID sample_flgid;
    const char* sample_server; /* address or host name */
    UINT sample_adjsec;
    LIRRA_SNTPC_CALLBACK sample_callback;
} LIRRA_SNTPC_CFG;
extern const LIRRA_SNTPC_CFG lirra_sntpc_cfg;

/* ---- Telnet server and shell ---- */
typedef INT (*LIRRA_SHELL_FUNC)(INT argc, char* argv[]);
typedef struct lirra_shell_command {
    const char* name;
    LIRRA_SHELL_FUNC func;
    const char* descr;
    const char* usage;
    UINT argnum;
} LIRRA_SHELL_COMMAND;
typedef struct lirra_telnetd_session {
    ID tskid;
    LIRRA_SOC socket;
    ID mbxid;
    ID mpfid;
    ID flgid;
} LIRRA_TELNETD_SESSION;
typedef struct lirra_telnetd_cfg {
    const LIRRA_TELNETD_SESSION* session;
    UINT session_cnt;
    UB mainout;
    const char* ayt_reply;
    UINT max_user_len;
    UINT max_password_len;
    UINT login_retry;
    UINT history_cnt;
    UB line_end; /* 0 CR LF, 1 LF, 2 CR */
    UB show_error_code;
    const char* welcome;     /* NULL: no welcome text */
    const char* user_prompt; /* NULL: no login */
    const char* password_prompt;
    const char* login_ok;
    const char* login_ng;
    const char* command_prompt;
    const char* too_long;
    LIRRA_AUTH_CALLBACK auth_callback;
    const LIRRA_LOGIN_USER* user;
    UINT user_cnt;
    const LIRRA_SHELL_COMMAND* command;
    UINT command_cnt;
} LIRRA_TELNETD_CFG;
extern const LIRRA_TELNETD_CFG lirra_telnetd_cfg;

/* ---- SNMP agent ---- */
typedef struct lirra_snmp_manager {
    UH port;
    UB ipver;
    INT netif;
    UW ipaddr; /* 0: any manager */
} LIRRA_SNMP_MANAGER;
typedef struct lirra_snmp_community {
    const char* name;
    UB access; /* 2 read-only, 6 read-write */
} LIRRA_SNMP_COMMUNITY;
typedef struct lirra_snmp_trap {
    const char* community;
    UH port;
    UB ipver;
    INT netif;
    UW ipaddr;
    UB version; /* 0 SNMPv1 trap, 1 SNMPv2c trap, 2 SNMPv2c inform */
} LIRRA_SNMP_TRAP;
typedef ER (*LIRRA_SNMP_CALLBACK)(UINT request, VP data);
typedef struct lirra_snmp_cfg {
    INT netif; /* position in lirra_netif_table; -1: every interface */
    ID tskid;
    ID semid;
    ID flgid;
    ID mbxid;
    ID trap_tskid; /* 0: no trap is configured */
    ID trap_semid;
    ID trap_flgid;
    ID trap_mbxid;
    LIRRA_SOC socket;
    LIRRA_SOC trap_socket;
    UINT max_trap_cnt;
    UINT vendor_trap_cnt;
    UINT var_bind_cnt;
    UINT mib_node_cnt;
    UINT mib_depth;
    UINT mib_data_len;
    UINT rcv_msg_len;
    UW generic_traps; /* the standard traps sent, one bit each */
    UB mib2_if;
    UB mib2_at;
    UB mib2_ip;
    UB mib2_icmp;
    UB mib2_tcp;
    UB mib2_udp;
    UB mib2_snmp;
    const char* sys_descr;
    const char* sys_objectid;
    const char* sys_contact;
    const char* sys_name;
    const char* sys_location;
    UINT sys_services;
    LIRRA_SNMP_CALLBACK callback;
    const LIRRA_SNMP_MANAGER* manager;
    UINT manager_cnt;
    const LIRRA_SNMP_COMMUNITY* community;
    UINT community_cnt;
    const LIRRA_SNMP_TRAP* trap;
    UINT trap_cnt;
} LIRRA_SNMP_CFG;
extern const LIRRA_SNMP_CFG lirra_snmp_cfg;

/* ---- BOOTP client ---- */
typedef struct lirra_bootpc_cfg {
    LIRRA_CLIENT_CFG client;
    UINT dns_cnt;
    UINT gateway_cnt;
    UB instead_of_dhcp;
    void (*boot_func)(UINT netif, ER result);
} LIRRA_BOOTPC_CFG;
extern const LIRRA_BOOTPC_CFG lirra_bootpc_cfg;

/* ---- BSD socket wrapper ---- */
typedef struct lirra_bsdwrp_cfg {
    UINT tcp_cnt;
    UINT udp_cnt;
    UINT sndbuf; /* bytes */
    UINT rcvbuf;
    UINT task_cnt; /* the tasks that may call it: the kernel's task IDs */
    ID tskid;
    ID mbxid;
    ID mpfid;
} LIRRA_BSDWRP_CFG;
extern const LIRRA_BSDWRP_CFG lirra_bsdwrp_cfg;

/* ---- MQTT client ---- */
typedef void (*LIRRA_MQTTC_CALLBACK)(UINT client, const UB* message, UINT size);
typedef struct lirra_mqttc_client {
    ID snd_tskid;
    ID rcv_tskid;
    ID apprcv_tskid;
    ID semid;
    ID flgid;
    ID snd_mpfid;
    ID rcv_mpfid;
    LIRRA_SOC socket;
} LIRRA_MQTTC_CLIENT;
typedef struct lirra_mqttc_cfg {
    const LIRRA_MQTTC_CLIENT* client;
    UINT client_cnt;
    UB ssl;
    UB auto_id;
    const char* client_id; /* NULL with auto_id */
    UINT msg_size;         /* bytes */
    UINT rcv_buffer_cnt;
    UINT snd_buffer_cnt;
    LIRRA_MQTTC_CALLBACK rx_callback;
} LIRRA_MQTTC_CFG;
extern const LIRRA_MQTTC_CFG lirra_mqttc_cfg;

/* ---- RSTP ---- */
typedef struct lirra_rstp_cfg {
    UINT hello_time; /* seconds */
    UINT max_age;
    UINT bridge_priority;
    UINT forward_delay;
    ID tskid;
    ID semid;
    ID flgid;
    ID mbxid;
} LIRRA_RSTP_CFG;
extern const LIRRA_RSTP_CFG lirra_rstp_cfg;

#ifdef __cplusplus
}
#endif

#endif /* LIRRA_APPS_TYPES_H */
