/* Version of the Lirra TCP/IP stack: 0xMMmmpp00 (major, minor, patch). */
#ifndef LIRRA_VER_H
#define LIRRA_VER_H

#define LIRRA_VERSION 0x03010000
#define LIRRA_VERSION_STRING "3.1.0"

#endif /* LIRRA_VER_H */
