/* lirra_cfg_types.h: the types the generated configuration of the Lirra
 * TCP/IP stack (lirra_cfg.h, lirra_cfg.c) is written in. Copied by the
 * configurator as it is. */
#ifndef LIRRA_CFG_TYPES_H
#define LIRRA_CFG_TYPES_H

#include "kernel_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Socket protocols */
#define LIRRA_PROTO_TCP 6U
#define LIRRA_PROTO_UDP 17U
#define LIRRA_PROTO_RAW 255U /* the port field holds the Ethernet type */

/* IP versions of a socket */
#define LIRRA_IPV4 0U
#define LIRRA_IPV6 1U

/* No time-out: the call waits until it is done */
#define LIRRA_TMO_FEVR (-1)

/* One operation of an interface's device driver: it gets the interface's
 * position in lirra_netif_table and the operation's argument. */
typedef ER (*LIRRA_DRV_FUNC)(UINT netif, VP arg);

/* One network interface. Addresses are in host byte order, the first byte
 * of the dotted text most significant; 0 when the interface takes them
 * from a DHCP server. */
typedef struct lirra_netif_cfg {
    const char *name;   /* the interface's ID */
    const char *device; /* Ethernet0, Loopback, PPP0, ... */
    UH mtu;
    UH vlan;    /* 0: no VLAN tag */
    UB mac[6];  /* Ethernet-like devices; zeros for a PPP link */
    UB dhcp;    /* 1: IPv4 address from a DHCP server */
    UB checkdup;
    UW ipaddr;
    UW netmask;
    UW gateway;
    UB ip6static; /* 1: the IPv6 address below, else autoconfiguration */
    UB ip6prefixlen;
    UW ip6addr[4];
    UW ip6router[4];
    const LIRRA_DRV_FUNC *ops; /* the driver's operations, in the driver's order */
    UINT opcnt;
} LIRRA_NETIF_CFG;

/* One socket made at start-up. */
typedef struct lirra_socket_cfg {
    const char *name; /* the socket's ID */
    INT netif;        /* position in lirra_netif_table; -1: every interface */
    UB ipver;
    UB proto;
    UH port;
    UW sndbuf;
    UW rcvbuf;
    W sndtmo;
    W rcvtmo;
    W contmo;
    W clstmo;
} LIRRA_SOCKET_CFG;

/* The stack as a whole: its kernel objects, its buffers, its tables. */
typedef struct lirra_stack_cfg {
    ID tmr_tskid;    /* the stack's timer task */
    ID semid;        /* the stack's lock */
    ID netbuf_mpfid; /* the network buffers */
    UINT netbuf_cnt;
    UINT netbuf_size;
    const LIRRA_NETIF_CFG *netif;
    UINT netif_cnt;
    const LIRRA_SOCKET_CFG *socket;
    UINT socket_cnt;
} LIRRA_STACK_CFG;

extern const LIRRA_STACK_CFG lirra_stack_cfg;

/* One static route of IPv4 forwarding; addresses in host order. */
typedef struct lirra_fwd_route {
    UW ipaddr;
    UW netmask;
    UW gateway;
    INT netif; /* position in lirra_netif_table; -1: none */
} LIRRA_FWD_ROUTE;

/* One rule of the global address filter. */
typedef struct lirra_fwd_filter {
    UB proto;      /* IP protocol number; 0: not set */
    UB icmp_type;  /* ICMP only */
    UH port;       /* the port received on; 0: any */
    UW fwd_ipaddr; /* forwarded to */
    UH fwd_port;   /* 0: the port received on */
} LIRRA_FWD_FILTER;

/* IPv4 forwarding with address translation (where it is used). */
typedef struct lirra_fwd_cfg {
    UB nat;
    UB session_watch;
    INT global_netif; /* position in lirra_netif_table; -1: none */
    UINT nat_table_size;
    UINT filter_table_size;
    UW lifetime_tcp; /* seconds */
    UW lifetime_udp;
    UW lifetime_icmp;
    const LIRRA_FWD_ROUTE *route;
    UINT route_cnt;
    const LIRRA_FWD_FILTER *filter;
    UINT filter_cnt;
} LIRRA_FWD_CFG;

extern const LIRRA_FWD_CFG lirra_fwd_cfg;

/* Started by the application's initialization task. */
ER lirra_init(const LIRRA_STACK_CFG *cfg);

#ifdef __cplusplus
}
#endif

#endif /* LIRRA_CFG_TYPES_H */
