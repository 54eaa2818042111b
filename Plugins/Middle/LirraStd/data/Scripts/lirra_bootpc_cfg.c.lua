-- Writes lirra_bootpc_cfg.c: the BOOTP client's counts and boot function.
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "the BOOTP client"
if app.unused("lirra_bootpc_cfg.c", what) then
  return
end
local f = app.file("lirra_bootpc_cfg.c", what)
f.line("")
f.line("const LIRRA_BOOTPC_CFG lirra_bootpc_cfg = {")
f.line("    { NULL, 0U, 0U, 0U },")
f.line("    %s, %s, %s,", app.count("CFG_LIRRA_BOOTPC_DNS_NUM"), app.count("CFG_LIRRA_BOOTPC_GW_NUM"),
  app.flag("CFG_LIRRA_BOOTPC_INI"))
f.line("    %s", f.func(app.text("CFG_LIRRA_BOOTPC_FUNC"), "void %s(UINT netif, ER result)", "CFG_LIRRA_BOOTPC_FUNC"))
f.line("};")
f.save()
