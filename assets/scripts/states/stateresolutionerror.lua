-- Told when a switch between window and full screen did not happen. Parameters: title and name
-- (string-table labels), as for the OK dialog.
return dofile("assets/scripts/states/okdialog.lua")
