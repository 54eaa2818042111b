-- Writes lirra_httpd_cfg.c: the HTTP server's sessions with their tasks and
-- sockets, and its contents, each file's bytes taken into the table.
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "the HTTP server"
if app.unused("lirra_httpd_cfg.c", what) then
  return
end
local f = app.file("lirra_httpd_cfg.c", what)
local sessions = app.int("CFG_LIRRA_HTTPD_SESSION")
if sessions < 1 then
  error(what .. ": no session", 0)
end
local task, socket = app.text("CFG_LIRRA_HTTPD_TSKID"), app.text("CFG_LIRRA_HTTPD_SOCID")
local tasks, sockets = {}, {}
for n = 1, sessions do
  tasks[n] = app.object("task", task .. n, what)
  sockets[n] = app.socket(socket .. n, what)
end
f.line("")
f.line("static const ID lirra_httpd_tskid[%d] = { %s };", sessions, table.concat(tasks, ", "))
f.line("static const LIRRA_SOC lirra_httpd_socket[%d] = { %s };", sessions, table.concat(sockets, ", "))

-- A content file's bytes as a table.
local function data(path, n)
  local bytes = app.project_file(path, what .. ": content " .. (n + 1))
  f.line("")
  app.byte_array(f, string.format("static const UB lirra_httpd_data%d", n), bytes)
  return #bytes
end

local count = app.int("CFG_LIRRA_HTTPD_CONTENT_COUNT")
local contents = {}
for i = 0, count - 1 do
  local url, kind = app.text("CFG_LIRRA_HTTPD_CONTENT_URL", i), app.text("CFG_LIRRA_HTTPD_CONTENT_TYPE", i)
  local resource, ext = app.text("CFG_LIRRA_HTTPD_CONTENT_RES", i), app.int("CFG_LIRRA_HTTPD_CONTENT_EXT", i)
  -- A CGI content is one whose Content-Type's top-level type is "cgi": its
  -- resource names the function that answers.
  if kind:match("^[^/]*") == "cgi" then
    local cgi = f.func(resource, "ER %s(LIRRA_SOC socket, const char *query, VP reply)", "CFG_LIRRA_HTTPD_CONTENT_RES")
    contents[#contents + 1] = string.format("{ %s, %s, NULL, 0U, %s, %d }", app.c_string(url), app.c_string(kind), cgi, ext)
  else
    local size = data(resource, i)
    contents[#contents + 1] = string.format("{ %s, %s, lirra_httpd_data%d, %dU, NULL, %d }", app.c_string(url),
      app.c_string(kind), i, size, ext)
  end
end
if count > 0 then
  f.array("LIRRA_HTTPD_CONTENT", "lirra_httpd_content", contents)
end

local callback = "NULL"
if app.int("CFG_LIRRA_HTTPD_EXT_USE") ~= 0 then
  callback = f.func(app.text("CFG_LIRRA_HTTPD_EXT_CBK"), "ER %s(LIRRA_SOC socket, INT ext, VP request)",
    "CFG_LIRRA_HTTPD_EXT_CBK")
end
f.line("")
f.line("const LIRRA_HTTPD_CFG lirra_httpd_cfg = {")
f.line("    %dU, lirra_httpd_tskid, lirra_httpd_socket,", sessions)
f.line("    %s, %s, %s, %s,", app.flag("CFG_LIRRA_HTTPD_MAINOUT"), app.flag("CFG_LIRRA_HTTPD_KPA_USE"),
  app.count("CFG_LIRRA_HTTPD_KPA_MAX"), callback)
f.line("    %s, %dU", count > 0 and "lirra_httpd_content" or "NULL", count)
f.line("};")
f.save()
