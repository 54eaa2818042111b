/* lirra_sntpd_cfg.c: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */

#include "kernel_id.h"
#include "lirra_cfg.h"
#include "lirra_apps_types.h"

static const LIRRA_SNTPD_SERVER lirra_sntpd_server[1] = {
    { 0, ID_SOC_SNTPD1, ID_SNTPD_TSK1, ID_SNTP_MC_TSK1, ID_SNTPD_FLG1 },
};

const LIRRA_SNTPD_CFG lirra_sntpd_cfg = {
    lirra_sntpd_server, 1U, 0U, 1U, 1U, 1U,
    ID_SNTPD_ISR
};
