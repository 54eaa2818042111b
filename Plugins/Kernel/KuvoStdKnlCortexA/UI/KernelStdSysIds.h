#pragma once

// Resource and control ids of the kernel's system view and its four pages.

// Dialogs, the profile menu and its commands.
enum KernelStdSysResourceId : unsigned {
    IDD_SYS_VIEW = 100,
    IDD_SYS_GENERAL = 101,
    IDD_SYS_IDMAX = 107,
    IDD_SYS_MISC = 108,
    IDD_SYS_OVR = 1079,
    IDR_PROFILE_MENU = 1050,
    ID_PROFILE_STANDARD = 32771, // + the profile value
    ID_PROFILE_COMPACT_COMPATIBLE = 32772,
};

// Tool tips of the General page's memory sizes.
enum KernelStdSysStringId : unsigned {
    IDS_TIP_SYSMEM_SIZE = 1122,
    IDS_TIP_STKMEM_SIZE = 1134,
    IDS_TIP_MPLMEM_SIZE = 1135,
};

enum KernelStdSysControlId : int {
    // The view.
    IDC_SHEET_FRAME = 1000, // hidden: where the sheet goes
    IDC_PROFILE = 1001,

    // General.
    IDC_TSKPRI_MAX = 1002,
    IDC_TICK = 1003,
    IDC_TSKPRI_MAX_SPIN = 1004,
    IDC_TICK_SPIN = 1005,
    IDC_SSB_NUM = 1006,
    IDC_SSB_NUM_SPIN = 1007,
    IDC_SYSMEM_SIZE = 1008,
    IDC_SYSMEM_SIZE_SPIN = 1009,
    IDC_STKMEM_SIZE = 1010,
    IDC_STKMEM_SIZE_SPIN = 1011,
    IDC_MPLMEM_SIZE = 1012,
    IDC_MPLMEM_SIZE_SPIN = 1013,
    IDC_INISTK = 1015,
    IDC_ADD_HEADER = 1016,
    IDC_IDLEFUNC = 1105,
    IDC_SYSMEM_NEEDED = 1108,

    // ID maximum: row k uses these + 4k.
    IDC_IDMAX_USER = 1017,
    IDC_IDMAX_USER_SPIN = 1018,
    IDC_IDMAX_CONFIGURATOR = 1019,
    IDC_IDMAX_TOTAL = 1020,

    // Misc.
    IDC_TRACE = 1022,
    IDC_AGENT = 1023,

    // Overrun handler.
    IDC_OVR_TA_FPU = 1037,
    IDC_OVR_TA_HLNG = 1038,
    IDC_OVR_TA_ASM = 1039,
    IDC_OVRHDR = 1103,
    IDC_OVR_USE = 1106,
};

constexpr int kIdMaxRows = 14;
