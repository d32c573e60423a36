-- The pause screen over a level: resume, restart, options, or leave for the map. The level's clock
-- and guests stand still while it is shown. Escape resumes.

return DialogScreen{
  name = "pause",
  panel = "medium",
  title = "pause_title",
  defaultButton = "resume",
  cancelButton = "resume",
  MenuButton{ name = "resume", label = "button_resume", x = 400, y = 232, command = function() PopState() end },
  MenuButton{ name = "restart", label = "button_restart", x = 400, y = 290,
          command = function() PopState(); RestartLevel() end },
  MenuButton{ name = "options", kind = "medium_teal", label = "button_options", x = 400, y = 348,
          command = function() PushState({'scripts/states/stateoptions.lua'}) end },
  MenuButton{ name = "quit", kind = "medium_teal", label = "button_quit_level", x = 400, y = 406,
          command = function()
            PopState()
            ClearLevel()
            SwapToState({'scripts/states/statelevelselector.lua'})
          end },
}
