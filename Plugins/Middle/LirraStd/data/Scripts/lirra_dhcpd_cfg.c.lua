-- Writes lirra_dhcpd_cfg.c: one DHCP server per interface with its
-- addresses, reserved MAC addresses, options and the objects registered
-- for it.
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "the DHCP server"
if app.unused("lirra_dhcpd_cfg.c", what) then
  return
end
local f = app.file("lirra_dhcpd_cfg.c", what)
local count = app.int("CFG_LIRRA_DHCPD_COUNT")
if count < 1 then
  error(what .. ": no server", 0)
end
local servers = {}
for s = 0, count - 1 do
  local macs = app.int("CFG_LIRRA_DHCPD_RESERV_MAC_COUNT", s)
  local macTable = "NULL"
  if macs > 0 then
    macTable = string.format("lirra_dhcpd_mac%d", s)
    f.line("")
    f.line("static const UB %s[%d][6] = {", macTable, macs)
    for m = 0, macs - 1 do
      local bytes = {}
      for b = 0, 5 do
        bytes[#bytes + 1] = app.text("CFG_LIRRA_DHCPD_RESERV_MAC_" .. b, s + m * 65536)
      end
      f.line("    { %s },", table.concat(bytes, ", "))
    end
    f.line("};")
  end
  local options = app.int("CFG_LIRRA_DHCPD_OPT_USE", s) ~= 0 and app.int("CFG_LIRRA_DHCPD_OPT_COUNT", s) or 0
  local optionTable = "NULL"
  if options > 0 then
    local rows = {}
    for o = 0, options - 1 do
      local index = s + o * 65536
      local data = {}
      while true do
        local text = ZoltGetParamString("CFG_LIRRA_DHCPD_OPT_DATA", index + #data * 16777216)
        if text == nil or #data == 255 then
          break
        end
        data[#data + 1] = app.c_string(text)
      end
      local dataTable = "NULL"
      if #data > 0 then
        dataTable = string.format("lirra_dhcpd_opt%d_%d", s, o)
        f.line("")
        f.line("static const char *const %s[%d] = { %s };", dataTable, #data, table.concat(data, ", "))
      end
      -- An address or a text has no byte order (-1): the stack does not read
      -- the field for them, which holds the network order then.
      local endian = app.int("CFG_LIRRA_DHCPD_OPT_ENDIAN", index)
      if endian < 0 then
        endian = 0
      end
      rows[#rows + 1] = string.format("{ %dU, %dU, %dU, %dU, %dU, %s, %dU }", app.int("CFG_LIRRA_DHCPD_OPT_OPTVALUE", index),
        app.int("CFG_LIRRA_DHCPD_OPT_FORMAT", index), app.int("CFG_LIRRA_DHCPD_OPT_OCTET", index),
        endian, app.int("CFG_LIRRA_DHCPD_OPT_OPTLEN", index), dataTable, #data)
    end
    optionTable = string.format("lirra_dhcpd_option%d", s)
    f.array("LIRRA_DHCPD_OPTION", optionTable, rows)
  end
  local callback = f.func(app.text("CFG_LIRRA_DHCPD_ALT_CALLBACK", s),
    "void %s(UINT netif, const UB *mac, UW ipaddr)", "CFG_LIRRA_DHCPD_ALT_CALLBACK")
  servers[#servers + 1] = {
    string.format("{ %d, %sU, %sU, %sU,", app.netif(app.text("CFG_LIRRA_DHCPD_BINDIF", s)),
      app.text("CFG_LIRRA_DHCPD_IPADDR", s), app.text("CFG_LIRRA_DHCPD_SUBNET", s),
      app.text("CFG_LIRRA_DHCPD_GATEWAY", s)),
    string.format("  %s, %s, %s, %dU, %s, %dU, %s,", app.count("CFG_LIRRA_DHCPD_LEASE_PERIOD", s),
      app.count("CFG_LIRRA_DHCPD_LEASE_NUM", s), macTable, macs, optionTable, options, callback),
    string.format("  %s, %s, %s, %s, %s },", app.socket(app.text("CFG_LIRRA_DHCPD_SOCK_ID", s), what),
      app.object("task", app.text("CFG_LIRRA_DHCPD_TASK_ID", s), what),
      app.object("task", app.text("CFG_LIRRA_DHCPD_RCVTASK_ID", s), what),
      app.object("mailbox", app.text("CFG_LIRRA_DHCPD_MBX_ID", s), what),
      app.object("fixed-size memory pool", app.text("CFG_LIRRA_DHCPD_MEMPOOL_ID", s), what)),
  }
end
f.line("")
f.line("static const LIRRA_DHCPD_SERVER lirra_dhcpd_server[%d] = {", count)
for _, server in ipairs(servers) do
  for _, line in ipairs(server) do
    f.line("    %s", line)
  end
end
f.line("};")
f.line("")
f.line("const LIRRA_DHCPD_CFG lirra_dhcpd_cfg = { lirra_dhcpd_server, %dU, %s };", count,
  app.flag("CFG_LIRRA_DHCPD_MAINOUT"))
f.save()
