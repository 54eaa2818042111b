-- Writes lirra_cfg.c: the interface table with the addresses and the
-- drivers' operations, the socket table, and the stack's record with its
-- kernel objects and buffers.

local gen = require("ZoltGen").beside("LirraGen.lua")
if gen.unused("lirra_cfg.c", "the TCP/IP stack") then
  return
end

local interfaces = gen.interface_names()
local sockets = gen.socket_names()
gen.check_names("socket", sockets, gen.check_names("interface", interfaces))

local task = gen.kernel_object("CFG_LIRRA_KNL_TSKID", "ZoltGetKnlStdTask", "task")
local semaphore = gen.kernel_object("CFG_LIRRA_KNL_SEMID", "ZoltGetKnlStdSemaphore", "semaphore")
local pool = gen.kernel_object("CFG_LIRRA_KNL_MPFID", "ZoltGetKnlStdFixedMemPool", "fixed-size memory pool")
local buffers = ZoltGetKnlStdFixedMemPool(pool)

local w = gen.writer()
gen.banner(w, "lirra_cfg.c")
w.line("")
w.line('#include "kernel_id.h"')
w.line('#include "lirra_cfg.h"')
w.line('#include "lirra_cfg_types.h"')

-- Each driver operation declared once, then one list per interface.
local declared = {}
local lists = {}
for i = 1, #interfaces do
  local ops = {}
  for op in ZoltGetEtherDirver(i - 1).operations do
    if not gen.is_identifier(op) then
      error(string.format('interface %d: the driver operation "%s" is not a C identifier', i, op), 0)
    end
    ops[#ops + 1] = op
    if not declared[op] then
      declared[op] = true
      declared[#declared + 1] = op
    end
  end
  lists[i] = ops
end
if #declared > 0 then
  w.line("")
  w.line("/* The drivers' operations */")
  for _, op in ipairs(declared) do
    w.line("ER %s(UINT netif, VP arg);", op)
  end
end
for i, ops in ipairs(lists) do
  if #ops > 0 then
    w.line("")
    w.line("static const LIRRA_DRV_FUNC lirra_netif%d_ops[] = {", i)
    for _, op in ipairs(ops) do
      w.line("    %s,", op)
    end
    w.line("};")
  end
end

local function words(key, index)
  local list = {}
  for n = 0, 3 do
    list[#list + 1] = gen.text(key .. n, index)
  end
  return table.concat(list, ", ")
end

if #interfaces > 0 then
  w.line("")
  w.line("static const LIRRA_NETIF_CFG lirra_netif_table[LIRRA_NETIF_CNT] = {")
  for i, name in ipairs(interfaces) do
    local index = i - 1
    local device = gen.text("CFG_LIRRA_IFDEV", index)
    -- A PPP link has no MAC address and no address settings of its own here.
    local mac, ipaddr, netmask, gateway, ip6addr, ip6router = "0, 0, 0, 0, 0, 0", "0x0", "0x0", "0x0",
      "0, 0, 0, 0", "0, 0, 0, 0"
    local dhcp, checkdup, ip6static, prefixlen = 0, 0, 0, 0
    if ZoltGetParamString("CFG_LIRRA_IFMAC_0", index) ~= nil then
      local bytes = {}
      for n = 0, 5 do
        bytes[#bytes + 1] = gen.text("CFG_LIRRA_IFMAC_" .. n, index)
      end
      mac = table.concat(bytes, ", ")
      ipaddr = gen.text("CFG_LIRRA_IF_IPADDR", index)
      netmask = gen.text("CFG_LIRRA_IF_SUBNET", index)
      gateway = gen.text("CFG_LIRRA_IF_GATEWAY", index)
      ip6addr = words("CFG_LIRRA_IF_IP6_ADDR_", index)
      ip6router = words("CFG_LIRRA_IF_IP6_ROUTER_", index)
      dhcp = gen.int("CFG_LIRRA_IF_DHCP_USE", index)
      checkdup = gen.int("CFG_LIRRA_IF_CHECKDUP", index)
      ip6static = gen.int("CFG_LIRRA_IF_IP6_STATIC", index)
      prefixlen = gen.int("CFG_LIRRA_IF_IP6_PREFIXLEN", index)
    end
    local ops = #lists[i] > 0 and string.format("lirra_netif%d_ops, %dU", i, #lists[i]) or "NULL, 0U"
    w.line("    /* %s */", name)
    w.line("    { %s, %s, %dU, %dU,", gen.c_string(name), gen.c_string(device), gen.int("CFG_LIRRA_IFMTU", index),
           gen.int("CFG_LIRRA_IFVLAN", index))
    w.line("      { %s }, %dU, %dU,", mac, dhcp, checkdup)
    w.line("      %sU, %sU, %sU,", ipaddr, netmask, gateway)
    w.line("      %dU, %dU, { %s }, { %s },", ip6static, prefixlen, (ip6addr:gsub("(0x%x+)", "%1U")),
           (ip6router:gsub("(0x%x+)", "%1U")))
    w.line("      %s },", ops)
  end
  w.line("};")
end

-- A socket's interface as its position in the interface table.
local positions = {}
for i, name in ipairs(interfaces) do
  positions[name] = i - 1
end

if #sockets > 0 then
  w.line("")
  w.line("static const LIRRA_SOCKET_CFG lirra_socket_table[LIRRA_SOC_CNT] = {")
  for i, name in ipairs(sockets) do
    local index = i - 1
    local netif = positions[gen.text("CFG_LIRRA_SOC_BINDIF", index)] or -1
    w.line("    { %s, %d, %dU, %dU, %dU, %dU, %dU, %d, %d, %d, %d },", gen.c_string(name), netif,
           gen.int("CFG_LIRRA_SOC_IPVER", index), gen.int("CFG_LIRRA_SOCPROTO", index),
           gen.int("CFG_LIRRA_SOCPORT", index) % 65536, gen.int("CFG_LIRRA_SOC_SNDBUF", index),
           gen.int("CFG_LIRRA_SOC_RCVBUF", index), gen.int("CFG_LIRRA_SOC_SNDTMO", index),
           gen.int("CFG_LIRRA_SOC_RCVTMO", index), gen.int("CFG_LIRRA_SOC_CONTMO", index),
           gen.int("CFG_LIRRA_SOC_CLSTMO", index))
  end
  w.line("};")
end

-- IPv4 forwarding, where it is installed and used: the routes, the filter
-- and the translation's settings.
if gen.int("CFG_LIRRA_FORWARDING_USE") ~= 0 then
  local function number(key, index, what, limit)
    local text = gen.text(key, index)
    local value = text == "" and 0 or tonumber(text, 10)
    if value == nil or value < 0 or value > limit or value ~= math.floor(value) then
      error(string.format('forwarding %s: "%s" is no number from 0 to %d', what, (text:gsub("%c", "?")), limit), 0)
    end
    return value
  end
  local routes = gen.int("CFG_LIRRA_FORWARDING_RTE_COUNT")
  if routes > 0 then
    w.line("")
    w.line("static const LIRRA_FWD_ROUTE lirra_fwd_route_table[%d] = {", routes)
    for i = 0, routes - 1 do
      w.line("    { %sU, %sU, %sU, %d },", gen.text("CFG_LIRRA_FORWARDING_RTE_IPADDR", i),
             gen.text("CFG_LIRRA_FORWARDING_RTE_SUBNET", i), gen.text("CFG_LIRRA_FORWARDING_RTE_GATEWAY", i),
             positions[gen.text("CFG_LIRRA_FORWARDING_RTE_DEVICE", i)] or -1)
    end
    w.line("};")
  end
  local filters = gen.int("CFG_LIRRA_FORWARDING_FLT_COUNT")
  if filters > 0 then
    w.line("")
    w.line("static const LIRRA_FWD_FILTER lirra_fwd_filter_table[%d] = {", filters)
    for i = 0, filters - 1 do
      local what = string.format("filter %d", i + 1)
      w.line("    { %dU, %dU, %dU, %sU, %dU },", number("CFG_LIRRA_FORWARDING_FLT_PROTO", i, what .. " protocol", 255),
             number("CFG_LIRRA_FORWARDING_FLT_TYPE", i, what .. " ICMP type", 255),
             number("CFG_LIRRA_FORWARDING_FLT_DSTPORT", i, what .. " receive port", 65535),
             gen.text("CFG_LIRRA_FORWARDING_FLT_FWIP", i),
             number("CFG_LIRRA_FORWARDING_FLT_FWPORT", i, what .. " forward port", 65535))
    end
    w.line("};")
  end
  w.line("")
  w.line("const LIRRA_FWD_CFG lirra_fwd_cfg = {")
  w.line("    %dU, %dU, %d,", gen.int("CFG_LIRRA_FORWARDING_NAT_CONVERT"),
         gen.int("CFG_LIRRA_FORWARDING_SESSION_WATCH"),
         positions[gen.text("CFG_LIRRA_FORWARDING_GLOBAL_DEVICE")] or -1)
  w.line("    %s, %s,", gen.u(gen.int("CFG_LIRRA_FORWARDING_NATTBL_SIZE")),
         gen.u(gen.int("CFG_LIRRA_FORWARDING_FLTTBL_SIZE")))
  w.line("    %s, %s, %s,", gen.u(gen.int("CFG_LIRRA_FORWARDING_LTIME_TCP")),
         gen.u(gen.int("CFG_LIRRA_FORWARDING_LTIME_UDP")), gen.u(gen.int("CFG_LIRRA_FORWARDING_LTIME_ICMP")))
  w.line("    %s, %dU,", routes > 0 and "lirra_fwd_route_table" or "NULL", routes)
  w.line("    %s, %dU", filters > 0 and "lirra_fwd_filter_table" or "NULL", filters)
  w.line("};")
end

w.line("")
w.line("const LIRRA_STACK_CFG lirra_stack_cfg = {")
w.line("    %s, %s, %s,", task, semaphore, pool)
w.line("    %dU, %dU,", buffers:blkcnt(), buffers:blksz())
w.line("    %s, %dU,", #interfaces > 0 and "lirra_netif_table" or "NULL", #interfaces)
w.line("    %s, %dU", #sockets > 0 and "lirra_socket_table" or "NULL", #sockets)
w.line("};")
w.save(ZoltGetOutputFile())
