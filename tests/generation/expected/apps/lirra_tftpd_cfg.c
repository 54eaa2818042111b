/* lirra_tftpd_cfg.c: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */

#include "kernel_id.h"
#include "lirra_cfg.h"
#include "lirra_apps_types.h"

static const LIRRA_TFTPD_SERVER lirra_tftpd_server[1] = {
    { 0, ID_SOC_TFTPD1, ID_TFTPD_TSK1 },
};

const LIRRA_TFTPD_CFG lirra_tftpd_cfg = {
    lirra_tftpd_server, 1U, 0U, 'C',
    64U, 3U
};
