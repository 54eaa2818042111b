-- Helpers the stack's generator scripts share (loaded with dofile; not a
-- generator itself). The scripts read the stack's settings through
-- ZoltGetParamInteger and ZoltGetParamString (the CFG_LIRRA_* keys) and the
-- kernel's objects through ZoltGetKnlStd*.

local M = {}

-- Collects the lines of one output file and writes them in one go.
function M.writer()
  local parts = {}
  local w = {}
  function w.line(fmt, ...)
    if select("#", ...) > 0 then
      parts[#parts + 1] = string.format(fmt, ...)
    else
      parts[#parts + 1] = fmt or ""
    end
    parts[#parts + 1] = "\n"
  end
  function w.save(path)
    local file = assert(io.open(path, "wb"))
    file:write(table.concat(parts))
    file:close()
  end
  return w
end

function M.banner(w, name)
  w.line("/* %s: made by the configurator from the project's TCP/IP settings;", name)
  w.line(" * changes are lost at the next generation. */")
end

function M.int(key, index)
  return ZoltGetParamInteger(key, index or 0)
end

function M.text(key, index)
  return ZoltGetParamString(key, index or 0) or ""
end

local keywords = {}
for word in ([[auto break case char const continue default do double else enum extern
  float for goto if inline int long register restrict return short signed sizeof static
  struct switch typedef union unsigned void volatile while _Bool _Complex _Imaginary]]):gmatch("%S+") do
  keywords[word] = true
end

function M.is_identifier(name)
  return name:find("^[A-Za-z_][A-Za-z0-9_]*$") ~= nil and not keywords[name]
end

-- A C string literal of a text of the project; control characters and the
-- bytes of code page 932 are written as octal escapes, so that the source
-- is plain ASCII for every compiler.
function M.quoted(text)
  return '"' .. text:gsub('[\\"]', "\\%0"):gsub("[%c\128-\255]", function(c)
    return string.format("\\%03o", c:byte())
  end) .. '"'
end

-- The names of the interfaces or sockets as macros: each must be a C
-- identifier and given once; the first problem ends the file.
function M.check_names(what, names)
  local seen = {}
  for i, name in ipairs(names) do
    if not M.is_identifier(name) then
      error(string.format('%s %d "%s" is not a C identifier', what, i, (name:gsub("%c", "?"))), 0)
    end
    if seen[name] then
      error(string.format('"%s" names %s %d and %s %d', name, what, seen[name], what, i), 0)
    end
    seen[name] = i
  end
end

-- The interfaces' and sockets' IDs, in list order.
function M.interface_names()
  local names = {}
  for i = 0, M.int("CFG_LIRRA_IF_COUNT") - 1 do
    names[#names + 1] = M.text("CFG_LIRRA_IFID", i)
  end
  return names
end

function M.socket_names()
  local names = {}
  for i = 0, M.int("CFG_LIRRA_SOC_COUNT") - 1 do
    names[#names + 1] = M.text("CFG_LIRRA_SOCID", i)
  end
  return names
end

-- The ID name of one of the stack's kernel objects, checked against the
-- kernel's list: the stack registered it there when it was switched on.
function M.kernel_object(key, getter, noun)
  local name = M.text(key)
  if name == "" or _G[getter](name) == nil then
    error(string.format('the kernel has no %s "%s" of the TCP/IP stack (%s)', noun, name, key), 0)
  end
  return name
end

return M
