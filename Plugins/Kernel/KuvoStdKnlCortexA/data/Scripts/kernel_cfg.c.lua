-- Writes kernel_cfg.c: the prototypes of the configured tasks and handlers,
-- the creation packets of every kind indexed by ID, the interrupt handler
-- and ISR tables, the overrun handler, the idle function and the three
-- memory areas. Task stacks lie in the stack area in list order, each on an
-- 8-byte boundary; buffers of queues and pools are left to the kernel
-- (NULL), which takes them from the memory-pool area. What the areas leave
-- out (the queue headers of mailboxes with message priority, the blocks of
-- pools sized by an expression) gets static storage of its own.

-- The kernel's helpers, loaded once for all scripts of a generation (they
-- run in one interpreter).
local gen = require("ZoltGen").beside("KernelGen.lua")

local cfg = ZoltGetKernelStdCfg()
local attr, exinf, unsigned = gen.attr, gen.exinf, gen.unsigned
local w = gen.writer()
local protos = gen.prototypes()
local store = gen.writer()
local body = gen.writer()
local b = body.line

-- One packet table: row(obj, id, position) writes the line of one object,
-- "    [<id> - 1] = <packet>,", with one format (rows are many).
local function table_of(key, getter, idmethod, ctype, name, row)
  local n = gen.count(key)
  if n == 0 then
    return
  end
  b("")
  b("const %s %s[TNUM_%sID] = {", ctype, name, key)
  local get = _G[getter]
  for i = 0, n - 1 do
    local obj = get(i)
    row(obj, obj[idmethod](obj), i)
  end
  b("};")
end

-- Storage of its own for one object, named after its kind and position.
local stored = false
local function storage(stem, i, bytes)
  if not stored then
    stored = true
    store.line("")
    store.line("/* Memory the areas leave out, each object's own: queue headers of")
    store.line(" * mailboxes with message priority, blocks of pools sized by an expression. */")
  end
  local name = string.format("_kernel_%s_%d", stem, i + 1)
  store.line("static KUVO_MEM_T %s[KUVO_MEM_COUNT(%s)];", name, bytes)
  return name
end

-- Tasks: their stacks follow one another in the stack area.
local offset = 0
table_of("TSK", "ZoltGetKernelStdTask", "tskid", "T_CTSK", "_kernel_ctsk_table", function(t, id)
  local task, stksz = t:task(), unsigned(t:stksz())
  protos.add(task, "extern void %s(VP_INT exinf);")
  local atr, ext, pri = attr.task(bit.bor(t:tskatr1(), t:tskatr2())), exinf(t:exinf()), t:itskpri()
  if t:usesysmem() then
    b("    [%s - 1] = { %s, %s, %s, %d, %.0fU, NULL },", id, atr, ext, task, pri, stksz)
  else
    b("    [%s - 1] = { %s, %s, %s, %d, %.0fU, KUVO_STK(%.0f) },", id, atr, ext, task, pri, stksz, offset)
    offset = offset + gen.stack_bytes(stksz)
  end
end)

table_of("SEM", "ZoltGetKernelStdSemaphore", "semid", "T_CSEM", "_kernel_csem_table", function(s, id)
  b("    [%s - 1] = { %s, %.0fU, %.0fU },", id, attr.order(s:sematr()), unsigned(s:isemcnt()), unsigned(s:maxsem()))
end)

table_of("FLG", "ZoltGetKernelStdEventFlage", "flgid", "T_CFLG", "_kernel_cflg_table", function(f, id)
  b("    [%s - 1] = { %s, %sU },", id, attr.flag(f:flgatr()), f:iflgptn_by_str(true))
end)

table_of("DTQ", "ZoltGetKernelStdDataQueue", "dtqid", "T_CDTQ", "_kernel_cdtq_table", function(d, id)
  b("    [%s - 1] = { %s, %.0fU, NULL },", id, attr.order(d:dtqatr()), unsigned(d:dtqcnt()))
end)

