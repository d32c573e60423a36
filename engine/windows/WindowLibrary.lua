-- The window library: builds window trees from nested tables, runs modal dialogs and waits for
-- messages inside the window script's coroutine. Built into the program and run as "gScreenInit".

LUA_PATH = "?;../?;../../?"

-- Alignment and button constants.
kHAlignLeft = 0
kHAlignCenter = 1
kHAlignRight = 2
kVAlignTop = 0
kVAlignCenter = 4
kVAlignBottom = 8
kPushButtonAlignment = kHAlignCenter + kVAlignCenter
kToggleButtonAlignment = kHAlignCenter + kVAlignCenter
kRadioButtonAlignment = kHAlignLeft + kVAlignCenter
kPush = 0
kToggle = 1
kRadio = 2
kAllLayers = -1
kCenter = 80000
kMax = 160000
kDefault = 128

-- Message types.
kGeneric = 0
kCloseWindow = 1
kDefaultAction = 2
kButtonPress = 3
kPressAnyKey = 4
kQuitNow = 5
kModalClosed = 6
kTextEditChanged = 7
kCommandOnly = 8
kSliderValChanged = 9
kSliderMouseUp = 10
kSliderPageUp = 11
kSliderPageDown = 12
kUserMessageBase = 1000

-- State keys.
kCmdLine = "cmdline"
kLevel = "level"
kSubLevel = "sublevel"
kPause = "pause"
kMute = "mute"
kBreakNow = "breaknow"
kScore = "score"
kGameMode = "gamemode"
kGameOver = "gameover"
kNoMoreContent = "nomorecontent"
kRestartButton = "restartbutton"
kSystemMode = "systemmode"
kMaxLevel = "maxlevel"
kGameName = "gamename"
kGameVersion = "version"
kHiscoreLocalOnly = "hiscorelocal"
kHiscoreAnonymous = "hiscoreanon"

-- Library state.
gParent = {}
gCurrentDefaultStyle = nil
gCurID = 100
gBeginGroup = 0
gClosedWindows = {}
gCommandQueue = {}
gMessageQueue = {}
gDialogTable = nil
gReturnValue = nil

function Color(r, g, b, a)
  if a == nil then
    return { r / 255, g / 255, b / 255, 1 }
  end
  return { r / 255, g / 255, b / 255, a / 255 }
end

function FColor(r, g, b, a)
  return { r, g, b, a or 1 }
end

function Push(w)
  table.insert(gParent, 1, w)
end

function Pop()
  table.remove(gParent, 1)
end

-- Building windows --------------------------------------------------------------------------------

function DoWindow(t)
  t.beginGroup = gBeginGroup
  gBeginGroup = 0
  -- An unknown type creates nothing: its children must not land in the enclosing window.
  if GenericCreate(t) then
    MakeDialog(t)
    PopWindow()
  end
end

function MakeDialog(t)
  local savedStyle = gCurrentDefaultStyle
  if t.name ~= nil and t.name ~= "" then
    SetWindowName(t.name)
  end
  local count = table.getn(t)
  for i = 1, count do
    local creator = t[i]
    if type(creator) == "function" then
      creator()
    end
  end
  gCurrentDefaultStyle = savedStyle
  if t.typename ~= nil then
    PostCreate(t, t.typename)
  end
end

function Creating(name, t)
end

function CustomCreator(t)
end

function SetBeginGroup()
  gBeginGroup = 1
end

function BeginGroup()
  return function() SetBeginGroup() end
end

function GetTag(t, key, inherited)
  if type(t) ~= "table" then
    return nil
  end
  local value = t[key]
  if value ~= nil then
    return value
  end
  if not inherited then
    return GetTag(gCurrentDefaultStyle, key, true)
  end
  if t.parent ~= nil then
    return GetTag(t.parent, key, true)
  end
  return nil
end

function SetDefaultStyle(s)
  gCurrentDefaultStyle = s
end

function SetStyle(s)
  return function() gCurrentDefaultStyle = s end
end

function AppendStyle(s)
  return function()
    s.parent = gCurrentDefaultStyle
    gCurrentDefaultStyle = s
  end
end

function SetFocus(name)
  RealSetFocus(name)
end

function SetDefault(x)
  return function() end
end

-- n places spread evenly inside `extent`, with equal gaps at both ends.
local function Distribute(n, extent)
  local result = {}
  for i = 1, n do
    result[i] = i / (n + 1) * extent
  end
  return result
end

function DistributeX(n)
  return Distribute(n, gDialogWidth)
end

function DistributeY(n)
  return Distribute(n, gDialogHeight)
end

function SelectLayer(n)
  return function() DoSelectLayer(n) end
end

function Group(t)
  return function() MakeDialog(t) end
end

function FitToChildren()
  return function() DoFitToChildren() end
end

-- Files -------------------------------------------------------------------------------------------

function ReadFile(name)
  return dofile("assets/" .. name)
end

-- Reads a dialog file into the modal window `id`; a file that fails is reported and its window
-- popped again, so that no empty dialog stays on the screen.
function _ReadDialogFile(file, id)
  local ok, message = pcall(ReadFile, file)
  if not ok then
    _ALERT(tostring(message))
    DoPopModal(id)
    return false
  end
  return true
end

-- Messages ----------------------------------------------------------------------------------------

function Yield()
  return coroutine.yield()
end

