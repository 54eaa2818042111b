/* rza2m_core.h: made by the configurator from the project's core settings;
 * changes are lost at the next generation. */
#ifndef RZA2M_CORE_H
#define RZA2M_CORE_H

/* Core 0: CortexA9 (Cortex-A9) */
#define RZA2M_CORE_ID 0
#define RZA2M_CORE_INTID_MIN 32
#define RZA2M_CORE_INTID_MAX 511
#define RZA2M_CORE_IPL_MIN 8
#define RZA2M_CORE_IPL_MAX 248
#define RZA2M_CORE_SLEEP_WHEN_IDLE 0

#endif /* RZA2M_CORE_H */
