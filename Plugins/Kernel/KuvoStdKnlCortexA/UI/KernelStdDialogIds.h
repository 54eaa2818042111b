#pragma once

// Dialog and control ids of the kernel's object edit dialogs. Ids repeat
// from dialog to dialog where the control means the same (the name, the
// language choice, the wait-queue order ...); a few numbers serve different
// controls in different dialogs.

enum KernelStdDialogId : unsigned {
    IDD_TASK_EDIT = 1051,
    IDD_SEM_EDIT = 1053,
    IDD_FLG_EDIT = 1055,
    IDD_DTQ_EDIT = 1057,
    IDD_MBX_EDIT = 1059,
    IDD_MTX_EDIT = 1061,
    IDD_MBF_EDIT = 1063,
    IDD_POR_EDIT = 1065,
    IDD_MPF_EDIT = 1067,
    IDD_MPL_EDIT = 1069,
    IDD_CYC_EDIT = 1071,
    IDD_ALM_EDIT = 1073,
    IDD_INH_EDIT = 1075,
    IDD_ISR_EDIT = 1077,
    IDD_DEV_EDIT = 1081,
};

enum KernelStdEditControlId : int {
    // Shared by several dialogs.
    IDC_EXINF = 1032,
    IDC_OBJNAME = 1035,
    IDC_TA_FPU = 1037,
    IDC_TA_HLNG = 1038,
    IDC_TA_ASM = 1039,
    IDC_TA_TFIFO = 1045,
    IDC_TA_TPRI = 1046,

    // Task.
    IDC_TSKID = 1028,
    IDC_TASK = 1029,
    IDC_ITSKPRI = 1030,
    IDC_ITSKPRI_SPIN = 1031,
    IDC_STKSZ = 1033,
    IDC_STKSZ_SPIN = 1034,
    IDC_TA_ACT = 1036,
    IDC_TA_USR = 1040,

    // Semaphore.
    IDC_SEMID = 1040,
    IDC_ISEMCNT = 1041,
    IDC_ISEMCNT_SPIN = 1042,
    IDC_MAXSEM = 1043,
    IDC_MAXSEM_SPIN = 1044,

    // Event flag.
    IDC_FLGID = 1047,
    IDC_IFLGPTN = 1048,
    IDC_TA_WSGL = 1049,
    IDC_TA_WMUL = 1050,
    IDC_TA_CLR = 1051,

    // Data queue.
    IDC_DTQID = 1052,
    IDC_DTQCNT = 1053,
    IDC_DTQCNT_SPIN = 1054,

    // Mailbox.
    IDC_MBXID = 1055,
    IDC_MAXMPRI = 1056,
    IDC_MAXMPRI_SPIN = 1057,
    IDC_MAXMPRI_LABEL = 1102,
    IDC_TA_MFIFO = 1047,
    IDC_TA_MPRI = 1048,

    // Mutex.
    IDC_MTXID = 1058,
    IDC_CEILPRI = 1059,
    IDC_CEILPRI_SPIN = 1060,
    IDC_CEILPRI_LABEL = 1104,
    IDC_TA_INHERIT = 1047,
    IDC_TA_CEILING = 1048,

    // Message buffer.
    IDC_MBFID = 1061,
    IDC_MAXMSZ = 1062,
    IDC_MAXMSZ_SPIN = 1063,
    IDC_MBFSZ = 1064,
    IDC_MBFSZ_SPIN = 1065,

    // Rendezvous port.
    IDC_PORID = 1066,
    IDC_MAXCMSZ = 1067,
    IDC_MAXCMSZ_SPIN = 1068,
    IDC_MAXRMSZ = 1069,
    IDC_MAXRMSZ_SPIN = 1070,

    // Fixed-size memory pool.
    IDC_MPFID = 1071,
    IDC_BLKCNT = 1072,
    IDC_BLKCNT_SPIN = 1073,
    IDC_BLKSZ_DIRECT = 1074,
    IDC_BLKSZ = 1075,
    IDC_BLKSZ_SPIN = 1076,
    IDC_BLKSZ_OTHER = 1077,
    IDC_BLKSZ_HELP = 1078,
    IDC_BLKSZ_EXP = 1079,

    // Variable-size memory pool.
    IDC_MPLID = 1080,
    IDC_MPLSZ = 1081,
    IDC_MPLSZ_SPIN = 1082,

    // Cyclic handler.
    IDC_CYCID = 1083,
    IDC_TA_STA = 1084,
    IDC_TA_PHS = 1085,
    IDC_CYCHDR = 1086,
    IDC_CYCTIM = 1087,
    IDC_CYCTIM_SPIN = 1088,
    IDC_CYCPHS = 1089,
    IDC_CYCPHS_SPIN = 1090,

    // Alarm handler.
    IDC_ALMID = 1091,
    IDC_ALMHDR = 1092,

    // Interrupt handler.
    IDC_INHNO = 1093,
    IDC_INHNO_SPIN = 1094,
    IDC_INTHDR = 1095,
    IDC_IMASK = 1096,
    IDC_IMASK_SPIN = 1097,

    // Interrupt service routine.
    IDC_ISRID = 1098,
    IDC_INTNO = 1099,
    IDC_INTNO_SPIN = 1100,
    IDC_ISR = 1101,

    // Device driver.
    IDC_DEVHDR = 1109,
    IDC_DEVID = 1110,
    IDC_CTRBLK = 1111,
};
