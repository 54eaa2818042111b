#pragma once

// Every key and description control the kernel plug-in names, each written
// once, here: a setting's entry gives its key (as saved in the project, asked
// for by the generators and named in the messages), the description control
// that governs it (its initial value, its limits, whether it is enabled) and,
// where the description names the value otherwise, its parameter there. The
// reading and saving, the limits, the checks, the answers to the host and
// the Lua binder (Document/) and the rows of the windows (UI/) take names
// from these entries, never by writing them again, so that renaming a key is
// one change.

// One key and what the description calls it.
struct KernelStdKey {
    const char* key;
    // The description's control; none where the description governs nothing.
    const char* control = nullptr;
    // The description's parameter name of the control where it is not the key
    // (the system settings: "CFG_TSKPRI_MAX" for "CFG_MAXTSKPRI").
    const char* parameter = nullptr;
    // A second control of the same key (a pair of radio buttons).
    const char* otherControl = nullptr;
};

namespace KernelStdKeys {

// The system settings (the "General", "IDMAX" and "Misc" elements), the ID
// ranges of the description and the answers about the whole kernel.
inline constexpr KernelStdKey kProfile{"CFG_PROFILE"};
inline constexpr KernelStdKey kMaxtskpri{"CFG_MAXTSKPRI", "IDC_ED_TSKPRI_MAX", "CFG_TSKPRI_MAX"};
inline constexpr KernelStdKey kTick{"CFG_TICK", "IDC_ED_TICK"};
inline constexpr KernelStdKey kSsbNum{"CFG_SSB_NUM", "IDC_ED_SSB_NUM"};
inline constexpr KernelStdKey kSysmemSize{"CFG_SYSMEM_SIZE", "IDC_ED_SYSMEM_SIZE"};
inline constexpr KernelStdKey kStkmemSize{"CFG_STKMEM_SIZE", "IDC_ED_STKMEM_SIZE"};
inline constexpr KernelStdKey kMplmemSize{"CFG_MPLMEM_SIZE", "IDC_ED_MPLMEM_SIZE"};
inline constexpr KernelStdKey kIdlefunc{"CFG_IDLEFUNC", "IDC_ED_IDLEFUNC"};
inline constexpr KernelStdKey kInistk{"CFG_INISTK", "IDC_CB_INISTK"};
inline constexpr KernelStdKey kAddheader{"CFG_ADDHEADER", "IDC_ED_ADD_HEADER"};
inline constexpr KernelStdKey kTskidMax{"CFG_TSKID_MAX", "IDC_ED_TSKID_DYNAMIC", "CFG_TSKID_MAX_USR"};
inline constexpr KernelStdKey kSemidMax{"CFG_SEMID_MAX", "IDC_ED_SEMID_DYNAMIC", "CFG_SEMID_MAX_USR"};
inline constexpr KernelStdKey kFlgidMax{"CFG_FLGID_MAX", "IDC_ED_FLGID_DYNAMIC", "CFG_FLGID_MAX_USR"};
inline constexpr KernelStdKey kDtqidMax{"CFG_DTQID_MAX", "IDC_ED_DTQID_DYNAMIC", "CFG_DTQID_MAX_USR"};
inline constexpr KernelStdKey kMbxidMax{"CFG_MBXID_MAX", "IDC_ED_MBXID_DYNAMIC", "CFG_MBXID_MAX_USR"};
inline constexpr KernelStdKey kMtxidMax{"CFG_MTXID_MAX", "IDC_ED_MTXID_DYNAMIC", "CFG_MTXID_MAX_USR"};
inline constexpr KernelStdKey kMbfidMax{"CFG_MBFID_MAX", "IDC_ED_MBFID_DYNAMIC", "CFG_MBFID_MAX_USR"};
inline constexpr KernelStdKey kPoridMax{"CFG_PORID_MAX", "IDC_ED_PORID_DYNAMIC", "CFG_PORID_MAX_USR"};
inline constexpr KernelStdKey kMpfidMax{"CFG_MPFID_MAX", "IDC_ED_MPFID_DYNAMIC", "CFG_MPFID_MAX_USR"};
inline constexpr KernelStdKey kMplidMax{"CFG_MPLID_MAX", "IDC_ED_MPLID_DYNAMIC", "CFG_MPLID_MAX_USR"};
inline constexpr KernelStdKey kAlmidMax{"CFG_ALMID_MAX", "IDC_ED_ALMID_DYNAMIC", "CFG_ALMID_MAX_USR"};
inline constexpr KernelStdKey kCycidMax{"CFG_CYCID_MAX", "IDC_ED_CYCID_DYNAMIC", "CFG_CYCID_MAX_USR"};
inline constexpr KernelStdKey kIsridMax{"CFG_ISRID_MAX", "IDC_ED_ISRID_DYNAMIC", "CFG_ISRID_MAX_USR"};
inline constexpr KernelStdKey kDevidMax{"CFG_DEVID_MAX", "IDC_ED_DEVID_DYNAMIC", "CFG_DEVID_MAX_USR"};
inline constexpr KernelStdKey kOvrEna{"CFG_OVR_ENA", "IDC_CHK_USE", "CFG_ENA_OVR"};
inline constexpr KernelStdKey kTrace{"CFG_TRACE", "IDC_CB_TRACE"};
inline constexpr KernelStdKey kAgent{"CFG_AGENT", "IDC_CB_AGENT"};
inline constexpr KernelStdKey kTskidRange{"CFG_TSKID_RANGE"};
inline constexpr KernelStdKey kSemidRange{"CFG_SEMID_RANGE"};
inline constexpr KernelStdKey kFlgidRange{"CFG_FLGID_RANGE"};
inline constexpr KernelStdKey kDtqidRange{"CFG_DTQID_RANGE"};
inline constexpr KernelStdKey kMbxidRange{"CFG_MBXID_RANGE"};
inline constexpr KernelStdKey kMtxidRange{"CFG_MTXID_RANGE"};
inline constexpr KernelStdKey kMbfidRange{"CFG_MBFID_RANGE"};
inline constexpr KernelStdKey kPoridRange{"CFG_PORID_RANGE"};
inline constexpr KernelStdKey kMpfidRange{"CFG_MPFID_RANGE"};
inline constexpr KernelStdKey kMplidRange{"CFG_MPLID_RANGE"};
inline constexpr KernelStdKey kCycidRange{"CFG_CYCID_RANGE"};
inline constexpr KernelStdKey kAlmidRange{"CFG_ALMID_RANGE"};
inline constexpr KernelStdKey kIsridRange{"CFG_ISRID_RANGE"};
inline constexpr KernelStdKey kDevidRange{"CFG_DEVID_RANGE"};
inline constexpr KernelStdKey kSysmemSizeUsr{"CFG_SYSMEM_SIZE_USR"};
inline constexpr KernelStdKey kStkmemSizeUsr{"CFG_STKMEM_SIZE_USR"};
inline constexpr KernelStdKey kMplmemSizeUsr{"CFG_MPLMEM_SIZE_USR"};
inline constexpr KernelStdKey kKnlversion{"CFG_KNLVERSION"};

// The CPU plug-in's interrupt numbers and masks: their bounds and steps,
// asked through the host.
inline constexpr KernelStdKey kIntnomin{"CFG_INTNOMIN"};
inline constexpr KernelStdKey kIntnomax{"CFG_INTNOMAX"};
inline constexpr KernelStdKey kIntnoinc{"CFG_INTNOINC"};
inline constexpr KernelStdKey kImaskMin{"CFG_IMASK_MIN"};
inline constexpr KernelStdKey kImaskMax{"CFG_IMASK_MAX"};
inline constexpr KernelStdKey kImaskInc{"CFG_IMASK_INC"};

// The overrun handler.
inline constexpr KernelStdKey kOvrhdr{"CFG_OVRHDR", "IDC_ED_OVRHDR"};
inline constexpr KernelStdKey kOvratr1{"CFG_OVRATR1"};
inline constexpr KernelStdKey kOvratr2{"CFG_OVRATR2"};
inline constexpr KernelStdKey kOvrCount{"CFG_OVR_COUNT"};
inline constexpr KernelStdKey kOvratr{"CFG_OVRATR"};
inline constexpr KernelStdKey kOvrObject{"CFG_OVR_OBJECT"};

// Tasks.
inline constexpr KernelStdKey kTskid{"CFG_TSKID", "IDC_ED_TSKID"};
inline constexpr KernelStdKey kTask{"CFG_TASK", "IDC_ED_TASK"};
inline constexpr KernelStdKey kItskpri{"CFG_ITSKPRI", "IDC_ED_ITSKPRI"};
inline constexpr KernelStdKey kTskexinf{"CFG_TSKEXINF", "IDC_ED_EXINF"};
inline constexpr KernelStdKey kStksz{"CFG_STKSZ", "IDC_ED_STKSZ"};
inline constexpr KernelStdKey kTskatr2{"CFG_TSKATR2"};
inline constexpr KernelStdKey kTskatr1{"CFG_TSKATR1"};
inline constexpr KernelStdKey kTskCount{"CFG_TSK_COUNT"};
inline constexpr KernelStdKey kTskatr{"CFG_TSKATR"};
inline constexpr KernelStdKey kTskname{"CFG_TSKNAME"};
inline constexpr KernelStdKey kTskextnl{"CFG_TSKEXTNL"};
inline constexpr KernelStdKey kTskObject{"CFG_TSK_OBJECT"};

// Semaphores.
inline constexpr KernelStdKey kSemid{"CFG_SEMID", "IDC_ED_SEMID"};
inline constexpr KernelStdKey kIsemcnt{"CFG_ISEMCNT", "IDC_ED_ISEMCNT"};
inline constexpr KernelStdKey kMaxsem{"CFG_MAXSEM", "IDC_ED_MAXSEM"};
inline constexpr KernelStdKey kSematr{"CFG_SEMATR"};
inline constexpr KernelStdKey kSemCount{"CFG_SEM_COUNT"};
inline constexpr KernelStdKey kSemname{"CFG_SEMNAME"};
inline constexpr KernelStdKey kSemextnl{"CFG_SEMEXTNL"};
inline constexpr KernelStdKey kSemObject{"CFG_SEM_OBJECT"};

// Event flags.
inline constexpr KernelStdKey kFlgid{"CFG_FLGID", "IDC_ED_FLGID"};
inline constexpr KernelStdKey kIflgptn{"CFG_IFLGPTN", "IDC_ED_IFLGPTN"};
inline constexpr KernelStdKey kFlgatr{"CFG_FLGATR"};
inline constexpr KernelStdKey kFlgCount{"CFG_FLG_COUNT"};
inline constexpr KernelStdKey kFlgname{"CFG_FLGNAME"};
inline constexpr KernelStdKey kFlgextnl{"CFG_FLGEXTNL"};
inline constexpr KernelStdKey kFlgObject{"CFG_FLG_OBJECT"};

// Data queues.
inline constexpr KernelStdKey kDtqid{"CFG_DTQID", "IDC_ED_DTQID"};
inline constexpr KernelStdKey kDtqcnt{"CFG_DTQCNT", "IDC_ED_DTQCNT"};
inline constexpr KernelStdKey kDtqatr{"CFG_DTQATR"};
inline constexpr KernelStdKey kDtqCount{"CFG_DTQ_COUNT"};
inline constexpr KernelStdKey kDtqname{"CFG_DTQNAME"};
inline constexpr KernelStdKey kDtqextnl{"CFG_DTQEXTNL"};
inline constexpr KernelStdKey kDtqObject{"CFG_DTQ_OBJECT"};

// Mailboxes.
inline constexpr KernelStdKey kMbxid{"CFG_MBXID", "IDC_ED_MBXID"};
inline constexpr KernelStdKey kMaxmpri{"CFG_MAXMPRI", "IDC_ED_MAXMPRI"};
inline constexpr KernelStdKey kMbxatr{"CFG_MBXATR"};
inline constexpr KernelStdKey kMbxCount{"CFG_MBX_COUNT"};
inline constexpr KernelStdKey kMbxname{"CFG_MBXNAME"};
inline constexpr KernelStdKey kMbxextnl{"CFG_MBXEXTNL"};
inline constexpr KernelStdKey kMbxObject{"CFG_MBX_OBJECT"};

// Mutexes.
inline constexpr KernelStdKey kMtxid{"CFG_MTXID", "IDC_ED_MTXID"};
inline constexpr KernelStdKey kCeilpri{"CFG_CEILPRI", "IDC_ED_CEILPRI"};
inline constexpr KernelStdKey kMtxatr{"CFG_MTXATR"};
inline constexpr KernelStdKey kMtxCount{"CFG_MTX_COUNT"};
inline constexpr KernelStdKey kMtxname{"CFG_MTXNAME"};
inline constexpr KernelStdKey kMtxextnl{"CFG_MTXEXTNL"};
inline constexpr KernelStdKey kMtxObject{"CFG_MTX_OBJECT"};

// Message buffers.
inline constexpr KernelStdKey kMbfid{"CFG_MBFID", "IDC_ED_MBFID"};
inline constexpr KernelStdKey kMaxmsz{"CFG_MAXMSZ", "IDC_ED_MAXMSZ"};
inline constexpr KernelStdKey kMbfsz{"CFG_MBFSZ", "IDC_ED_MBFSZ"};
inline constexpr KernelStdKey kMbfatr{"CFG_MBFATR"};
inline constexpr KernelStdKey kMbfCount{"CFG_MBF_COUNT"};
inline constexpr KernelStdKey kMbfname{"CFG_MBFNAME"};
inline constexpr KernelStdKey kMbfextnl{"CFG_MBFEXTNL"};
inline constexpr KernelStdKey kMbfObject{"CFG_MBF_OBJECT"};

// Rendezvous ports.
inline constexpr KernelStdKey kPorid{"CFG_PORID", "IDC_ED_PORID"};
inline constexpr KernelStdKey kMaxcmsz{"CFG_MAXCMSZ", "IDC_ED_MAXCMSZ"};
inline constexpr KernelStdKey kMaxrmsz{"CFG_MAXRMSZ", "IDC_ED_MAXRMSZ"};
inline constexpr KernelStdKey kPoratr{"CFG_PORATR"};
inline constexpr KernelStdKey kPorCount{"CFG_POR_COUNT"};
inline constexpr KernelStdKey kPorname{"CFG_PORNAME"};
inline constexpr KernelStdKey kPorextnl{"CFG_POREXTNL"};
inline constexpr KernelStdKey kPorObject{"CFG_POR_OBJECT"};

// Fixed-size memory pools.
inline constexpr KernelStdKey kMpfid{"CFG_MPFID", "IDC_ED_MPFID"};
inline constexpr KernelStdKey kBlkcnt{"CFG_BLKCNT", "IDC_ED_BLKCNT"};
inline constexpr KernelStdKey kMpfdirect{"CFG_MPFDIRECT", "IDC_RD_BLKSZ_DIRECT", nullptr, "IDC_RD_BLKSZ_EXP"};
inline constexpr KernelStdKey kBlksz{"CFG_BLKSZ", "IDC_ED_BLKSZ"};
inline constexpr KernelStdKey kMpfexp{"CFG_MPFEXP", "IDC_ED_BLKSZ_EXP"};
inline constexpr KernelStdKey kMpfatr{"CFG_MPFATR"};
inline constexpr KernelStdKey kMpfCount{"CFG_MPF_COUNT"};
inline constexpr KernelStdKey kMpfname{"CFG_MPFNAME"};
inline constexpr KernelStdKey kMpfextnl{"CFG_MPFEXTNL"};
inline constexpr KernelStdKey kMpfObject{"CFG_MPF_OBJECT"};

// Variable-size memory pools.
inline constexpr KernelStdKey kMplid{"CFG_MPLID", "IDC_ED_MPLID"};
inline constexpr KernelStdKey kMplsz{"CFG_MPLSZ", "IDC_ED_MPLSZ"};
inline constexpr KernelStdKey kMplatr{"CFG_MPLATR"};
inline constexpr KernelStdKey kMplCount{"CFG_MPL_COUNT"};
inline constexpr KernelStdKey kMplname{"CFG_MPLNAME"};
inline constexpr KernelStdKey kMplextnl{"CFG_MPLEXTNL"};
inline constexpr KernelStdKey kMplObject{"CFG_MPL_OBJECT"};

// Cyclic handlers.
inline constexpr KernelStdKey kCycid{"CFG_CYCID", "IDC_ED_CYCID"};
inline constexpr KernelStdKey kCychdr{"CFG_CYCHDR", "IDC_ED_CYCHDR"};
inline constexpr KernelStdKey kCycexinf{"CFG_CYCEXINF", "IDC_ED_EXINF"};
inline constexpr KernelStdKey kCyctim{"CFG_CYCTIM", "IDC_ED_CYCTIM"};
inline constexpr KernelStdKey kCycphs{"CFG_CYCPHS", "IDC_ED_CYCPHS"};
inline constexpr KernelStdKey kCycatr{"CFG_CYCATR"};
inline constexpr KernelStdKey kCycCount{"CFG_CYC_COUNT"};
inline constexpr KernelStdKey kCycname{"CFG_CYCNAME"};
inline constexpr KernelStdKey kCycextnl{"CFG_CYCEXTNL"};
inline constexpr KernelStdKey kCycObject{"CFG_CYC_OBJECT"};

// Alarm handlers.
inline constexpr KernelStdKey kAlmid{"CFG_ALMID", "IDC_ED_ALMID"};
inline constexpr KernelStdKey kAlmhdr{"CFG_ALMHDR", "IDC_ED_ALMHDR"};
inline constexpr KernelStdKey kAlmexinf{"CFG_ALMEXINF", "IDC_ED_EXINF"};
inline constexpr KernelStdKey kAlmatr{"CFG_ALMATR"};
inline constexpr KernelStdKey kAlmCount{"CFG_ALM_COUNT"};
inline constexpr KernelStdKey kAlmname{"CFG_ALMNAME"};
inline constexpr KernelStdKey kAlmextnl{"CFG_ALMEXTNL"};
inline constexpr KernelStdKey kAlmObject{"CFG_ALM_OBJECT"};

// Interrupt handlers.
inline constexpr KernelStdKey kInhno{"CFG_INHNO", "IDC_ED_INHNO"};
inline constexpr KernelStdKey kInthdr{"CFG_INTHDR", "IDC_ED_INTHDR"};
inline constexpr KernelStdKey kInhimask{"CFG_INHIMASK", "IDC_ED_IMASK"};
inline constexpr KernelStdKey kInhatr{"CFG_INHATR"};
inline constexpr KernelStdKey kInhCount{"CFG_INH_COUNT"};
inline constexpr KernelStdKey kInhextnl{"CFG_INHEXTNL"};
inline constexpr KernelStdKey kInhObject{"CFG_INH_OBJECT"};

// Interrupt service routines.
inline constexpr KernelStdKey kIsrid{"CFG_ISRID", "IDC_ED_ISRID"};
inline constexpr KernelStdKey kIsrintno{"CFG_ISRINTNO", "IDC_ED_INTNO"};
inline constexpr KernelStdKey kIsr{"CFG_ISR", "IDC_ED_ISR"};
inline constexpr KernelStdKey kIsrexinf{"CFG_ISREXINF", "IDC_ED_EXINF"};
inline constexpr KernelStdKey kIsrimask{"CFG_ISRIMASK", "IDC_ED_IMASK"};
inline constexpr KernelStdKey kIsratr{"CFG_ISRATR"};
inline constexpr KernelStdKey kIsrCount{"CFG_ISR_COUNT"};
inline constexpr KernelStdKey kIsrextnl{"CFG_ISREXTNL"};
inline constexpr KernelStdKey kIsrObject{"CFG_ISR_OBJECT"};

// Device drivers.
inline constexpr KernelStdKey kDevid{"CFG_DEVID", "IDC_ED_DEVID"};
inline constexpr KernelStdKey kCtrblk{"CFG_CTRBLK", "IDC_ED_CTRBLK"};
inline constexpr KernelStdKey kDevhdr{"CFG_DEVHDR", "IDC_ED_DEVHDR"};
inline constexpr KernelStdKey kDevCount{"CFG_DEV_COUNT"};
inline constexpr KernelStdKey kDevname{"CFG_DEVNAME"};
inline constexpr KernelStdKey kDevextnl{"CFG_DEVEXTNL"};
inline constexpr KernelStdKey kDevObject{"CFG_DEV_OBJECT"};

// CPU exception handlers (answered, not edited here).
inline constexpr KernelStdKey kExcCount{"CFG_EXC_COUNT"};
inline constexpr KernelStdKey kExcno{"CFG_EXCNO"};
inline constexpr KernelStdKey kExcatr{"CFG_EXCATR"};
inline constexpr KernelStdKey kExctyp{"CFG_EXCTYP"};
inline constexpr KernelStdKey kExchdr{"CFG_EXCHDR"};
inline constexpr KernelStdKey kExcObject{"CFG_EXC_OBJECT"};

} // namespace KernelStdKeys
