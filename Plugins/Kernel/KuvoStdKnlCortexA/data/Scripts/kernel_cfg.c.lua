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
local attr = gen.attr
local w = gen.writer()
local protos = gen.prototypes()
local store = gen.writer()
local body = gen.writer()
local b = body.line

-- The rows of a kind are made in one go from a row format
-- (ZoltGetKernelStdRows): $(field) is an object's field, $(a|b) the fields
-- or'ed, $(field:order) a family's attribute words (gen.attr), # the
-- object's position from 1. Extended information as a C expression:
local EXINF = "$(exinf?(VP_INT)($(exinf)):(VP_INT)0)"

-- One packet table, when the kind has objects: the lines
-- "    [<id> - 1] = <packet>," of its objects, in list order.
local function table_of(key, ctype, name, row, columns, convert)
  local text, n = ZoltGetKernelStdRows(key, row, { convert = convert or attr, columns = columns })
  if n == 0 then
    return
  end
  b("")
  b("const %s %s[TNUM_%sID] = {", ctype, name, key)
  body.block(text)
  b("};")
end

-- Storage of its own for the objects of a kind marked in the array `own`,
-- named after the kind (stem) and their position from 1, of the size the
-- format gives.
local stored = false
local function storage(key, stem, own, bytes)
  local text, n = ZoltGetKernelStdRows(key, "static KUVO_MEM_T _kernel_" .. stem .. "_$(#)[KUVO_MEM_COUNT(" ..
    bytes .. ")];", { columns = { own = own }, only = "own" })
  if n == 0 then
    return
  end
  if not stored then
    stored = true
    store.line("")
    store.line("/* Memory the areas leave out, each object's own: queue headers of")
    store.line(" * mailboxes with message priority, blocks of pools sized by an expression. */")
  end
  store.block(text)
end

-- Tasks: their stacks follow one another in the stack area.
local offset = 0
do
  local n, stksz, sysmem = ZoltGetKernelStdColumns("TSK", "stksz", "usesysmem")
  local at, bytes = {}, gen.stack_bytes
  for i = 1, n do
    if not sysmem[i] then
      at[i] = offset
      offset = offset + bytes(stksz[i])
    end
  end
  protos.add_kind("TSK", "task", "extern void $(task)(VP_INT exinf);")
  table_of("TSK", "T_CTSK", "_kernel_ctsk_table", "    [$(tskid) - 1] = { $(tskatr1|tskatr2:task), " .. EXINF ..
    ", $(task), $(itskpri), $(stksz)U, $(usesysmem?NULL:KUVO_STK($(offset))) },", { offset = at })
end

table_of("SEM", "T_CSEM", "_kernel_csem_table",
  "    [$(semid) - 1] = { $(sematr:order), $(isemcnt)U, $(maxsem)U },")

-- The initial pattern in lower-case hexadecimal digits.
table_of("FLG", "T_CFLG", "_kernel_cflg_table", "    [$(flgid) - 1] = { $(flgatr:flag), 0x$(iflgptn:x)U },")

table_of("DTQ", "T_CDTQ", "_kernel_cdtq_table", "    [$(dtqid) - 1] = { $(dtqatr:order), $(dtqcnt)U, NULL },")

-- A mailbox with message priority (TA_MPRI) brings its queue headers along.
do
  local n, atr, mpri = ZoltGetKernelStdColumns("MBX", "mbxatr", "mbxmpri")
  local headers = {}
  for i = 1, n do
    headers[i] = bit.band(atr[i], 0x02) ~= 0 and mpri[i] > 0
  end
  storage("MBX", "mprihd", headers, "TSZ_MPRIHD($(mbxmpri))")
  table_of("MBX", "T_CMBX", "_kernel_cmbx_table",
    "    [$(mbxid) - 1] = { $(mbxatr:mailbox), $(mbxmpri), $(header?_kernel_mprihd_$(#):NULL) },",
    { header = headers })
