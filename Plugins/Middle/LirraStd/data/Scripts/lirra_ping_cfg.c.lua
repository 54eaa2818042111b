-- Writes lirra_ping_cfg.c: whether the stack answers and sends ICMP echo requests.
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "ping"
if app.unused("lirra_ping_cfg.c", what) then
  return
end
local f = app.file("lirra_ping_cfg.c", what)
f.line("")
f.line("const LIRRA_PING_CFG lirra_ping_cfg = { %s, NULL, 0U };", app.flag("CFG_LIRRA_PING_ICMP_ECHO_USE"))
f.save()
