-- Writes lirra_ppp_cfg.c: every PPP link with the UART channel of its modem,
-- its authentication and dial command, its options and addresses, and the
-- kernel objects of its driver.
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "PPP"
if app.unused("lirra_ppp_cfg.c", what) then
  return
end
local f = app.file("lirra_ppp_cfg.c", "the PPP driver", "lirra_ppp_types.h")

local flows = { [0] = "LIRRA_PPP_FLOW_NONE", [1] = "LIRRA_PPP_FLOW_RTSCTS" }
local auths = { [0] = "LIRRA_PPP_AUTH_CHAP", [1] = "LIRRA_PPP_AUTH_PAP", [2] = "LIRRA_PPP_AUTH_NONE" }

-- A choice of the link's as its macro; another number fails the file.
local function choice(names, key, index, link)
  local value = app.int(key, index)
  return names[value] or error(string.format("%s: %s %d is no choice of the PPP driver", link, key, value), 0)
end

local links = {}
for i = 0, app.int("CFG_LIRRA_IF_COUNT") - 1 do
  -- Only a PPP link answers the PPP keys.
  if ZoltGetParamString("CFG_LIRRA_PPP_DIAL", i) ~= nil then
    local device = app.text("CFG_LIRRA_IFDEV", i)
    local link = string.format("PPP link %s (%s)", app.text("CFG_LIRRA_IFID", i), device)
    local number = device:match("^PPP(%d+)$")
    if not number then
      error(link .. ": the device is no PPP device", 0)
    end
    local auth = app.int("CFG_LIRRA_PPP_AUTH_PROTO", i)
    local function secret(key)
      return auth == 2 and "NULL" or app.c_string(app.text(key, i))
    end
    local function object(kind, key)
      return app.object(kind, app.text(key, i), link)
    end
    links[#links + 1] = {
      string.format("/* %s */", link:gsub("%*/", "* /")),
      string.format("{ %dU, %sU, %s, %dU, %s, %s,", i, number,
        app.object("device", app.text("CFG_LIRRA_PPP_MODEM_DEVID", i), link .. ": the modem's UART"),
        app.int("CFG_LIRRA_PPP_MODEM_BAUD", i), choice(flows, "CFG_LIRRA_PPP_MODEM_FLOW", i, link),
        choice(auths, "CFG_LIRRA_PPP_AUTH_PROTO", i, link)),
      string.format("  %s, %s, %s,", secret("CFG_LIRRA_PPP_USERNAME"), secret("CFG_LIRRA_PPP_PASSWORD"),
        app.c_string(app.text("CFG_LIRRA_PPP_DIAL", i))),
      -- The project keeps 0 for "compress".
      string.format("  %s, %dU, %dU, %dU,", app.int("CFG_LIRRA_PPP_VJ_COMPRESS", i) == 0 and "1U" or "0U",
        app.int("CFG_LIRRA_PPP_VJ_SLOTS", i), app.int("CFG_LIRRA_PPP_RETRY_CNT", i),
        app.int("CFG_LIRRA_PPP_RETRY_INTERVAL", i)),
      string.format("  %s, %sU, %sU, %s, %sU, %sU,", app.flag("CFG_LIRRA_PPP_AUTO_IP", i),
        app.text("CFG_LIRRA_PPP_IP_LOCAL", i), app.text("CFG_LIRRA_PPP_IP_REMOTE", i),
        app.flag("CFG_LIRRA_PPP_AUTO_DNS", i), app.text("CFG_LIRRA_PPP_DNS_PRIMARY", i),
        app.text("CFG_LIRRA_PPP_DNS_SECONDARY", i)),
      string.format("  %s, %s, %s, %s,", object("task", "CFG_LIRRA_PPP_TIM_TSKID"),
        object("task", "CFG_LIRRA_PPP_RCV_TSKID"), object("task", "CFG_LIRRA_PPP_SND_TSKID"),
        object("task", "CFG_LIRRA_PPP_CTL_TSKID")),
      string.format("  %s, %s, %s, %s },", object("semaphore", "CFG_LIRRA_PPP_SEMID"),
        object("event flag", "CFG_LIRRA_PPP_FLGID"), object("mailbox", "CFG_LIRRA_PPP_SND_MBXID"),
        object("mailbox", "CFG_LIRRA_PPP_RCV_MBXID")),
    }
  end
end
if #links == 0 then
  error("the project has no PPP link", 0)
end

f.line("")
f.line("static const LIRRA_PPP_LINK_CFG lirra_ppp_link[%d] = {", #links)
for _, lines in ipairs(links) do
  for _, line in ipairs(lines) do
    f.line("    %s", line)
  end
end
f.line("};")
f.line("")
f.line("const LIRRA_PPP_CFG lirra_ppp_cfg = { lirra_ppp_link, %dU };", #links)
f.save()
