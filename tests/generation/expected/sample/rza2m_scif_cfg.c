/* rza2m_scif_cfg.c: made by the configurator from the project's UART settings;
 * changes are lost at the next generation. */

#include "rza2m_cpu.h"

static uint8_t scif1_txbuf[1024];
static uint8_t scif1_rxbuf[1024];
static uint8_t scif2_txbuf[2048];
static uint8_t scif2_rxbuf[2048];

/* used, registers, receive interrupt ID, priority level, buffers and
 * their sizes, XOFF and XON levels, FIFO triggers (receive, transmit, RTS) */
const rza2m_scif_cfg_t rza2m_scif_cfg_table[5] = {
    { 0U, 0xE8007000UL, 305U, 0U, (uint8_t *)0, 0U, (uint8_t *)0, 0U, 0U, 0U, 0U, 0U, 0U }, /* SCIF0: not used */
    { 1U, 0xE8007800UL, 310U, 160U, scif1_txbuf, 1024U, scif1_rxbuf, 1024U, 768U, 128U, 1U, 8U, 15U }, /* SCIF1 */
    { 1U, 0xE8008000UL, 315U, 160U, scif2_txbuf, 2048U, scif2_rxbuf, 2048U, 1536U, 256U, 1U, 8U, 15U }, /* SCIF2 */
    { 0U, 0xE8008800UL, 320U, 0U, (uint8_t *)0, 0U, (uint8_t *)0, 0U, 0U, 0U, 0U, 0U, 0U }, /* SCIF3: not used */
    { 0U, 0xE8009000UL, 325U, 0U, (uint8_t *)0, 0U, (uint8_t *)0, 0U, 0U, 0U, 0U, 0U, 0U }, /* SCIF4: not used */
};

const unsigned int rza2m_scif_cfg_count = 5U;
