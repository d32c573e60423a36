for i = 1, 3 do
  for j = 1, 3 do
    if j == 2 then break 2 end
    if i == 1 then continue end
  end
end
while x do continue 1 end