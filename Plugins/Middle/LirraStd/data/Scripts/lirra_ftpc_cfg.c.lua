-- Writes lirra_ftpc_cfg.c: the FTP client's switches (its sockets are made at run time).
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "the FTP client"
if app.unused("lirra_ftpc_cfg.c", what) then
  return
end
local f = app.file("lirra_ftpc_cfg.c", what)
f.line("")
f.line("const LIRRA_CLIENT_CFG lirra_ftpc_cfg = { NULL, 0U, %s, 0U };", app.flag("CFG_LIRRA_FTPC_SSL"))
f.save()
