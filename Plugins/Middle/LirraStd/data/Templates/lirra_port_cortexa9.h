/* lirra_port_cortexa9.h: what the Lirra TCP/IP stack needs to know of the
 * Cortex-A9 it runs on. Copied by the configurator as it is. */
#ifndef LIRRA_PORT_CORTEXA9_H
#define LIRRA_PORT_CORTEXA9_H

#define LIRRA_PORT_LITTLE_ENDIAN 1
#define LIRRA_PORT_CACHE_LINE 32U   /* bytes: buffers handed to DMA start on one */
#define LIRRA_PORT_BUFFER_ALIGN 32U

#endif /* LIRRA_PORT_CORTEXA9_H */
