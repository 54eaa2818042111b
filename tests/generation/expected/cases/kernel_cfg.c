/* kernel_cfg.c: made by the configurator from the project's kernel settings;
 * changes are lost at the next generation. */

#include "kernel_cfg.h"
#include "kernel_id.h"

/* Tasks and handlers of the configuration */
extern void t100(VP_INT exinf);
extern void t200(VP_INT exinf);
extern void zero_a(VP_INT exinf);
extern void zero_b(VP_INT exinf);
extern void t13(VP_INT exinf);
extern void cyc_vpu(VP_INT exinf);
extern void alm_vpu(VP_INT exinf);
extern void isr_vpu(VP_INT exinf);
extern ER sci_driver(ID devid, VP ctrblk);
extern KUVO_DEVCTL sci_ctrblk;
extern ER uart_driver(ID devid, VP ctrblk);
extern KUVO_DEVCTL uart_ctrblk;
extern ER null_driver(ID devid, VP ctrblk);
extern void inh_vpu(void);
extern void ovr_handler(ID tskid, VP_INT exinf);

/* Memory areas: kernel work area, task stacks (configured tasks first, in
 * list order), memory for queues, buffers and pools. */
KUVO_MEM_T _kernel_sysmem[204];
KUVO_MEM_T _kernel_stkmem[99];
KUVO_MEM_T _kernel_mplmem[4];
const SIZE _kernel_sysmem_size = TSZ_SYSMEM;
const SIZE _kernel_stkmem_size = TSZ_STKMEM;
const SIZE _kernel_mplmem_size = TSZ_MPLMEM;

#define KUVO_STK(offset) ((VP)((UB *)_kernel_stkmem + (offset)))

/* Memory the areas leave out, each object's own: queue headers of
 * mailboxes with message priority, blocks of pools sized by an expression. */
static KUVO_MEM_T _kernel_mprihd_1[KUVO_MEM_COUNT(TSZ_MPRIHD(4))];
static KUVO_MEM_T _kernel_mprihd_3[KUVO_MEM_COUNT(TSZ_MPRIHD(1))];
static KUVO_MEM_T _kernel_mpf_2[KUVO_MEM_COUNT(TSZ_MPF(4U, (sizeof(T_MSG_PRI) + 12)))];
static KUVO_MEM_T _kernel_mpf_3[KUVO_MEM_COUNT(TSZ_MPF(2U, (sizeof(T_MSG))))];

const T_CTSK _kernel_ctsk_table[TNUM_TSKID] = {
    [ID_T100 - 1] = { TA_HLNG | TA_ACT, (VP_INT)0, t100, 1, 132U, KUVO_STK(0) },
    [ID_T200 - 1] = { TA_ASM | TA_ACT | TA_DSP, (VP_INT)0, t200, 1, 200U, KUVO_STK(136) },
    [ID_ZERO_A - 1] = { TA_HLNG | TA_ACT, (VP_INT)0, zero_a, 1, 128U, KUVO_STK(336) },
    [ID_ZERO_B - 1] = { TA_HLNG | TA_ACT, (VP_INT)0, zero_b, 1, 128U, KUVO_STK(464) },
    [ID_T13 - 1] = { TA_HLNG | TA_ACT | TA_USR | TA_DSP | TA_FPU | TA_VPU, (VP_INT)0, t13, 1, 133U, KUVO_STK(592) },
};

const T_CMBX _kernel_cmbx_table[TNUM_MBXID] = {
    [ID_MBX_PRI - 1] = { TA_TPRI | TA_MPRI, 4, _kernel_mprihd_1 },
    [ID_MBX_FIFO - 1] = { TA_TFIFO | TA_MFIFO, 1, NULL },
    [ID_MBX_MPRI - 1] = { TA_TFIFO | TA_MPRI, 1, _kernel_mprihd_3 },
};

const T_CMPF _kernel_cmpf_table[TNUM_MPFID] = {
    [ID_MPF_DIRECT - 1] = { TA_TFIFO, 3U, 10U, NULL },
    [ID_MPF_MSG - 1] = { TA_TFIFO, 4U, (UINT)(sizeof(T_MSG_PRI) + 12), _kernel_mpf_2 },
    [ID_MPF_HDR - 1] = { TA_TFIFO, 2U, (UINT)(sizeof(T_MSG)), _kernel_mpf_3 },
};

const T_CCYC _kernel_ccyc_table[TNUM_CYCID] = {
    [ID_CYC_VPU - 1] = { TA_HLNG | TA_STA | TA_VPU, (VP_INT)0, cyc_vpu, 10U, 0U },
};

const T_CALM _kernel_calm_table[TNUM_ALMID] = {
    [ID_ALM_VPU - 1] = { TA_HLNG | TA_VPU, (VP_INT)0, alm_vpu },
};

const KUVO_ISRINIB _kernel_isrinib_table[TNUM_ISRID] = {
    [ID_ISR_VPU - 1] = { { TA_ASM | TA_FPU | TA_VPU, (VP_INT)0, 100, isr_vpu }, 5 },
};

const KUVO_DEVINIB _kernel_devinib_table[TNUM_DEVID] = {
    [ID_DEV_SCI - 1] = { sci_driver, &sci_ctrblk },
    [ID_DEV_SCI2 - 1] = { sci_driver, &sci_ctrblk },
    [ID_DEV_UART - 1] = { uart_driver, &uart_ctrblk },
    [ID_DEV_NONE - 1] = { null_driver, NULL },
    [ID_DEV_NULL - 1] = { null_driver, NULL },
    [ID_DEV_ZERO - 1] = { null_driver, (VP)(0) },
};

const KUVO_INHINIB _kernel_inhinib_table[TNUM_INHNO] = {
    { 32, { TA_HLNG | TA_VPU, inh_vpu }, 10 },
};

const T_DOVR _kernel_dovr = { TA_HLNG | TA_VPU, ovr_handler };

const IDLE_FP _kernel_idle = NULL;
