/* kernel_cfg.c: made by the configurator from the project's kernel settings;
 * changes are lost at the next generation. */

#include "kernel_cfg.h"
#include "kernel_id.h"

/* Tasks and handlers of the configuration */
extern void main_task(VP_INT exinf);
extern void shell_task(VP_INT exinf);
extern void led_task(VP_INT exinf);
extern void ether_ctl_task(VP_INT exinf);
extern void ether_snd_task(VP_INT exinf);
extern void ether_rcv_task(VP_INT exinf);
extern void lirra_tmr_tsk(VP_INT exinf);
extern void lirra_ether0_rcv_tsk(VP_INT exinf);
extern void lirra_ppp0_tim_tsk(VP_INT exinf);
extern void lirra_ppp0_rcv_tsk(VP_INT exinf);
extern void lirra_ppp0_snd_tsk(VP_INT exinf);
extern void lirra_ppp0_ctl_tsk(VP_INT exinf);
extern void dhcpc_sample_tsk(VP_INT exinf);
extern void httpd_tsk1(VP_INT exinf);
extern void httpd_tsk2(VP_INT exinf);
extern void sntpc_sample_tsk(VP_INT exinf);
extern void telnetd_tsk1(VP_INT exinf);
extern void mqttc_snd_tsk(VP_INT exinf);
extern void mqttc_rcv_tsk(VP_INT exinf);
extern void mqttc_apprcv_tsk(VP_INT exinf);
extern void snmp_tsk(VP_INT exinf);
extern void snmp_trap_tsk(VP_INT exinf);
extern void led_cyclic(VP_INT exinf);
extern void timeout_alarm(VP_INT exinf);
extern void scif_rx_isr(VP_INT exinf);
extern void ostm_isr(VP_INT exinf);
extern void scif_eri_isr(VP_INT exinf);
extern void scif_rxi_isr(VP_INT exinf);
extern void scif_txi_isr(VP_INT exinf);
extern void scif_tei_isr(VP_INT exinf);
extern void ether_isr(VP_INT exinf);
extern ER uart_driver(ID devid, VP ctrblk);
extern KUVO_DEVCTL uart_ctrblk;
/* Declared once although two devices use it. It has no control block declaration because both of
   its table rows hold NULL. */
extern ER scif_dev(ID devid, VP ctrblk);
extern void irq0_handler(void);
extern void overrun_handler(ID tskid, VP_INT exinf);
extern void idle_hook(void);

/* Memory areas: kernel work area, task stacks (configured tasks first, in
 * list order), memory for queues, buffers and pools. */
KUVO_MEM_T _kernel_sysmem[1022];
/* The length counts elements, not bytes. At 8 bytes each this is 46592 bytes; the configured
   stacks end at 40448 + 2048 = 42496, which leaves 4096 for tasks made at run time. */
KUVO_MEM_T _kernel_stkmem[5824];
/* Objects whose storage pointer is NULL in the tables below draw on this area. The two pools with
   1576-byte blocks alone ask for (16 + 12) * 1576 = 44128 bytes. */
KUVO_MEM_T _kernel_mplmem[6932];
/* The header declares the arrays without a length, so other sources can't apply sizeof to them and
   need these byte counts. They must agree with the array lengths above. */
const SIZE _kernel_sysmem_size = TSZ_SYSMEM;
const SIZE _kernel_stkmem_size = TSZ_STKMEM;
const SIZE _kernel_mplmem_size = TSZ_MPLMEM;

/* The cast to UB * makes the offset count bytes; without it the pointer would advance by whole
   KUVO_MEM_T elements. The result is still an address constant, as a static initialiser requires. */
#define KUVO_STK(offset) ((VP)((UB *)_kernel_stkmem + (offset)))

/* Memory the areas leave out, each object's own: queue headers of
 * mailboxes with message priority, blocks of pools sized by an expression. */
static KUVO_MEM_T _kernel_mprihd_1[KUVO_MEM_COUNT(TSZ_MPRIHD(4))];
/* The suffix is the pool's position in _kernel_cmpf_table. The block count and size given here
   must match that row, or the pool would hand out memory beyond its array. */
