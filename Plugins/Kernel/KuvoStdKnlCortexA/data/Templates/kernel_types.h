/* kernel_types.h: the types and constants the generated kernel configuration
 * (kernel_id.h, kernel_cfg.h, kernel_cfg.c) is written in, in the style of
 * uITRON 4.0. Copied by the configurator as it is. */
#ifndef KERNEL_TYPES_H
#define KERNEL_TYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Data types */
typedef int8_t B;
typedef int16_t H;
typedef int32_t W;
typedef uint8_t UB;
typedef uint16_t UH;
typedef uint32_t UW;
typedef int INT;
typedef unsigned int UINT;
typedef int BOOL;
typedef int32_t ER;
typedef int32_t ID;
typedef uint32_t ATR;
typedef int32_t PRI;
typedef size_t SIZE;
typedef uint32_t RELTIM;
typedef uint32_t FLGPTN;
typedef uint32_t INHNO;
typedef uint32_t INTNO;
typedef uint32_t IMASK;
typedef void *VP;
typedef intptr_t VP_INT;

/* Object attributes */
#define TA_NULL 0x00U
#define TA_HLNG 0x00U    /* written in a high-level language */
#define TA_ASM 0x01U     /* written in assembly language */
#define TA_TFIFO 0x00U   /* waiting tasks in FIFO order */
#define TA_TPRI 0x01U    /* waiting tasks in priority order */
#define TA_MFIFO 0x00U   /* messages in FIFO order */
#define TA_MPRI 0x02U    /* messages in priority order */
#define TA_ACT 0x02U     /* task started at creation */
#define TA_WSGL 0x00U    /* one waiting task per event flag */
#define TA_WMUL 0x02U    /* several waiting tasks */
#define TA_CLR 0x04U     /* flag cleared on release */
#define TA_INHERIT 0x02U /* priority inheritance */
#define TA_CEILING 0x03U /* priority ceiling */
#define TA_STA 0x02U     /* cyclic handler started at creation */
#define TA_PHS 0x04U     /* cyclic handler keeps its phase */
#define TA_USR 0x10U     /* task runs in user mode */
#define TA_DSP 0x20U     /* uses the DSP extension */
#define TA_FPU 0x40U     /* uses the floating-point unit */
#define TA_VPU 0x80U     /* uses the vector unit */

/* Choices of the kernel-wide settings */
#define STACK_ZERO_INIT 0 /* stacks filled with zeros at start */
#define STACK_NO_INIT 1
#define TRACE_DISABLE 0
#define TRACE_ENABLE 1
#define AGENT_DISABLE 0
#define AGENT_ENABLE 1

/* Entry points */
typedef void (*TASK_FP)(VP_INT exinf);
typedef void (*CYCHDR_FP)(VP_INT exinf);
typedef void (*ALMHDR_FP)(VP_INT exinf);
typedef void (*OVRHDR_FP)(ID tskid, VP_INT exinf);
typedef void (*INTHDR_FP)(void);
typedef void (*ISR_FP)(VP_INT exinf);
typedef ER (*DEVHDR_FP)(ID devid, VP ctrblk);
typedef void (*IDLE_FP)(void);

/* Message headers of mailboxes, for block sizes given by an expression */
typedef struct t_msg {
    struct t_msg *msgque;
} T_MSG;
typedef struct t_msg_pri {
    T_MSG msgque;
    PRI msgpri;
} T_MSG_PRI;

/* Creation packets. A NULL buffer is taken from the kernel's memory areas. */
typedef struct t_ctsk {
    ATR tskatr;
    VP_INT exinf;
    TASK_FP task;
    PRI itskpri;
    SIZE stksz;
    VP stk;
} T_CTSK;

typedef struct t_csem {
    ATR sematr;
    UINT isemcnt;
    UINT maxsem;
} T_CSEM;

typedef struct t_cflg {
    ATR flgatr;
    FLGPTN iflgptn;
} T_CFLG;

typedef struct t_cdtq {
    ATR dtqatr;
    UINT dtqcnt;
    VP dtq;
} T_CDTQ;

typedef struct t_cmbx {
    ATR mbxatr;
    PRI maxmpri;
    VP mprihd;
} T_CMBX;

typedef struct t_cmtx {
    ATR mtxatr;
    PRI ceilpri;
} T_CMTX;

typedef struct t_cmbf {
    ATR mbfatr;
    UINT maxmsz;
    SIZE mbfsz;
    VP mbf;
} T_CMBF;

typedef struct t_cpor {
    ATR poratr;
    UINT maxcmsz;
    UINT maxrmsz;
} T_CPOR;

typedef struct t_cmpf {
    ATR mpfatr;
    UINT blkcnt;
    UINT blksz;
    VP mpf;
} T_CMPF;

typedef struct t_cmpl {
    ATR mplatr;
    SIZE mplsz;
    VP mpl;
} T_CMPL;

typedef struct t_ccyc {
    ATR cycatr;
    VP_INT exinf;
    CYCHDR_FP cychdr;
    RELTIM cyctim;
    RELTIM cycphs;
} T_CCYC;

typedef struct t_calm {
    ATR almatr;
    VP_INT exinf;
    ALMHDR_FP almhdr;
} T_CALM;

typedef struct t_dovr {
    ATR ovratr;
    OVRHDR_FP ovrhdr;
} T_DOVR;

typedef struct t_dinh {
    ATR inhatr;
    INTHDR_FP inthdr;
} T_DINH;

typedef struct t_cisr {
    ATR isratr;
    VP_INT exinf;
    INTNO intno;
    ISR_FP isr;
} T_CISR;

/* Table entries of kernel_cfg.c */
typedef struct kuvo_inhinib {
    INHNO inhno;
    T_DINH dinh;
    IMASK imask;
} KUVO_INHINIB;

typedef struct kuvo_isrinib {
    T_CISR cisr;
    IMASK imask;
} KUVO_ISRINIB;

/* A device driver's control block, defined by the driver. */
typedef struct kuvo_devctl KUVO_DEVCTL;

typedef struct kuvo_devinib {
    DEVHDR_FP devhdr;
    VP ctrblk;
} KUVO_DEVINIB;

/* The unit of the kernel's memory areas: 8-byte aligned. */
typedef uint64_t KUVO_MEM_T;

/* Memory a creation packet brings along, in bytes: the queue headers (a
 * head and a tail per priority) of a mailbox with message priority, the
 * blocks of a fixed-size pool (each on an 8-byte boundary). */
#define TSZ_MPRIHD(maxmpri) ((SIZE)(maxmpri) * 2U * sizeof(T_MSG *))
#define TSZ_MPF(blkcnt, blksz) ((SIZE)(blkcnt) * (((SIZE)(blksz) + 7U) & ~(SIZE)7U))
/* The number of KUVO_MEM_T that hold size bytes. */
#define KUVO_MEM_COUNT(size) (((size) + sizeof(KUVO_MEM_T) - 1U) / sizeof(KUVO_MEM_T))

#ifdef __cplusplus
}
#endif

#endif /* KERNEL_TYPES_H */
