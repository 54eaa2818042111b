-- What the generator scripts of every plug-in share: require("ZoltGen") in
-- any script the framework's engine runs. It is built into the engine, not
-- installed beside the scripts, and made once per Lua state: the scripts of
-- one generation run in one state. The plug-ins' own helper modules add what
-- is theirs (gen.beside loads them).

local M = {}

-- The texts of numbers by conversion ("%d", "%.0f", ...), each made once:
-- projects repeat numbers (sizes, priorities, the IDs of every kind).
local numbers = setmetatable({}, {
  __index = function(byspec, spec)
    local texts = setmetatable({}, {
      __index = function(texts, value)
        local text = string.format(spec, value)
        if value == value then -- not NaN
          texts[value] = text
        end
        return text
      end,
    })
    byspec[spec] = texts
    return texts
  end,
})

-- A line's format (its end added) taken apart into its pieces: the texts
-- between the conversions as they are (kinds[i] "text"), a "%s" (kinds[i]
-- "s") and every other conversion (kinds[i] "number", items[i] its spec).
local function parse(format)
  local text = format .. "\n"
  local kinds, items, pending = {}, {}, {}
  local function literal()
    if #pending > 0 then
      local i = #kinds + 1
      kinds[i], items[i] = "text", table.concat(pending)
      pending = {}
    end
  end
  local pos = 1
  while pos <= #text do
    local at = text:find("%", pos, true)
    if not at then
      pending[#pending + 1] = text:sub(pos)
      break
    end
    pending[#pending + 1] = text:sub(pos, at - 1)
    if text:sub(at + 1, at + 1) == "%" then
      pending[#pending + 1] = "%"
      pos = at + 2
    else
      local spec = assert(text:match("^%%[%-+ #0]*%d*%.?%d*%a", at), "bad format: " .. format)
      literal()
      local i = #kinds + 1
      kinds[i], items[i] = spec == "%s" and "s" or "number", spec
      pos = at + #spec
    end
  end
  literal()
  return kinds, items
end

-- A line made into a function that stores the line's pieces at
-- parts[n + 1], parts[n + 2], ... and answers the new n: the texts between
-- the conversions as they are, a "%s" of a string as that string, every
-- other conversion as string.format writes it. A line is never one Lua
-- string: the interpreter hashes a long string from a sample of its
-- characters, and thousands of table rows that differ only between the
-- samples would share one hash chain.
local function compile(format, kinds, items)
  local literals, code = {}, {}
  local args = 0
  for i = 1, #kinds do
    local expression
    if kinds[i] == "text" then
      literals[#literals + 1] = items[i]
      expression = "L" .. #literals
    else
      args = args + 1
      local a = "a" .. args
      if kinds[i] == "s" then
        expression = string.format('type(%s) == "string" and %s or format("%%s", %s)', a, a, a)
      else
        expression = string.format("numbers[%q][%s]", items[i], a)
      end
    end
    code[i] = string.format("p[n + %d] = %s", i, expression)
  end
  local params, names = { "p", "n" }, { "format", "type", "numbers" }
  for i = 1, args do
    params[#params + 1] = "a" .. i
  end
  for i = 1, #literals do
    names[#names + 1] = "L" .. i
  end
  local source = string.format("local %s = ...\nreturn function(%s)\n%s\nreturn n + %d\nend\n",
    table.concat(names, ", "), table.concat(params, ", "), table.concat(code, "\n"), #code)
  return assert(loadstring(source, "=" .. format))(string.format, type, numbers, unpack(literals))
end

-- The same pieces without compiling: making a function costs as much as a
-- few dozen lines written otherwise, so a format is compiled only once it
-- has been used that often (the rows of a table); until then a line is
-- string.format's, and these pieces only where string.format would not
-- write the same (a text with a zero byte) or fails (to fail as they do).
local compile_after = 32

local function interpret(kinds, items)
  local count = #kinds
  return function(p, n, ...)
    local a = 0
    for i = 1, count do
      local kind = kinds[i]
      if kind == "text" then
        p[n + i] = items[i]
      else
        a = a + 1
        local value = select(a, ...)
        if kind == "s" then
          p[n + i] = type(value) == "string" and value or string.format("%s", value)
        else
          p[n + i] = numbers[items[i]][value]
        end
      end
    end
    return n + count
  end
end

-- string.format's line, when it writes every value as a line's pieces would
-- (no text holds a zero byte) and takes them all; nil otherwise (the engine's).
local format_whole = ZoltFormatWhole

-- The lines of each format written so far, and the compiled function of a
-- format written compile_after times.
local uses, compiled, interpreted = {}, {}, {}

-- A line of a format not (yet) compiled.
local function first_lines(format, p, n, ...)
  local count = (uses[format] or 0) + 1
  if count < compile_after then
    uses[format] = count
    -- A line written a few times is string.format's, whole; one that it
    -- refuses is written piece by piece, which names what is wrong.
    local text = format_whole(string.format, format, ...)
    if text then
      p[n + 1] = text
      p[n + 2] = "\n"
      return n + 2
    end
    local slow = interpreted[format]
    if not slow then
      slow = interpret(parse(format))
      interpreted[format] = slow
    end
    return slow(p, n, ...)
  end
  local fast = compile(format, parse(format))
  compiled[format] = fast
  return fast(p, n, ...)
end

-- What a writer holds before its text goes to a spill file (ZoltSpillFile):
-- a large output costs its spill file, not memory.
local spill_at = 1048576

-- Collects the text of one output file and writes it in one go.
function M.writer()
  local parts = {}
  local n = 0
  local chunks = {} -- the pieces joined, some thousand at a time
  local held = 0 -- their bytes
  -- Where the chunks went once they held spill_at bytes; false when the
  -- output's folder could not hold one (then they stay in memory).
  local spill
  -- Set by a piece that is no text: it stays in its place for ZoltWriteFile
  -- to refuse, and nothing after it goes to the spill file ahead of it.
  local odd = false
  local w = {}
  local function keep(text)
    chunks[#chunks + 1] = text
    if type(text) ~= "string" then
      odd = true
      return
    end
    held = held + #text
    if held >= spill_at and spill ~= false and not odd then
      if spill == nil then
        spill = ZoltSpillFile and ZoltSpillFile() or false
      end
      if spill then
        spill:write(chunks)
        chunks, held = {}, 0
      end
    end
  end
  -- One line: the format applied to the values, as string.format writes it
  -- (a line without values is a format too: "%" is written "%%").
  function w.line(fmt, ...)
    local fast = compiled[fmt]
    if fast then
      n = fast(parts, n, ...)
    else
      n = first_lines(fmt, parts, n, ...)
    end
    if n >= 4096 then
      keep(table.concat(parts, "", 1, n))
      n = 0
    end
  end
  -- Lines made in one go, as one text (its last line break added): kept as
  -- it is, never copied into a larger text.
  function w.block(text)
    if n > 0 then
      keep(table.concat(parts, "", 1, n))
      n = 0
    end
    keep(text)
    keep("\n")
  end
  -- Hands the lines in order to sink:write, a text or the spill file at a
  -- time (the pieces ZoltWriteFile writes).
  function w.write(sink)
    if spill then
      sink:write(spill)
    end
    for i = 1, #chunks do
      sink:write(chunks[i])
    end
    sink:write(table.concat(parts, "", 1, n))
  end
  -- Writes the lines, then those of the other writers given. The file is
  -- made beside its name and put in place only when whole (ZoltWriteFile):
  -- a failed or interrupted generation never leaves half a file there.
  function w.save(path, ...)
    local pieces = {}
    local sink = {}
    function sink:write(text)
      pieces[#pieces + 1] = text
    end
    w.write(sink)
    for i = 1, select("#", ...) do
      (select(i, ...)).write(sink)
    end
    ZoltWriteFile(path, pieces)
  end
  return w
end

-- The comment a generated file starts with; what names the settings it is
-- made from ("kernel settings").
function M.banner(w, name, what)
  w.line("/* %s: made by the configurator from the project's %s;", name, what)
  w.line(" * changes are lost at the next generation. */")
end

-- A writer for a header file: its banner and the opening of its include
-- guard, the file name in capitals ("kernel_id.h": KERNEL_ID_H).
-- w.end_guard() writes the guard's end.
function M.header(name, what)
  local w = M.writer()
  M.banner(w, name, what)
  local guard = name:upper():gsub("[^%w]", "_")
  w.line("#ifndef %s", guard)
  w.line("#define %s", guard)
  function w.end_guard()
    w.line("#endif /* %s */", guard)
  end
  return w
end

-- Declares each function or variable once, in the order first met; the
-- declaration is the format applied to the name ("" declares nothing).
-- Written like a writer; p.count is the number of declarations, p.seen the
-- names declared (as keys), p.out the writer of the declarations.
function M.prototypes()
  local seen = {}
  local out = M.writer()
  local p = { write = out.write, count = 0, seen = seen, out = out }
  function p.add(name, format)
    if name ~= "" and not seen[name] then
      seen[name] = true
      p.count = p.count + 1
      out.line(format, name)
    end
  end
  return p
end

-- The project's answers (0 and "" when a key is not answered).
function M.int(key, index)
  return ZoltGetParamInteger(key, index or 0)
end

function M.text(key, index)
  return ZoltGetParamString(key, index or 0) or ""
end

-- An unsigned 32-bit C literal (the queries answer signed integers).
function M.u(value)
  return string.format("%.0fU", value % 4294967296)
end

-- The bytes of a file the project names (its path as the project answers
-- it): a regular file of a size a target holds, else the script fails with
-- a line naming the path and the cause (what: whose file it is).
function M.project_file(path, what)
  local bytes, message = ZoltReadProjectFile(path)
  if not bytes then
    error(what and what .. ": " .. message or message, 0)
  end
  return bytes
end

-- The rows of a byte array made at a time (the engine's ZoltByteRows makes
-- them): 4,096 rows, so a large file's C text is never held whole twice.
local rows_at_once = 65536

-- A constant array of bytes: "<declaration>[<n>] = {", sixteen bytes to a
-- line, "};". C has no empty array: no bytes give one 0 (n is then 1).
function M.byte_array(w, declaration, bytes)
  w.line("%s[%d] = {", declaration, math.max(#bytes, 1))
  if #bytes == 0 then
    w.line("    0")
  end
  for first = 1, #bytes, rows_at_once do
    w.block(ZoltByteRows(bytes, first, math.min(first + rows_at_once - 1, #bytes)))
  end
  w.line("};")
end

-- A C string literal of a text of the project, the same bytes in any C
-- compiler: '"' and '\' escaped, control characters and the bytes of code
-- page 932 as octal escapes (the source stays plain ASCII), and every '?'
-- that follows a '?' as "\?", so that no trigraph ("??/", "??=", ...) is
-- ever read out of it.
function M.c_string(text)
  local body = text:gsub('[\\"]', "\\%0"):gsub("[%c\128-\255]", function(c)
    return string.format("\\%03o", c:byte())
  end):gsub("%?%?+", function(run)
    return "?" .. string.rep("\\?", #run - 1)
  end)
  return '"' .. body .. '"'
end

-- C99's keywords: spelt like identifiers, usable as none. Made the first
-- time a name is checked: most generations check none.
local keywords

function M.is_identifier(name)
  if name:find("^[A-Za-z_][A-Za-z0-9_]*$") == nil then
    return false
  end
  if not keywords then
    keywords = {}
    for word in ([[auto break case char const continue default do double else enum
      extern float for goto if inline int long register restrict return short signed
      sizeof static struct switch typedef union unsigned void volatile while _Bool
      _Complex _Imaginary]]):gmatch("%S+") do
      keywords[word] = true
    end
  end
  return not keywords[name]
end

-- The module a Lua file beside the calling script returns, run once per
-- state: the scripts of a generation share their plug-in's helpers.
function M.beside(name)
  local path = (debug.getinfo(2, "S").source:match("^@(.*[/\\])") or "") .. name
  local module = package.loaded[path]
  if module == nil then
    module = dofile(path)
    package.loaded[path] = module
  end
  return module
end

-- A plug-in's helper module over these: a table with every function of this
-- one, to which the plug-in adds its own. With settings, its banner and
-- header name those settings when a file names none ("kernel settings").
function M.extend(settings)
  local module = {}
  for key, value in pairs(M) do
    module[key] = value
  end
  if settings then
    function module.banner(w, name, what)
      M.banner(w, name, what or settings)
    end
    function module.header(name, what)
      return M.header(name, what or settings)
    end
  end
  return module
end

return M
