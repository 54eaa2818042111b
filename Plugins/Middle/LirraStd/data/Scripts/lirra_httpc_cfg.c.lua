-- Writes lirra_httpc_cfg.c: the HTTP client's authentication, SSL, pool and
-- custom header fields.
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "the HTTP client"
if app.unused("lirra_httpc_cfg.c", what) then
  return
end
local f = app.file("lirra_httpc_cfg.c", what)
local headers = {}
if app.int("CFG_LIRRA_HTTPC_CHDR") ~= 0 then
  local i = 0
  while true do
    local name = ZoltGetParamString("CFG_LIRRA_HTTPC_CHDR_NAME", i)
    if name == nil then
      break
    end
    headers[#headers + 1] = string.format("{ %s, %s, %s, %s }", app.c_string(name),
      app.c_string(app.text("CFG_LIRRA_HTTPC_CHDR_VALUE", i)), app.flag("CFG_LIRRA_HTTPC_CHDR_REQUEST", i),
      app.flag("CFG_LIRRA_HTTPC_CHDR_RESPONSE", i))
    i = i + 1
  end
end
if #headers > 0 then
  f.array("LIRRA_HTTPC_HEADER", "lirra_httpc_header", headers)
end
f.line("")
f.line("const LIRRA_HTTPC_CFG lirra_httpc_cfg = {")
f.line("    %s, %s, %s,", app.flag("CFG_LIRRA_HTTPC_AUTH_BASIC"), app.flag("CFG_LIRRA_HTTPC_AUTH_DIGEST"),
  app.flag("CFG_LIRRA_HTTPC_SSL"))
f.line("    %s,", app.object("fixed-size memory pool", app.text("CFG_LIRRA_HTTPC_MPFID"), what))
f.line("    %s, %s,", app.count("CFG_LIRRA_HTTPC_DRECORD_COUNT"), app.count("CFG_LIRRA_HTTPC_SRECORD_COUNT"))
f.line("    %s, %dU", #headers > 0 and "lirra_httpc_header" or "NULL", #headers)
f.line("};")
f.save()
