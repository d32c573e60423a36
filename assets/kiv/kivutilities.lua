-- Building display trees and screen states from nested script tables. Every registered display type
-- has a global constructor, e.g. KivBitmap{ image = "..." }, that returns a function building the
-- object; a table's list part holds the constructors of its children.

TWEEN_ALL = 0

-- Called with every table handed to a display type's constructor.
function KivCreating(t)
end

-- Builds one object, then its children in order.
function DoDisplayObject(t)
  GenericDisplayObjectCreate(t)
  MakeDisplayHierarchy(t)
  PostChildrenCreate(t)
  PopDisplayObject()
end

-- Runs every constructor of the list in order.
function MakeDisplayHierarchy(list)
  local count = table.getn(list)
  for i = 1, count do
    local creator = list[i]
    if type(creator) == "function" then
      creator()
    end
  end
end

-- A state script returns its state table; it reads its parameters from gStateParams. A table with
-- dialog = true makes a dialog (the main script hears when it closes); a script that sets the older
-- global gIsDialog to 1 instead gets the same.
function _KivReadStateScript(path)
  local ok, result = pcall(dofile, "assets/" .. path)
  if not ok then
    _ALERT(tostring(result))
    return nil
  end
  if type(result) ~= "table" then
    _ALERT("state script " .. tostring(path) .. " returned no table")
    return nil
  end
  return result
end

-- A display script (a comic page, a dialog built into a running screen) returns one constructor or
-- a list of them; the answer is always a list, empty (with the error reported) for anything else.
function _KivReadDisplayScript(path)
  local ok, result = pcall(dofile, "assets/" .. path)
  if not ok then
    _ALERT(tostring(result))
    return {}
  end
  if type(result) == "function" then
    return { result }
  end
  if type(result) ~= "table" then
    _ALERT("display script " .. tostring(path) .. " returned no display object")
    return {}
  end
  return result
end

function _KivBuildState(params, push)
  if type(params) ~= "table" or type(params[1]) ~= "string" then
    _ALERT("SwapToState and PushState take {'scripts/states/name.lua', parameters}")
    return
  end
  gStateParams = params
  gIsDialog = 0
  local state = _KivReadStateScript(params[1])
  if state == nil then
    return
  end
  local older = tonumber(gIsDialog)
  if older ~= nil and older ~= 0 then
    state.dialog = true
  end
  CreateState(state)
  local ok, message = pcall(MakeDisplayHierarchy, state)
  if not ok then
    _ALERT(tostring(message))
    _KivAbandonConstruction()
    return
  end
  PostStateCreate(state)
  InsertState(push)
  _KivApplyStateKeys(state)
end

-- The keyboard set-up of a screen that has just become the top one, from its table: "focus" (the
-- object that gets the typed keys), "defaultButton" (pressed by Enter), "cancelButton" (Escape).
function _KivApplyStateKeys(state)
  if type(state.focus) == "string" then
    KivSetFocus(state.focus)
  end
  if type(state.defaultButton) == "string" then
    KivSetDefaultButton(state.defaultButton)
  end
  if type(state.cancelButton) == "string" then
    KivSetCancelButton(state.cancelButton)
  end
end

-- Replaces the top screen.
function SwapToState(params)
  _KivBuildState(params, false)
end

-- Puts a screen (a dialog) over the top one.
function PushState(params)
  _KivBuildState(params, true)
end