static KUVO_MEM_T _kernel_mpf_2[KUVO_MEM_COUNT(TSZ_MPF(4U, (sizeof(T_MSG_PRI) + 120)))];
/* 16 + 256 gives 272 bytes a block and 2176 for the eight. The next pool has the same shape but
   needs its own array, since shared storage would give one block to two owners. */
static KUVO_MEM_T _kernel_mpf_6[KUVO_MEM_COUNT(TSZ_MPF(8U, (16 + 256)))];
static KUVO_MEM_T _kernel_mpf_7[KUVO_MEM_COUNT(TSZ_MPF(8U, (16 + 256)))];

/* The designators put the task with ID n at index n - 1, whatever the order of the rows. Each
   stack offset is the previous offset plus the previous size, as in 2048 + 4096 = 6144, so
   resizing one stack moves all that follow. The sizes are multiples of 8, which keeps the offsets
   aligned without padding. Tasks with TA_ACT are ready at startup; the others stay dormant until
   something activates them. A smaller priority number is more urgent. */
const T_CTSK _kernel_ctsk_table[TNUM_TSKID] = {
    [ID_MAIN_TASK - 1] = { TA_HLNG | TA_ACT, (VP_INT)(0), main_task, 1, 2048U, KUVO_STK(0) },
    [ID_SHELL_TASK - 1] = { TA_HLNG | TA_ACT | TA_FPU, (VP_INT)(4), shell_task, 4, 4096U, KUVO_STK(2048) },
    [ID_LED_TASK - 1] = { TA_HLNG, (VP_INT)(0), led_task, 8, 1024U, KUVO_STK(6144) },
    [ID_ETH_CTL_TSK1 - 1] = { TA_HLNG | TA_ACT, (VP_INT)(0), ether_ctl_task, 4, 1024U, KUVO_STK(7168) },
    [ID_ETH_SND_TSK1 - 1] = { TA_HLNG, (VP_INT)(0), ether_snd_task, 4, 1024U, KUVO_STK(8192) },
    [ID_ETH_RCV_TSK1 - 1] = { TA_HLNG, (VP_INT)(0), ether_rcv_task, 4, 1024U, KUVO_STK(9216) },
    [ID_LIRRA_TMR_TSK - 1] = { TA_HLNG | TA_ACT, (VP_INT)(0), lirra_tmr_tsk, 2, 1024U, KUVO_STK(10240) },
    [ID_LIRRA_ETH0_RCV_TSK - 1] = { TA_HLNG, (VP_INT)(0), lirra_ether0_rcv_tsk, 3, 1024U, KUVO_STK(11264) },
    [ID_LIRRA_PPP0_TIM_TSK - 1] = { TA_HLNG, (VP_INT)(0), lirra_ppp0_tim_tsk, 3, 512U, KUVO_STK(12288) },
    [ID_LIRRA_PPP0_RCV_TSK - 1] = { TA_HLNG, (VP_INT)(0), lirra_ppp0_rcv_tsk, 3, 1024U, KUVO_STK(12800) },
    [ID_LIRRA_PPP0_SND_TSK - 1] = { TA_HLNG, (VP_INT)(0), lirra_ppp0_snd_tsk, 4, 1024U, KUVO_STK(13824) },
    [ID_LIRRA_PPP0_CTL_TSK - 1] = { TA_HLNG, (VP_INT)(0), lirra_ppp0_ctl_tsk, 4, 1024U, KUVO_STK(14848) },
    [ID_DHCPC_SMPL_TSK - 1] = { TA_HLNG, (VP_INT)(0), dhcpc_sample_tsk, 8, 1024U, KUVO_STK(15872) },
    [ID_HTTPD_TSK1 - 1] = { TA_HLNG, (VP_INT)(0), httpd_tsk1, 6, 4096U, KUVO_STK(16896) },
    [ID_HTTPD_TSK2 - 1] = { TA_HLNG, (VP_INT)(0), httpd_tsk2, 6, 4096U, KUVO_STK(20992) },
    [ID_SNTPC_SMPL_TSK - 1] = { TA_HLNG, (VP_INT)(0), sntpc_sample_tsk, 8, 1024U, KUVO_STK(25088) },
    [ID_TELNETD_TSK1 - 1] = { TA_HLNG, (VP_INT)(0), telnetd_tsk1, 6, 4096U, KUVO_STK(26112) },
    [ID_MQTTC_SND_TSK0 - 1] = { TA_HLNG, (VP_INT)(0), mqttc_snd_tsk, 6, 2048U, KUVO_STK(30208) },
    [ID_MQTTC_RCV_TSK0 - 1] = { TA_HLNG, (VP_INT)(0), mqttc_rcv_tsk, 5, 2048U, KUVO_STK(32256) },
    [ID_MQTTC_APPRCV_TSK0 - 1] = { TA_HLNG, (VP_INT)(0), mqttc_apprcv_tsk, 7, 2048U, KUVO_STK(34304) },
    [ID_SNMP_TSK - 1] = { TA_HLNG, (VP_INT)(0), snmp_tsk, 6, 4096U, KUVO_STK(36352) },
    [ID_SNMP_TSK_TRP - 1] = { TA_HLNG, (VP_INT)(0), snmp_trap_tsk, 7, 2048U, KUVO_STK(40448) },
};

