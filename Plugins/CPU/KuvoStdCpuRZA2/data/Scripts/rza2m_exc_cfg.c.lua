-- Writes rza2m_exc_cfg.c: every CPU exception handler of the core, as the
-- CPU section keeps them (handler number and start routine; the kernel holds
-- those with a routine). A handler left without a routine gets a null entry,
-- which leaves the kernel's default handler in place; a routine that is a C
-- name is declared, any other text is the routine's address (validation
-- lets through nothing else).

local gen = require("ZoltGen").beside("RZA2Gen.lua")
local int, text = gen.int, gen.text

-- ASCII only, whatever the locale's letters are.
local function is_c_name(s)
  return s:match("^[A-Za-z_][A-Za-z0-9_]*$") ~= nil
end

local handlers = {}
-- Core 0: the core in the high 16 bits of the index, the handler in the low.
for i = 0, int("CFG_CPU_EXC_COUNT", 0) - 1 do
  handlers[#handlers + 1] = {
    no = int("CFG_CPU_EXCNO", i) % 4294967296,
    kind = text("CFG_CPU_EXCTYP", i),
    routine = text("CFG_CPU_EXCHDR", i):match("^%s*(.-)%s*$"),
  }
end
table.sort(handlers, function(a, b) return a.no < b.no end)

local w = gen.c_file("rza2m_exc_cfg.c", "CPU exception handlers")
local declared = {}
for _, h in ipairs(handlers) do
  if is_c_name(h.routine) and not declared[h.routine] then
    declared[h.routine] = true
    w.line("void %s(void);", h.routine)
  end
end
if next(declared) then
  w.line("")
end
w.line("/* handler number, routine */")
local rows = {}
for _, h in ipairs(handlers) do
  local routine
  if h.routine == "" then
    routine = "(rza2m_exc_handler_t)0"
  elseif is_c_name(h.routine) then
    routine = h.routine
  else
    routine = "(rza2m_exc_handler_t)(" .. h.routine .. ")"
  end
  rows[#rows + 1] = { init = string.format("{ %s, %s }", gen.u(h.no), routine),
    comment = h.kind ~= "" and gen.comment_text(h.kind) or nil }
end
gen.table(w, "rza2m_exc_cfg_t", "rza2m_exc_cfg", rows, "{ 0U, (rza2m_exc_handler_t)0 }")
w.save(ZoltGetOutputFile())
