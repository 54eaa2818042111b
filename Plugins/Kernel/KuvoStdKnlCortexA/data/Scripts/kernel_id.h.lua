-- Writes kernel_id.h: one ID per configured object, numbered from 1 in the
-- order of the kind's list. IDs past the configured objects (up to
-- TMAX_xxxID in kernel_cfg.h) are left for objects made at run time.

local here = debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
local gen = dofile(here .. "KernelGen.lua")

local names = gen.id_names()
local w = gen.writer()
gen.banner(w, "kernel_id.h")
w.line("#ifndef KERNEL_ID_H")
w.line("#define KERNEL_ID_H")
for k, kind in ipairs(gen.kinds) do
  local n = gen.count(kind.key)
  if n > 0 then
    local method = kind.id
    w.line("")
    w.line("/* %s */", kind.title)
    gen.each(kind.key, kind.get, function(obj, i)
      local name = obj[method](obj)
      names.add(k, i, name)
      w.line("#define %s %d", name, i + 1)
    end)
  end
end
w.line("")
w.line("#endif /* KERNEL_ID_H */")

-- Names that are no C identifiers, or one name for two objects, would give
-- a file that does not compile or a table slot written twice: the file
-- fails with a line naming the objects, and no older one is left behind.
local problems = names.problems()
if problems then
  os.remove(ZoltGetOutputFile())
  error(problems, 0)
end
w.save(ZoltGetOutputFile())
