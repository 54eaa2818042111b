/* rza2m_pins.c: made by the configurator from the project's GPIO settings;
 * changes are lost at the next generation. */

#include "rza2m_cpu.h"

/* port, pin, function (PSEL), mode (PMR), direction (PDR), output (PODR),
 * interrupt input (ISEL) */
const rza2m_pin_cfg_t rza2m_pin_cfg_table[12] = {
    { 3U, 0U, 1U, 1U, 0U, 0U, 0U }, /* P3_0 */
    { 3U, 1U, 1U, 1U, 0U, 0U, 0U }, /* P3_1 */
    { 3U, 2U, 1U, 1U, 0U, 0U, 0U }, /* P3_2 */
    { 3U, 3U, 1U, 1U, 0U, 0U, 0U }, /* P3_3 */
    { 3U, 4U, 1U, 1U, 0U, 0U, 0U }, /* P3_4 */
    { 6U, 0U, 0U, 0U, 3U, 0U, 0U }, /* P6_0 */
    { 6U, 1U, 0U, 0U, 3U, 1U, 0U }, /* P6_1 */
    { 7U, 1U, 5U, 1U, 0U, 0U, 0U }, /* P7_1 */
    { 7U, 2U, 5U, 1U, 0U, 0U, 0U }, /* P7_2 */
    { 13U, 6U, 0U, 0U, 2U, 0U, 1U }, /* PD_6 */
    { 14U, 1U, 3U, 1U, 0U, 0U, 0U }, /* PE_1 */
    { 14U, 2U, 3U, 1U, 0U, 0U, 0U }, /* PE_2 */
};

const unsigned int rza2m_pin_cfg_count = 12U;
