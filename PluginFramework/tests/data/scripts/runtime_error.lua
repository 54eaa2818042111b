-- raises an error on line 4
local function fail(what)
    local unused = what
    error("cannot write " .. what)
end
fail("kernel_cfg.c")