end

table_of("MTX", "T_CMTX", "_kernel_cmtx_table", "    [$(mtxid) - 1] = { $(mtxatr:mutex), $(ceilpri) },")

table_of("MBF", "T_CMBF", "_kernel_cmbf_table",
  "    [$(mbfid) - 1] = { $(mbfatr:order), $(maxmsz)U, $(mbfsz)U, NULL },")

table_of("POR", "T_CPOR", "_kernel_cpor_table",
  "    [$(porid) - 1] = { $(poratr:order), $(maxcmsz)U, $(maxrmsz)U },")

-- A block size given by an expression is the expression itself; the memory
-- area does not count such a pool, so it brings its blocks along.
do
  local n, direct, blkcnt = ZoltGetKernelStdColumns("MPF", "direct", "blkcnt")
  local blocks = {}
  for i = 1, n do
    blocks[i] = not direct[i] and blkcnt[i] > 0
  end
  storage("MPF", "mpf", blocks, "TSZ_MPF($(blkcnt)U, ($(expression)))")
  table_of("MPF", "T_CMPF", "_kernel_cmpf_table", "    [$(mpfid) - 1] = { $(mpfatr:order), $(blkcnt)U, " ..
    "$(direct?$(blksz)U, NULL:(UINT)($(expression)), $(blocks?_kernel_mpf_$(#):NULL)) },", { blocks = blocks })
end

table_of("MPL", "T_CMPL", "_kernel_cmpl_table", "    [$(mplid) - 1] = { $(mplatr:order), $(mplsz)U, NULL },")

protos.add_kind("CYC", "cychdr", "extern void $(cychdr)(VP_INT exinf);")
table_of("CYC", "T_CCYC", "_kernel_ccyc_table", "    [$(cycid) - 1] = { $(cycatr:cyclic), " .. EXINF ..
  ", $(cychdr), $(cyctim)U, $(cycphs)U },")

protos.add_kind("ALM", "almhdr", "extern void $(almhdr)(VP_INT exinf);")
table_of("ALM", "T_CALM", "_kernel_calm_table", "    [$(almid) - 1] = { $(almatr:handler), " .. EXINF ..
  ", $(almhdr) },")

protos.add_kind("ISR", "isr", "extern void $(isr)(VP_INT exinf);")
table_of("ISR", "KUVO_ISRINIB", "_kernel_isrinib_table", "    [$(isrid) - 1] = { { $(isratr:handler), " .. EXINF ..
  ", $(intno), $(isr) }, $(imask) },")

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

do
  -- Each driver is declared before its control block; without control
  -- blocks the drivers are declared in one go.
  local n, control = ZoltGetKernelStdColumns("DEV", "ctrblk")
  local blocks = false
  for i = 1, n do
    blocks = blocks or control[i] ~= ""
  end
  if blocks then
    local _, devhdr = ZoltGetKernelStdColumns("DEV", "devhdr")
    for i = 1, n do
      protos.add(devhdr[i], "extern ER %s(ID devid, VP ctrblk);")
      ctrblk(control[i])
    end
  else
    protos.add_kind("DEV", "devhdr", "extern ER $(devhdr)(ID devid, VP ctrblk);")
  end
  table_of("DEV", "KUVO_DEVINIB", "_kernel_devinib_table", "    [$(devid) - 1] = { $(devhdr), $(ctrblk:ctrblk) },",
    nil, { ctrblk = ctrblk })
end

-- Interrupt handlers have no ID: the table lists them in order.
do
  protos.add_kind("INH", "inthdr", "extern void $(inthdr)(void);")
  local text, n = ZoltGetKernelStdRows("INH", "    { $(inhno), { $(inhatr:handler), $(inthdr) }, $(imask) },",
    { convert = attr })
  if n > 0 then
    b("")
    b("const KUVO_INHINIB _kernel_inhinib_table[TNUM_INHNO] = {")
    body.block(text)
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
