-- Writes lirra_telnetd_cfg.c: the Telnet server's sessions (task, socket,
-- mailbox, pool and flag each), the shell's texts, its users and commands.
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "the Telnet server"
if app.unused("lirra_telnetd_cfg.c", what) then
  return
end
local f = app.file("lirra_telnetd_cfg.c", what)
local sessions = app.int("CFG_LIRRA_TELNETD_SESSION")
if sessions < 1 then
  error(what .. ": no session", 0)
end
local names = {
  task = app.text("CFG_LIRRA_TELNETD_TSKID", 0),
  socket = app.text("CFG_LIRRA_TELNETD_SOCID"),
  mailbox = app.text("CFG_LIRRA_TELNETD_MBXID"),
  pool = app.text("CFG_LIRRA_TELNETD_MPFID"),
  flag = app.text("CFG_LIRRA_TELNETD_FLGID"),
}
local rows = {}
for n = 1, sessions do
  rows[#rows + 1] = string.format("{ %s, %s, %s, %s, %s }", app.object("task", names.task .. n, what),
    app.socket(names.socket .. n, what), app.object("mailbox", names.mailbox .. n, what),
    app.object("fixed-size memory pool", names.pool .. n, what), app.object("event flag", names.flag .. n, what))
end
f.array("LIRRA_TELNETD_SESSION", "lirra_telnetd_session", rows)
local userTable, users = app.login_users(f, "CFG_LIRRA_TELNETD", "lirra_telnetd_user")
local commands = app.int("CFG_LIRRA_TELNETD_CMD_COUNT")
if commands > 0 then
  local rows = {}
  for i = 0, commands - 1 do
    rows[#rows + 1] = string.format("{ %s, %s, %s, %s, %s }", app.c_string(app.text("CFG_LIRRA_TELNETD_CMD_NAME", i)),
      f.func(app.text("CFG_LIRRA_TELNETD_CMD_FUNC", i), "INT %s(INT argc, char *argv[])", "CFG_LIRRA_TELNETD_CMD_FUNC"),
      app.c_string(app.text("CFG_LIRRA_TELNETD_CMD_DESCR", i)), app.c_string(app.text("CFG_LIRRA_TELNETD_CMD_USAGE", i)),
      app.count("CFG_LIRRA_TELNETD_CMD_ARGNUM", i))
  end
  f.array("LIRRA_SHELL_COMMAND", "lirra_telnetd_command", rows)
end
local login = app.int("CFG_LIRRA_SH_ENA_LOGIN") ~= 0
local function loginText(key)
  return login and app.c_string(app.text(key)) or "NULL"
end
local auth = "NULL"
if app.int("CFG_LIRRA_SH_USE_AUTHCBK") ~= 0 then
  auth = f.func(app.text("CFG_LIRRA_SH_AUTHCBK"), "BOOL %s(const char *name, const char *password)",
    "CFG_LIRRA_SH_AUTHCBK")
end
f.line("")
f.line("const LIRRA_TELNETD_CFG lirra_telnetd_cfg = {")
f.line("    lirra_telnetd_session, %dU, %s,", sessions, app.flag("CFG_LIRRA_TELNETD_MAINOUT"))
f.line("    %s,", app.c_string(app.text("CFG_LIRRA_TELNETD_MSG_TC_AYT")))
f.line("    %s, %s, %s, %s, %s, %s,", app.count("CFG_LIRRA_SH_MAX_USR_LEN"), app.count("CFG_LIRRA_SH_MAX_PWD_LEN"),
  app.count("CFG_LIRRA_SH_LOGIN_RETRY"), app.count("CFG_LIRRA_SH_HISTORY_NUM"), app.count("CFG_LIRRA_SH_LF"),
  app.flag("CFG_LIRRA_SH_ENA_ERCD"))
f.line("    %s,", app.int("CFG_LIRRA_SH_ENA_WELCOME") ~= 0 and app.c_string(app.text("CFG_LIRRA_SH_MSG_WELCOME")) or "NULL")
f.line("    %s, %s,", loginText("CFG_LIRRA_SH_MSG_USR_PRMPT"), loginText("CFG_LIRRA_SH_MSG_PWD_PRMPT"))
f.line("    %s, %s,", loginText("CFG_LIRRA_SH_MSG_LOGIN_OK"), loginText("CFG_LIRRA_SH_MSG_LOGIN_NG"))
f.line("    %s, %s,", app.c_string(app.text("CFG_LIRRA_SH_MSG_CMD_PRMPT")), app.c_string(app.text("CFG_LIRRA_SH_MSG_CMD_LONG")))
f.line("    %s,", auth)
f.line("    %s, %dU,", userTable, users)
f.line("    %s, %dU", commands > 0 and "lirra_telnetd_command" or "NULL", commands)
f.line("};")
f.save()
