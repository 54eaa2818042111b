-- Writes kernel_cfg.h: the kernel-wide settings, the numbers of configured
-- objects (TNUM_) and of IDs (TMAX_, with those reserved for run time), the
-- sizes of the three memory areas (the stack area as kernel_cfg.c lays it
-- out) and the tables kernel_cfg.c defines.

-- The kernel's helpers, loaded once for all scripts of a generation (they
-- run in one interpreter).
local gen = require("ZoltGen").beside("KernelGen.lua")

local cfg = ZoltGetKernelStdCfg()
local w = gen.header("kernel_cfg.h")
w.line("")
w.line('#include "kernel_types.h"')
w.line("")
w.line("/* Kernel-wide settings */")
w.line("#define KUVO_KERNEL_VERSION %d", cfg:version())
w.line("#define KUVO_COMPACT_COMPATIBLE %d",
  cfg:CompatibleMode() == ZoltKernelStdProfile.kCompactCompatible and 1 or 0)
w.line("#define TMIN_TPRI 1")
w.line("#define TMAX_TPRI %d", cfg:tskpri_max())
w.line("#define TIC_NUME %dU", cfg:tick())
w.line("#define TIC_DENO 1U")
w.line("#define TNUM_SSB %d", cfg:ssb_num())
w.line("#define KUVO_INISTK %s", cfg:inistk())
w.line("#define KUVO_TRACE %s", cfg:trace())
w.line("#define KUVO_AGENT %s", cfg:agent())
w.line("#define KUVO_USE_OVRHDR %d", cfg:enable_ovr() and 1 or 0)
w.line("")
w.line("/* Memory areas in bytes: what the configured objects need and what the")
w.line(" * settings add for objects made at run time. */")
w.line("#define TSZ_SYSMEM %s", gen.u(ZoltGetParamInteger("CFG_SYSMEM_SIZE", 0)))
w.line("#define TSZ_STKMEM %s", gen.u(gen.stack_area()))
w.line("#define TSZ_MPLMEM %s", gen.u(ZoltGetParamInteger("CFG_MPLMEM_SIZE", 0)))
w.line("")
w.line("/* Configured objects and IDs */")
for _, kind in ipairs(gen.kinds) do
  w.line("#define TNUM_%s %d", kind.num, gen.count(kind.key))
  w.line("#define TMAX_%s %d", kind.num, ZoltGetParamInteger("CFG_" .. kind.num .. "_MAX", 0))
end
w.line("#define TNUM_INHNO %d", gen.count("INH"))
w.line("")
w.line("/* Tables of kernel_cfg.c (present when there is something to list) */")
local tables = {
  { "TSKID", "T_CTSK", "_kernel_ctsk_table" },
  { "SEMID", "T_CSEM", "_kernel_csem_table" },
  { "FLGID", "T_CFLG", "_kernel_cflg_table" },
  { "DTQID", "T_CDTQ", "_kernel_cdtq_table" },
  { "MBXID", "T_CMBX", "_kernel_cmbx_table" },
  { "MTXID", "T_CMTX", "_kernel_cmtx_table" },
  { "MBFID", "T_CMBF", "_kernel_cmbf_table" },
  { "PORID", "T_CPOR", "_kernel_cpor_table" },
  { "MPFID", "T_CMPF", "_kernel_cmpf_table" },
  { "MPLID", "T_CMPL", "_kernel_cmpl_table" },
  { "CYCID", "T_CCYC", "_kernel_ccyc_table" },
  { "ALMID", "T_CALM", "_kernel_calm_table" },
  { "ISRID", "KUVO_ISRINIB", "_kernel_isrinib_table" },
  { "DEVID", "KUVO_DEVINIB", "_kernel_devinib_table" },
  { "INHNO", "KUVO_INHINIB", "_kernel_inhinib_table" },
}
for _, t in ipairs(tables) do
  w.line("#if TNUM_%s > 0", t[1])
  w.line("extern const %s %s[TNUM_%s];", t[2], t[3], t[1])
  w.line("#endif")
end
w.line("#if KUVO_USE_OVRHDR")
w.line("extern const T_DOVR _kernel_dovr;")
w.line("#endif")
w.line("extern const IDLE_FP _kernel_idle;")
w.line("")
w.line("extern KUVO_MEM_T _kernel_sysmem[];")
w.line("extern KUVO_MEM_T _kernel_stkmem[];")
w.line("extern KUVO_MEM_T _kernel_mplmem[];")
w.line("extern const SIZE _kernel_sysmem_size;")
w.line("extern const SIZE _kernel_stkmem_size;")
w.line("extern const SIZE _kernel_mplmem_size;")
w.line("")
w.end_guard()
w.save(ZoltGetOutputFile())
