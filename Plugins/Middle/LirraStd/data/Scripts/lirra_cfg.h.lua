-- Writes lirra_cfg.h: the stack's options, its counts and buffers, and the
-- IDs of its interfaces and sockets (positions from 1 in their lists).

local gen = require("ZoltGen").beside("LirraGen.lua")
if gen.unused("lirra_cfg.h", "the TCP/IP stack") then
  return
end

local interfaces = gen.interface_names()
local sockets = gen.socket_names()
gen.check_names("socket", sockets, gen.check_names("interface", interfaces))

local version = gen.int("CFG_LIRRA_VERSION")
local w = gen.header("lirra_cfg.h")
w.line("")
w.line("#define LIRRA_CFG_VERSION %d", version)
w.line("#define LIRRA_CFG_IPV6 %d", gen.int("CFG_LIRRA_IPV6_USE"))
w.line("#define LIRRA_CFG_RAW %d", gen.int("CFG_LIRRA_RAW_USE"))
w.line("#define LIRRA_CFG_IGMPV3 %d", gen.int("CFG_LIRRA_IGMPV3_USE"))

-- The options in force, by the groups of the stack's settings.
local options = {
  { "Basic", { "NETBUF_CNT", "ARPMAX", "IPRMAX", "MGRMAX", "STS_UPD_RES" } },
  { "IPv4", { "IP4_TTL", "IP4_TOS", "IP4_IPR_TMO", "IP4_IGNORE_CHECKSUM", "IP4_AUTORESET_TCP" } },
  { "ARP", { "ARP_RET_CNT", "ARP_RET_TMO", "ARP_CLR_TMO" } },
  { "TCP", { "TCP_CON_TMO", "TCP_SND_TMO", "TCP_CLS_TMO", "TCP_IGNORE_CHECKSUM", "TCP_KPA_CNT",
             "TCP_KPA_TMO", "TCP_KPA_INT" } },
  { "UDP", { "PKT_RCV_QUE", "UDP_IGNORE_CHECKSUM", "PKT_UNREACH" } },
  { "IPv6", { "DST_CACHE", "NEIGH_CACHE", "PRFX_LST", "RTR_LST", "PMTU_CACHE" } },
}
for _, group in ipairs(options) do
  w.line("")
  w.line("/* %s */", group[1])
  for _, name in ipairs(group[2]) do
    w.line("#define LIRRA_%s %d", name, gen.int("CFG_LIRRA_" .. name))
  end
  -- The reorder queue of TCP exists from stack 3.2 on.
  if group[1] == "TCP" and version >= 320 then
    w.line("#define LIRRA_TCP_ROSQ_MAX %d", gen.int("CFG_LIRRA_TCP_ROSQ_MAX"))
  end
end

w.line("")
w.line("/* Buffers */")
w.line("#define LIRRA_NETBUF_SIZE %dU", gen.int("CFG_LIRRA_NETBUF_SIZE"))
w.line("#define LIRRA_RXBUFFER_CNT %dU", gen.int("CFG_LIRRA_RXBUFFER_CNT"))
w.line("#define LIRRA_IFMTU_MAX %dU", gen.int("CFG_LIRRA_IFMTU_MAX"))

w.line("")
w.line("/* Socket limits */")
for _, name in ipairs({ "DYNAMIC_TCP_MAX", "DYNAMIC_UDP_MAX", "STATIC_TCP_MAX", "STATIC_UDP_MAX",
                        "SOC_DEFAULT_SNDBUF", "SOC_DEFAULT_RCVBUF" }) do
  w.line("#define LIRRA_%s %dU", name, gen.int("CFG_LIRRA_" .. name))
end

w.line("")
w.line("/* Interfaces */")
w.line("#define LIRRA_NETIF_CNT %dU", #interfaces)
w.line("#define LIRRA_NETIF_DHCP_CNT %dU", gen.int("CFG_LIRRA_IF_DHCP_USE_COUNT"))
for i, name in ipairs(interfaces) do
  w.line("#define %s %d", name, i)
end

w.line("")
w.line("/* Sockets */")
w.line("#define LIRRA_SOC_CNT %dU", #sockets)
w.line("#define LIRRA_SOC_TCP_CNT %dU", gen.int("CFG_LIRRA_SOC_TCP_COUNT"))
w.line("#define LIRRA_SOC_UDP_CNT %dU", gen.int("CFG_LIRRA_SOC_UDP_COUNT"))
w.line("#define LIRRA_SOC_TCP_SNDBUF_TOTAL %s", gen.u(gen.int("CFG_LIRRA_SOC_TCP_SNDBUF_TOTAL")))
for i, name in ipairs(sockets) do
  w.line("#define %s %d", name, i)
end

-- IPv4 forwarding, where it is installed and used.
if gen.int("CFG_LIRRA_FORWARDING_USE") ~= 0 then
  w.line("")
  w.line("/* Forwarding */")
  w.line("#define LIRRA_FWD_USE 1")
  w.line("#define LIRRA_FWD_NAT %d", gen.int("CFG_LIRRA_FORWARDING_NAT_CONVERT"))
  w.line("#define LIRRA_FWD_ROUTE_CNT %dU", gen.int("CFG_LIRRA_FORWARDING_RTE_COUNT"))
  w.line("#define LIRRA_FWD_FILTER_CNT %dU", gen.int("CFG_LIRRA_FORWARDING_FLT_COUNT"))
end
w.line("")
w.end_guard()
w.save(ZoltGetOutputFile())
