-- Everything the kernel's Lua names hand a script: the general settings,
-- every object of every kind with every method, the pattern texts and the
-- computed keys, one "name = value" per line; the arrays of the kinds'
-- fields are checked against the methods.
local out = assert(io.open(ZoltGetOutputFile(), "wb"))
local function put(name, value)
  out:write(name, " = ", tostring(value), "\n")
end

local g = ZoltGetKernelStdCfg()
for _, m in ipairs({ "version", "tskpri_max", "tskid_max_usr", "semid_max_usr", "flgid_max_usr",
    "dtqid_max_usr", "mbxid_max_usr", "mtxid_max_usr", "mbfid_max_usr", "porid_max_usr", "mpfid_max_usr",
    "mplid_max_usr", "almid_max_usr", "cycid_max_usr", "isrid_max_usr", "devid_max_usr", "tick", "ssb_num",
    "sysmem_size_usr", "stkmem_size_usr", "mplmem_size_usr", "ctrtim", "sysidl", "inistk", "trace", "agent",
    "addheader", "CompatibleMode", "enable_ovr" }) do
  put("general." .. m, g[m](g))
end

local base = { "output", "editable", "externaluse", "userinf", "name" }
local kinds = {
  { "TSK", "ZoltGetKernelStdTask", { "tskid", "task", "itskpri", "exinf", "tskatr1", "tskatr2", "stksz", "usesysmem" } },
  { "SEM", "ZoltGetKernelStdSemaphore", { "semid", "isemcnt", "maxsem", "sematr" } },
  { "FLG", "ZoltGetKernelStdEventFlage", { "flgid", "flgatr", "iflgptn" } },
  { "DTQ", "ZoltGetKernelStdDataQueue", { "dtqid", "dtqatr", "dtqcnt" } },
  { "MBX", "ZoltGetKernelStdMailbox", { "mbxid", "mbxatr", "mbxmpri", "mprihd" } },
  { "MTX", "ZoltGetKernelStdMutex", { "mtxid", "mtxatr", "ceilpri" } },
  { "MBF", "ZoltGetKernelStdMessageBuffer", { "mbfid", "mbfatr", "maxmsz", "mbfsz" } },
  { "POR", "ZoltGetKernelStdRendezvous", { "porid", "poratr", "maxcmsz", "maxrmsz" } },
  { "MPF", "ZoltGetKernelStdFixedMemPool", { "mpfid", "mpfatr", "blkcnt", "blksz", "mpf", "direct", "expression" } },
  { "MPL", "ZoltGetKernelStdVariableMemPool", { "mplid", "mplatr", "mplsz" } },
  { "CYC", "ZoltGetKernelStdCyclicHandler", { "cycid", "cycatr", "exinf", "cychdr", "cyctim", "cycphs" } },
  { "ALM", "ZoltGetKernelStdAlarmHandler", { "almid", "almatr", "exinf", "almhdr" } },
  { "OVR", "ZoltGetKernelStdOverrunHandler", { "ovratr", "ovrhdr" } },
  { "INH", "ZoltGetKernelStdInh", { "inthdr", "inhatr", "inhno", "imask" } },
  { "ISR", "ZoltGetKernelStdIsr", { "isrid", "isr", "isratr", "exinf", "intno", "imask" } },
  { "DEV", "ZoltGetKernelStdDev", { "devid", "devhdr", "ctrblk" } },
  { "EXC", "ZoltGetKernelStdExc", { "excno", "excatr", "exchdr", "exctype" } },
}
for _, kind in ipairs(kinds) do
  local key, getter, methods = kind[1], _G[kind[2]], kind[3]
  local count = ZoltGetParamInteger("CFG_" .. key .. "_COUNT", 0)
  put(key .. ".count", count)
  for i = 0, count - 1 do
    local obj = getter(i)
    for _, m in ipairs(methods) do
      put(string.format("%s[%d].%s", key, i, m), obj[m](obj))
    end
    for _, m in ipairs(base) do
      put(string.format("%s[%d].%s", key, i, m), obj[m](obj))
    end
    if key == "FLG" then
      put(string.format("FLG[%d].iflgptn_by_str(true)", i), obj:iflgptn_by_str(true))
      put(string.format("FLG[%d].iflgptn_by_str(false)", i), obj:iflgptn_by_str(false))
    end
  end
end

-- The arrays of every field of every kind hold what the getters answer;
-- any difference fails the script.
for _, kind in ipairs(kinds) do
  local key, getter = kind[1], _G[kind[2]]
  local fields = {}
  for _, m in ipairs(kind[3]) do
    fields[#fields + 1] = m
  end
  for _, m in ipairs(base) do
    fields[#fields + 1] = m
  end
  local columns = { ZoltGetKernelStdColumns(key, unpack(fields)) }
  local count = ZoltGetParamInteger("CFG_" .. key .. "_COUNT", 0)
  assert(columns[1] == count, key .. ": " .. tostring(columns[1]) .. " objects in the arrays, " .. count .. " counted")
  for f, m in ipairs(fields) do
    local column = columns[f + 1]
    assert(#column == count, string.format("%s.%s: %d values for %d objects", key, m, #column, count))
    for i = 0, count - 1 do
      local obj = getter(i)
      local value = obj[m](obj)
      assert(column[i + 1] == value,
        string.format("%s[%d].%s: %s in the array, %s from the getter", key, i, m, tostring(column[i + 1]),
          tostring(value)))
    end
  end
end

for _, k in ipairs({ "CFG_SYSMEM_SIZE", "CFG_SYSMEM_SIZE_USR", "CFG_STKMEM_SIZE", "CFG_STKMEM_SIZE_USR",
    "CFG_MPLMEM_SIZE", "CFG_MPLMEM_SIZE_USR", "CFG_TSKID_MAX", "CFG_MBXID_MAX", "CFG_OVR_ENA", "CFG_TSKATR" }) do
  put(k, ZoltGetParamInteger(k, 0))
end
put("CFG_TSKNAME", ZoltGetParamString("CFG_TSKNAME", 0))
put("CFG_INISTK", ZoltGetParamString("CFG_INISTK", 0))
put("CFG_UNKNOWN", ZoltGetParamString("CFG_UNKNOWN", 0))
out:close()
