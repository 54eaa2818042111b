-- Writes lirra_sntpc_cfg.c: the SNTP client's socket and, when it is
-- generated, its sample task.
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "the SNTP client"
if app.unused("lirra_sntpc_cfg.c", what) then
  return
end
local f = app.file("lirra_sntpc_cfg.c", what)
f.line("")
f.line("const LIRRA_SNTPC_CFG lirra_sntpc_cfg = {")
f.line("    %s,", app.socket(app.text("CFG_LIRRA_SNTPC_SOCID"), what))
if app.int("CFG_LIRRA_SNTPC_SAMPLE_OUT") ~= 0 then
  f.line("    1U, %s, %s,", app.object("task", app.text("CFG_LIRRA_SNTPC_SAMPLE_TSKID", 0), what),
    app.object("event flag", app.text("CFG_LIRRA_SNTPC_SAMPLE_FLG"), what))
  f.line("    %s, %s, %s", app.c_string(app.text("CFG_LIRRA_SNTPC_ST_SVRIPA")), app.count("CFG_LIRRA_SNTPC_ST_ADJSEC"),
    f.func(app.text("CFG_LIRRA_SNTPC_ST_USRCBK"), "void %s(ER result, UW seconds)", "CFG_LIRRA_SNTPC_ST_USRCBK"))
else
  f.line("    0U, 0, 0, NULL, 0U, NULL")
end
f.line("};")
f.save()
