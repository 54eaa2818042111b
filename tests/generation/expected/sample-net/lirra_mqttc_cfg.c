/* lirra_mqttc_cfg.c: made by the configurator from the project's TCP/IP settings;
 * changes are lost at the next generation. */

#include "kernel_id.h"
#include "lirra_cfg.h"
#include "lirra_apps_types.h"

/* The application's functions */
void mqtt_rcv_callback(UINT client, const UB *message, UINT size);

static const LIRRA_MQTTC_CLIENT lirra_mqttc_client[1] = {
    { ID_MQTTC_SND_TSK0, ID_MQTTC_RCV_TSK0, ID_MQTTC_APPRCV_TSK0, ID_MQTTC_LOC_SEM0, ID_MQTTC_FLG0, ID_MQTTC_SND_MPF0, ID_MQTTC_RCV_MPF0, ID_MQTTC_SOC0 },
};

const LIRRA_MQTTC_CFG lirra_mqttc_cfg = {
    lirra_mqttc_client, 1U, 0U, 0U,
    "rza2m-evb",
    256U, 8U, 8U,
    mqtt_rcv_callback
};
