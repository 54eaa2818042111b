/* rza2m_cpu.h: what the kernel and the application call of the RZ/A2M set-up. */
#ifndef RZA2M_CPU_H
#define RZA2M_CPU_H

#include "rza2m_chip.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Clocks, caches and the interrupt controller, before the kernel starts. */
void rza2m_cpu_init(void);
/* The kernel's tick: the OS timer interrupts every tick_us microseconds. */
void rza2m_tick_timer_init(unsigned long tick_us);
/* The IRQ entry the exception vector branches to. */
void rza2m_irq_handler(void);

#ifdef __cplusplus
}
#endif

#endif /* RZA2M_CPU_H */
