-- Run by sunreef-tool lua in the tests: must exit 0.
assert(arg[1] == "first" and arg.n == 2, "arguments")
assert(5 ^ 3 == 6 and (-1 | 0) == 4294967295)
assert(math.floor(2.5) == 2, "math is open")
local seen = ""
for i = 1, 4 do
  if i == 2 then continue end
  seen = seen .. i
end
assert(seen == "134")
print("ok " .. seen)
return function()
  for i = 1, 2 do coroutine.yield() end
  print("coroutine done")
end
