-- Helpers the kernel's generator scripts share (loaded with dofile; not a
-- generator itself). Everything reads the project through the functions the
-- kernel plug-in registers: ZoltGetKernelStd*, ZoltGetParamInteger and
-- ZoltGetParamString.

local M = {}

-- Collects the text of one output file and writes it in one go.
function M.writer()
  local parts = {}
  local w = {}
  function w.line(fmt, ...)
    if select("#", ...) > 0 then
      parts[#parts + 1] = string.format(fmt, ...)
    else
      parts[#parts + 1] = fmt or ""
    end
    parts[#parts + 1] = "\n"
  end
  function w.text()
    return table.concat(parts)
  end
  -- Writes the collected text, then that of the other writers given.
  function w.save(path, ...)
    local file = assert(io.open(path, "wb"))
    file:write(table.concat(parts))
    for _, more in ipairs({ ... }) do
      file:write(more.text())
    end
    file:close()
  end
  return w
end

function M.banner(w, name)
  w.line("/* %s: made by the configurator from the project's kernel settings;", name)
  w.line(" * changes are lost at the next generation. */")
end

-- The kinds with IDs, in the order of the files: the key stem of their
-- CFG_* keys, the getter, the method giving the ID name, the C names.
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

-- An unsigned 32-bit C literal (the queries answer signed integers).
function M.u(value)
  return string.format("%.0fU", value % 4294967296)
end

function M.hex(value)
  return string.format("0x%XU", value)
end

-- The attribute as its words joined with " | ": each rule is
-- {mask, value, word}, tried in order; bits no rule names stay as a number.
local function words(value, rules)
  local list = {}
  local named = 0
  for _, rule in ipairs(rules) do
    local mask, match, word = rule[1], rule[2], rule[3]
    if bit.band(value, mask) == match then
      list[#list + 1] = word
    end
    named = bit.bor(named, mask)
  end
  local rest = bit.band(value, bit.bnot(named))
  if rest ~= 0 then
    list[#list + 1] = M.hex(rest % 4294967296)
  end
  return table.concat(list, " | ")
end

local order = { { 0x01, 0x00, "TA_TFIFO" }, { 0x01, 0x01, "TA_TPRI" } }
local language = { { 0x01, 0x00, "TA_HLNG" }, { 0x01, 0x01, "TA_ASM" } }
local fpu = { 0x40, 0x40, "TA_FPU" }

M.attr = {}
function M.attr.order(v)
  return words(v, order)
end
function M.attr.flag(v)
  return words(v, { order[1], order[2], { 0x02, 0x00, "TA_WSGL" }, { 0x02, 0x02, "TA_WMUL" }, { 0x04, 0x04, "TA_CLR" } })
end
function M.attr.mailbox(v)
  return words(v, { order[1], order[2], { 0x02, 0x00, "TA_MFIFO" }, { 0x02, 0x02, "TA_MPRI" } })
end
-- A mutex's attribute is one value, not bits.
function M.attr.mutex(v)
  local names = { [0] = "TA_TFIFO", "TA_TPRI", "TA_INHERIT", "TA_CEILING" }
  return names[v] or M.hex(v)
end
function M.attr.task(v)
  return words(v, { language[1], language[2], { 0x02, 0x02, "TA_ACT" }, { 0x10, 0x10, "TA_USR" }, fpu })
end
function M.attr.cyclic(v)
  return words(v, { language[1], language[2], { 0x02, 0x02, "TA_STA" }, { 0x04, 0x04, "TA_PHS" }, fpu })
end
function M.attr.handler(v)
  return words(v, { language[1], language[2], fpu })
end

-- Extended information as a C expression.
function M.exinf(text)
  if text == nil or text == "" then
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

-- Declares each function once, in the order first met.
function M.prototypes()
  local seen = {}
  local list = {}
  local p = {}
  function p.add(name, declaration)
    if name ~= "" and not seen[name] then
      seen[name] = true
      list[#list + 1] = declaration
    end
  end
  function p.write(w)
    for _, declaration in ipairs(list) do
      w.line("%s", declaration)
    end
  end
  return p
end

return M
