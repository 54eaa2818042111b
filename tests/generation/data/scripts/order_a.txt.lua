-- Writes its output's name and how many scripts of this kind ran before it
-- in the same state: globals a script leaves are seen by the next.
order_runs = (order_runs or 0) + 1
local output = ZoltGetOutputFile()
local file = assert(io.open(output, "wb"))
file:write(output:match("[^/]*$"), " ", order_runs, "\n")
file:close()
