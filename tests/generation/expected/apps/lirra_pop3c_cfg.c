/* lirra_pop3c_cfg.c: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */

#include "kernel_id.h"
#include "lirra_cfg.h"
#include "lirra_apps_types.h"

static const LIRRA_SOC lirra_pop3c_socket[1] = { ID_SOC_POP3C };

const LIRRA_POP3C_CFG lirra_pop3c_cfg = { { lirra_pop3c_socket, 1U, 0U, 0U }, 0U };
