-- Ends in the middle of an expression: a syntax error at the end of the file.
local x = 1
local y = x +
