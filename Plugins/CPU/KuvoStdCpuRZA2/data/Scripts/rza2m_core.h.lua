-- Writes rza2m_core.h: the core the sources are generated for, with its
-- interrupt ranges and its low-power setting.

local gen = require("ZoltGen").beside("RZA2Gen.lua")
local int, text = gen.int, gen.text

local w = gen.header("rza2m_core.h", "core settings")
w.line("")
w.line("/* Core %d: %s (%s) */", int("CFG_CPU_COREID", 0), gen.comment_text(text("CFG_CPU_CORE", 0)),
  gen.comment_text(text("CFG_CPU_CORE_NAME", 0)))
w.line("#define RZA2M_CORE_ID %d", int("CFG_CPU_COREID", 0))
w.line("#define RZA2M_CORE_INTID_MIN %d", int("CFG_INTNOMIN", 0))
w.line("#define RZA2M_CORE_INTID_MAX %d", int("CFG_INTNOMAX", 0))
w.line("#define RZA2M_CORE_IPL_MIN %d", int("CFG_IMASK_MIN", 0))
w.line("#define RZA2M_CORE_IPL_MAX %d", int("CFG_IMASK_MAX", 0))
w.line("#define RZA2M_CORE_SLEEP_WHEN_IDLE %d", int("CFG_LOWPOWER_SLEEP", 0))
w.line("")
w.end_guard()
w.save(ZoltGetOutputFile())
