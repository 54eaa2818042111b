-- a generator script with a mistake on line 3
local count = 1
if count == 1 them
    print("never")
end
