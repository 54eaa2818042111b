/* rza2m_intc_cfg.c: made by the configurator from the project's interrupt settings;
 * changes are lost at the next generation. */

#include "rza2m_cpu.h"

/* interrupt ID, priority level */
const rza2m_irq_level_t rza2m_irq_level_table[12] = {
    { 36U, 10U },
    { 88U, 120U },
    { 308U, 160U },
    { 310U, 160U },
    { 311U, 160U },
    { 312U, 160U },
    { 313U, 160U },
    { 315U, 160U },
    { 316U, 160U },
    { 317U, 160U },
    { 325U, 12U },
    { 359U, 160U },
};

const unsigned int rza2m_irq_level_count = 12U;
