/* kernel_cfg.h: made by the configurator from the project's kernel settings;
 * changes are lost at the next generation. */
#ifndef KERNEL_CFG_H
#define KERNEL_CFG_H

#include "kernel_types.h"

/* Kernel-wide settings */
#define KUVO_KERNEL_VERSION 180
#define KUVO_COMPACT_COMPATIBLE 0
#define TMIN_TPRI 1
#define TMAX_TPRI 8
#define TIC_NUME 1U
#define TIC_DENO 1U
#define TNUM_SSB 10
#define KUVO_INISTK STACK_ZERO_INIT
#define KUVO_TRACE TRACE_DISABLE
#define KUVO_AGENT AGENT_DISABLE
#define KUVO_USE_OVRHDR 1

/* Memory areas in bytes: what the configured objects need and what the
 * settings add for objects made at run time. */
#define TSZ_SYSMEM 1632U
#define TSZ_STKMEM 792U
#define TSZ_MPLMEM 32U

/* Configured objects and IDs */
#define TNUM_TSKID 5
#define TMAX_TSKID 5
#define TNUM_SEMID 0
#define TMAX_SEMID 0
#define TNUM_FLGID 0
#define TMAX_FLGID 0
#define TNUM_DTQID 0
#define TMAX_DTQID 0
#define TNUM_MBXID 3
#define TMAX_MBXID 3
#define TNUM_MTXID 0
#define TMAX_MTXID 0
#define TNUM_MBFID 0
#define TMAX_MBFID 0
#define TNUM_PORID 0
#define TMAX_PORID 0
#define TNUM_MPFID 3
#define TMAX_MPFID 3
#define TNUM_MPLID 0
#define TMAX_MPLID 0
#define TNUM_CYCID 1
#define TMAX_CYCID 1
#define TNUM_ALMID 1
#define TMAX_ALMID 1
#define TNUM_ISRID 1
#define TMAX_ISRID 1
#define TNUM_DEVID 6
#define TMAX_DEVID 6
#define TNUM_INHNO 1

/* Tables of kernel_cfg.c (present when there is something to list) */
#if TNUM_TSKID > 0
extern const T_CTSK _kernel_ctsk_table[TNUM_TSKID];
#endif
#if TNUM_SEMID > 0
extern const T_CSEM _kernel_csem_table[TNUM_SEMID];
#endif
#if TNUM_FLGID > 0
extern const T_CFLG _kernel_cflg_table[TNUM_FLGID];
#endif
#if TNUM_DTQID > 0
extern const T_CDTQ _kernel_cdtq_table[TNUM_DTQID];
#endif
#if TNUM_MBXID > 0
extern const T_CMBX _kernel_cmbx_table[TNUM_MBXID];
#endif
#if TNUM_MTXID > 0
extern const T_CMTX _kernel_cmtx_table[TNUM_MTXID];
#endif
#if TNUM_MBFID > 0
extern const T_CMBF _kernel_cmbf_table[TNUM_MBFID];
#endif
#if TNUM_PORID > 0
extern const T_CPOR _kernel_cpor_table[TNUM_PORID];
#endif
#if TNUM_MPFID > 0
extern const T_CMPF _kernel_cmpf_table[TNUM_MPFID];
#endif
#if TNUM_MPLID > 0
extern const T_CMPL _kernel_cmpl_table[TNUM_MPLID];
#endif
#if TNUM_CYCID > 0
extern const T_CCYC _kernel_ccyc_table[TNUM_CYCID];
#endif
#if TNUM_ALMID > 0
extern const T_CALM _kernel_calm_table[TNUM_ALMID];
#endif
#if TNUM_ISRID > 0
extern const KUVO_ISRINIB _kernel_isrinib_table[TNUM_ISRID];
#endif
#if TNUM_DEVID > 0
extern const KUVO_DEVINIB _kernel_devinib_table[TNUM_DEVID];
#endif
#if TNUM_INHNO > 0
extern const KUVO_INHINIB _kernel_inhinib_table[TNUM_INHNO];
#endif
#if KUVO_USE_OVRHDR
extern const T_DOVR _kernel_dovr;
#endif
extern const IDLE_FP _kernel_idle;

extern KUVO_MEM_T _kernel_sysmem[];
extern KUVO_MEM_T _kernel_stkmem[];
extern KUVO_MEM_T _kernel_mplmem[];
extern const SIZE _kernel_sysmem_size;
extern const SIZE _kernel_stkmem_size;
extern const SIZE _kernel_mplmem_size;

#endif /* KERNEL_CFG_H */
