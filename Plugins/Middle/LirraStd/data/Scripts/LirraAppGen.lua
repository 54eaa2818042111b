-- Helpers the network applications' generator scripts share (loaded with
-- gen.beside; not a generator itself), over those of LirraGen.lua: the file's
-- head, the kernel's objects and the stack's sockets checked by name, the
-- application's functions declared once.

local gen = require("ZoltGen").beside("LirraGen.lua")

local M = setmetatable({}, { __index = gen })

-- The lines of lirra_<application>_cfg.c: its head, the application's
-- function declarations (collected while the tables are written), then the
-- tables. what names the application in messages; types is the header of
-- its types (lirra_apps_types.h unless given).
function M.file(name, what, types)
  local protos, body = gen.prototypes(), gen.writer()
  local f = { line = body.line, block = body.block }
  -- A function of the application's: "NULL" for an empty name, else the
  -- name, declared once with the prototype (a format with one %s).
  function f.func(func, prototype, key)
    if func == nil or func == "" then
      return "NULL"
    end
    if not gen.is_identifier(func) then
      error(string.format('%s: the function name "%s" (%s) is not a C identifier', what, func, key), 0)
    end
    protos.add(func, prototype .. ";")
    return func
  end
  -- A static table after a blank line. Its rows are C initialisers, or
  -- { initialiser, what follows its comma } (a comment).
  function f.array(ctype, name, rows)
    f.line("")
    f.line("static const %s %s[%d] = {", ctype, name, #rows)
    for _, row in ipairs(rows) do
      if type(row) == "table" then
        f.line("    %s,%s", row[1], row[2])
      else
        f.line("    %s,", row)
      end
    end
    f.line("};")
  end
  function f.save()
    local w = gen.writer()
    gen.banner(w, name)
    w.line("")
    w.line('#include "kernel_id.h"')
    w.line('#include "lirra_cfg.h"')
    w.line('#include "%s"', types or "lirra_apps_types.h")
    if protos.count > 0 then
      w.line("")
      w.line("/* The application's functions */")
    end
    w.save(ZoltGetOutputFile(), protos, body)
  end
  return f
end

local getters = {
  task = "ZoltGetKnlStdTask",
  semaphore = "ZoltGetKnlStdSemaphore",
  ["event flag"] = "ZoltGetKnlStdEventFlag",
  mailbox = "ZoltGetKnlStdMailbox",
  ["fixed-size memory pool"] = "ZoltGetKnlStdFixedMemPool",
  ISR = "ZoltGetKnlStdIsr",
  device = "ZoltGetKnlStdDev",
}

-- The ID of a kernel object the stack registered for the application: the
-- name when the kernel has it, else the file fails naming it.
function M.object(kind, name, what)
  local getter = getters[kind]
  if name == nil or name == "" or not gen.is_identifier(name) or _G[getter](name) == nil then
    error(string.format('the kernel has no %s "%s" of %s', kind, tostring(name), what), 0)
  end
  return name
end

-- The ID of one of the stack's sockets (a macro of lirra_cfg.h).
function M.socket(name, what)
  if name == nil or name == "" or not gen.is_identifier(name) or ZoltGetNetStdSoc(name) == nil then
    error(string.format('the stack has no socket "%s" of %s', tostring(name), what), 0)
  end
  return name
end

-- The position of an interface in lirra_netif_table by its ID; -1 when no interface has it.
function M.netif(id)
  for i, name in ipairs(gen.interface_names()) do
    if name == id then
      return i - 1
    end
  end
  return -1
end

-- The login users of a server (keys <prefix>_USER_COUNT, _USER_NAME,
-- _USER_PASS) as the table name; the table's name and length, "NULL" and 0
-- without users.
function M.login_users(f, prefix, name)
  local count = gen.int(prefix .. "_USER_COUNT")
  if count == 0 then
    return "NULL", 0
  end
  local rows = {}
  for i = 0, count - 1 do
    rows[#rows + 1] = string.format("{ %s, %s }", gen.c_string(gen.text(prefix .. "_USER_NAME", i)),
      gen.c_string(gen.text(prefix .. "_USER_PASS", i)))
  end
  f.array("LIRRA_LOGIN_USER", name, rows)
  return name, count
end

-- A flag of the configuration as 0U or 1U.
function M.flag(key, index)
  return gen.int(key, index) ~= 0 and "1U" or "0U"
end

-- A number of the configuration as an unsigned C number.
function M.count(key, index)
  return string.format("%dU", gen.int(key, index))
end

-- A text as a C string, NULL when it is empty.
function M.text_or_null(text)
  if text == nil or text == "" then
    return "NULL"
  end
  return gen.c_string(text)
end

-- A drive letter as a C character ('C' when none is given).
function M.drive(text)
  local letter = (text or ""):match("^%a") or "C"
  return "'" .. letter:upper() .. "'"
end

return M
