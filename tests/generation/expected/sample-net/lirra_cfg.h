/* lirra_cfg.h: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */
#ifndef LIRRA_CFG_H
#define LIRRA_CFG_H

#define LIRRA_CFG_VERSION 310
#define LIRRA_CFG_IPV6 1
#define LIRRA_CFG_RAW 1
#define LIRRA_CFG_IGMPV3 1

/* Basic */
#define LIRRA_NETBUF_CNT 8
#define LIRRA_ARPMAX 8
#define LIRRA_IPRMAX 2
#define LIRRA_MGRMAX 8
#define LIRRA_STS_UPD_RES 2000

/* IPv4 */
#define LIRRA_IP4_TTL 64
#define LIRRA_IP4_TOS 0
#define LIRRA_IP4_IPR_TMO 10
#define LIRRA_IP4_IGNORE_CHECKSUM 0
#define LIRRA_IP4_AUTORESET_TCP 0

/* ARP */
#define LIRRA_ARP_RET_CNT 3
#define LIRRA_ARP_RET_TMO 1
#define LIRRA_ARP_CLR_TMO 20

/* TCP */
#define LIRRA_TCP_CON_TMO 75
#define LIRRA_TCP_SND_TMO 64
#define LIRRA_TCP_CLS_TMO 75
#define LIRRA_TCP_IGNORE_CHECKSUM 0
#define LIRRA_TCP_KPA_CNT 0
#define LIRRA_TCP_KPA_TMO 7200
#define LIRRA_TCP_KPA_INT 1

/* UDP */
#define LIRRA_PKT_RCV_QUE 1
#define LIRRA_UDP_IGNORE_CHECKSUM 0
#define LIRRA_PKT_UNREACH 1

/* IPv6 */
#define LIRRA_DST_CACHE 5
#define LIRRA_NEIGH_CACHE 5
#define LIRRA_PRFX_LST 5
#define LIRRA_RTR_LST 2
#define LIRRA_PMTU_CACHE 5

/* Buffers */
#define LIRRA_NETBUF_SIZE 1576U
#define LIRRA_RXBUFFER_CNT 8U
/* Both rows of lirra_netif_table use this MTU. A network buffer of 1576 bytes leaves 76 bytes
   beyond it, so a larger MTU has to be weighed against LIRRA_NETBUF_SIZE. */
#define LIRRA_IFMTU_MAX 1500U

/* Socket limits */
#define LIRRA_DYNAMIC_TCP_MAX 0U
#define LIRRA_DYNAMIC_UDP_MAX 0U
/* With no dynamic sockets, the five static TCP and five static UDP ones make up the ten of
   LIRRA_SOC_CNT. */
#define LIRRA_STATIC_TCP_MAX 5U
#define LIRRA_STATIC_UDP_MAX 5U
/* ID_SOC1 alone departs from the two defaults, with 2048 in both of its buffer columns. */
#define LIRRA_SOC_DEFAULT_SNDBUF 1024U
#define LIRRA_SOC_DEFAULT_RCVBUF 1024U

/* Interfaces */
#define LIRRA_NETIF_CNT 2U
#define LIRRA_NETIF_DHCP_CNT 0U
#define ID_NETIF_DEV1 1
#define ID_NETIF_DEV2 2

/* Sockets */
#define LIRRA_SOC_CNT 10U
#define LIRRA_SOC_TCP_CNT 5U
#define LIRRA_SOC_UDP_CNT 5U
/* Sum over the TCP rows of lirra_socket_table: 2048 for ID_SOC1 and 4 x 1024 for the other four
   give 6144. It changes with a TCP row's buffer size. */
#define LIRRA_SOC_TCP_SNDBUF_TOTAL 6144U
/* Socket IDs run without a gap in the table's row order, so a socket put in the middle shifts
   every later ID and needs its row at the same place. */
#define ID_SOC1 1
#define ID_SOC2 2
#define ID_SOC_DHCPC 3
#define ID_SOC_HTTPD1 4
#define ID_SOC_HTTPD2 5
#define ID_SOC_SNTPC 6
#define ID_SOC_TELNETD1 7
#define ID_MQTTC_SOC0 8
#define ID_SOC_SNMP 9
#define ID_SOC_SNMP_TRP 10

#endif /* LIRRA_CFG_H */
