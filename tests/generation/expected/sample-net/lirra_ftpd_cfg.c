/* lirra_ftpd_cfg.c: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */

/* The FTP server is not used: this file configures nothing. */
typedef int lirra_ftpd_cfg_c_unused;
