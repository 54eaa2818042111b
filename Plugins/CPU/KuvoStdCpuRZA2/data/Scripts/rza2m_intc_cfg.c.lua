-- Writes rza2m_intc_cfg.c: the priority level of every interrupt the kernel
-- configuration handles (its interrupt handlers and service routines, those
-- of the CPU's drivers included), by interrupt ID. An ID used twice gets the
-- higher of its priorities (the lower level).

local gen = require("ZoltGen").beside("RZA2Gen.lua")
local int = gen.int

local levels = {}
local function use(intid, level)
  if levels[intid] == nil or level < levels[intid] then
    levels[intid] = level
  end
end
for i = 0, int("CFG_INH_COUNT") - 1 do
  use(int("CFG_INHNO", i), int("CFG_INHIMASK", i))
end
for i = 0, int("CFG_ISR_COUNT") - 1 do
  use(int("CFG_ISRINTNO", i), int("CFG_ISRIMASK", i))
end
local ids = {}
for intid in pairs(levels) do
  ids[#ids + 1] = intid
end
table.sort(ids)

local w = gen.c_file("rza2m_intc_cfg.c", "interrupt settings")
w.line("/* interrupt ID, priority level */")
local rows = {}
for _, intid in ipairs(ids) do
  rows[#rows + 1] = { init = string.format("{ %dU, %dU }", intid, levels[intid]) }
end
gen.table(w, "rza2m_irq_level_t", "rza2m_irq_level", rows, "{ 0U, 0U }")
w.save(ZoltGetOutputFile())
