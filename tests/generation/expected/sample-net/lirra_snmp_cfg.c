/* lirra_snmp_cfg.c: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */

#include "kernel_id.h"
#include "lirra_cfg.h"
#include "lirra_apps_types.h"

static const LIRRA_SNMP_COMMUNITY lirra_snmp_community[2] = {
    { "gormle", 2U },
    { "wendrat", 6U },
};

const LIRRA_SNMP_CFG lirra_snmp_cfg = {
    -1,
    ID_SNMP_TSK, ID_SNMP_SEM, ID_SNMP_FLG, ID_SNMP_MBX,
    ID_SNMP_TSK_TRP, ID_SNMP_SEM_TRP, ID_SNMP_FLG_TRP, ID_SNMP_MBX_TRP,
    ID_SOC_SNMP, ID_SOC_SNMP_TRP,
    12U, 8U, 32U, 150U, 32U, 64U, 2048U, 27U,
    1U, 0U, 0U, 0U, 0U, 0U, 0U,
    "HW:Ver.1.0.0 SW:Ver.1.0.0",
    "1.3.6.1.4.1.1234",
    "Email address",
    "Evalution board",
    "First floor",
    64U,
    NULL,
    NULL, 0U,
    lirra_snmp_community, 2U,
    NULL, 0U
};