/* After the attribute come the initial and the maximum count. ID_SEM_I2C starts at 0 of 4, so a
   task waiting on it blocks until the first signal; the others start at 1 of 1 and let the first
   taker through. */
const T_CSEM _kernel_csem_table[TNUM_SEMID] = {
    [ID_SEM_UART_TX - 1] = { TA_TPRI, 1U, 1U },
    [ID_SEM_I2C - 1] = { TA_TFIFO, 0U, 4U },
    [ID_LIRRA_SEM - 1] = { TA_TPRI, 1U, 1U },
    [ID_LIRRA_PPP0_SEM - 1] = { TA_TFIFO, 1U, 1U },
    [ID_LIRRA_SSL_CRYP_SEM - 1] = { TA_TFIFO, 1U, 1U },
    [ID_LIRRA_SSL_HASH_SEM - 1] = { TA_TFIFO, 1U, 1U },
    [ID_MQTTC_LOC_SEM0 - 1] = { TA_TFIFO, 1U, 1U },
    [ID_SNMP_SEM - 1] = { TA_TFIFO, 1U, 1U },
    [ID_SNMP_SEM_TRP - 1] = { TA_TFIFO, 1U, 1U },
};

/* ID_FLG_NET admits a single waiting task and starts with bits 0, 8 to 15 and 31 set, so a wait
   for one of those can succeed at once. Only ID_FLG_BUTTONS has TA_CLR, which clears the whole
   pattern when a wait is satisfied; bits of the other flags stay set until cleared explicitly. */
const T_CFLG _kernel_cflg_table[TNUM_FLGID] = {
    [ID_FLG_BUTTONS - 1] = { TA_TPRI | TA_WMUL | TA_CLR, 0x0U },
    [ID_FLG_NET - 1] = { TA_TFIFO | TA_WSGL, 0x8000ff01U },
    [ID_FLG_SCIF1 - 1] = { TA_TFIFO | TA_WMUL, 0x0U },
    [ID_FLG_SCIF2 - 1] = { TA_TFIFO | TA_WMUL, 0x0U },
    [ID_ETH_FLG1 - 1] = { TA_TFIFO | TA_WMUL, 0x0U },
    [ID_LIRRA_ETH0_FLG - 1] = { TA_TFIFO | TA_WMUL, 0x0U },
    [ID_LIRRA_PPP0_FLG - 1] = { TA_TFIFO | TA_WMUL, 0x0U },
    [ID_DHCPC_SMPL_FLG - 1] = { TA_TFIFO | TA_WMUL, 0x0U },
    [ID_SNTPC_SMPL_FLG - 1] = { TA_TFIFO | TA_WMUL, 0x0U },
    [ID_TELNETD_FLG1 - 1] = { TA_TFIFO | TA_WMUL, 0x0U },
    [ID_MQTTC_FLG0 - 1] = { TA_TFIFO | TA_WMUL, 0x0U },
    [ID_SNMP_FLG - 1] = { TA_TFIFO | TA_WMUL, 0x0U },
    [ID_SNMP_FLG_TRP - 1] = { TA_TFIFO | TA_WMUL, 0x0U },
};

