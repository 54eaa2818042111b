/* lirra_bsdwrp_cfg.c: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */

#include "kernel_id.h"
#include "lirra_cfg.h"
#include "lirra_apps_types.h"

const LIRRA_BSDWRP_CFG lirra_bsdwrp_cfg = {
    4U, 4U, 1024U, 1024U,
    33U,
    ID_BSDWRP_TSK, ID_BSDWRP_MBX, ID_BSDWRP_MPF
};
