-- Helpers the stack's generator scripts share (loaded with gen.beside; not a
-- generator itself), over those of every plug-in (ZoltGen). The scripts read the stack's settings through
-- ZoltGetParamInteger and ZoltGetParamString (the CFG_LIRRA_* keys) and the
-- kernel's objects through ZoltGetKnlStd*.

local M = require("ZoltGen").extend("TCP/IP settings")

-- A C string literal of a text of the project; control characters and the
-- bytes of code page 932 are written as octal escapes, so that the source
-- is plain ASCII for every compiler.
function M.quoted(text)
  return '"' .. text:gsub('[\\"]', "\\%0"):gsub("[%c\128-\255]", function(c)
    return string.format("\\%03o", c:byte())
  end) .. '"'
end

-- In a list run for a feature the project does not use, a file is written
-- in this form: it says so and defines nothing, so that no older file of the
-- name stays behind claiming the feature. True when it wrote the file (the
-- script has nothing more to do).
function M.unused(name, what)
  if M.int("CFG_LIRRA_FEATURE_UNUSED") == 0 then
    return false
  end
  local w = M.writer()
  M.banner(w, name)
  w.line("")
  w.line("/* %s is not used: this file configures nothing. */", (what:gsub("^%l", string.upper)))
  -- ISO C wants a declaration in every file.
  w.line("typedef int %s_unused;", (name:gsub("%W", "_")))
  w.save(ZoltGetOutputFile())
  return true
end

-- The names of the interfaces or sockets as macros: each must be a C
-- identifier and given once; the first problem ends the file.
function M.check_names(what, names)
  local seen = {}
  for i, name in ipairs(names) do
    if not M.is_identifier(name) then
      error(string.format('%s %d "%s" is not a C identifier', what, i, (name:gsub("%c", "?"))), 0)
    end
    if seen[name] then
      error(string.format('"%s" names %s %d and %s %d', name, what, seen[name], what, i), 0)
    end
    seen[name] = i
  end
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
