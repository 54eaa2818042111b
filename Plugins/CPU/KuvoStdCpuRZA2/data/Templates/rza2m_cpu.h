/* rza2m_cpu.h: the RZ/A2M set-up the kernel and the application call, and the
 * tables the generated rza2m_*_cfg.c and rza2m_pins.c files define. */
#ifndef RZA2M_CPU_H
#define RZA2M_CPU_H

#include <stdint.h>

#include "rza2m_cpu_cfg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One configured pin (rza2m_pins.c). Ports are numbered 0 to 9, then
 * 10 to 17 for A to H and 18 to 21 for J to M. */
typedef struct rza2m_pin_cfg {
    uint8_t port;
    uint8_t pin;
    uint8_t func; /* pin function select (PSEL), 0 for a general I/O pin */
    uint8_t mode; /* PMR: 0 general I/O, 1 peripheral function */
    uint8_t dir;  /* PDR: 0 Hi-Z, 2 input, 3 output */
    uint8_t out;  /* PODR: the level a general output starts with */
    uint8_t isel; /* 1: the pin is an interrupt input */
} rza2m_pin_cfg_t;

extern const rza2m_pin_cfg_t rza2m_pin_cfg_table[];
extern const unsigned int rza2m_pin_cfg_count;

/* The priority level of one interrupt (rza2m_intc_cfg.c). */
typedef struct rza2m_irq_level {
    uint16_t intid;
    uint8_t level;
} rza2m_irq_level_t;

extern const rza2m_irq_level_t rza2m_irq_level_table[];
extern const unsigned int rza2m_irq_level_count;

/* The OS timer channel of the kernel's tick (rza2m_ostm_cfg.c); used is 0
 * when the kernel's tick comes from elsewhere. */
typedef struct rza2m_ostm_cfg {
    uint8_t used;
    uint8_t channel;
    uint32_t base;
    uint16_t intid;
    uint8_t level;
    uint32_t clock_hz;
    uint32_t tick_count;
} rza2m_ostm_cfg_t;

extern const rza2m_ostm_cfg_t rza2m_ostm_cfg;

/* One UART (SCIF) channel (rza2m_scif_cfg.c). */
typedef struct rza2m_scif_cfg {
    uint8_t used;
    uint32_t base;
    uint16_t rx_intid;
    uint8_t level;
    uint8_t *txbuf;
    uint32_t txbuf_size;
    uint8_t *rxbuf;
    uint32_t rxbuf_size;
    uint32_t xoff_level;
    uint32_t xon_level;
    uint8_t rx_trigger;
    uint8_t tx_trigger;
    uint8_t rts_trigger;
} rza2m_scif_cfg_t;

extern const rza2m_scif_cfg_t rza2m_scif_cfg_table[];
extern const unsigned int rza2m_scif_cfg_count;

/* One Ethernet channel (rza2m_ether_cfg.c). */
typedef struct rza2m_ether_cfg {
    uint8_t used;
    uint16_t intid;
    uint8_t level;
    uint8_t phy_address;
    uint8_t phy_mode;    /* 0 auto-negotiation, 1 100M full, 2 100M half, 3 10M full, 4 10M half */
    uint8_t filter_mode; /* 0 own and broadcast, 1 also multicast, 2 all */
    uint8_t mii_mode;    /* 0 RMII, 1 MII */
    uint32_t mdio_clock_hz;
    uint16_t tx_buffers;
    uint16_t rx_buffers;
    uint32_t buffer_size;
    uint8_t *txbuf;
    uint8_t *rxbuf;
} rza2m_ether_cfg_t;

extern const rza2m_ether_cfg_t rza2m_ether_cfg_table[];
extern const unsigned int rza2m_ether_cfg_count;

/* One CPU exception handler of the core (rza2m_exc_cfg.c): the kernel's
 * handler number (1 undefined instruction, 2 SVC, 3 prefetch abort, 4 data
 * abort) and the routine the vector calls; a null routine leaves the
 * kernel's default. */
typedef void (*rza2m_exc_handler_t)(void);

typedef struct rza2m_exc_cfg {
    uint32_t excno;
    rza2m_exc_handler_t handler;
} rza2m_exc_cfg_t;

extern const rza2m_exc_cfg_t rza2m_exc_cfg_table[];
extern const unsigned int rza2m_exc_cfg_count;

/* Clocks, caches, pins and the interrupt controller, before the kernel starts. */
void rza2m_cpu_init(void);

#ifdef __cplusplus
}
#endif

#endif /* RZA2M_CPU_H */