-- A mailbox with message priority (TA_MPRI) brings its queue headers along.
table_of("MBX", "ZoltGetKernelStdMailbox", "mbxid", "T_CMBX", "_kernel_cmbx_table", function(m, id, i)
  local atr, maxmpri = m:mbxatr(), m:mbxmpri()
  if bit.band(atr, 0x02) ~= 0 and maxmpri > 0 then
    local mprihd = storage("mprihd", i, string.format("TSZ_MPRIHD(%d)", maxmpri))
    b("    [%s - 1] = { %s, %d, %s },", id, attr.mailbox(atr), maxmpri, mprihd)
  else
    b("    [%s - 1] = { %s, %d, NULL },", id, attr.mailbox(atr), maxmpri)
  end
end)

table_of("MTX", "ZoltGetKernelStdMutex", "mtxid", "T_CMTX", "_kernel_cmtx_table", function(m, id)
  b("    [%s - 1] = { %s, %d },", id, attr.mutex(m:mtxatr()), m:ceilpri())
end)

table_of("MBF", "ZoltGetKernelStdMessageBuffer", "mbfid", "T_CMBF", "_kernel_cmbf_table", function(m, id)
  b("    [%s - 1] = { %s, %.0fU, %.0fU, NULL },", id, attr.order(m:mbfatr()), unsigned(m:maxmsz()), unsigned(m:mbfsz()))
end)

table_of("POR", "ZoltGetKernelStdRendezvous", "porid", "T_CPOR", "_kernel_cpor_table", function(p, id)
  b("    [%s - 1] = { %s, %.0fU, %.0fU },", id, attr.order(p:poratr()), unsigned(p:maxcmsz()), unsigned(p:maxrmsz()))
end)

-- A block size given by an expression is the expression itself; the memory
-- area does not count such a pool, so it brings its blocks along.
table_of("MPF", "ZoltGetKernelStdFixedMemPool", "mpfid", "T_CMPF", "_kernel_cmpf_table", function(m, id, i)
  local atr, blkcnt = attr.order(m:mpfatr()), unsigned(m:blkcnt())
  if m:direct() then
    b("    [%s - 1] = { %s, %.0fU, %.0fU, NULL },", id, atr, blkcnt, unsigned(m:blksz()))
    return
  end
  local blksz = m:expression()
  local mpf = "NULL"
  if blkcnt > 0 then
    mpf = storage("mpf", i, string.format("TSZ_MPF(%.0fU, (%s))", blkcnt, blksz))
  end
  b("    [%s - 1] = { %s, %.0fU, (UINT)(%s), %s },", id, atr, blkcnt, blksz, mpf)
end)

table_of("MPL", "ZoltGetKernelStdVariableMemPool", "mplid", "T_CMPL", "_kernel_cmpl_table", function(m, id)
  b("    [%s - 1] = { %s, %.0fU, NULL },", id, attr.order(m:mplatr()), unsigned(m:mplsz()))
end)

table_of("CYC", "ZoltGetKernelStdCyclicHandler", "cycid", "T_CCYC", "_kernel_ccyc_table", function(c, id)
  local cychdr = c:cychdr()
  protos.add(cychdr, "extern void %s(VP_INT exinf);")
  b("    [%s - 1] = { %s, %s, %s, %.0fU, %.0fU },", id, attr.cyclic(c:cycatr()), exinf(c:exinf()), cychdr,
    unsigned(c:cyctim()), unsigned(c:cycphs()))
end)

table_of("ALM", "ZoltGetKernelStdAlarmHandler", "almid", "T_CALM", "_kernel_calm_table", function(a, id)
  local almhdr = a:almhdr()
  protos.add(almhdr, "extern void %s(VP_INT exinf);")
  b("    [%s - 1] = { %s, %s, %s },", id, attr.handler(a:almatr()), exinf(a:exinf()), almhdr)
end)

