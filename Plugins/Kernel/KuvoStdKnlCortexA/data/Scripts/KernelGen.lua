-- Helpers the kernel's generator scripts share (loaded with gen.beside, once
-- per generation; not a generator itself), over those of every plug-in
-- (ZoltGen). Everything reads the project through the functions the kernel
-- plug-in registers: ZoltGetKernelStd*, ZoltGetParamInteger and
-- ZoltGetParamString; what walks every object of a kind takes the kind's
-- fields as arrays (ZoltGetKernelStdColumns). The helpers called once per
-- object make no tables: projects have tens of thousands of objects.

local M = require("ZoltGen").extend("kernel settings")

-- The kinds with IDs, in the order of the files: the key stem of their
-- CFG_* keys, the getter, the method giving the ID name and the C names.
M.kinds = {
  { key = "TSK", id = "tskid", get = "ZoltGetKernelStdTask", title = "Tasks", num = "TSKID" },
  { key = "SEM", id = "semid", get = "ZoltGetKernelStdSemaphore", title = "Semaphores", num = "SEMID" },
  { key = "FLG", id = "flgid", get = "ZoltGetKernelStdEventFlage", title = "Event flags", num = "FLGID" },
  { key = "DTQ", id = "dtqid", get = "ZoltGetKernelStdDataQueue", title = "Data queues", num = "DTQID" },
  { key = "MBX", id = "mbxid", get = "ZoltGetKernelStdMailbox", title = "Mailboxes", num = "MBXID" },
  { key = "MTX", id = "mtxid", get = "ZoltGetKernelStdMutex", title = "Mutexes", num = "MTXID" },
  { key = "MBF", id = "mbfid", get = "ZoltGetKernelStdMessageBuffer", title = "Message buffers", num = "MBFID" },
  { key = "POR", id = "porid", get = "ZoltGetKernelStdRendezvous", title = "Rendezvous ports", num = "PORID" },
  { key = "MPF", id = "mpfid", get = "ZoltGetKernelStdFixedMemPool", title = "Fixed-size memory pools", num = "MPFID" },
  { key = "MPL", id = "mplid", get = "ZoltGetKernelStdVariableMemPool", title = "Variable-size memory pools", num = "MPLID" },
  { key = "CYC", id = "cycid", get = "ZoltGetKernelStdCyclicHandler", title = "Cyclic handlers", num = "CYCID" },
  { key = "ALM", id = "almid", get = "ZoltGetKernelStdAlarmHandler", title = "Alarm handlers", num = "ALMID" },
  { key = "ISR", id = "isrid", get = "ZoltGetKernelStdIsr", title = "Interrupt service routines", num = "ISRID" },
  { key = "DEV", id = "devid", get = "ZoltGetKernelStdDev", title = "Device drivers", num = "DEVID" },
}

-- The number of objects of a kind ("TSK", "INH", "OVR", ...).
function M.count(key)
  return ZoltGetParamInteger("CFG_" .. key .. "_COUNT", 0)
end

-- Calls f(object, position) for every object of a kind, in list order.
function M.each(key, getter, f)
  local get = _G[getter]
  for i = 0, M.count(key) - 1 do
    f(get(i), i)
  end
end

-- Declarations as ZoltGen's prototypes make them, with p.add_kind(key,
-- field, format): one declaration per name of a field of every object of a
-- kind, in list order, made in one go (ZoltGetKernelStdRows; the format
-- names the field as $(field)).
function M.prototypes()
  local p = require("ZoltGen").prototypes()
  function p.add_kind(key, field, format)
    local text, n = ZoltGetKernelStdRows(key, format, { unique = field, seen = p.seen })
    if n > 0 then
      p.count = p.count + n
      p.out.block(text)
    end
  end
  return p
end

-- A query's answer as the unsigned 32-bit value it stands for (the queries
-- answer signed integers).
function M.unsigned(value)
  return value % 4294967296
end

function M.hex(value)
  return string.format("0x%XU", value)
end

-- Rounds a byte count up to the 8 bytes the target's stacks and memory
-- units are aligned to.
function M.round8(size)
  return math.ceil(size / 8) * 8
end

-- An attribute family: its rules ({mask, value, word}, tried in order) and
-- the texts already made, by value (projects repeat a few values).
local function family(rules)
  local named = 0
  for _, rule in ipairs(rules) do
    named = bit.bor(named, rule[1])
  end
  return { rules = rules, named = named, texts = {} }
