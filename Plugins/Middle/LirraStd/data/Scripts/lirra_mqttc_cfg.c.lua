-- Writes lirra_mqttc_cfg.c: the MQTT clients (numbered from 0), each with
-- its tasks, lock, flag, pools and socket.
local app = require("ZoltGen").beside("LirraAppGen.lua")

local what = "the MQTT client"
if app.unused("lirra_mqttc_cfg.c", what) then
  return
end
local f = app.file("lirra_mqttc_cfg.c", what)
local clients = app.int("CFG_LIRRA_MQTTC_CLI_COUNT")
if clients < 1 then
  error(what .. ": no client", 0)
end
-- A client's object; 0 where the description gives the client none.
local function object(kind, key, i)
  local id = app.text(key, i)
  return id == "" and "0" or app.object(kind, id, what)
end
local rows = {}
for i = 0, clients - 1 do
  local socket = app.text("CFG_LIRRA_MQTTC_SOCID", i)
  rows[#rows + 1] = string.format("{ %s, %s, %s, %s, %s, %s, %s, %s }", object("task", "CFG_LIRRA_MQTTC_SND_TSKID", i),
    object("task", "CFG_LIRRA_MQTTC_RCV_TSKID", i), object("task", "CFG_LIRRA_MQTTC_APPRCV_TSKID", i),
    object("semaphore", "CFG_LIRRA_MQTTC_SEMID", i), object("event flag", "CFG_LIRRA_MQTTC_FLGID", i),
    object("fixed-size memory pool", "CFG_LIRRA_MQTTC_SND_MPFID", i),
    object("fixed-size memory pool", "CFG_LIRRA_MQTTC_RCV_MPFID", i),
    socket == "" and "0U" or app.socket(socket, what))
end
f.array("LIRRA_MQTTC_CLIENT", "lirra_mqttc_client", rows)
local autoId = app.int("CFG_LIRRA_MQTTC_AUTOID_USE") ~= 0
f.line("")
f.line("const LIRRA_MQTTC_CFG lirra_mqttc_cfg = {")
f.line("    lirra_mqttc_client, %dU, %s, %s,", clients, app.flag("CFG_LIRRA_MQTTC_SSL"), autoId and "1U" or "0U")
f.line("    %s,", autoId and "NULL" or app.c_string(app.text("CFG_LIRRA_MQTTC_CLI_ID")))
f.line("    %s, %s, %s,", app.count("CFG_LIRRA_MQTTC_MSG_SIZE"), app.count("CFG_LIRRA_MQTTC_RCV_BUFFER_CNT"),
  app.count("CFG_LIRRA_MQTTC_SND_BUFFER_CNT"))
f.line("    %s", f.func(app.text("CFG_LIRRA_MQTTC_RX_CALLBACK"), "void %s(UINT client, const UB *message, UINT size)",
  "CFG_LIRRA_MQTTC_RX_CALLBACK"))
f.line("};")
f.save()
