-- The game's flow: the game window, the first screen, then waiting for messages for the whole run
-- (button and keyframe commands run inside this coroutine while it waits).

-- The building blocks of the screens, loaded once for all of them.
dofile("assets/scripts/lib/screenparts.lua")

return function()
  PushModal("game")
  MakeDialog{
    WndGame{ name = "mainwindow", x = 0, y = 0, w = 800, h = 600 },
  }
  if gRunnerLevel ~= nil then
    -- A headless run of one level (sunreef --level): straight to it.
    SwapToState({gRunnerLevel})
  else
    SwapToState({'scripts/states/mainmenu.lua'})
  end
  -- The first start asks for a name; a damaged preferences file is told about on top of that.
  if gRunnerLevel ~= nil then
    -- nothing in front of the level
  elseif GetNumUsers() == 0 then
    PushState({'scripts/states/stateplayername.lua', first = true})
  elseif GetCurrentUser() < 0 then
    PushState({'scripts/states/stateplayers.lua'})
  end
  if IsFileCorrupted() then
    PushState({'scripts/states/statecorrupted.lua'})
  end
  while true do
    local msg = WaitForMessage()
    if msg ~= nil and VerifyCloseState(msg) then
      gLastClosedDialog = GetCurrentStateName()
    end
  end
end
