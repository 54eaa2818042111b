-- Writes rza2m_chip.h: the facts of the RZ/A2M the other generated and copied
-- sources build on. The output file is the one the configurator names.

local ram_base = 0x80000000
local ram_size = 4 * 1024 * 1024

-- A 32-bit pattern from the bit module (signed) as an unsigned C literal.
local function hex32(value)
  return string.format("0x%08XUL", value % 4294967296)
end

local defines = {
  { "RZA2M_CORE_COUNT", "1", "Cortex-A9 cores" },
  { "RZA2M_CPU_CLOCK_MAX_HZ", "528000000UL", "highest core clock" },
  { "RZA2M_ONCHIP_RAM_BASE", hex32(ram_base), "on-chip RAM" },
  { "RZA2M_ONCHIP_RAM_SIZE", hex32(ram_size), nil },
  { "RZA2M_ONCHIP_RAM_END", hex32(bit.bor(ram_base, ram_size - 1)), "last byte" },
  { "RZA2M_SCIF_CHANNELS", "5", "serial channels" },
  { "RZA2M_ETHER_CHANNELS", "2", "Ethernet channels" },
}

local out = assert(io.open(ZoltGetOutputFile(), "w"))
out:write("/* rza2m_chip.h: made by the configurator; changes are lost at the next generation. */\n")
out:write("#ifndef RZA2M_CHIP_H\n#define RZA2M_CHIP_H\n\n")
for _, d in ipairs(defines) do
  local line = string.format("#define %-26s %s", d[1], d[2])
  if d[3] then
    line = line .. " /* " .. d[3] .. " */"
  end
  out:write(line, "\n")
end
out:write("\n#endif /* RZA2M_CHIP_H */\n")
out:close()
