/* lirra_dhcpd_cfg.c: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */

#include "kernel_id.h"
#include "lirra_cfg.h"
#include "lirra_apps_types.h"

static const UB lirra_dhcpd_mac0[1][6] = {
    { 0x74, 0x90, 0x50, 0x00, 0x79, 0x10 },
};

static const char *const lirra_dhcpd_opt0_0[1] = { "192.168.1.1" };

static const char *const lirra_dhcpd_opt0_1[1] = { "evb.local" };

static const LIRRA_DHCPD_OPTION lirra_dhcpd_option0[2] = {
    { 6U, 1U, 0U, 0U, 4U, lirra_dhcpd_opt0_0, 1U },
    { 15U, 2U, 0U, 0U, 9U, lirra_dhcpd_opt0_1, 1U },
};

static const LIRRA_DHCPD_SERVER lirra_dhcpd_server[1] = {
    { 0, 0xC0A801C8U, 0xFFFFFF00U, 0xC0A80101U,
      86400U, 10U, lirra_dhcpd_mac0, 1U, lirra_dhcpd_option0, 2U, NULL,
      ID_SOC_DHCPD1, ID_DHCPS_TSK1, ID_DHCPS_RCV_TSK1, ID_DHCPS_MBX1, ID_DHCPS_MPF1 },
};

const LIRRA_DHCPD_CFG lirra_dhcpd_cfg = { lirra_dhcpd_server, 1U, 0U };
