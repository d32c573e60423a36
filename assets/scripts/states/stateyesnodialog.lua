-- A question with Yes and No. Parameters: title and body (string-table labels), and for each answer
-- either a function run after the dialog closes (yes, no; from a script) or a game message sent from
-- an object to itself (yesTo and yesMessage, noTo and noMessage: ids and message numbers as texts,
-- from the game). Enter answers yes, Escape no.
local p = gStateParams or {}

local function Answer(f, to, message)
  return function()
    PopState()
    if type(f) == "function" then
      f()
    elseif tonumber(to) ~= nil and tonumber(message) ~= nil then
      SendGameMessage(tonumber(to), tonumber(to), tonumber(message))
    end
  end
end

return DialogScreen{
  name = p.name or "yesno",
  panel = "small",
  title = p.title or "quit_title",
  defaultButton = "yes",
  cancelButton = "no",
  TextBox{ name = "question", label = p.body or "", x = 210, y = 232, w = 380, h = 96 },
  MenuButton{ name = "yes", kind = "small", label = "button_yes", x = 322, y = 370,
              command = Answer(p.yes, p.yesTo, p.yesMessage) },
  MenuButton{ name = "no", kind = "small_teal", label = "button_no", x = 478, y = 370,
              command = Answer(p.no, p.noTo, p.noMessage) },
}
