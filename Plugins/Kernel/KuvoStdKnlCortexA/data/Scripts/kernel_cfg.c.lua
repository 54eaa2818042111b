-- Writes kernel_cfg.c: the prototypes of the configured tasks and handlers,
-- the creation packets of every kind indexed by ID, the interrupt handler
-- and ISR tables, the overrun handler, the idle function and the three
-- memory areas. Task stacks lie in the stack area in list order; buffers of
-- queues and pools are left to the kernel (NULL), which takes them from the
-- memory-pool area.

local here = debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
local gen = dofile(here .. "KernelGen.lua")

local cfg = ZoltGetKernelStdCfg()
local u, attr, exinf = gen.u, gen.attr, gen.exinf
local w = gen.writer()
local protos = gen.prototypes()
local body = gen.writer()
local b = body.line

-- One packet table: rows(obj) gives the initialiser of one object.
local function table_of(key, getter, idmethod, ctype, name, row)
  local n = gen.count(key)
  if n == 0 then
    return
  end
  b("")
  b("const %s %s[TNUM_%sID] = {", ctype, name, key)
  gen.each(key, getter, function(obj)
    b("    [%s - 1] = %s,", obj[idmethod](obj), row(obj))
  end)
  b("};")
end

-- Tasks: their stacks are consecutive in the stack area.
local offset = 0
table_of("TSK", "ZoltGetKernelStdTask", "tskid", "T_CTSK", "_kernel_ctsk_table", function(t)
  protos.add(t:task(), string.format("extern void %s(VP_INT exinf);", t:task()))
  local stk = "NULL"
  if not t:usesysmem() then
    stk = string.format("KUVO_STK(%.0f)", offset)
    offset = offset + t:stksz()
  end
  return string.format("{ %s, %s, %s, %d, %s, %s }",
    attr.task(bit.bor(t:tskatr1(), t:tskatr2())), exinf(t:exinf()), t:task(), t:itskpri(), u(t:stksz()), stk)
end)

table_of("SEM", "ZoltGetKernelStdSemaphore", "semid", "T_CSEM", "_kernel_csem_table", function(s)
  return string.format("{ %s, %s, %s }", attr.order(s:sematr()), u(s:isemcnt()), u(s:maxsem()))
end)

table_of("FLG", "ZoltGetKernelStdEventFlage", "flgid", "T_CFLG", "_kernel_cflg_table", function(f)
  return string.format("{ %s, %sU }", attr.flag(f:flgatr()), f:iflgptn_by_str(true))
end)

table_of("DTQ", "ZoltGetKernelStdDataQueue", "dtqid", "T_CDTQ", "_kernel_cdtq_table", function(d)
  return string.format("{ %s, %s, NULL }", attr.order(d:dtqatr()), u(d:dtqcnt()))
end)

table_of("MBX", "ZoltGetKernelStdMailbox", "mbxid", "T_CMBX", "_kernel_cmbx_table", function(m)
  return string.format("{ %s, %d, NULL }", attr.mailbox(m:mbxatr()), m:mbxmpri())
end)

table_of("MTX", "ZoltGetKernelStdMutex", "mtxid", "T_CMTX", "_kernel_cmtx_table", function(m)
  return string.format("{ %s, %d }", attr.mutex(m:mtxatr()), m:ceilpri())
end)

table_of("MBF", "ZoltGetKernelStdMessageBuffer", "mbfid", "T_CMBF", "_kernel_cmbf_table", function(m)
  return string.format("{ %s, %s, %s, NULL }", attr.order(m:mbfatr()), u(m:maxmsz()), u(m:mbfsz()))
end)

table_of("POR", "ZoltGetKernelStdRendezvous", "porid", "T_CPOR", "_kernel_cpor_table", function(p)
  return string.format("{ %s, %s, %s }", attr.order(p:poratr()), u(p:maxcmsz()), u(p:maxrmsz()))
end)

table_of("MPF", "ZoltGetKernelStdFixedMemPool", "mpfid", "T_CMPF", "_kernel_cmpf_table", function(m)
  -- A block size given by an expression is the expression itself.
  local blksz = m:direct() and u(m:blksz()) or "(UINT)(" .. m:expression() .. ")"
  return string.format("{ %s, %s, %s, NULL }", attr.order(m:mpfatr()), u(m:blkcnt()), blksz)
end)

table_of("MPL", "ZoltGetKernelStdVariableMemPool", "mplid", "T_CMPL", "_kernel_cmpl_table", function(m)
  return string.format("{ %s, %s, NULL }", attr.order(m:mplatr()), u(m:mplsz()))
end)

