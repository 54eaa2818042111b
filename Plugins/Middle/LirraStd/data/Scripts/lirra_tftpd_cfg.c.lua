-- Writes lirra_tftpd_cfg.c: one TFTP server per interface, each with its
-- socket and task (numbered by the server's position).
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "the TFTP server"
if app.unused("lirra_tftpd_cfg.c", what) then
  return
end
local f = app.file("lirra_tftpd_cfg.c", what)
local count = app.int("CFG_LIRRA_TFTPD_COUNT")
if count < 1 then
  error(what .. ": no server", 0)
end
local task, socket = app.text("CFG_LIRRA_TFTPD_TSKID"), app.text("CFG_LIRRA_TFTPD_SOCID", 0)
local servers = {}
for i = 0, count - 1 do
  servers[#servers + 1] = string.format("{ %d, %s, %s }", app.netif(app.text("CFG_LIRRA_TFTPD_BINDIF", i)),
    app.socket(socket .. (i + 1), what), app.object("task", task .. (i + 1), what))
end
f.array("LIRRA_TFTPD_SERVER", "lirra_tftpd_server", servers)
f.line("")
f.line("const LIRRA_TFTPD_CFG lirra_tftpd_cfg = {")
f.line("    lirra_tftpd_server, %dU, %s, %s,", count, app.flag("CFG_LIRRA_TFTPD_MAINOUT"),
  app.drive(app.text("CFG_LIRRA_TFTPD_ROOT_DIR")))
f.line("    %s, %s", app.count("CFG_LIRRA_TFTPD_FILEPATH_MAX"), app.count("CFG_LIRRA_TFTPD_RETRY_CNT"))
f.line("};")
f.save()
