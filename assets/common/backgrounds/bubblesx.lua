-- The main menu's bubble trail, the effect the menu screen loads under this name.
dofile("assets/fx/pfx_menu_bubbles.lua")
