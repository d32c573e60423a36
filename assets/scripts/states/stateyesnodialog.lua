-- A question with Yes and No. Parameters: title and body (string-table labels), yes and no
-- (functions run after the dialog closes). Enter answers yes, Escape no.
local p = gStateParams or {}

local function Answer(f)
  return function()
    PopState()
    if type(f) == "function" then f() end
  end
end

return DialogScreen{
  name = p.name or "yesno",
  panel = "small",
  title = p.title or "quit_title",
  defaultButton = "yes",
  cancelButton = "no",
  TextBox{ name = "question", label = p.body or "", x = 210, y = 232, w = 380, h = 96 },
  MenuButton{ name = "yes", kind = "small", label = "button_yes", x = 322, y = 370, command = Answer(p.yes) },
  MenuButton{ name = "no", kind = "small_teal", label = "button_no", x = 478, y = 370, command = Answer(p.no) },
}
