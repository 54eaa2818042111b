/* lirra_ssl_port_cortexa9.h: what the Lirra SSL/TLS library needs to know
 * of the Cortex-A9 it runs on. Copied by the configurator as it is. */
#ifndef LIRRA_SSL_PORT_CORTEXA9_H
#define LIRRA_SSL_PORT_CORTEXA9_H

#define LIRRA_SSL_PORT_LITTLE_ENDIAN 1
#define LIRRA_SSL_PORT_WORD_BITS 32U
#define LIRRA_SSL_PORT_UNALIGNED_ACCESS 1 /* ARMv7-A loads words at any address */
#define LIRRA_SSL_PORT_NEON 1             /* the hash code may use the NEON unit */

#endif /* LIRRA_SSL_PORT_CORTEXA9_H */
