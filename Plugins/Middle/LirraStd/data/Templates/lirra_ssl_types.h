/* lirra_ssl_types.h: the types the generated configuration of the Lirra
 * SSL/TLS library (lirra_ssl_cfg.c) is written in. Copied by the
 * configurator as it is. */
#ifndef LIRRA_SSL_TYPES_H
#define LIRRA_SSL_TYPES_H

#include "lirra_cfg_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Protocol versions */
#define LIRRA_SSL_VER_SSL30 0U
#define LIRRA_SSL_VER_TLS10 1U
#define LIRRA_SSL_VER_TLS11 2U
#define LIRRA_SSL_VER_TLS12 3U

/* Cipher suites offered, one bit each */
#define LIRRA_SSL_CIPHER_RC4_MD5 0x0001U
#define LIRRA_SSL_CIPHER_RC4_SHA 0x0002U
#define LIRRA_SSL_CIPHER_TDES 0x0004U
#define LIRRA_SSL_CIPHER_AES128 0x0008U
#define LIRRA_SSL_CIPHER_AES256 0x0010U
#define LIRRA_SSL_CIPHER_AES128_SHA256 0x0020U
#define LIRRA_SSL_CIPHER_AES256_SHA256 0x0040U

/* A certificate or private key, DER-encoded. */
typedef struct lirra_ssl_der {
    const char *name; /* the variable name the project gives it */
    const UB *der;
    UINT size;
} LIRRA_SSL_DER;

typedef struct lirra_ssl_cfg {
    UB version;     /* the highest version offered */
    UB version_min; /* servers below it are disconnected */
    UH ciphers;     /* LIRRA_SSL_CIPHER_... */
    UINT cert_size; /* bytes of the largest certificate taken */
    UINT cert_depth; /* certificates in a chain */
    UINT ca_cert_max;
    UINT max_session;
    UINT max_connection;
    UB multi_task;  /* 1: a session may be used from several tasks */
    UB generic;     /* 1: the library's own crypto code, 0: the chip's crypto unit */
    ID cryp_semid;
    ID hash_semid;
    ID mpfid;       /* the library's buffers */
    UINT mpf_blksz;
    UINT mpf_blkcnt;
    UINT cryp_tmo;  /* milliseconds */
    UINT hash_tmo;
    const LIRRA_SSL_DER *root_cert; /* the trusted root certificates */
    UINT root_cert_cnt;
    const LIRRA_SSL_DER *client_cert; /* the certificates this client shows */
    UINT client_cert_cnt;
    const LIRRA_SSL_DER *client_key; /* their private keys */
    UINT client_key_cnt;
} LIRRA_SSL_CFG;

extern const LIRRA_SSL_CFG lirra_ssl_cfg;

#ifdef __cplusplus
}
#endif

#endif /* LIRRA_SSL_TYPES_H */
