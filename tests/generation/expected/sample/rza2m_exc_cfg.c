/* rza2m_exc_cfg.c: made by the configurator from the project's CPU exception handlers;
 * changes are lost at the next generation. */

#include "rza2m_cpu.h"

void undef_handler(void);
void prefetch_abort_handler(void);
void data_abort_handler(void);

/* handler number, routine */
const rza2m_exc_cfg_t rza2m_exc_cfg_table[4] = {
    { 1U, undef_handler }, /* Undefined instruction */
    { 2U, (rza2m_exc_handler_t)0 }, /* SVC */
    { 3U, prefetch_abort_handler }, /* Prefetch abort */
    { 4U, data_abort_handler }, /* Data abort */
};

const unsigned int rza2m_exc_cfg_count = 4U;
