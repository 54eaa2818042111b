/* lirra_ftpd_cfg.c: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */

#include "kernel_id.h"
#include "lirra_cfg.h"
#include "lirra_apps_types.h"

static const LIRRA_FTPD_SESSION lirra_ftpd_session[2] = {
    { ID_FTPD_TSK1, ID_SOC_FTPD1, ID_SOC_FTPD_DATA1 },
    { ID_FTPD_TSK2, ID_SOC_FTPD2, ID_SOC_FTPD_DATA2 },
};

static const LIRRA_LOGIN_USER lirra_ftpd_user[1] = {
    { "ftp", "evb-ftp" },
};

const LIRRA_FTPD_CFG lirra_ftpd_cfg = {
    lirra_ftpd_session, 2U, 0U, 'C',
    5000U, 5000U, 15U,
    0U, 0U, NULL, "UNIX Type: L8",
    lirra_ftpd_user, 1U
};
