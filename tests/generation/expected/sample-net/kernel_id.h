/* kernel_id.h: made by the configurator from the project's kernel settings;
 * changes are lost at the next generation. */
#ifndef KERNEL_ID_H
#define KERNEL_ID_H

/* Tasks */
#define ID_MAIN_TASK 1
/* Numbering starts again at 1 in each object class, so a number means nothing without its class: 2
   is this task, ID_SEM_I2C among the semaphores and ID_MPF_LOG among the fixed-size pools. */
#define ID_SHELL_TASK 2
#define ID_LED_TASK 3
#define ID_ETH_CTL_TSK1 4
#define ID_ETH_SND_TSK1 5
#define ID_ETH_RCV_TSK1 6
#define ID_LIRRA_TMR_TSK 7
#define ID_LIRRA_ETH0_RCV_TSK 8
/* The PPP link takes four tasks, 9 to 12. Its entry in lirra_ppp_link joins them with semaphore 4,
   event flag 7 and mailboxes 5 and 6. */
#define ID_LIRRA_PPP0_TIM_TSK 9
#define ID_LIRRA_PPP0_RCV_TSK 10
#define ID_LIRRA_PPP0_SND_TSK 11
#define ID_LIRRA_PPP0_CTL_TSK 12
#define ID_DHCPC_SMPL_TSK 13
#define ID_HTTPD_TSK1 14
#define ID_HTTPD_TSK2 15
#define ID_SNTPC_SMPL_TSK 16
#define ID_TELNETD_TSK1 17
/* The one row of lirra_mqttc_client binds tasks 18 to 20 to semaphore 7, event flag 11, pools 6
   and 7 and socket 8. */
#define ID_MQTTC_SND_TSK0 18
#define ID_MQTTC_RCV_TSK0 19
#define ID_MQTTC_APPRCV_TSK0 20
/* lirra_snmp_cfg takes two parallel sets of task, semaphore, event flag, mailbox and socket: 21,
   8, 12, 8 and 9 for this one, then 22, 9, 13, 9 and 10 for the _TRP names. */
#define ID_SNMP_TSK 21
#define ID_SNMP_TSK_TRP 22

/* Semaphores */
#define ID_SEM_UART_TX 1
#define ID_SEM_I2C 2
#define ID_LIRRA_SEM 3
#define ID_LIRRA_PPP0_SEM 4
#define ID_LIRRA_SSL_CRYP_SEM 5
#define ID_LIRRA_SSL_HASH_SEM 6
#define ID_MQTTC_LOC_SEM0 7
#define ID_SNMP_SEM 8
#define ID_SNMP_SEM_TRP 9

/* Event flags */
#define ID_FLG_BUTTONS 1
#define ID_FLG_NET 2
#define ID_FLG_SCIF1 3
#define ID_FLG_SCIF2 4
#define ID_ETH_FLG1 5
#define ID_LIRRA_ETH0_FLG 6
#define ID_LIRRA_PPP0_FLG 7
#define ID_DHCPC_SMPL_FLG 8
#define ID_SNTPC_SMPL_FLG 9
#define ID_TELNETD_FLG1 10
#define ID_MQTTC_FLG0 11
#define ID_SNMP_FLG 12
#define ID_SNMP_FLG_TRP 13

/* Data queues */
#define ID_DTQ_UART_RX 1

/* Mailboxes */
#define ID_MBX_LOG 1
#define ID_ETH_SND_MBX1 2
#define ID_ETH_RCV_MBX1 3
#define ID_LIRRA_ETH0_SND_MBX 4
#define ID_LIRRA_PPP0_SND_MBX 5
#define ID_LIRRA_PPP0_RCV_MBX 6
#define ID_TELNETD_MBX1 7
#define ID_SNMP_MBX 8
#define ID_SNMP_MBX_TRP 9

/* Mutexes */
#define ID_MTX_SD 1
#define ID_MTX_DISPLAY 2

/* Message buffers */
#define ID_MBF_CMD 1

/* Rendezvous ports */
#define ID_POR_RPC 1

/* Fixed-size memory pools */
#define ID_MPF_MSG 1
#define ID_MPF_LOG 2
#define ID_LIRRA_NETBUF_MPF 3
#define ID_LIRRA_SSL_MPF 4
#define ID_TELNETD_MPF1 5
#define ID_MQTTC_SND_MPF0 6
#define ID_MQTTC_RCV_MPF0 7

/* Variable-size memory pools */
#define ID_MPL_HEAP 1

/* Cyclic handlers */
#define ID_CYC_LED 1

/* Alarm handlers */
#define ID_ALM_TIMEOUT 1

/* Interrupt service routines */
#define ID_ISR_SCIF4_RX 1
#define ID_ISR_TIM0 2
#define ID_ISR_SCIF1_ERI 3
#define ID_ISR_SCIF1_RXI 4
#define ID_ISR_SCIF1_TXI 5
#define ID_ISR_SCIF1_TEI 6
#define ID_ISR_SCIF2_ERI 7
#define ID_ISR_SCIF2_RXI 8
#define ID_ISR_SCIF2_TXI 9
#define ID_ISR_SCIF2_TEI 10
#define ID_ISR_ETH0 11

/* Device drivers */
#define ID_DEV_UART 1
/* The DID_ names share one number range with ID_DEV_UART, so DID_UART2 is device 3, not 2; the PPP
   link runs on that device. */
#define DID_UART1 2
#define DID_UART2 3

#endif /* KERNEL_ID_H */
