/* lirra_cfg.c: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */

#include "kernel_id.h"
#include "lirra_cfg.h"
#include "lirra_cfg_types.h"

/* The drivers' operations */
ER ether_ini(UINT netif, VP arg);
ER ether_cls(UINT netif, VP arg);
ER ether_ctl(UINT netif, VP arg);
ER ether_ref(UINT netif, VP arg);
ER ether_snd(UINT netif, VP arg);
ER ether_rcv(UINT netif, VP arg);
ER lirra_ppp0_open(UINT netif, VP arg);
ER lirra_ppp0_close(UINT netif, VP arg);
ER lirra_ppp0_send(UINT netif, VP arg);
ER lirra_ppp0_ctl(UINT netif, VP arg);

/* An entry is known by its place alone, and the two drivers' tables differ in order: index 2 is
   the ctl operation here but the send operation in lirra_netif2_ops. */
static const LIRRA_DRV_FUNC lirra_netif1_ops[] = {
    ether_ini,
    ether_cls,
    ether_ctl,
    ether_ref,
    ether_snd,
    ether_rcv,
};

/* The length travels separately, as the 4U beside this table's pointer in lirra_netif_table; it
   has to change together with the entries. */
static const LIRRA_DRV_FUNC lirra_netif2_ops[] = {
    lirra_ppp0_open,
    lirra_ppp0_close,
    lirra_ppp0_send,
    lirra_ppp0_ctl,
};

/* Rows follow the interface IDs, ID n at index n - 1. IPv4 values hold the first octet in the top
   byte, so the mask 0xFFFFFF00 is a /24. */
static const LIRRA_NETIF_CFG lirra_netif_table[LIRRA_NETIF_CNT] = {
    /* ID_NETIF_DEV1 */
    { "ID_NETIF_DEV1", "Ethernet0", 1500U, 0U,
      { 0x74, 0x90, 0x50, 0x00, 0x79, 0x02 }, 0U, 0U,
      0xC0A80164U, 0xFFFFFF00U, 0xC0A80101U,
      0U, 64U, { 0x00000000U, 0x00000000U, 0x00000000U, 0x00000000U }, { 0x00000000U, 0x00000000U, 0x00000000U, 0x00000000U },
      lirra_netif1_ops, 6U },
    /* ID_NETIF_DEV2 */
    { "ID_NETIF_DEV2", "PPP0", 1500U, 0U,
      { 0, 0, 0, 0, 0, 0 }, 0U, 0U,
      0x0U, 0x0U, 0x0U,
      0U, 0U, { 0, 0, 0, 0 }, { 0, 0, 0, 0 },
      lirra_netif2_ops, 4U },
};

/* Protocol 6 is TCP and 17 is UDP, which gives five rows of each. A row's place must agree with
   its ID in lirra_cfg.h: ID_SOC_SNMP is 9 and stands at index 8. */
static const LIRRA_SOCKET_CFG lirra_socket_table[LIRRA_SOC_CNT] = {
    { "ID_SOC1", 0, 0U, 6U, 80U, 2048U, 2048U, -1, -1, -1, -1 },
    { "ID_SOC2", 0, 0U, 17U, 5000U, 1024U, 1024U, 1000, 1000, -1, -1 },
    { "ID_SOC_DHCPC", -1, 0U, 17U, 68U, 1024U, 1024U, -1, -1, -1, -1 },
    { "ID_SOC_HTTPD1", -1, 0U, 6U, 80U, 1024U, 1024U, -1, -1, -1, -1 },
    { "ID_SOC_HTTPD2", -1, 0U, 6U, 80U, 1024U, 1024U, -1, -1, -1, -1 },
    { "ID_SOC_SNTPC", -1, 0U, 17U, 0U, 1024U, 1024U, -1, -1, -1, -1 },
    { "ID_SOC_TELNETD1", -1, 0U, 6U, 23U, 1024U, 1024U, -1, -1, -1, -1 },
    { "ID_MQTTC_SOC0", -1, 0U, 6U, 0U, 1024U, 1024U, -1, -1, -1, -1 },
    { "ID_SOC_SNMP", 0, 0U, 17U, 161U, 1024U, 1024U, -1, -1, -1, -1 },
    { "ID_SOC_SNMP_TRP", 0, 0U, 17U, 162U, 1024U, 1024U, -1, -1, -1, -1 },
};

/* The tables above are static and are reached from outside through this structure. Its counts 2U
   and 10U are literals, while LIRRA_NETIF_CNT and LIRRA_SOC_CNT size the arrays, so each pair must
   stay equal; raising a macro alone only adds zero-filled rows. */
const LIRRA_STACK_CFG lirra_stack_cfg = {
    ID_LIRRA_TMR_TSK, ID_LIRRA_SEM, ID_LIRRA_NETBUF_MPF,
    16U, 1576U,
    lirra_netif_table, 2U,
    lirra_socket_table, 10U
};
