/* rza2m_evb.h: the RZ/A2M evaluation board: what its circuit fixes. */
#ifndef RZA2M_EVB_H
#define RZA2M_EVB_H

/* The clock input: 24 MHz, clock mode 1 (MD_CLK high) */
#define RZA2M_EVB_CLOCK_MODE 1
#define RZA2M_EVB_EXTAL_HZ 24000000UL

/* The user LED and switch (port, pin): port numbers as in rza2m_pin_cfg_t */
#define RZA2M_EVB_LED_PORT 6U
#define RZA2M_EVB_LED_PIN 0U
#define RZA2M_EVB_SWITCH_PORT 13U /* PD */
#define RZA2M_EVB_SWITCH_PIN 6U

/* The serial console and the Ethernet PHY */
#define RZA2M_EVB_CONSOLE_SCIF 4
#define RZA2M_EVB_ETHER_PHY_ADDRESS 0

#endif /* RZA2M_EVB_H */
