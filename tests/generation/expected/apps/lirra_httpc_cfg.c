/* lirra_httpc_cfg.c: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */

#include "kernel_id.h"
#include "lirra_cfg.h"
#include "lirra_apps_types.h"

static const LIRRA_HTTPC_HEADER lirra_httpc_header[1] = {
    { "X-Board", "RZ/A2M", 1U, 0U },
};

const LIRRA_HTTPC_CFG lirra_httpc_cfg = {
    1U, 1U, 0U,
    ID_HTTPC_MPF,
    0U, 2U,
    lirra_httpc_header, 1U
};
