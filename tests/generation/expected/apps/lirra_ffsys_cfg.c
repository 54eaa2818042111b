/* lirra_ffsys_cfg.c: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */

#include "kernel_id.h"
#include "lirra_cfg.h"
#include "lirra_apps_types.h"

const LIRRA_FFSYS_CFG lirra_ffsys_cfg = { 'C', 6U, 4096U };