/* The queue holds 16 data items, not bytes. */
const T_CDTQ _kernel_cdtq_table[TNUM_DTQID] = {
    [ID_DTQ_UART_RX - 1] = { TA_TFIFO, 16U, NULL },
};

/* ID_MBX_LOG accepts message priorities 1 to 4 and needs one queue header for each, so the 4 must
   match the one that sizes _kernel_mprihd_1. The FIFO mailboxes keep a single queue and need no
   headers. */
const T_CMBX _kernel_cmbx_table[TNUM_MBXID] = {
    [ID_MBX_LOG - 1] = { TA_TPRI | TA_MPRI, 4, _kernel_mprihd_1 },
    [ID_ETH_SND_MBX1 - 1] = { TA_TFIFO | TA_MFIFO, 1, NULL },
    [ID_ETH_RCV_MBX1 - 1] = { TA_TFIFO | TA_MFIFO, 1, NULL },
    [ID_LIRRA_ETH0_SND_MBX - 1] = { TA_TFIFO | TA_MFIFO, 1, NULL },
    [ID_LIRRA_PPP0_SND_MBX - 1] = { TA_TFIFO | TA_MFIFO, 1, NULL },
    [ID_LIRRA_PPP0_RCV_MBX - 1] = { TA_TFIFO | TA_MFIFO, 1, NULL },
    [ID_TELNETD_MBX1 - 1] = { TA_TFIFO | TA_MFIFO, 1, NULL },
    [ID_SNMP_MBX - 1] = { TA_TFIFO | TA_MFIFO, 1, NULL },
    [ID_SNMP_MBX_TRP - 1] = { TA_TFIFO | TA_MFIFO, 1, NULL },
};

/* The second value is the ceiling priority and matters only with TA_CEILING. A task whose base
   priority is above 3, such as main_task at 1, gets an error when it tries to lock ID_MTX_DISPLAY. */
const T_CMTX _kernel_cmtx_table[TNUM_MTXID] = {
    [ID_MTX_SD - 1] = { TA_INHERIT, 1 },
    [ID_MTX_DISPLAY - 1] = { TA_CEILING, 3 },
};

/* One message may have up to 64 bytes; 512 is the buffer size in bytes, not a number of messages. */
const T_CMBF _kernel_cmbf_table[TNUM_MBFID] = {
    [ID_MBF_CMD - 1] = { TA_TFIFO, 64U, 512U, NULL },
};

/* A call message may have up to 16 bytes and its reply up to 32. */
const T_CPOR _kernel_cpor_table[TNUM_PORID] = {
    [ID_POR_RPC - 1] = { TA_TPRI, 16U, 32U },
};

/* Block count comes before block size. Rows with an expression repeat the one that sizes their
   array, cast because sizeof yields a size_t; change both together. */
const T_CMPF _kernel_cmpf_table[TNUM_MPFID] = {
    [ID_MPF_MSG - 1] = { TA_TFIFO, 8U, 64U, NULL },
    [ID_MPF_LOG - 1] = { TA_TPRI, 4U, (UINT)(sizeof(T_MSG_PRI) + 120), _kernel_mpf_2 },
    [ID_LIRRA_NETBUF_MPF - 1] = { TA_TFIFO, 16U, 1576U, NULL },
    [ID_LIRRA_SSL_MPF - 1] = { TA_TFIFO, 12U, 1576U, NULL },
    [ID_TELNETD_MPF1 - 1] = { TA_TFIFO, 4U, 256U, NULL },
    [ID_MQTTC_SND_MPF0 - 1] = { TA_TFIFO, 8U, (UINT)(16 + 256), _kernel_mpf_6 },
    [ID_MQTTC_RCV_MPF0 - 1] = { TA_TFIFO, 8U, (UINT)(16 + 256), _kernel_mpf_7 },
};

