-- Writes rza2m_pins.c: one row (port, pin, function, mode, direction, output
-- level, interrupt input) for every pin the project configures, that is every
-- pin whose settings are not all those of a reset pin (GPIO, Hi-Z).

local gen = require("ZoltGen").beside("RZA2Gen.lua")
local int = gen.int
-- The pins' keys are asked for every pin of every port: asked of the engine
-- directly (what gen.int does, without its call around each).
local ask = ZoltGetParamInteger

local rows = {}
local ports = int("CFG_RZ_PORT_COUNT")
if ports > #gen.port_names then
  ports = #gen.port_names
end
-- Most pins are reset pins: a row is made only for a pin that is not.
for port = 0, ports - 1 do
  for pin = 0, 7 do
    local index = port + pin * 65536
    local func = ask("CFG_RZ_PORT_PSEL", index)
    local mode = ask("CFG_RZ_PORT_PMR", index)
    local dir = ask("CFG_RZ_PORT_PDR", index)
    local out = ask("CFG_RZ_PORT_PODR", index)
    local isel = ask("CFG_RZ_PORT_ISEL", index)
    if func ~= 0 or mode ~= 0 or dir ~= 0 or out ~= 0 or isel ~= 0 then
      rows[#rows + 1] = { port = port, pin = pin, func = func, mode = mode, dir = dir, out = out, isel = isel }
    end
  end
end

local w = gen.c_file("rza2m_pins.c", "GPIO settings")
w.line("/* port, pin, function (PSEL), mode (PMR), direction (PDR), output (PODR),")
w.line(" * interrupt input (ISEL) */")
local inits = {}
for _, r in ipairs(rows) do
  inits[#inits + 1] = {
    init = string.format("{ %dU, %dU, %dU, %dU, %dU, %dU, %dU }", r.port, r.pin, r.func, r.mode, r.dir, r.out, r.isel),
    comment = string.format("P%s_%d", gen.port_name(r.port), r.pin),
  }
end
gen.table(w, "rza2m_pin_cfg_t", "rza2m_pin_cfg", inits, "{ 0U, 0U, 0U, 0U, 0U, 0U, 0U }")
w.save(ZoltGetOutputFile())
