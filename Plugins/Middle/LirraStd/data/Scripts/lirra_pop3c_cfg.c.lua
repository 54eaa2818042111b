-- Writes lirra_pop3c_cfg.c: the POP3 client's socket and switches.
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "the POP3 client"
if app.unused("lirra_pop3c_cfg.c", what) then
  return
end
local f = app.file("lirra_pop3c_cfg.c", what)
f.line("")
f.line("static const LIRRA_SOC lirra_pop3c_socket[1] = { %s };", app.socket(app.text("CFG_LIRRA_POP3C_SOCID"), what))
f.line("")
f.line("const LIRRA_POP3C_CFG lirra_pop3c_cfg = { { lirra_pop3c_socket, 1U, %s, 0U }, %s };",
  app.flag("CFG_LIRRA_POP3C_SSL"), app.flag("CFG_LIRRA_POP3_AUTH_PBS"))
f.save()
