-- Writes rza2m_ether_cfg.c: the settings of every Ethernet channel, and the
-- descriptor buffers of the channels in use.

local gen = require("ZoltGen").beside("RZA2Gen.lua")
local int, flag, ul = gen.int, gen.flag, gen.ul

local count = int("CFG_PERIPH_ETHER")
local unused = "{ 0U, %dU, 0U, 0U, 0U, 0U, 0U, 0UL, 0U, 0U, 0U, (uint8_t *)0, (uint8_t *)0 }"
local w = gen.c_file("rza2m_ether_cfg.c", "Ethernet settings")
local rows = {}
for ch = 0, count - 1 do
  if flag("CFG_PERIPH_ETHER_USE", ch) then
    local tx, rx, size = int("CFG_ETHER_TXBUFFERCNT", ch), int("CFG_ETHER_RXBUFFERCNT", ch), int("CFG_ETHER_BUFFERSIZE", ch)
    w.line("static uint8_t ether%d_txbuf[%d][%d] __attribute__((aligned(32)));", ch, tx, size)
    w.line("static uint8_t ether%d_rxbuf[%d][%d] __attribute__((aligned(32)));", ch, rx, size)
    rows[#rows + 1] = {
      init = string.format("{ 1U, %dU, %dU, %dU, %dU, %dU, %dU, %s, %dU, %dU, %dU, &ether%d_txbuf[0][0], &ether%d_rxbuf[0][0] }",
        gen.ether_intid(ch), int("CFG_ETHER_INTLVL", ch), int("CFG_ETHER_PHYID", ch), int("CFG_ETHER_PHYMODE", ch),
        int("CFG_ETHER_FILTERMODE", ch), int("CFG_ETHER_MIIMODE", ch), ul(int("CFG_ETHER_MDIOCLK", ch)), tx, rx, size,
        ch, ch),
      comment = string.format("Ethernet%d", ch),
    }
  else
    rows[#rows + 1] = { init = string.format(unused, gen.ether_intid(ch)), comment = string.format("Ethernet%d: not used", ch) }
  end
end
w.line("")
w.line("/* used, interrupt ID, priority level, PHY address, PHY mode, receive")
w.line(" * filter, MII mode, MDIO clock, buffers (count, size, storage) */")
gen.table(w, "rza2m_ether_cfg_t", "rza2m_ether_cfg", rows, string.format(unused, 0))
w.save(ZoltGetOutputFile())
