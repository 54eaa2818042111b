-- Writes rza2m_ether_cfg.c: the settings of every Ethernet channel, and the
-- descriptor buffers of the channels in use.

local here = debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
local gen = dofile(here .. "RZA2Gen.lua")
local int, flag, ul = gen.int, gen.flag, gen.ul

local count = int("CFG_PERIPH_ETHER")
local w = gen.writer()
gen.banner(w, "rza2m_ether_cfg.c", "Ethernet settings")
w.line("")
w.line('#include "rza2m_cpu.h"')
w.line("")
for ch = 0, count - 1 do
  if flag("CFG_PERIPH_ETHER_USE", ch) then
    local size = int("CFG_ETHER_BUFFERSIZE", ch)
    w.line("static uint8_t ether%d_txbuf[%d][%d] __attribute__((aligned(32)));", ch, int("CFG_ETHER_TXBUFFERCNT", ch), size)
    w.line("static uint8_t ether%d_rxbuf[%d][%d] __attribute__((aligned(32)));", ch, int("CFG_ETHER_RXBUFFERCNT", ch), size)
  end
end
w.line("")
w.line("/* used, interrupt ID, priority level, PHY address, PHY mode, receive")
w.line(" * filter, MII mode, MDIO clock, buffers (count, size, storage) */")
if count == 0 then
  w.line("const rza2m_ether_cfg_t rza2m_ether_cfg_table[1] = {")
  w.line("    { 0U, 0U, 0U, 0U, 0U, 0U, 0U, 0UL, 0U, 0U, 0U, (uint8_t *)0, (uint8_t *)0 },")
else
  w.line("const rza2m_ether_cfg_t rza2m_ether_cfg_table[%d] = {", count)
  for ch = 0, count - 1 do
    if flag("CFG_PERIPH_ETHER_USE", ch) then
      w.line("    { 1U, %dU, %dU, %dU, %dU, %dU, %dU, %s, %dU, %dU, %dU, &ether%d_txbuf[0][0], &ether%d_rxbuf[0][0] }, /* Ethernet%d */",
        gen.ether_intid(ch), int("CFG_ETHER_INTLVL", ch), int("CFG_ETHER_PHYID", ch), int("CFG_ETHER_PHYMODE", ch),
        int("CFG_ETHER_FILTERMODE", ch), int("CFG_ETHER_MIIMODE", ch), ul(int("CFG_ETHER_MDIOCLK", ch)),
        int("CFG_ETHER_TXBUFFERCNT", ch), int("CFG_ETHER_RXBUFFERCNT", ch), int("CFG_ETHER_BUFFERSIZE", ch), ch, ch, ch)
    else
      w.line("    { 0U, %dU, 0U, 0U, 0U, 0U, 0U, 0UL, 0U, 0U, 0U, (uint8_t *)0, (uint8_t *)0 }, /* Ethernet%d: not used */",
        gen.ether_intid(ch), ch)
    end
  end
end
w.line("};")
w.line("")
w.line("const unsigned int rza2m_ether_cfg_count = %dU;", count)
w.save(ZoltGetOutputFile())
