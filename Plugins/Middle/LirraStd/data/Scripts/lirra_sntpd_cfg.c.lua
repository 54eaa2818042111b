-- Writes lirra_sntpd_cfg.c: one SNTP server per interface (socket, task,
-- multicast task, flag, numbered by position) and the time ISR they share.
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "the SNTP server"
if app.unused("lirra_sntpd_cfg.c", what) then
  return
end
local f = app.file("lirra_sntpd_cfg.c", what)
local count = app.int("CFG_LIRRA_SNTPD_COUNT")
if count < 1 then
  error(what .. ": no server", 0)
end
local multicast = app.int("CFG_LIRRA_SNTPD_USE_MULTICAST") ~= 0
local task, multicastTask = nil, nil
local n = 0
while true do
  local id = ZoltGetParamString("CFG_LIRRA_SNTPD_TSKID", n)
  if id == nil then
    break
  end
  if id == "ID_SNTP_MC_TSK" then
    multicastTask = id
  elseif not task then
    task = id
  end
  n = n + 1
end
local socket, flag = app.text("CFG_LIRRA_SNTPD_SOCID"), app.text("CFG_LIRRA_SNTPD_FLGID")
local servers = {}
for i = 1, count do
  servers[#servers + 1] = string.format("{ %d, %s, %s, %s, %s }", app.netif(app.text("CFG_LIRRA_SNTPD_BINDIF", i - 1)),
    app.socket(socket .. i, what), app.object("task", (task or "") .. i, what),
    (multicast and multicastTask) and app.object("task", multicastTask .. i, what) or "0",
    app.object("event flag", flag .. i, what))
end
f.array("LIRRA_SNTPD_SERVER", "lirra_sntpd_server", servers)
f.line("")
f.line("const LIRRA_SNTPD_CFG lirra_sntpd_cfg = {")
f.line("    lirra_sntpd_server, %dU, %s, %s, %s, %s,", count, app.flag("CFG_LIRRA_SNTPD_MAINOUT"),
  app.count("CFG_LIRRA_SNTPD_DATERANGE"), multicast and "1U" or "0U", app.count("CFG_LIRRA_SNTPD_MULTICAST_FUNC"))
f.line("    %s", app.object("ISR", app.text("CFG_LIRRA_SNTPD_ISRID"), what))
f.line("};")
f.save()
