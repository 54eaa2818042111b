-- Writes lirra_smtpua_cfg.c: the SMTP user agent's socket, MIME boundary and time-outs.
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "the SMTP user agent"
if app.unused("lirra_smtpua_cfg.c", what) then
  return
end
local f = app.file("lirra_smtpua_cfg.c", what)
f.line("")
f.line("static const LIRRA_SOC lirra_smtpua_socket[1] = { %s };", app.socket(app.text("CFG_LIRRA_SMTPUA_SOCID"), what))
f.line("")
f.line("const LIRRA_SMTPUA_CFG lirra_smtpua_cfg = {")
f.line("    { lirra_smtpua_socket, 1U, %s, 0U },", app.flag("CFG_LIRRA_SMTPUA_SSL"))
f.line("    %s,", app.c_string(app.text("CFG_LIRRA_SMTPUA_MIME_BND_HEAD")))
local timeouts = {}
for _, name in ipairs({ "CMD", "INIT", "MAIL", "RCPT", "DATA1", "DATA2", "DATA3" }) do
  timeouts[#timeouts + 1] = app.count("CFG_LIRRA_SMTPUA_TMO_" .. name)
end
f.line("    %s", table.concat(timeouts, ", "))
f.line("};")
f.save()
