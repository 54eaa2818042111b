-- Writes lirra_ffsys_cfg.c: the stack's simple file system.
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "the file system"
if app.unused("lirra_ffsys_cfg.c", what) then
  return
end
local f = app.file("lirra_ffsys_cfg.c", what)
f.line("")
f.line("const LIRRA_FFSYS_CFG lirra_ffsys_cfg = { %s, %s, %s };", app.drive(app.text("CFG_LIRRA_FFSYS_DRV")),
  app.count("CFG_LIRRA_FFSYS_FILE_CNT"), app.count("CFG_LIRRA_FFSYS_FILE_LEN"))
f.save()