const T_CMPL _kernel_cmpl_table[TNUM_MPLID] = {
    [ID_MPL_HEAP - 1] = { TA_TFIFO, 8192U, NULL },
};

/* TA_STA makes the handler run from startup, every 500 time units; without it the handler would
   wait to be started. */
const T_CCYC _kernel_ccyc_table[TNUM_CYCID] = {
    [ID_CYC_LED - 1] = { TA_HLNG | TA_STA, (VP_INT)(0), led_cyclic, 500U, 0U },
};

/* No time is given here: the alarm stays idle until it is started with one. */
const T_CALM _kernel_calm_table[TNUM_ALMID] = {
    [ID_ALM_TIMEOUT - 1] = { TA_HLNG, (VP_INT)0, timeout_alarm },
};

/* Both SCIF channels share the same four routines, and only the extended information tells them
   apart: scif_rxi_isr gets 1 for interrupt 310 and 2 for 315. A wrong value would make a routine
   serve the other channel. */
const KUVO_ISRINIB _kernel_isrinib_table[TNUM_ISRID] = {
    [ID_ISR_SCIF4_RX - 1] = { { TA_HLNG, (VP_INT)(4), 325, scif_rx_isr }, 12 },
    [ID_ISR_TIM0 - 1] = { { TA_HLNG, (VP_INT)(0), 88, ostm_isr }, 120 },
    [ID_ISR_SCIF1_ERI - 1] = { { TA_HLNG, (VP_INT)(1), 308, scif_eri_isr }, 160 },
    [ID_ISR_SCIF1_RXI - 1] = { { TA_HLNG, (VP_INT)(1), 310, scif_rxi_isr }, 160 },
    [ID_ISR_SCIF1_TXI - 1] = { { TA_HLNG, (VP_INT)(1), 311, scif_txi_isr }, 160 },
    [ID_ISR_SCIF1_TEI - 1] = { { TA_HLNG, (VP_INT)(1), 312, scif_tei_isr }, 160 },
    [ID_ISR_SCIF2_ERI - 1] = { { TA_HLNG, (VP_INT)(2), 313, scif_eri_isr }, 160 },
    [ID_ISR_SCIF2_RXI - 1] = { { TA_HLNG, (VP_INT)(2), 315, scif_rxi_isr }, 160 },
    [ID_ISR_SCIF2_TXI - 1] = { { TA_HLNG, (VP_INT)(2), 316, scif_txi_isr }, 160 },
    [ID_ISR_SCIF2_TEI - 1] = { { TA_HLNG, (VP_INT)(2), 317, scif_tei_isr }, 160 },
    [ID_ISR_ETH0 - 1] = { { TA_HLNG, (VP_INT)(0), 359, ether_isr }, 160 },
};

/* The two scif_dev rows have no control block, so the driver can tell its devices apart only by
   the device ID it is passed. */
const KUVO_DEVINIB _kernel_devinib_table[TNUM_DEVID] = {
    [ID_DEV_UART - 1] = { uart_driver, &uart_ctrblk },
    [DID_UART1 - 1] = { scif_dev, NULL },
    [DID_UART2 - 1] = { scif_dev, NULL },
};

/* Rows here are not placed by ID; each carries its own interrupt number, 36 in this one. */
const KUVO_INHINIB _kernel_inhinib_table[TNUM_INHNO] = {
    { 36, { TA_HLNG, irq0_handler }, 10 },
};

const T_DOVR _kernel_dovr = { TA_HLNG, overrun_handler };

/* A project without an idle function gets NULL here, so code that calls through this pointer has
   to test it first. */
const IDLE_FP _kernel_idle = idle_hook;