table_of("CYC", "ZoltGetKernelStdCyclicHandler", "cycid", "T_CCYC", "_kernel_ccyc_table", function(c)
  protos.add(c:cychdr(), string.format("extern void %s(VP_INT exinf);", c:cychdr()))
  return string.format("{ %s, %s, %s, %s, %s }",
    attr.cyclic(c:cycatr()), exinf(c:exinf()), c:cychdr(), u(c:cyctim()), u(c:cycphs()))
end)

table_of("ALM", "ZoltGetKernelStdAlarmHandler", "almid", "T_CALM", "_kernel_calm_table", function(a)
  protos.add(a:almhdr(), string.format("extern void %s(VP_INT exinf);", a:almhdr()))
  return string.format("{ %s, %s, %s }", attr.handler(a:almatr()), exinf(a:exinf()), a:almhdr())
end)

table_of("ISR", "ZoltGetKernelStdIsr", "isrid", "KUVO_ISRINIB", "_kernel_isrinib_table", function(i)
  protos.add(i:isr(), string.format("extern void %s(VP_INT exinf);", i:isr()))
  return string.format("{ { %s, %s, %d, %s }, %d }",
    attr.handler(i:isratr()), exinf(i:exinf()), i:intno(), i:isr(), i:imask())
end)

table_of("DEV", "ZoltGetKernelStdDev", "devid", "KUVO_DEVINIB", "_kernel_devinib_table", function(d)
  protos.add(d:devhdr(), string.format("extern ER %s(ID devid, VP ctrblk);", d:devhdr()))
  local ctrblk = "NULL"
  if d:ctrblk() ~= "" then
    protos.add(d:ctrblk(), string.format("extern KUVO_DEVCTL %s;", d:ctrblk()))
    ctrblk = "&" .. d:ctrblk()
  end
  return string.format("{ %s, %s }", d:devhdr(), ctrblk)
end)

-- Interrupt handlers have no ID: the table lists them in order.
local inh = gen.count("INH")
if inh > 0 then
  b("")
  b("const KUVO_INHINIB _kernel_inhinib_table[TNUM_INHNO] = {")
  gen.each("INH", "ZoltGetKernelStdInh", function(h)
    protos.add(h:inthdr(), string.format("extern void %s(void);", h:inthdr()))
    b("    { %d, { %s, %s }, %d },", h:inhno(), attr.handler(h:inhatr()), h:inthdr(), h:imask())
  end)
  b("};")
end

-- The overrun handler: the first of its list, while overrun handlers are used.
if cfg:enable_ovr() and gen.count("OVR") > 0 then
  local o = ZoltGetKernelStdOverrunHandler(0)
  protos.add(o:ovrhdr(), string.format("extern void %s(ID tskid, VP_INT exinf);", o:ovrhdr()))
  b("")
  b("const T_DOVR _kernel_dovr = { %s, %s };", attr.handler(o:ovratr()), o:ovrhdr())
end

local idle = cfg:sysidl()
if idle ~= "" then
  protos.add(idle, string.format("extern void %s(void);", idle))
  b("")
  b("const IDLE_FP _kernel_idle = %s;", idle)
else
  b("")
  b("const IDLE_FP _kernel_idle = NULL;")
end

-- The file: includes, prototypes, the memory areas, then the tables.
gen.banner(w, "kernel_cfg.c")
w.line("")
w.line('#include "kernel_cfg.h"')
w.line('#include "kernel_id.h"')
if cfg:addheader() ~= "" then
  w.line('#include "%s"', cfg:addheader())
end
w.line("")
w.line("/* Tasks and handlers of the configuration */")
protos.write(w)
w.line("")
w.line("/* Memory areas: kernel work area, task stacks (configured tasks first, in")
w.line(" * list order), memory for queues, buffers and pools. */")
local sysmem = ZoltGetParamInteger("CFG_SYSMEM_SIZE", 0)
local stkmem = ZoltGetParamInteger("CFG_STKMEM_SIZE", 0)
local mplmem = ZoltGetParamInteger("CFG_MPLMEM_SIZE", 0)
w.line("KUVO_MEM_T _kernel_sysmem[%s];", gen.units(sysmem))
w.line("KUVO_MEM_T _kernel_stkmem[%s];", gen.units(stkmem))
w.line("KUVO_MEM_T _kernel_mplmem[%s];", gen.units(mplmem))
w.line("const SIZE _kernel_sysmem_size = TSZ_SYSMEM;")
w.line("const SIZE _kernel_stkmem_size = TSZ_STKMEM;")
w.line("const SIZE _kernel_mplmem_size = TSZ_MPLMEM;")
w.line("")
w.line("#define KUVO_STK(offset) ((VP)((UB *)_kernel_stkmem + (offset)))")
w.save(ZoltGetOutputFile(), body)
