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
local attr, exinf = gen.attr, gen.exinf
local w = gen.writer()
local protos = gen.prototypes()
local store = gen.writer()
local body = gen.writer()
local b = body.line

-- One packet table, when the kind has objects: rows(n, column, ...) writes
-- the lines "    [<id> - 1] = <packet>," of its n objects from the arrays
-- of the fields named (1 to n, in list order), with one format each (rows
-- are many).
local function table_of(key, ctype, name, fields, rows)
  local function write(n, ...)
    if n == 0 then
      return
    end
    b("")
    b("const %s %s[TNUM_%sID] = {", ctype, name, key)
    rows(n, ...)
    b("};")
  end
  write(ZoltGetKernelStdColumns(key, unpack(fields)))
end

-- Storage of its own for one object, named after its kind and position
-- (from 1).
local stored = false
local function storage(stem, position, bytes)
  if not stored then
    stored = true
    store.line("")
    store.line("/* Memory the areas leave out, each object's own: queue headers of")
    store.line(" * mailboxes with message priority, blocks of pools sized by an expression. */")
  end
  local name = string.format("_kernel_%s_%d", stem, position)
  store.line("static KUVO_MEM_T %s[KUVO_MEM_COUNT(%s)];", name, bytes)
  return name
end

-- Tasks: their stacks follow one another in the stack area.
local offset = 0
table_of("TSK", "T_CTSK", "_kernel_ctsk_table",
  { "tskid", "task", "tskatr1", "tskatr2", "exinf", "itskpri", "stksz", "usesysmem" },
  function(n, id, task, atr1, atr2, ext, pri, stksz, sysmem)
    local add, atr, bytes = protos.add, attr.task, gen.stack_bytes
    for i = 1, n do
      add(task[i], "extern void %s(VP_INT exinf);")
      if sysmem[i] then
        b("    [%s - 1] = { %s, %s, %s, %d, %.0fU, NULL },", id[i], atr(bit.bor(atr1[i], atr2[i])), exinf(ext[i]),
          task[i], pri[i], stksz[i])
      else
        b("    [%s - 1] = { %s, %s, %s, %d, %.0fU, KUVO_STK(%.0f) },", id[i], atr(bit.bor(atr1[i], atr2[i])),
          exinf(ext[i]), task[i], pri[i], stksz[i], offset)
        offset = offset + bytes(stksz[i])
      end
    end
  end)

table_of("SEM", "T_CSEM", "_kernel_csem_table", { "semid", "sematr", "isemcnt", "maxsem" },
  function(n, id, atr, isemcnt, maxsem)
    local order = attr.order
    for i = 1, n do
      b("    [%s - 1] = { %s, %.0fU, %.0fU },", id[i], order(atr[i]), isemcnt[i], maxsem[i])
    end
  end)

-- The initial pattern in lower-case hexadecimal digits.
table_of("FLG", "T_CFLG", "_kernel_cflg_table", { "flgid", "flgatr", "iflgptn" }, function(n, id, atr, iflgptn)
  local flag = attr.flag
  for i = 1, n do
    b("    [%s - 1] = { %s, 0x%xU },", id[i], flag(atr[i]), iflgptn[i])
  end
end)

table_of("DTQ", "T_CDTQ", "_kernel_cdtq_table", { "dtqid", "dtqatr", "dtqcnt" }, function(n, id, atr, dtqcnt)
  local order = attr.order
  for i = 1, n do
    b("    [%s - 1] = { %s, %.0fU, NULL },", id[i], order(atr[i]), dtqcnt[i])
  end
end)

-- A mailbox with message priority (TA_MPRI) brings its queue headers along.
table_of("MBX", "T_CMBX", "_kernel_cmbx_table", { "mbxid", "mbxatr", "mbxmpri" }, function(n, id, atr, mpri)
  local mailbox = attr.mailbox
  for i = 1, n do
    local maxmpri = mpri[i]
    if bit.band(atr[i], 0x02) ~= 0 and maxmpri > 0 then
      local mprihd = storage("mprihd", i, string.format("TSZ_MPRIHD(%d)", maxmpri))
      b("    [%s - 1] = { %s, %d, %s },", id[i], mailbox(atr[i]), maxmpri, mprihd)
    else
      b("    [%s - 1] = { %s, %d, NULL },", id[i], mailbox(atr[i]), maxmpri)
    end
  end
end)

table_of("MTX", "T_CMTX", "_kernel_cmtx_table", { "mtxid", "mtxatr", "ceilpri" }, function(n, id, atr, ceilpri)
  local mutex = attr.mutex
  for i = 1, n do
    b("    [%s - 1] = { %s, %d },", id[i], mutex(atr[i]), ceilpri[i])
  end
end)

