/* lirra_rstp_cfg.c: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */

#include "kernel_id.h"
#include "lirra_cfg.h"
#include "lirra_apps_types.h"

const LIRRA_RSTP_CFG lirra_rstp_cfg = {
    2U, 20U, 32768U, 15U,
    ID_RSTP_TSK, ID_RSTP_SEM, ID_RSTP_FLG, ID_RSTP_MBX
};
