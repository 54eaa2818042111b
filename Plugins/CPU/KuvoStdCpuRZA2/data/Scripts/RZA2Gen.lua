-- Helpers the RZ/A2 generator scripts share (loaded with gen.beside; not a
-- generator itself), over those of every plug-in (ZoltGen). The scripts read
-- the project through ZoltGetParamInteger and ZoltGetParamString only: the
-- CPU's own keys are answered by the CPU plug-in, every other key (CFG_TICK,
-- CFG_ISR_COUNT, ...) by the kernel plug-in it passes them to.

local M = require("ZoltGen").extend()

-- A writer for a C file of tables: its banner and the header declaring them.
function M.c_file(name, what)
  local w = M.writer()
  M.banner(w, name, what)
  w.line("")
  w.line('#include "rza2m_cpu.h"')
  w.line("")
  return w
end

-- A constant table "<name>_table" of the initialisers in rows (each with its
-- comment, or none), and "<name>_count" with their number. C has no empty
-- arrays: without rows the table holds empty_row, which the count leaves out.
function M.table(w, ctype, name, rows, empty_row)
  if #rows == 0 then
    w.line("const %s %s_table[1] = {", ctype, name)
    w.line("    %s,", empty_row)
  else
    w.line("const %s %s_table[%d] = {", ctype, name, #rows)
    for _, row in ipairs(rows) do
      if row.comment then
        w.line("    %s, /* %s */", row.init, row.comment)
      else
        w.line("    %s,", row.init)
      end
    end
  end
  w.line("};")
  w.line("")
  w.line("const unsigned int %s_count = %dU;", name, #rows)
end

function M.flag(key, index)
  return M.int(key, index) ~= 0
end

-- An unsigned 32-bit C literal of type unsigned long.
function M.ul(value)
  return string.format("%.0fUL", value % 4294967296)
end

-- A text of the project or the description as a comment holds it: the
-- bytes gen.c_string makes of it, without its quotes, and no "*/" or "/*"
-- that would end the comment or open another.
function M.comment_text(text)
  return (M.c_string(text):sub(2, -2):gsub("%*/", "*\\/"):gsub("/%*", "/\\*"))
end

-- The ports in the chip's order: 0 to 9, A to H, J to M.
M.port_names = "0123456789ABCDEFGHJKLM"

function M.port_name(port)
  return M.port_names:sub(port + 1, port + 1)
end

-- The interrupt IDs of the SCIF channels (ERI, BRI, RXI, TXI, TEI): five per channel.
function M.scif_intid(ch, source)
  local offset = { ERI = 0, BRI = 1, RXI = 2, TXI = 3, TEI = 4 }
  return 303 + 5 * ch + offset[source]
end

-- The interrupt ID of an OS timer channel and of an Ethernet channel.
function M.ostm_intid(ch)
  return 88 + ch
end

function M.ether_intid(ch)
  return 359 + ch
end

return M
