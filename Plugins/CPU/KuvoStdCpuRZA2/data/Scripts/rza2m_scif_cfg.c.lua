-- Writes rza2m_scif_cfg.c: the settings of every UART (SCIF) channel, and the
-- transmit and receive buffers of the channels in use.

local gen = require("ZoltGen").beside("RZA2Gen.lua")
local int, text, flag = gen.int, gen.text, gen.flag

local count = int("CFG_UART_COUNT")
local w = gen.c_file("rza2m_scif_cfg.c", "UART settings")
local rows = {}
for ch = 0, count - 1 do
  local base = text("CFG_UART_REG", ch)
  if base == "" then
    base = "0"
  end
  local rx_intid = gen.scif_intid(ch, "RXI")
  if flag("CFG_UART_USE", ch) then
    local tx, rx = int("CFG_UART_TXBUFSZ", ch), int("CFG_UART_RXBUFSZ", ch)
    w.line("static uint8_t scif%d_txbuf[%d];", ch, tx)
    w.line("static uint8_t scif%d_rxbuf[%d];", ch, rx)
    rows[#rows + 1] = {
      init = string.format("{ 1U, %sUL, %dU, %dU, scif%d_txbuf, %dU, scif%d_rxbuf, %dU, %dU, %dU, %dU, %dU, %dU }",
        base, rx_intid, int("CFG_UART_IPL", ch), ch, tx, ch, rx, int("CFG_UART_XOFF", ch), int("CFG_UART_XON", ch),
        int("CFG_UART_RTRG", ch), int("CFG_UART_TTRG", ch), int("CFG_UART_RSTRG", ch)),
      comment = string.format("SCIF%d", ch),
    }
  else
    rows[#rows + 1] = {
      init = string.format("{ 0U, %sUL, %dU, 0U, (uint8_t *)0, 0U, (uint8_t *)0, 0U, 0U, 0U, 0U, 0U, 0U }", base, rx_intid),
      comment = string.format("SCIF%d: not used", ch),
    }
  end
end
w.line("")
w.line("/* used, registers, receive interrupt ID, priority level, buffers and")
w.line(" * their sizes, XOFF and XON levels, FIFO triggers (receive, transmit, RTS) */")
gen.table(w, "rza2m_scif_cfg_t", "rza2m_scif_cfg", rows,
  "{ 0U, 0UL, 0U, 0U, (uint8_t *)0, 0U, (uint8_t *)0, 0U, 0U, 0U, 0U, 0U, 0U }")
w.save(ZoltGetOutputFile())
