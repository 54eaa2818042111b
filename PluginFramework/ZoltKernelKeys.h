#pragma once

// The keys of the kernel's objects, each written once, here, below every
// plug-in: the kinds' reading and saving (ZoltKernelObjects.cpp), the kernel
// plug-in's setting entries, which refer to these, and the host's batch
// words all take their keys from this declaration. An entry gives where an
// object's element holds the key (an attribute or a child element) and the
// role its value has in the C a generator writes.

#include "PluginFramework/ZoltCRole.h"

struct ZoltKernelKey {
    // Where the element holds it, as a property tree names it:
    // "CFG_STKSZ", "<xmlattr>.CFG_TSKID".
    const char* path;
    // The key itself, "<xmlattr>." left out: as saved, asked and reported.
    const char* key;
    ZoltCRole role;

    constexpr ZoltKernelKey(const char* path, ZoltCRole role) : path(path), key(Stripped(path)), role(role) {}

private:
    static constexpr const char* Stripped(const char* path) {
        constexpr const char kAttribute[] = "<xmlattr>.";
        for (int i = 0; i + 1 < int(sizeof kAttribute); ++i)
            if (path[i] != kAttribute[i])
                return path;
        return path + sizeof kAttribute - 1;
    }
};

namespace ZoltKernelKeys {

// Roles every kind shares: the ID name, an attribute (ATR), an extended
// information expression that may be empty, a function's name.
inline constexpr ZoltCRole kIdRole = ZoltCRole::IdName();
inline constexpr ZoltCRole kAtrRole = ZoltCRole::Integer(ZoltCType::kUInt32);
inline constexpr ZoltCRole kUintRole = ZoltCRole::Integer(ZoltCType::kUInt32);
inline constexpr ZoltCRole kIntRole = ZoltCRole::Integer(ZoltCType::kInt32);
inline constexpr ZoltCRole kExinfRole = ZoltCRole::OptionalExpression();
// The answers about a whole kind or an object as a whole: a count is
// written as a TNUM_ macro (int), an object is no value of C.
inline constexpr ZoltCRole kCountRole = ZoltCRole::Integer(ZoltCType::kInt32);
inline constexpr ZoltCRole kObjectRole = ZoltCRole::String();
// The object's name and whether it is used outside the kernel, which every
// kind with an ID answers: any text, a choice.
inline constexpr ZoltCRole kNameRole = ZoltCRole::String();
inline constexpr ZoltCRole kExtnlRole = ZoltCRole::Choice();

// General settings the other plug-ins ask: the tick in milliseconds (the
// CPU's timer counts it), the highest task ID.
inline constexpr ZoltKernelKey kTick{"CFG_TICK", kUintRole};
inline constexpr ZoltKernelKey kTskidMax{"CFG_TSKID_MAX", kIntRole};

// Overrun handler.
inline constexpr ZoltKernelKey kOvrhdr{"CFG_OVRHDR", ZoltCRole::Name()};
inline constexpr ZoltKernelKey kOvratr{"CFG_OVRATR", kAtrRole};
inline constexpr ZoltKernelKey kOvrCount{"CFG_OVR_COUNT", kCountRole};
inline constexpr ZoltKernelKey kOvrObject{"CFG_OVR_OBJECT", kObjectRole};

// Tasks.
inline constexpr ZoltKernelKey kTskid{"<xmlattr>.CFG_TSKID", kIdRole};
inline constexpr ZoltKernelKey kTask{"CFG_TASK", ZoltCRole::Name()};
inline constexpr ZoltKernelKey kItskpri{"CFG_ITSKPRI", kIntRole};
inline constexpr ZoltKernelKey kTskexinf{"CFG_TSKEXINF", kExinfRole};
// tskatr2 | tskatr1 in one key.
inline constexpr ZoltKernelKey kTskatr{"CFG_TSKATR", kAtrRole};
inline constexpr ZoltKernelKey kStksz{"CFG_STKSZ", kUintRole};
inline constexpr ZoltKernelKey kTskCount{"CFG_TSK_COUNT", kCountRole};
inline constexpr ZoltKernelKey kTskname{"CFG_TSKNAME", kNameRole};
inline constexpr ZoltKernelKey kTskextnl{"CFG_TSKEXTNL", kExtnlRole};
inline constexpr ZoltKernelKey kTskObject{"CFG_TSK_OBJECT", kObjectRole};

// Semaphores.
inline constexpr ZoltKernelKey kSemid{"<xmlattr>.CFG_SEMID", kIdRole};
inline constexpr ZoltKernelKey kIsemcnt{"CFG_ISEMCNT", kUintRole};
inline constexpr ZoltKernelKey kMaxsem{"CFG_MAXSEM", kUintRole};
inline constexpr ZoltKernelKey kSematr{"CFG_SEMATR", kAtrRole};
inline constexpr ZoltKernelKey kSemCount{"CFG_SEM_COUNT", kCountRole};
inline constexpr ZoltKernelKey kSemname{"CFG_SEMNAME", kNameRole};
inline constexpr ZoltKernelKey kSemextnl{"CFG_SEMEXTNL", kExtnlRole};
inline constexpr ZoltKernelKey kSemObject{"CFG_SEM_OBJECT", kObjectRole};

// Event flags.
inline constexpr ZoltKernelKey kFlgid{"<xmlattr>.CFG_FLGID", kIdRole};
inline constexpr ZoltKernelKey kFlgatr{"CFG_FLGATR", kAtrRole};
// The pattern: "0x" and hexadecimal digits as saved.
inline constexpr ZoltKernelKey kIflgptn{"CFG_IFLGPTN", kUintRole};
inline constexpr ZoltKernelKey kFlgCount{"CFG_FLG_COUNT", kCountRole};
inline constexpr ZoltKernelKey kFlgname{"CFG_FLGNAME", kNameRole};
inline constexpr ZoltKernelKey kFlgextnl{"CFG_FLGEXTNL", kExtnlRole};
inline constexpr ZoltKernelKey kFlgObject{"CFG_FLG_OBJECT", kObjectRole};

// Data queues.
inline constexpr ZoltKernelKey kDtqid{"<xmlattr>.CFG_DTQID", kIdRole};
inline constexpr ZoltKernelKey kDtqatr{"CFG_DTQATR", kAtrRole};
inline constexpr ZoltKernelKey kDtqcnt{"CFG_DTQCNT", kUintRole};
inline constexpr ZoltKernelKey kDtqCount{"CFG_DTQ_COUNT", kCountRole};
inline constexpr ZoltKernelKey kDtqname{"CFG_DTQNAME", kNameRole};
inline constexpr ZoltKernelKey kDtqextnl{"CFG_DTQEXTNL", kExtnlRole};
inline constexpr ZoltKernelKey kDtqObject{"CFG_DTQ_OBJECT", kObjectRole};

// Mailboxes.
inline constexpr ZoltKernelKey kMbxid{"<xmlattr>.CFG_MBXID", kIdRole};
inline constexpr ZoltKernelKey kMbxatr{"CFG_MBXATR", kAtrRole};
inline constexpr ZoltKernelKey kMaxmpri{"CFG_MAXMPRI", kIntRole};
inline constexpr ZoltKernelKey kMbxCount{"CFG_MBX_COUNT", kCountRole};
inline constexpr ZoltKernelKey kMbxname{"CFG_MBXNAME", kNameRole};
inline constexpr ZoltKernelKey kMbxextnl{"CFG_MBXEXTNL", kExtnlRole};
inline constexpr ZoltKernelKey kMbxObject{"CFG_MBX_OBJECT", kObjectRole};

// Mutexes.
inline constexpr ZoltKernelKey kMtxid{"<xmlattr>.CFG_MTXID", kIdRole};
inline constexpr ZoltKernelKey kMtxatr{"CFG_MTXATR", kAtrRole};
inline constexpr ZoltKernelKey kCeilpri{"CFG_CEILPRI", kIntRole};
inline constexpr ZoltKernelKey kMtxCount{"CFG_MTX_COUNT", kCountRole};
inline constexpr ZoltKernelKey kMtxname{"CFG_MTXNAME", kNameRole};
inline constexpr ZoltKernelKey kMtxextnl{"CFG_MTXEXTNL", kExtnlRole};
inline constexpr ZoltKernelKey kMtxObject{"CFG_MTX_OBJECT", kObjectRole};

// Message buffers.
inline constexpr ZoltKernelKey kMbfid{"<xmlattr>.CFG_MBFID", kIdRole};
inline constexpr ZoltKernelKey kMbfatr{"CFG_MBFATR", kAtrRole};
inline constexpr ZoltKernelKey kMaxmsz{"CFG_MAXMSZ", kUintRole};
inline constexpr ZoltKernelKey kMbfsz{"CFG_MBFSZ", kUintRole};
inline constexpr ZoltKernelKey kMbfCount{"CFG_MBF_COUNT", kCountRole};
inline constexpr ZoltKernelKey kMbfname{"CFG_MBFNAME", kNameRole};
inline constexpr ZoltKernelKey kMbfextnl{"CFG_MBFEXTNL", kExtnlRole};
inline constexpr ZoltKernelKey kMbfObject{"CFG_MBF_OBJECT", kObjectRole};

// Rendezvous ports.
inline constexpr ZoltKernelKey kPorid{"<xmlattr>.CFG_PORID", kIdRole};
inline constexpr ZoltKernelKey kPoratr{"CFG_PORATR", kAtrRole};
inline constexpr ZoltKernelKey kMaxcmsz{"CFG_MAXCMSZ", kUintRole};
inline constexpr ZoltKernelKey kMaxrmsz{"CFG_MAXRMSZ", kUintRole};
inline constexpr ZoltKernelKey kPorCount{"CFG_POR_COUNT", kCountRole};
inline constexpr ZoltKernelKey kPorname{"CFG_PORNAME", kNameRole};
inline constexpr ZoltKernelKey kPorextnl{"CFG_POREXTNL", kExtnlRole};
inline constexpr ZoltKernelKey kPorObject{"CFG_POR_OBJECT", kObjectRole};

// Fixed-size memory pools: the block size in bytes or as an expression,
// CFG_MPFDIRECT telling which is written.
inline constexpr ZoltKernelKey kMpfid{"<xmlattr>.CFG_MPFID", kIdRole};
inline constexpr ZoltKernelKey kMpfatr{"CFG_MPFATR", kAtrRole};
inline constexpr ZoltKernelKey kBlkcnt{"CFG_BLKCNT", kUintRole};
inline constexpr ZoltKernelKey kBlksz{"CFG_BLKSZ", kUintRole};
inline constexpr ZoltKernelKey kMpfdirect{"CFG_MPFDIRECT", ZoltCRole::Choice()};
inline constexpr ZoltKernelKey kMpfexp{"CFG_MPFEXP", ZoltCRole::Expression()};
inline constexpr ZoltKernelKey kMpfCount{"CFG_MPF_COUNT", kCountRole};
inline constexpr ZoltKernelKey kMpfname{"CFG_MPFNAME", kNameRole};
inline constexpr ZoltKernelKey kMpfextnl{"CFG_MPFEXTNL", kExtnlRole};
inline constexpr ZoltKernelKey kMpfObject{"CFG_MPF_OBJECT", kObjectRole};

// Variable-size memory pools.
inline constexpr ZoltKernelKey kMplid{"<xmlattr>.CFG_MPLID", kIdRole};
inline constexpr ZoltKernelKey kMplatr{"CFG_MPLATR", kAtrRole};
inline constexpr ZoltKernelKey kMplsz{"CFG_MPLSZ", kUintRole};
inline constexpr ZoltKernelKey kMplCount{"CFG_MPL_COUNT", kCountRole};
inline constexpr ZoltKernelKey kMplname{"CFG_MPLNAME", kNameRole};
inline constexpr ZoltKernelKey kMplextnl{"CFG_MPLEXTNL", kExtnlRole};
inline constexpr ZoltKernelKey kMplObject{"CFG_MPL_OBJECT", kObjectRole};

// Cyclic handlers.
inline constexpr ZoltKernelKey kCycid{"<xmlattr>.CFG_CYCID", kIdRole};
inline constexpr ZoltKernelKey kCychdr{"CFG_CYCHDR", ZoltCRole::Name()};
inline constexpr ZoltKernelKey kCycexinf{"CFG_CYCEXINF", kExinfRole};
inline constexpr ZoltKernelKey kCyctim{"CFG_CYCTIM", kUintRole};
inline constexpr ZoltKernelKey kCycphs{"CFG_CYCPHS", kUintRole};
inline constexpr ZoltKernelKey kCycatr{"CFG_CYCATR", kAtrRole};
inline constexpr ZoltKernelKey kCycCount{"CFG_CYC_COUNT", kCountRole};
inline constexpr ZoltKernelKey kCycname{"CFG_CYCNAME", kNameRole};
inline constexpr ZoltKernelKey kCycextnl{"CFG_CYCEXTNL", kExtnlRole};
inline constexpr ZoltKernelKey kCycObject{"CFG_CYC_OBJECT", kObjectRole};

// Alarm handlers.
inline constexpr ZoltKernelKey kAlmid{"<xmlattr>.CFG_ALMID", kIdRole};
inline constexpr ZoltKernelKey kAlmhdr{"CFG_ALMHDR", ZoltCRole::Name()};
inline constexpr ZoltKernelKey kAlmexinf{"CFG_ALMEXINF", kExinfRole};
inline constexpr ZoltKernelKey kAlmatr{"CFG_ALMATR", kAtrRole};
inline constexpr ZoltKernelKey kAlmCount{"CFG_ALM_COUNT", kCountRole};
inline constexpr ZoltKernelKey kAlmname{"CFG_ALMNAME", kNameRole};
inline constexpr ZoltKernelKey kAlmextnl{"CFG_ALMEXTNL", kExtnlRole};
inline constexpr ZoltKernelKey kAlmObject{"CFG_ALM_OBJECT", kObjectRole};

// Interrupt handlers: their number identifies them.
inline constexpr ZoltKernelKey kInhno{"CFG_INHNO", kUintRole};
inline constexpr ZoltKernelKey kInthdr{"CFG_INTHDR", ZoltCRole::Name()};
inline constexpr ZoltKernelKey kInhimask{"CFG_INHIMASK", kUintRole};
inline constexpr ZoltKernelKey kInhatr{"CFG_INHATR", kAtrRole};
inline constexpr ZoltKernelKey kInhCount{"CFG_INH_COUNT", kCountRole};
inline constexpr ZoltKernelKey kInhextnl{"CFG_INHEXTNL", kExtnlRole};
inline constexpr ZoltKernelKey kInhObject{"CFG_INH_OBJECT", kObjectRole};

// Interrupt service routines.
inline constexpr ZoltKernelKey kIsrid{"<xmlattr>.CFG_ISRID", kIdRole};
inline constexpr ZoltKernelKey kIsrintno{"CFG_ISRINTNO", kUintRole};
inline constexpr ZoltKernelKey kIsr{"CFG_ISR", ZoltCRole::Name()};
inline constexpr ZoltKernelKey kIsrexinf{"CFG_ISREXINF", kExinfRole};
inline constexpr ZoltKernelKey kIsrimask{"CFG_ISRIMASK", kUintRole};
inline constexpr ZoltKernelKey kIsratr{"CFG_ISRATR", kAtrRole};
inline constexpr ZoltKernelKey kIsrCount{"CFG_ISR_COUNT", kCountRole};
inline constexpr ZoltKernelKey kIsrextnl{"CFG_ISREXTNL", kExtnlRole};
inline constexpr ZoltKernelKey kIsrObject{"CFG_ISR_OBJECT", kObjectRole};

// Device drivers.
inline constexpr ZoltKernelKey kDevid{"<xmlattr>.CFG_DEVID", kIdRole};
inline constexpr ZoltKernelKey kCtrblk{"CFG_CTRBLK", kExinfRole};
inline constexpr ZoltKernelKey kDevhdr{"CFG_DEVHDR", ZoltCRole::Name()};
inline constexpr ZoltKernelKey kDevCount{"CFG_DEV_COUNT", kCountRole};
inline constexpr ZoltKernelKey kDevname{"CFG_DEVNAME", kNameRole};
inline constexpr ZoltKernelKey kDevextnl{"CFG_DEVEXTNL", kExtnlRole};
inline constexpr ZoltKernelKey kDevObject{"CFG_DEV_OBJECT", kObjectRole};

// CPU exception handlers: the element's attributes as the CPU plug-in
// writes them, and the kernel's answers about them.
inline constexpr ZoltKernelKey kExcElementNo{"<xmlattr>.no", kUintRole};
inline constexpr ZoltKernelKey kExcElementAtr{"<xmlattr>.atr", kAtrRole};
inline constexpr ZoltKernelKey kExcElementType{"<xmlattr>.type", ZoltCRole::String()};
inline constexpr ZoltKernelKey kExcElementHdr{"<xmlattr>.hdr", ZoltCRole::OptionalName()};
inline constexpr ZoltKernelKey kExcCount{"CFG_EXC_COUNT", kCountRole};
inline constexpr ZoltKernelKey kExcno{"CFG_EXCNO", kUintRole};
inline constexpr ZoltKernelKey kExcatr{"CFG_EXCATR", kAtrRole};
inline constexpr ZoltKernelKey kExctyp{"CFG_EXCTYP", ZoltCRole::String()};
inline constexpr ZoltKernelKey kExchdr{"CFG_EXCHDR", ZoltCRole::OptionalName()};
inline constexpr ZoltKernelKey kExcObject{"CFG_EXC_OBJECT", kObjectRole};

// The compact profile's kinds, which only a kernel of that profile answers
// (asked by the host's batch words): non-kernel interrupt service routines
// and shared stacks.
inline constexpr ZoltKernelKey kNkisrCount{"CFG_NKISR_COUNT", kCountRole};
inline constexpr ZoltKernelKey kNkisrintno{"CFG_NKISRINTNO", kUintRole};
inline constexpr ZoltKernelKey kNkisr{"CFG_NKISR", ZoltCRole::Name()};
inline constexpr ZoltKernelKey kSstkCount{"CFG_SSTK_COUNT", kCountRole};
inline constexpr ZoltKernelKey kSstkid{"CFG_SSTKID", kIdRole};
inline constexpr ZoltKernelKey kSstksz{"CFG_SSTKSZ", kUintRole};

} // namespace ZoltKernelKeys
