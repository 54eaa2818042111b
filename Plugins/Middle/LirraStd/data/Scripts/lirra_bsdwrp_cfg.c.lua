-- Writes lirra_bsdwrp_cfg.c: the BSD socket wrapper's sockets, buffers and objects.
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "the BSD socket wrapper"
if app.unused("lirra_bsdwrp_cfg.c", what) then
  return
end
local f = app.file("lirra_bsdwrp_cfg.c", what)
-- Its objects are the description's, registered under their own names.
local function template(kind, count, get, id)
  if _G[count]("BSDwrp") < 1 then
    return "0"
  end
  return app.object(kind, _G[get]("BSDwrp", 0)[id](_G[get]("BSDwrp", 0)), what)
end
local tasks = app.int("CFG_LIRRA_BSDWRP_TSKS_NUM")
f.line("")
f.line("const LIRRA_BSDWRP_CFG lirra_bsdwrp_cfg = {")
f.line("    %s, %s, %s, %s,", app.count("CFG_LIRRA_BSDWRP_TCPS_NUM"), app.count("CFG_LIRRA_BSDWRP_UDPS_NUM"),
  app.count("CFG_LIRRA_BSDWRP_SOC_SNDBUF"), app.count("CFG_LIRRA_BSDWRP_SOC_RCVBUF"))
f.line("    %dU,", tasks > 0 and tasks or 0)
f.line("    %s, %s, %s", template("task", "ZoltGetNetStdTaskCount", "ZoltGetNetStdTask", "tskid"),
  template("mailbox", "ZoltGetNetStdMailboxCount", "ZoltGetNetStdMailbox", "mbxid"),
  template("fixed-size memory pool", "ZoltGetNetStdFixedMemPoolCount", "ZoltGetNetStdFixedMemPool", "mpfid"))
f.line("};")
f.save()
