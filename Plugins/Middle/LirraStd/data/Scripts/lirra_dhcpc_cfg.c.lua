-- Writes lirra_dhcpc_cfg.c: the extended functions of the interfaces' DHCP
-- client and, when it is generated, its sample task.
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "the DHCP client"
if app.unused("lirra_dhcpc_cfg.c", what) then
  return
end
local f = app.file("lirra_dhcpc_cfg.c", what)
local socid = app.text("CFG_LIRRA_DHCPC_SOCID")
-- The socket is there while an interface uses DHCP or the sample runs.
local socket = (socid ~= "" and ZoltGetNetStdSoc(socid) ~= nil) and app.socket(socid, what) or "0U"
local sample = app.int("CFG_LIRRA_DHCPC_SAMPLE_OUT") ~= 0
f.line("")
f.line("const LIRRA_DHCPC_CFG lirra_dhcpc_cfg = {")
f.line("    %s, %s,", app.count("CFG_LIRRA_DHCPCLI_RETRY_CNT"), socket)
if sample then
  f.line("    1U, %s, %s, %s, %s", app.object("task", app.text("CFG_LIRRA_DHCPC_SAMPLE_TSKID", 0), what),
         app.object("event flag", app.text("CFG_LIRRA_DHCPC_SAMPLE_FLG"), what), app.count("CFG_LIRRA_DHCPC_ST_ADJSEC"),
         f.func(app.text("CFG_LIRRA_DHCPC_ST_USRCBK"), "void %s(UINT netif, ER result)", "CFG_LIRRA_DHCPC_ST_USRCBK"))
else
  f.line("    0U, 0, 0, 0U, NULL")
end
f.line("};")
f.save()
