/* kernel_id.h: made by the configurator from the project's kernel settings;
 * changes are lost at the next generation. */
#ifndef KERNEL_ID_H
#define KERNEL_ID_H

/* Tasks */
#define ID_T100 1
#define ID_T200 2
#define ID_ZERO_A 3
#define ID_ZERO_B 4
#define ID_T13 5

/* Mailboxes */
#define ID_MBX_PRI 1
#define ID_MBX_FIFO 2
#define ID_MBX_MPRI 3

/* Fixed-size memory pools */
#define ID_MPF_DIRECT 1
#define ID_MPF_MSG 2
#define ID_MPF_HDR 3

/* Cyclic handlers */
#define ID_CYC_VPU 1

/* Alarm handlers */
#define ID_ALM_VPU 1

/* Interrupt service routines */
#define ID_ISR_VPU 1

/* Device drivers */
#define ID_DEV_SCI 1
#define ID_DEV_SCI2 2
#define ID_DEV_UART 3
#define ID_DEV_NONE 4
#define ID_DEV_NULL 5
#define ID_DEV_ZERO 6

#endif /* KERNEL_ID_H */
