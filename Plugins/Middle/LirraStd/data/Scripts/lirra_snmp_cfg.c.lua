-- Writes lirra_snmp_cfg.c: the SNMP agent's objects and sockets, its MIB
-- system group, managers, communities and trap destinations.
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "the SNMP agent"
if app.unused("lirra_snmp_cfg.c", what) then
  return
end
local f = app.file("lirra_snmp_cfg.c", what)
local traps = app.int("CFG_LIRRA_SNMP_MAX_TRP_CNT") + app.int("CFG_LIRRA_SNMP_VEN_TRP_CNT") > 0

-- A description's text as a comment, where it is plain ASCII.
local function note(text)
  return text:find("^[ -~]*$") and text ~= "" and " /* " .. text:gsub("%*/", "* /") .. " */" or ""
end

-- The agent's objects of a kind and its trap object ("_TRP"), as the kernel holds them.
local function objects(key, kind)
  local own, trap = nil, nil
  local n = 0
  while true do
    local id = ZoltGetParamString(key, n)
    if id == nil then
      break
    end
    if id:find("_TRP$") then
      trap = trap or id
    else
      own = own or id
    end
    n = n + 1
  end
  return app.object(kind, own, what), (traps and trap) and app.object(kind, trap, what) or "0"
end
local task, trapTask = objects("CFG_LIRRA_SNMP_TSKID", "task")
local semaphore, trapSemaphore = objects("CFG_LIRRA_SNMP_SEMID", "semaphore")
local flag, trapFlag = objects("CFG_LIRRA_SNMP_FLGID", "event flag")
local mailbox, trapMailbox = objects("CFG_LIRRA_SNMP_MBXID", "mailbox")
local socket = app.socket(app.text("CFG_LIRRA_SNMP_SOCID", 0), what)
local trapSocketId = ZoltGetParamString("CFG_LIRRA_SNMP_SOCID", 1)
local trapSocket = trapSocketId and app.socket(trapSocketId, what) or "0U"

local managers = app.int("CFG_LIRRA_SNMP_MNGR_COUNT")
if managers > 0 then
  local rows = {}
  for i = 0, managers - 1 do
    rows[#rows + 1] = string.format("{ %s, %s, %d, %sU }", app.count("CFG_LIRRA_SNMP_MNGR_PORT", i),
      app.count("CFG_LIRRA_SNMP_MNGR_IPVER", i), app.netif(app.text("CFG_LIRRA_SNMP_MNGR_NET_DEV_NUM", i)),
      app.text("CFG_LIRRA_SNMP_MNGR_IPADDR", i))
  end
  f.array("LIRRA_SNMP_MANAGER", "lirra_snmp_manager", rows)
end
local communities = app.int("CFG_LIRRA_SNMP_COM_COUNT")
if communities > 0 then
  local rows = {}
  for i = 0, communities - 1 do
    rows[#rows + 1] = { string.format("{ %s, %s }", app.c_string(app.text("CFG_LIRRA_SNMP_COM_NANE", i)),
      app.count("CFG_LIRRA_SNMP_COM_STS", i)), note(app.text("CFG_LIRRA_SNMP_COM_STS_STR", i)) }
  end
  f.array("LIRRA_SNMP_COMMUNITY", "lirra_snmp_community", rows)
end
local trapCount = app.int("CFG_LIRRA_SNMP_TRAP_COUNT")
if trapCount > 0 then
  local rows = {}
  for i = 0, trapCount - 1 do
    rows[#rows + 1] = { string.format("{ %s, %s, %s, %d, %sU, %s }", app.c_string(app.text("CFG_LIRRA_SNMP_TRAP_NANE", i)),
      app.count("CFG_LIRRA_SNMP_TRAP_PORT", i), app.count("CFG_LIRRA_SNMP_TRAP_IPVER", i),
      app.netif(app.text("CFG_LIRRA_SNMP_TRAP_NET_DEV_NUM", i)), app.text("CFG_LIRRA_SNMP_TRAP_IPADDR", i),
      app.count("CFG_LIRRA_SNMP_TRAP_VER", i)), note(app.text("CFG_LIRRA_SNMP_TRAP_VER_STR", i)) }
  end
  f.array("LIRRA_SNMP_TRAP", "lirra_snmp_trap", rows)
end
f.line("")
f.line("const LIRRA_SNMP_CFG lirra_snmp_cfg = {")
f.line("    %d,", app.netif(app.text("CFG_LIRRA_SNMP_NET_DEV_NUM")))
f.line("    %s, %s, %s, %s,", task, semaphore, flag, mailbox)
f.line("    %s, %s, %s, %s,", trapTask, trapSemaphore, trapFlag, trapMailbox)
f.line("    %s, %s,", socket, trapSocket)
local counts = {}
for _, name in ipairs({ "MAX_TRP_CNT", "VEN_TRP_CNT", "MSG_VAR_CNT", "MIB_NOD_CNT", "MAX_MIB_DEP", "MIB_DAT_LEN",
                        "RCV_MSG_LEN", "GEN_TRP_ENA" }) do
  counts[#counts + 1] = app.count("CFG_LIRRA_SNMP_" .. name)
end
f.line("    %s,", table.concat(counts, ", "))
local groups = {}
for _, name in ipairs({ "IF", "AT", "IP", "ICMP", "TCP", "UDP", "SNMP" }) do
  groups[#groups + 1] = app.flag("CFG_LIRRA_SNMP_MIB2_" .. name .. "_ENA")
end
f.line("    %s,", table.concat(groups, ", "))
for _, name in ipairs({ "DESCR", "OBJECTID", "CONTACT", "NAME", "LOCATION" }) do
  f.line("    %s,", app.c_string(app.text("CFG_LIRRA_SNMP_MIB_SYS_" .. name)))
end
f.line("    %s,", app.count("CFG_LIRRA_SNMP_MIB_SYS_SERVICES"))
f.line("    %s,", f.func(app.text("CFG_LIRRA_SNMP_CBK"), "ER %s(UINT request, VP data)", "CFG_LIRRA_SNMP_CBK"))
f.line("    %s, %dU,", managers > 0 and "lirra_snmp_manager" or "NULL", managers)
f.line("    %s, %dU,", communities > 0 and "lirra_snmp_community" or "NULL", communities)
f.line("    %s, %dU", trapCount > 0 and "lirra_snmp_trap" or "NULL", trapCount)
f.line("};")
f.save()
