-- Writes rza2m_ostm_cfg.c: the OS timer channel that gives the kernel its
-- tick, its interrupt and the count of one tick at the timer's clock (P1);
-- with the timer not in use, a setting that says so.

local gen = require("ZoltGen").beside("RZA2Gen.lua")
local int, ul, flag = gen.int, gen.ul, gen.flag

local w = gen.c_file("rza2m_ostm_cfg.c", "OS timer settings")
if flag("CFG_TIM_USE") then
  local channel = int("CFG_TIM_CH")
  local bases = { [0] = 0xE803B000, 0xE803C000, 0xE803D000 }
  local clock = int("CFG_RZ_P1_CLK")
  local tick_ms = int("CFG_TICK")
  w.line("const rza2m_ostm_cfg_t rza2m_ostm_cfg = {")
  w.line("    1U, /* used */")
  w.line("    %dU, /* channel */", channel)
  w.line("    0x%08XUL, /* registers */", bases[channel] or 0)
  w.line("    %dU, /* interrupt ID */", gen.ostm_intid(channel))
  w.line("    %dU, /* priority level */", int("CFG_TIM_IPL"))
  w.line("    %s, /* timer clock (P1) in Hz */", ul(clock))
  w.line("    %s, /* one tick (%d ms) in timer counts */", ul(clock / 1000 * tick_ms), tick_ms)
  w.line("};")
else
  w.line("/* The OS timer is not used: the kernel's tick comes from elsewhere. */")
  w.line("const rza2m_ostm_cfg_t rza2m_ostm_cfg = {")
  w.line("    0U, /* used */")
  w.line("    0U, 0x00000000UL, 0U, 0U, 0UL, 0UL,")
  w.line("};")
end
w.save(ZoltGetOutputFile())
