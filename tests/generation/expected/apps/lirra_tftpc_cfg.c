/* lirra_tftpc_cfg.c: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */

#include "kernel_id.h"
#include "lirra_cfg.h"
#include "lirra_apps_types.h"

static const LIRRA_SOC lirra_tftpc_socket[1] = { ID_SOC_TFTPC };

const LIRRA_CLIENT_CFG lirra_tftpc_cfg = { lirra_tftpc_socket, 1U, 0U, 3U };
