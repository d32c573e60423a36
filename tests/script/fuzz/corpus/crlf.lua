x = 1
y = 2 &
3
while x do
continue
end
