/* lirra_smtpua_cfg.c: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */

#include "kernel_id.h"
#include "lirra_cfg.h"
#include "lirra_apps_types.h"

static const LIRRA_SOC lirra_smtpua_socket[1] = { ID_SOC_SMTPUA };

const LIRRA_SMTPUA_CFG lirra_smtpua_cfg = {
    { lirra_smtpua_socket, 1U, 0U, 0U },
    "---- Kuvo MIME Boundary ",
    30000U, 30000U, 30000U, 30000U, 12000U, 18000U, 60000U
};
