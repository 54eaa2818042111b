-- Writes kernel_id.h: one ID per configured object, numbered from 1 in the
-- order of the kind's list. IDs past the configured objects (up to
-- TMAX_xxxID in kernel_cfg.h) are left for objects made at run time.

-- The kernel's helpers, loaded once for all scripts of a generation (they
-- run in one interpreter).
local gen = require("ZoltGen").beside("KernelGen.lua")

local w = gen.header("kernel_id.h")
local line = w.line
for _, kind in ipairs(gen.kinds) do
  -- "#define <name> <n>" for every object, made by the plug-in in one go.
  local defines, count = ZoltGetKernelStdIdDefines(kind.key)
  if count > 0 then
    line("")
    line("/* %s */", kind.title)
    w.block(defines)
  end
end
w.line("")
w.end_guard()
w.save(ZoltGetOutputFile())