table_of("ISR", "ZoltGetKernelStdIsr", "isrid", "KUVO_ISRINIB", "_kernel_isrinib_table", function(r, id)
  local isr = r:isr()
  protos.add(isr, "extern void %s(VP_INT exinf);")
  b("    [%s - 1] = { { %s, %s, %d, %s }, %d },", id, attr.handler(r:isratr()), exinf(r:exinf()), r:intno(), isr,
    r:imask())
end)

-- A device's control block is the address expression the project gives
-- ("&sci_ctrblk"). A name after '&', or a name alone (the control block
-- itself, whose address is taken, as projects have it), is declared as
-- the driver's control block; other expressions name what CFG_ADDHEADER
-- declares. Nothing, or NULL, gives none.
local function ctrblk(text)
  text = text:match("^%s*(.-)%s*$")
  if text == "" or text == "NULL" then
    return "NULL"
  end
  local name = text:match("^&%s*([A-Za-z_][A-Za-z0-9_]*)$")
  if not name and gen.is_identifier(text) then
    name = text
  end
  if name then
    protos.add(name, "extern KUVO_DEVCTL %s;")
    return "&" .. name
  end
  return "(VP)(" .. text .. ")"
end

table_of("DEV", "ZoltGetKernelStdDev", "devid", "KUVO_DEVINIB", "_kernel_devinib_table", function(d, id)
  local devhdr = d:devhdr()
  protos.add(devhdr, "extern ER %s(ID devid, VP ctrblk);")
  b("    [%s - 1] = { %s, %s },", id, devhdr, ctrblk(d:ctrblk()))
end)

-- Interrupt handlers have no ID: the table lists them in order.
local inh = gen.count("INH")
if inh > 0 then
  b("")
  b("const KUVO_INHINIB _kernel_inhinib_table[TNUM_INHNO] = {")
  gen.each("INH", "ZoltGetKernelStdInh", function(h)
    local inthdr = h:inthdr()
    protos.add(inthdr, "extern void %s(void);")
    b("    { %d, { %s, %s }, %d },", h:inhno(), attr.handler(h:inhatr()), inthdr, h:imask())
  end)
  b("};")
end

-- The overrun handler: the first of its list, while overrun handlers are used.
if cfg:enable_ovr() and gen.count("OVR") > 0 then
  local o = ZoltGetKernelStdOverrunHandler(0)
  protos.add(o:ovrhdr(), "extern void %s(ID tskid, VP_INT exinf);")
  b("")
  b("const T_DOVR _kernel_dovr = { %s, %s };", attr.handler(o:ovratr()), o:ovrhdr())
end

local idle = cfg:sysidl()
if idle ~= "" then
  protos.add(idle, "extern void %s(void);")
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
local areas = gen.writer()
areas.line("")
areas.line("/* Memory areas: kernel work area, task stacks (configured tasks first, in")
areas.line(" * list order), memory for queues, buffers and pools. */")
local sysmem = ZoltGetParamInteger("CFG_SYSMEM_SIZE", 0)
local mplmem = ZoltGetParamInteger("CFG_MPLMEM_SIZE", 0)
areas.line("KUVO_MEM_T _kernel_sysmem[%s];", gen.units(sysmem))
areas.line("KUVO_MEM_T _kernel_stkmem[%s];", gen.units(gen.stack_area(offset)))
areas.line("KUVO_MEM_T _kernel_mplmem[%s];", gen.units(mplmem))
areas.line("const SIZE _kernel_sysmem_size = TSZ_SYSMEM;")
areas.line("const SIZE _kernel_stkmem_size = TSZ_STKMEM;")
areas.line("const SIZE _kernel_mplmem_size = TSZ_MPLMEM;")
areas.line("")
areas.line("#define KUVO_STK(offset) ((VP)((UB *)_kernel_stkmem + (offset)))")
w.save(ZoltGetOutputFile(), protos, areas, store, body)
