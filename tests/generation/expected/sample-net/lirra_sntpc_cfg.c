/* lirra_sntpc_cfg.c: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */

#include "kernel_id.h"
#include "lirra_cfg.h"
#include "lirra_apps_types.h"

/* The application's functions */
void sntpc_sample_result(ER result, UW seconds);

const LIRRA_SNTPC_CFG lirra_sntpc_cfg = {
    ID_SOC_SNTPC,
    1U, ID_SNTPC_SMPL_TSK, ID_SNTPC_SMPL_FLG,
    "ntp.example.com", 600U, sntpc_sample_result
};
