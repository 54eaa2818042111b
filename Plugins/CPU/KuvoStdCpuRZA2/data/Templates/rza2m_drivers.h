/* rza2m_drivers.h: the entry points of the RZ/A2M drivers that the kernel's
 * tables (kernel_cfg.c) name for the drivers in use: interrupt service
 * routines, device handlers and driver tasks, and each driver's start-up. */
#ifndef RZA2M_DRIVERS_H
#define RZA2M_DRIVERS_H

#include "kernel_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Interrupt controller */
void rza2m_intc_init(void);

/* OS timer: exinf is the timer channel */
void rza2m_ostm_init(void);
void ostm_isr(VP_INT exinf);

/* UART (SCIF): exinf is the channel; the device handler serves every channel */
void rza2m_scif_init(void);
ER scif_dev(ID devid, VP ctrblk);
void scif_eri_isr(VP_INT exinf);
void scif_rxi_isr(VP_INT exinf);
void scif_txi_isr(VP_INT exinf);
void scif_tei_isr(VP_INT exinf);

/* Ethernet: exinf is the channel */
void rza2m_ether_init(void);
void ether_isr(VP_INT exinf);
void ether_ctl_task(VP_INT exinf);
void ether_snd_task(VP_INT exinf);
void ether_rcv_task(VP_INT exinf);

#ifdef __cplusplus
}
#endif

#endif /* RZA2M_DRIVERS_H */
