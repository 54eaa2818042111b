-- Writes lirra_ftpd_cfg.c: the FTP server's sessions (task, control and
-- data socket), its time-outs and its users.
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "the FTP server"
if app.unused("lirra_ftpd_cfg.c", what) then
  return
end
local f = app.file("lirra_ftpd_cfg.c", what)
local sessions = app.int("CFG_LIRRA_FTPD_SESSION")
if sessions < 1 then
  error(what .. ": no session", 0)
end
local task = app.text("CFG_LIRRA_FTPD_TSKID", 0)
local control = app.text("CFG_LIRRA_FTPD_SOCID", 0)
local data = ZoltGetParamString("CFG_LIRRA_FTPD_SOCID", 1)
local rows = {}
for n = 1, sessions do
  rows[#rows + 1] = string.format("{ %s, %s, %s }", app.object("task", task .. n, what), app.socket(control .. n, what),
    data and app.socket(data .. n, what) or "0U")
end
f.array("LIRRA_FTPD_SESSION", "lirra_ftpd_session", rows)
local userTable, users = app.login_users(f, "CFG_LIRRA_FTPD", "lirra_ftpd_user")
local auth = "NULL"
if app.int("CFG_LIRRA_FTPD_USE_AUTHCBK") ~= 0 then
  auth = f.func(app.text("CFG_LIRRA_FTPD_AUTHCBK"), "BOOL %s(const char *name, const char *password)",
    "CFG_LIRRA_FTPD_AUTHCBK")
end
local syst = app.int("CFG_LIRRA_FTPD_USE_SYSTCMD") ~= 0 and app.c_string(app.text("CFG_LIRRA_FTPD_SYSTCMD")) or "NULL"
f.line("")
f.line("const LIRRA_FTPD_CFG lirra_ftpd_cfg = {")
f.line("    lirra_ftpd_session, %dU, %s, %s,", sessions, app.flag("CFG_LIRRA_FTPD_MAINOUT"),
  app.drive(app.text("CFG_LIRRA_FTPD_DRV")))
f.line("    %s, %s, %s,", app.count("CFG_LIRRA_FTPD_CMD_TMO"), app.count("CFG_LIRRA_FTPD_DAT_TMO"),
  app.count("CFG_LIRRA_FTPD_IDLE_TMO"))
f.line("    %s, %s, %s, %s,", app.flag("CFG_LIRRA_FTPD_NOT_WELLKNOWN"), app.flag("CFG_LIRRA_FTPD_DENY_PORTCMD"), auth,
  syst)
f.line("    %s, %dU", userTable, users)
f.line("};")
f.save()
