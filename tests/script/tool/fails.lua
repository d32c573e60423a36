-- Run by sunreef-tool lua in the tests: fails on line 4, so the tool exits 1.
local t = nil

print(t.field)
