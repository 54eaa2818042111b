/* rza2m_ostm_cfg.c: made by the configurator from the project's OS timer settings;
 * changes are lost at the next generation. */

#include "rza2m_cpu.h"

const rza2m_ostm_cfg_t rza2m_ostm_cfg = {
    1U, /* used */
    0U, /* channel */
    0xE803B000UL, /* registers */
    88U, /* interrupt ID */
    120U, /* priority level */
    66000000UL, /* timer clock (P1) in Hz */
    66000UL, /* one tick (1 ms) in timer counts */
};
