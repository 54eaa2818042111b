-- Writes rza2m_scif_cfg.c: the settings of every UART (SCIF) channel, and the
-- transmit and receive buffers of the channels in use.

local here = debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
local gen = dofile(here .. "RZA2Gen.lua")
local int, text, flag = gen.int, gen.text, gen.flag

local count = int("CFG_UART_COUNT")
local w = gen.writer()
gen.banner(w, "rza2m_scif_cfg.c", "UART settings")
w.line("")
w.line('#include "rza2m_cpu.h"')
w.line("")
for ch = 0, count - 1 do
  if flag("CFG_UART_USE", ch) then
    w.line("static uint8_t scif%d_txbuf[%d];", ch, int("CFG_UART_TXBUFSZ", ch))
    w.line("static uint8_t scif%d_rxbuf[%d];", ch, int("CFG_UART_RXBUFSZ", ch))
  end
end
w.line("")
w.line("/* used, registers, receive interrupt ID, priority level, buffers and")
w.line(" * their sizes, XOFF and XON levels, FIFO triggers (receive, transmit, RTS) */")
if count == 0 then
  w.line("const rza2m_scif_cfg_t rza2m_scif_cfg_table[1] = {")
  w.line("    { 0U, 0UL, 0U, 0U, (uint8_t *)0, 0U, (uint8_t *)0, 0U, 0U, 0U, 0U, 0U, 0U },")
else
  w.line("const rza2m_scif_cfg_t rza2m_scif_cfg_table[%d] = {", count)
  for ch = 0, count - 1 do
    local base = text("CFG_UART_REG", ch)
    if base == "" then
      base = "0"
    end
    if flag("CFG_UART_USE", ch) then
      w.line("    { 1U, %sUL, %dU, %dU, scif%d_txbuf, %dU, scif%d_rxbuf, %dU, %dU, %dU, %dU, %dU, %dU }, /* SCIF%d */",
        base, gen.scif_intid(ch, "RXI"), int("CFG_UART_IPL", ch), ch, int("CFG_UART_TXBUFSZ", ch), ch,
        int("CFG_UART_RXBUFSZ", ch), int("CFG_UART_XOFF", ch), int("CFG_UART_XON", ch), int("CFG_UART_RTRG", ch),
        int("CFG_UART_TTRG", ch), int("CFG_UART_RSTRG", ch), ch)
    else
      w.line("    { 0U, %sUL, %dU, 0U, (uint8_t *)0, 0U, (uint8_t *)0, 0U, 0U, 0U, 0U, 0U, 0U }, /* SCIF%d: not used */",
        base, gen.scif_intid(ch, "RXI"), ch)
    end
  end
end
w.line("};")
w.line("")
w.line("const unsigned int rza2m_scif_cfg_count = %dU;", count)
w.save(ZoltGetOutputFile())
