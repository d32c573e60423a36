function a.b.c:d(x, y, ...) return arg, self end
local function f() return end
local g = function(...) end