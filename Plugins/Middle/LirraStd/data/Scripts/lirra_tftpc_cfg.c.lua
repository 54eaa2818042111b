-- Writes lirra_tftpc_cfg.c: the TFTP client's socket and retries.
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "the TFTP client"
if app.unused("lirra_tftpc_cfg.c", what) then
  return
end
local f = app.file("lirra_tftpc_cfg.c", what)
f.line("")
f.line("static const LIRRA_SOC lirra_tftpc_socket[1] = { %s };", app.socket(app.text("CFG_LIRRA_TFTPC_SOCID"), what))
f.line("")
f.line("const LIRRA_CLIENT_CFG lirra_tftpc_cfg = { lirra_tftpc_socket, 1U, 0U, %s };",
  app.count("CFG_LIRRA_TFTPC_RETRY_CNT"))
f.save()
