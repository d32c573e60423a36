local n = 0
repeat
  n = n + 1
  if n < 3 then continue end
  local stop, other = true
  local function f(k) return f end
until stop and other == nil