table_of("MBF", "T_CMBF", "_kernel_cmbf_table", { "mbfid", "mbfatr", "maxmsz", "mbfsz" },
  function(n, id, atr, maxmsz, mbfsz)
    local order = attr.order
    for i = 1, n do
      b("    [%s - 1] = { %s, %.0fU, %.0fU, NULL },", id[i], order(atr[i]), maxmsz[i], mbfsz[i])
    end
  end)

table_of("POR", "T_CPOR", "_kernel_cpor_table", { "porid", "poratr", "maxcmsz", "maxrmsz" },
  function(n, id, atr, maxcmsz, maxrmsz)
    local order = attr.order
    for i = 1, n do
      b("    [%s - 1] = { %s, %.0fU, %.0fU },", id[i], order(atr[i]), maxcmsz[i], maxrmsz[i])
    end
  end)

-- A block size given by an expression is the expression itself; the memory
-- area does not count such a pool, so it brings its blocks along.
table_of("MPF", "T_CMPF", "_kernel_cmpf_table", { "mpfid", "mpfatr", "blkcnt", "blksz", "direct", "expression" },
  function(n, id, atr, blkcnt, blksz, direct, expression)
    local order = attr.order
    for i = 1, n do
      if direct[i] then
        b("    [%s - 1] = { %s, %.0fU, %.0fU, NULL },", id[i], order(atr[i]), blkcnt[i], blksz[i])
      else
        local mpf = "NULL"
        if blkcnt[i] > 0 then
          mpf = storage("mpf", i, string.format("TSZ_MPF(%.0fU, (%s))", blkcnt[i], expression[i]))
        end
        b("    [%s - 1] = { %s, %.0fU, (UINT)(%s), %s },", id[i], order(atr[i]), blkcnt[i], expression[i], mpf)
      end
    end
  end)

table_of("MPL", "T_CMPL", "_kernel_cmpl_table", { "mplid", "mplatr", "mplsz" }, function(n, id, atr, mplsz)
  local order = attr.order
  for i = 1, n do
    b("    [%s - 1] = { %s, %.0fU, NULL },", id[i], order(atr[i]), mplsz[i])
  end
end)

table_of("CYC", "T_CCYC", "_kernel_ccyc_table", { "cycid", "cycatr", "exinf", "cychdr", "cyctim", "cycphs" },
  function(n, id, atr, ext, cychdr, cyctim, cycphs)
    local add, cyclic = protos.add, attr.cyclic
    for i = 1, n do
      add(cychdr[i], "extern void %s(VP_INT exinf);")
      b("    [%s - 1] = { %s, %s, %s, %.0fU, %.0fU },", id[i], cyclic(atr[i]), exinf(ext[i]), cychdr[i], cyctim[i],
        cycphs[i])
    end
  end)

table_of("ALM", "T_CALM", "_kernel_calm_table", { "almid", "almatr", "exinf", "almhdr" },
  function(n, id, atr, ext, almhdr)
    local add, handler = protos.add, attr.handler
    for i = 1, n do
      add(almhdr[i], "extern void %s(VP_INT exinf);")
      b("    [%s - 1] = { %s, %s, %s },", id[i], handler(atr[i]), exinf(ext[i]), almhdr[i])
    end
  end)

table_of("ISR", "KUVO_ISRINIB", "_kernel_isrinib_table", { "isrid", "isratr", "exinf", "intno", "isr", "imask" },
  function(n, id, atr, ext, intno, isr, imask)
    local add, handler = protos.add, attr.handler
    for i = 1, n do
      add(isr[i], "extern void %s(VP_INT exinf);")
      b("    [%s - 1] = { { %s, %s, %d, %s }, %d },", id[i], handler(atr[i]), exinf(ext[i]), intno[i], isr[i], imask[i])
    end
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

table_of("DEV", "KUVO_DEVINIB", "_kernel_devinib_table", { "devid", "devhdr", "ctrblk" },
  function(n, id, devhdr, control)
    local add = protos.add
    for i = 1, n do
      add(devhdr[i], "extern ER %s(ID devid, VP ctrblk);")
      b("    [%s - 1] = { %s, %s },", id[i], devhdr[i], ctrblk(control[i]))
    end
  end)

-- Interrupt handlers have no ID: the table lists them in order.
do
  local n, inhno, atr, inthdr, imask = ZoltGetKernelStdColumns("INH", "inhno", "inhatr", "inthdr", "imask")
  if n > 0 then
    local add, handler = protos.add, attr.handler
    b("")
    b("const KUVO_INHINIB _kernel_inhinib_table[TNUM_INHNO] = {")
    for i = 1, n do
      add(inthdr[i], "extern void %s(void);")
      b("    { %d, { %s, %s }, %d },", inhno[i], handler(atr[i]), inthdr[i], imask[i])
    end
    b("};")
  end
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
