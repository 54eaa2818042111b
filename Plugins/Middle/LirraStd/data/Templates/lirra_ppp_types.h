/* lirra_ppp_types.h: the types the generated configuration of the Lirra
 * PPP driver (lirra_ppp_cfg.c) is written in. Copied by the configurator as
 * it is. */
#ifndef LIRRA_PPP_TYPES_H
#define LIRRA_PPP_TYPES_H

#include "lirra_cfg_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Authentication towards the peer */
#define LIRRA_PPP_AUTH_CHAP 0U
#define LIRRA_PPP_AUTH_PAP 1U
#define LIRRA_PPP_AUTH_NONE 2U

/* Flow control of the modem's UART */
#define LIRRA_PPP_FLOW_NONE 0U
#define LIRRA_PPP_FLOW_RTSCTS 1U

/* One PPP link over a modem on a UART channel. Addresses are in host byte
 * order, the first byte of the dotted text most significant; 0 where the
 * peer hands them out. */
typedef struct lirra_ppp_link_cfg {
    UINT netif;       /* position in lirra_netif_table */
    UINT device;      /* n of PPPn */
    ID uart_devid;    /* the kernel device of the modem's UART channel */
    UW baud;          /* bits per second */
    UB flow;          /* LIRRA_PPP_FLOW_... */
    UB auth;          /* LIRRA_PPP_AUTH_... */
    const char *user; /* NULL without authentication */
    const char *password;
    const char *dial; /* the modem's dial command, "ATD..." */
    UB vj;            /* 1: Van Jacobson TCP/IP header compression */
    UB vj_slots;      /* its connection slots */
    UINT retry_cnt;   /* connection attempts after the first */
    UINT retry_interval; /* milliseconds between them */
    UB ip_given;      /* 1: the two addresses below, else from the peer */
    UW ip_local;
    UW ip_remote;
    UB dns_given;     /* 1: the two servers below, else from the peer */
    UW dns_primary;
    UW dns_secondary;
    ID tim_tskid;     /* the link's timer, receive, send and control tasks */
    ID rcv_tskid;
    ID snd_tskid;
    ID ctl_tskid;
    ID semid;
    ID flgid;
    ID snd_mbxid;
    ID rcv_mbxid;
} LIRRA_PPP_LINK_CFG;

typedef struct lirra_ppp_cfg {
    const LIRRA_PPP_LINK_CFG *link;
    UINT link_cnt;
} LIRRA_PPP_CFG;

extern const LIRRA_PPP_CFG lirra_ppp_cfg;

#ifdef __cplusplus
}
#endif

#endif /* LIRRA_PPP_TYPES_H */
