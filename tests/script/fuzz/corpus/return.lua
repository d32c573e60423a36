do return end
while x do return; end
repeat break until false