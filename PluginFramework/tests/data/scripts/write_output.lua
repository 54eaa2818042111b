-- writes the output file it is given, as generator scripts do
local out = assert(io.open(ZoltGetOutputFile(), "w"))
out:write("/* ", ZoltGetParamString("CFG_NAME", 0) or "none", " */\n")
out:write("#define TICK ", ZoltGetParamInteger("CFG_TICK", 0), "\n")
out:close()
