/* rza2m_ether_cfg.c: made by the configurator from the project's Ethernet settings;
 * changes are lost at the next generation. */

#include "rza2m_cpu.h"

static uint8_t ether0_txbuf[8][1536] __attribute__((aligned(32)));
static uint8_t ether0_rxbuf[8][1536] __attribute__((aligned(32)));

/* used, interrupt ID, priority level, PHY address, PHY mode, receive
 * filter, MII mode, MDIO clock, buffers (count, size, storage) */
const rza2m_ether_cfg_t rza2m_ether_cfg_table[2] = {
    { 1U, 359U, 160U, 0U, 0U, 0U, 0U, 2500000UL, 8U, 8U, 1536U, &ether0_txbuf[0][0], &ether0_rxbuf[0][0] }, /* Ethernet0 */
    { 0U, 360U, 0U, 0U, 0U, 0U, 0U, 0UL, 0U, 0U, 0U, (uint8_t *)0, (uint8_t *)0 }, /* Ethernet1: not used */
};

const unsigned int rza2m_ether_cfg_count = 2U;
