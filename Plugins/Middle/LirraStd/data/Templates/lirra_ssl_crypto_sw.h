/* lirra_ssl_crypto_sw.h: the Lirra SSL/TLS library computes its ciphers
 * and hashes with its own code: the chip offers no crypto unit to it.
 * Copied by the configurator as it is. */
#ifndef LIRRA_SSL_CRYPTO_SW_H
#define LIRRA_SSL_CRYPTO_SW_H

#define LIRRA_SSL_CRYPTO_SOFTWARE 1
#define LIRRA_SSL_CRYPTO_UNITS 0U

#endif /* LIRRA_SSL_CRYPTO_SW_H */