function WaitForMessage(timeout)
  if timeout == nil and table.getn(gMessageQueue) > 0 then
    return table.remove(gMessageQueue)
  end
  local msg, cmd = HandleGetMessage(timeout)
  if cmd ~= nil then
    gYieldResult = cmd()
  elseif table.getn(gCommandQueue) > 0 then
    local queued = table.remove(gCommandQueue)
    gYieldResult = queued()
  end
  return msg
end

function FlushMessages()
  while HandleGetMessage(1) ~= nil do
  end
  gMessageQueue = {}
  gCommandQueue = {}
end

function WaitForCloseMessage(id)
  while true do
    local msg = WaitForMessage()
    if msg ~= nil then
      gLastMessage = msg
      if msg.type == kModalClosed then
        if msg.name == id then
          return
        end
        gClosedWindows[msg.name] = true
      end
    end
    if gClosedWindows[id] then
      gClosedWindows[id] = nil
      return
    end
  end
end

function Pause(ms, anyKey)
  local stop = GetTimer() + ms
  while true do
    local left = stop - GetTimer()
    if left <= 0 then
      return
    end
    local msg, cmd = HandleGetMessage(left)
    if cmd ~= nil then
      table.insert(gCommandQueue, cmd)
    end
    if msg ~= nil then
      if anyKey and msg.type == kPressAnyKey then
        return
      end
      if msg.type ~= kCommandOnly then
        table.insert(gMessageQueue, msg)
      end
    end
  end
end

-- Dialogs -----------------------------------------------------------------------------------------

function ModalReturn(v)
  gReturnValue = v
end

function CloseWindow(v)
  PostMessage(CreateCloseMessage())
  if v ~= nil then
    ModalReturn(v)
  end
end

function DoModal(file)
  local id = PushModal(file)
  if not _ReadDialogFile(file, id) then
    return nil
  end
  DoFitToChildren()
  WaitForCloseMessage(id)
  local result = gReturnValue
  gReturnValue = nil
  return result
end

function DoMainWindow(file)
  local id = PushModal(file)
  local depth = GetWindowDepth()
  if not _ReadDialogFile(file, id) then
    return
  end
  DoFitToChildren()
  while GetWindowDepth() >= depth do
    gLastMessage = WaitForMessage()
  end
end

function DisplayDialog(t)
  local file = nil
  if type(t) == "table" then
    file = t[1]
  end
  if file == nil or file == "" then
    DebugOut("DisplayDialog called with empty script; aborting")
    return nil
  end
  local id = PushModal(file)
  gDialogTable = t
  if not _ReadDialogFile(file, id) then
    return nil
  end
  WaitForCloseMessage(id)
  local result = gReturnValue
  gReturnValue = nil
  return result
end

function PopModal(name)
  DoPopModal(name)
end

function SwapToModal(file)
  ClearModalChildren()
  ReadFile(file)
  DoFitToChildren()
end

-- Splash screens: a picture (or a movie, when a player is present) in a modal window "DisplaySplash".
-- Style tags: "translate" {x, y} moves the picture from the centre; "allowInput" keeps the messages
-- that arrive for the caller; "disableAbort" ignores key presses and clicks; "splashoverlay" names a
-- picture shown over the splash.
function DisplaySplash(image, ms, style)
  style = style or {}
  local id = PushModal("DisplaySplash")
  local offset = GetTag(style, "translate") or { 0, 0 }
  local dx = offset[1] or offset.x or 0
  local dy = offset[2] or offset.y or 0
  local moviePlaying = false
  if image ~= nil and StartMovie(image) then
    moviePlaying = true
  elseif image ~= nil then
    DoWindow({ typename = "Bitmap", name = "splashimage", image = image, x = kCenter + dx, y = kCenter + dy })
  end
  local overlay = GetTag(style, "splashoverlay")
  if overlay ~= nil then
    DoWindow({ typename = "Bitmap", name = "splashoverlay", image = overlay, x = kCenter + dx, y = kCenter + dy })
  end
  local allowInput = GetTag(style, "allowInput")
  local disableAbort = GetTag(style, "disableAbort")
  local stop = GetTimer() + (ms or 0)
  while true do
    if moviePlaying and not IsMoviePlaying() then
      break
    end
    local left = stop - GetTimer()
    if not moviePlaying and left <= 0 then
      break
    end
    local msg, cmd
    if moviePlaying then
      msg, cmd = HandleGetMessage(50)
    else
      msg, cmd = HandleGetMessage(left)
    end
    if cmd ~= nil then
      table.insert(gCommandQueue, cmd)
    end
    if msg ~= nil then
      if msg.type == kModalClosed and msg.name == id then
        return
      elseif msg.type == kModalClosed then
        gClosedWindows[msg.name] = true
      elseif msg.type == kPressAnyKey and not disableAbort then
        break
      elseif allowInput and msg.type ~= kCommandOnly then
        table.insert(gMessageQueue, msg)
      end
    end
    if gClosedWindows[id] then
      gClosedWindows[id] = nil
      return
    end
  end
  if moviePlaying then
    StopMovie()
  end
  DoPopModal(id)
end

-- Utilities ---------------------------------------------------------------------------------------

function GetString(id, a1, a2, a3, a4, a5)
  return _GetString(id, a1 or "", a2 or "", a3 or "", a4 or "", a5 or "")
end

function SetBitmap(name, image, alpha)
  _SetBitmap(name, image, alpha or 1)
end

function SetState(key, value)
  if type(value) == "boolean" then
    if value then
      value = 1
    else
      value = 0
    end
  end
  _SetState(tostring(key), tostring(value))
end

function RegisterHotkey(key, button)
  if key ~= nil and button ~= nil then
    _RegisterHotkey(key, button)
  end
end
