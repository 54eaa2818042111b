-- Writes lirra_rstp_cfg.c: the bridge's RSTP parameters and its objects.
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "RSTP"
if app.unused("lirra_rstp_cfg.c", what) then
  return
end
local f = app.file("lirra_rstp_cfg.c", what)
f.line("")
f.line("const LIRRA_RSTP_CFG lirra_rstp_cfg = {")
f.line("    %s, %s, %s, %s,", app.count("CFG_LIRRA_RSTP_HELOTIME"), app.count("CFG_LIRRA_RSTP_MAXAGE"),
  app.count("CFG_LIRRA_RSTP_BRGPRI"), app.count("CFG_LIRRA_RSTP_FWDDLY"))
f.line("    %s, %s, %s, %s", app.object("task", app.text("CFG_LIRRA_RSTP_TSKID", 0), what),
  app.object("semaphore", app.text("CFG_LIRRA_RSTP_SEMID", 0), what),
  app.object("event flag", app.text("CFG_LIRRA_RSTP_FLGID", 0), what),
  app.object("mailbox", app.text("CFG_LIRRA_RSTP_MBXID", 0), what))
f.line("};")
f.save()
