/* lirra_ppp_cfg.c: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */

#include "kernel_id.h"
#include "lirra_cfg.h"
#include "lirra_ppp_types.h"

static const LIRRA_PPP_LINK_CFG lirra_ppp_link[1] = {
    /* PPP link ID_NETIF_DEV2 (PPP0) */
    { 1U, 0U, DID_UART2, 115200U, LIRRA_PPP_FLOW_RTSCTS, LIRRA_PPP_AUTH_CHAP,
      "evb", "evb-ppp", "ATD*99#",
      1U, 3U, 5U, 2000U,
      0U, 0x0U, 0x0U, 0U, 0x0U, 0x0U,
      ID_LIRRA_PPP0_TIM_TSK, ID_LIRRA_PPP0_RCV_TSK, ID_LIRRA_PPP0_SND_TSK, ID_LIRRA_PPP0_CTL_TSK,
      ID_LIRRA_PPP0_SEM, ID_LIRRA_PPP0_FLG, ID_LIRRA_PPP0_SND_MBX, ID_LIRRA_PPP0_RCV_MBX },
};

const LIRRA_PPP_CFG lirra_ppp_cfg = { lirra_ppp_link, 1U };
