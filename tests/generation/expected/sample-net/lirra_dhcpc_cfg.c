/* lirra_dhcpc_cfg.c: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */

#include "kernel_id.h"
#include "lirra_cfg.h"
#include "lirra_apps_types.h"

/* The application's functions */
void dhcpc_sample_result(UINT netif, ER result);

const LIRRA_DHCPC_CFG lirra_dhcpc_cfg = {
    10U, ID_SOC_DHCPC,
    1U, ID_DHCPC_SMPL_TSK, ID_DHCPC_SMPL_FLG, 600U, dhcpc_sample_result
};
