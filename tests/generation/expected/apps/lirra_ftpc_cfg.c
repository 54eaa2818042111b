/* lirra_ftpc_cfg.c: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */

#include "kernel_id.h"
#include "lirra_cfg.h"
#include "lirra_apps_types.h"

const LIRRA_CLIENT_CFG lirra_ftpc_cfg = { NULL, 0U, 0U, 0U };
