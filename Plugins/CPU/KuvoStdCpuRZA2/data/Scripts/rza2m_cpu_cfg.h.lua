-- Writes rza2m_cpu_cfg.h: the chip's counts, the clock frequencies, the
-- core's interrupt ranges, the OS timer, the UART (SCIF) channels and the
-- Ethernet channels as the project configures them.

local gen = require("ZoltGen").beside("RZA2Gen.lua")
local int, text, flag, ul = gen.int, gen.text, gen.flag, gen.ul

local w = gen.header("rza2m_cpu_cfg.h", "CPU settings")
w.line("")
w.line("/* The chip */")
w.line("#define RZA2M_CPU_ID %d", int("CFG_CPUID"))
w.line("#define RZA2M_CORE_COUNT %d", int("CFG_CPU_CORE_COUNT"))
w.line("#define RZA2M_PORT_COUNT %d", int("CFG_RZ_PORT_COUNT"))
w.line("#define RZA2M_PIN_FUNC_COUNT %d", int("CFG_RZ_FUNC_COUNT"))
w.line("#define RZA2M_SCIF_COUNT %d", int("CFG_UART_COUNT"))
w.line("#define RZA2M_ETHER_COUNT %d", int("CFG_PERIPH_ETHER"))
w.line("")
w.line("/* Clocks in Hz: the two inputs (10 to 12 MHz for MD_CLK 0, 20 to 24 MHz")
w.line(" * for MD_CLK 1) and the clocks the mode's ratio gives */")
w.line("#define RZA2M_CLOCK_MODE %d", int("CFG_RZ_MD_CLK"))
w.line("#define RZA2M_CLOCK_RATIO %d", int("CFG_RZ_CLK_RATIO"))
w.line("#define RZA2M_EXTAL1_HZ %s", ul(int("CFG_RZ_EXTAL1")))
w.line("#define RZA2M_EXTAL2_HZ %s", ul(int("CFG_RZ_EXTAL2")))
for _, clock in ipairs({ { "CKIO", "CFG_RZ_CKIO" }, { "I_CLK", "CFG_RZ_I_CLK" }, { "G_CLK", "CFG_RZ_G_CLK" },
  { "B_CLK", "CFG_RZ_B_CLK" }, { "P1_CLK", "CFG_RZ_P1_CLK" }, { "P0_CLK", "CFG_RZ_P0_CLK" } }) do
  w.line("#define RZA2M_%s_HZ %s", clock[1], ul(int(clock[2])))
end
w.line("")
w.line("/* Interrupts: IDs of the interrupt controller and priority levels (0 the")
w.line(" * highest) the configuration may use */")
w.line("#define RZA2M_INTID_MIN %d", int("CFG_INTNOMIN"))
w.line("#define RZA2M_INTID_MAX %d", int("CFG_INTNOMAX"))
w.line("#define RZA2M_IPL_MIN %d", int("CFG_IMASK_MIN"))
w.line("#define RZA2M_IPL_MAX %d", int("CFG_IMASK_MAX"))
w.line("#define RZA2M_IPL_STEP %d", int("CFG_IMASK_INC"))
w.line("#define RZA2M_LOWPOWER_SLEEP %d", int("CFG_LOWPOWER_SLEEP"))
w.line("")
w.line("/* OS timer: the kernel's tick */")
w.line("#define RZA2M_OSTM_USE %d", int("CFG_TIM_USE"))
if flag("CFG_TIM_USE") then
  w.line("#define RZA2M_OSTM_CHANNEL %d", int("CFG_TIM_CH"))
  w.line("#define RZA2M_OSTM_INTID %d", gen.ostm_intid(int("CFG_TIM_CH")))
  w.line("#define RZA2M_OSTM_IPL %d", int("CFG_TIM_IPL"))
  w.line("#define RZA2M_OSTM_TICK_MS %d", int("CFG_TICK"))
end
w.line("")
w.line("/* UART (SCIF) channels */")
for ch = 0, int("CFG_UART_COUNT") - 1 do
  local p = string.format("RZA2M_SCIF%d_", ch)
  w.line("#define %sUSE %d", p, int("CFG_UART_USE", ch))
  if flag("CFG_UART_USE", ch) then
    w.line("#define %sDEVID %s", p, text("CFG_UARTID", ch))
    local base = text("CFG_UART_REG", ch)
    if base ~= "" then
      w.line("#define %sBASE %sUL", p, base)
    end
    w.line("#define %sIPL %d", p, int("CFG_UART_IPL", ch))
    w.line("#define %sTXBUF_SIZE %d", p, int("CFG_UART_TXBUFSZ", ch))
    w.line("#define %sRXBUF_SIZE %d", p, int("CFG_UART_RXBUFSZ", ch))
    w.line("#define %sXOFF_LEVEL %d", p, int("CFG_UART_XOFF", ch))
    w.line("#define %sXON_LEVEL %d", p, int("CFG_UART_XON", ch))
    w.line("#define %sRX_TRIGGER %d", p, int("CFG_UART_RTRG", ch))
    w.line("#define %sTX_TRIGGER %d", p, int("CFG_UART_TTRG", ch))
    w.line("#define %sRTS_TRIGGER %d", p, int("CFG_UART_RSTRG", ch))
  end
end
w.line("")
w.line("/* Ethernet channels */")
for ch = 0, int("CFG_PERIPH_ETHER") - 1 do
  local p = string.format("RZA2M_ETHER%d_", ch)
  w.line("#define %sUSE %d", p, int("CFG_PERIPH_ETHER_USE", ch))
  if flag("CFG_PERIPH_ETHER_USE", ch) then
    w.line("#define %sIPL %d", p, int("CFG_ETHER_INTLVL", ch))
    w.line("#define %sPHY_ADDRESS %d", p, int("CFG_ETHER_PHYID", ch))
    w.line("#define %sPHY_MODE %d", p, int("CFG_ETHER_PHYMODE", ch))
    w.line("#define %sFILTER_MODE %d", p, int("CFG_ETHER_FILTERMODE", ch))
    w.line("#define %sMII_MODE %d", p, int("CFG_ETHER_MIIMODE", ch))
    w.line("#define %sMDIO_CLOCK_HZ %s", p, ul(int("CFG_ETHER_MDIOCLK", ch)))
    w.line("#define %sTX_BUFFERS %d", p, int("CFG_ETHER_TXBUFFERCNT", ch))
    w.line("#define %sRX_BUFFERS %d", p, int("CFG_ETHER_RXBUFFERCNT", ch))
    w.line("#define %sBUFFER_SIZE %d", p, int("CFG_ETHER_BUFFERSIZE", ch))
  end
end
w.line("")
w.end_guard()
w.save(ZoltGetOutputFile())