end

local scratch = {}

-- The attribute as its words joined with " | "; bits no rule names stay
-- as a number.
local function words(value, f)
  local text = f.texts[value]
  if text then
    return text
  end
  local n = 0
  for _, rule in ipairs(f.rules) do
    if bit.band(value, rule[1]) == rule[2] then
      n = n + 1
      scratch[n] = rule[3]
    end
  end
  local rest = bit.band(value, bit.bnot(f.named))
  if rest ~= 0 then
    n = n + 1
    scratch[n] = M.hex(rest % 4294967296)
  end
  text = table.concat(scratch, " | ", 1, n)
  f.texts[value] = text
  return text
end

local tfifo, tpri = { 0x01, 0x00, "TA_TFIFO" }, { 0x01, 0x01, "TA_TPRI" }
local hlng, asm = { 0x01, 0x00, "TA_HLNG" }, { 0x01, 0x01, "TA_ASM" }
local fpu, vpu = { 0x40, 0x40, "TA_FPU" }, { 0x80, 0x80, "TA_VPU" }

local families = {
  order = family({ tfifo, tpri }),
  flag = family({ tfifo, tpri, { 0x02, 0x00, "TA_WSGL" }, { 0x02, 0x02, "TA_WMUL" }, { 0x04, 0x04, "TA_CLR" } }),
  mailbox = family({ tfifo, tpri, { 0x02, 0x00, "TA_MFIFO" }, { 0x02, 0x02, "TA_MPRI" } }),
  task = family({ hlng, asm, { 0x02, 0x02, "TA_ACT" }, { 0x10, 0x10, "TA_USR" }, { 0x20, 0x20, "TA_DSP" }, fpu, vpu }),
  cyclic = family({ hlng, asm, { 0x02, 0x02, "TA_STA" }, { 0x04, 0x04, "TA_PHS" }, fpu, vpu }),
  handler = family({ hlng, asm, fpu, vpu }),
}

M.attr = {}
for name, f in pairs(families) do
  local texts = f.texts
  M.attr[name] = function(v)
    return texts[v] or words(v, f)
  end
end
-- M.attr also serves as the conversions of ZoltGetKernelStdRows
-- ($(tskatr1|tskatr2:task), $(sematr:order), ...).
-- A mutex's attribute is one value, not bits.
local mutex = { [0] = "TA_TFIFO", "TA_TPRI", "TA_INHERIT", "TA_CEILING" }
function M.attr.mutex(v)
  return mutex[v] or M.hex(v)
end

-- Extended information as a C expression; blanks alone are none.
function M.exinf(text)
  if text == nil or not text:find("[^ \t]") then
    return "(VP_INT)0"
  end
  return "(VP_INT)(" .. text .. ")"
end

-- Size of a memory area in units of KUVO_MEM_T (8 bytes), at least one.
function M.units(size)
  local units = math.ceil((size % 4294967296) / 8)
  if units < 1 then
    units = 1
  end
  return string.format("%.0f", units)
end

-- The bytes a task's stack takes in the stack area (none for one in system
-- memory): stacks start on 8-byte boundaries, and each takes at least 8
-- bytes, so that no two tasks share a stack address.
function M.stack_span(t)
  if t:usesysmem() then
    return 0
  end
  return M.stack_bytes(M.unsigned(t:stksz()))
end

-- The bytes a stack of the given size takes in the stack area.
function M.stack_bytes(stksz)
  return math.max(8, M.round8(stksz))
end

-- The size of the stack area whose configured stacks take used bytes: the
-- tasks made at run time get CFG_STKMEM_SIZE_USR after them, and the area is
-- never smaller than CFG_STKMEM_SIZE, the size the memory estimate gives.
-- Without used, that of the project's tasks.
function M.stack_area(used)
  if not used then
    used = 0
    local n, stksz, sysmem = ZoltGetKernelStdColumns("TSK", "stksz", "usesysmem")
    for i = 1, n do
      if not sysmem[i] then
        used = used + M.stack_bytes(stksz[i])
      end
    end
  end
  local needed = used + M.unsigned(ZoltGetParamInteger("CFG_STKMEM_SIZE_USR", 0))
  return math.max(needed, M.unsigned(ZoltGetParamInteger("CFG_STKMEM_SIZE", 0)))
end

return M
