-- Helpers the stack's generator scripts share (loaded with gen.beside; not a
-- generator itself), over those of every plug-in (ZoltGen). The scripts read the stack's settings through
-- ZoltGetParamInteger and ZoltGetParamString (the CFG_LIRRA_* keys) and the
-- kernel's objects through ZoltGetKnlStd*.

local M = require("ZoltGen").extend("TCP/IP settings")

-- In a list run for a feature the project does not use, a file is written
-- in this form: it says so and defines nothing, so that no older file of the
-- name stays behind claiming the feature. True when it wrote the file (the
-- script has nothing more to do).
function M.unused(name, what)
  if M.int("CFG_LIRRA_FEATURE_UNUSED") == 0 then
    return false
  end
  local header = name:match("%.h$") ~= nil
  local w = header and M.header(name) or M.writer()
  if not header then
    M.banner(w, name)
  end
  w.line("")
  w.line("/* %s is not used: this file configures nothing. */", (what:gsub("^%l", string.upper)))
  if header then
    w.end_guard()
  else
    -- ISO C wants a declaration in every file.
    w.line("typedef int %s_unused;", (name:gsub("%W", "_")))
  end
  w.save(ZoltGetOutputFile())
  return true
end

-- The kinds whose IDs kernel_id.h defines as macros, with their getters.
local kernelIds = {
  { "task", "ZoltGetKnlStdTask" }, { "semaphore", "ZoltGetKnlStdSemaphore" },
  { "event flag", "ZoltGetKnlStdEventFlag" }, { "data queue", "ZoltGetKnlStdDataQueue" },
  { "mailbox", "ZoltGetKnlStdMailbox" }, { "mutex", "ZoltGetKnlStdMutex" },
  { "message buffer", "ZoltGetKnlStdMessageBuffer" }, { "rendezvous port", "ZoltGetKnlStdRendezvous" },
  { "fixed-size memory pool", "ZoltGetKnlStdFixedMemPool" },
  { "variable-size memory pool", "ZoltGetKnlStdVariableMemPool" },
  { "cyclic handler", "ZoltGetKnlStdCyclicHandler" }, { "alarm handler", "ZoltGetKnlStdAlarmHandler" },
  { "ISR", "ZoltGetKnlStdIsr" }, { "device", "ZoltGetKnlStdDev" },
}

-- What kernel_id.h defines the name for, or nil: the stack's files include
-- it, so no name of theirs may be one of its macros.
function M.kernel_macro(name)
  for _, kind in ipairs(kernelIds) do
    if _G[kind[2]](name) ~= nil then
      return "the kernel's " .. kind[1]
    end
  end
  return nil
end

-- Names written as macros or C names: each must be a C identifier, given
-- once (also across the lists given before in taken, name -> what), and no
-- macro of kernel_id.h; the first problem ends the file.
function M.check_names(what, names, taken)
  taken = taken or {}
  for i, name in ipairs(names) do
    local this = string.format("%s %d", what, i)
    if not M.is_identifier(name) then
      error(string.format('%s "%s" is not a C identifier', this, (name:gsub("%c", "?"))), 0)
    end
    local other = taken[name] or M.kernel_macro(name)
    if other then
      error(string.format('"%s" names %s and %s', name, other, this), 0)
    end
    taken[name] = this
  end
  return taken
end

-- The interfaces' and sockets' IDs, in list order.
function M.interface_names()
  local names = {}
  for i = 0, M.int("CFG_LIRRA_IF_COUNT") - 1 do
    names[#names + 1] = M.text("CFG_LIRRA_IFID", i)
  end
  return names
end

function M.socket_names()
  local names = {}
  for i = 0, M.int("CFG_LIRRA_SOC_COUNT") - 1 do
    names[#names + 1] = M.text("CFG_LIRRA_SOCID", i)
  end
  return names
end

-- The ID name of one of the stack's kernel objects, checked against the
-- kernel's list: the stack registered it there when it was switched on.
function M.kernel_object(key, getter, noun)
  local name = M.text(key)
  if name == "" or _G[getter](name) == nil then
    error(string.format('the kernel has no %s "%s" of the TCP/IP stack (%s)', noun, name, key), 0)
  end
  return name
end

return M
