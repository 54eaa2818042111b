-- The bit module's answers, one per line.
local out = assert(io.open(ZoltGetOutputFile(), "wb"))
local cases = {
  { "band(0xFFFFFFFF, 1)", bit.band(0xFFFFFFFF, 1) },
  { "band(7, 14, 4)", bit.band(7, 14, 4) },
  { "bor(1, 2, 0x80000000)", bit.bor(1, 2, 0x80000000) },
  { "bxor(0xFF, 0x0F)", bit.bxor(0xFF, 0x0F) },
  { "bnot(0)", bit.bnot(0) },
  { "cast(2^32 + 5)", bit.cast(2 ^ 32 + 5) },
  { "cast(2^31)", bit.cast(2 ^ 31) },
  { "cast(-1.75)", bit.cast(-1.75) },
  { "rshift(-1, 28)", bit.rshift(-1, 28) },
  { "rshift(1, 32)", bit.rshift(1, 32) },
  { "rshift(8, 257)", bit.rshift(8, 257) },
  { "lshift(1, 32)", bit.lshift(1, 32) },
  { "lshift(1, 31)", bit.lshift(1, 31) },
  { "arshift(-16, 2)", bit.arshift(-16, 2) },
  { "bits", bit.bits },
}
for _, c in ipairs(cases) do
  out:write(string.format("%s = %.0f\n", c[1], c[2]))
end
out:close()
