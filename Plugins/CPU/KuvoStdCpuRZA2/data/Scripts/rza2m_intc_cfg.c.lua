-- Writes rza2m_intc_cfg.c: the priority level of every interrupt the kernel
-- configuration handles (its interrupt handlers and service routines, those
-- of the CPU's drivers included), by interrupt ID. An ID used twice gets the
-- higher of its priorities (the lower level).

local here = debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
local gen = dofile(here .. "RZA2Gen.lua")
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

local w = gen.writer()
gen.banner(w, "rza2m_intc_cfg.c", "interrupt settings")
w.line("")
w.line('#include "rza2m_cpu.h"')
w.line("")
w.line("/* interrupt ID, priority level */")
if #ids == 0 then
  -- C has no empty arrays: one entry that the count leaves out.
  w.line("const rza2m_irq_level_t rza2m_irq_level_table[1] = {")
  w.line("    { 0U, 0U },")
else
  w.line("const rza2m_irq_level_t rza2m_irq_level_table[%d] = {", #ids)
  for _, intid in ipairs(ids) do
    w.line("    { %dU, %dU },", intid, levels[intid])
  end
end
w.line("};")
w.line("")
w.line("const unsigned int rza2m_irq_level_count = %dU;", #ids)
w.save(ZoltGetOutputFile())
