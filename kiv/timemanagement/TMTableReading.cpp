/*
 * Reads typed values from Lua-backed style tables, using the caller's fallback when a value is
 * missing, and builds display objects from a registered type name and a global style table. Points
 * take either named x/y keys or positional 1/2 entries, and lists take either a single string or a
 * sequence. Problems are logged through a static set, so each distinct message is printed only
 * once.
 */
#include "kiv/timemanagement/TMTableReading.h"

#include <memory>
#include <set>

#include "engine/core/Log.h"
#include "engine/script/LuaStack.h"
#include "engine/script/Script.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/display/DisplayTypeRegistry.h"
#include "kiv/core/shell/Game.h"

namespace KIV::TimeManagement {

using Lanternkit::TLuaObjectWrapper;
using Lanternkit::TLuaTable;
using Lanternkit::TPoint;
using Lanternkit::TWindowStyle;

namespace {

// Logs each distinct message once per run: content faults repeat every frame otherwise.
void LogOnce(const std::string& text) {
  // The set keeps every distinct message for the rest of the run, so it grows with each new one.
  static std::set<std::string> logged;
  if (logged.insert(text).second) Lanternkit::LogPrintf("%s", text.c_str());
}

Lanternkit::TScript* GameScript() {
  Core::Game* game = Core::Game::Current();
  // Without a current game this is null, so StyleExists answers false and CreateFromStyle skips
  // Init.
  return game ? game->Script() : nullptr;
}

}  // namespace

TPoint PointOf(const TLuaObjectWrapper& table, TPoint fallback) {
  if (!table.IsTable()) return fallback;
  // If either named key is present, the named form wins and a missing coordinate keeps the
  // fallback: {x = 5} with fallback (1, 2) gives (5, 2).
  if (table.Has("x") || table.Has("y"))
    return {table.GetFloat("x", fallback.x), table.GetFloat("y", fallback.y)};
  // Positional form: {3, 4} gives (3, 4).
  return {table.GetFloat(1, fallback.x), table.GetFloat(2, fallback.y)};
}

TPoint ReadPoint(const TLuaObjectWrapper& table, const char* key, TPoint fallback) {
  std::unique_ptr<TLuaTable> point = table.Table(key);
  return point ? PointOf(*point, fallback) : fallback;
}

TPoint ReadPoint(const TWindowStyle& style, const char* key, TPoint fallback) {
  std::unique_ptr<TLuaTable> point{style.GetTable(key)};
  return point ? PointOf(*point, fallback) : fallback;
}

std::vector<std::string> StringListOf(const TLuaObjectWrapper& value) {
  std::vector<std::string> out;
  int type = value.Type();
  if (type == LUA_TSTRING) {
    out.push_back(value.ToString());
    return out;
  }
  if (type != LUA_TTABLE) return out;
  int n = value.Length();
  // Lua indices run from 1 to Length, and elements that are not strings are dropped: {"a", 2, "b"}
  // gives {"a", "b"}.
  for (int i = 1; i <= n; ++i) {
    if (value.FieldType(i) == LUA_TSTRING) out.push_back(value.GetString(i));
  }
  return out;
}

std::vector<std::string> ReadStringList(const TWindowStyle& style, const char* key) {
  if (std::unique_ptr<TLuaTable> list{style.GetTable(key)}) return StringListOf(*list);
  // An empty string counts as absent and gives an empty list.
  std::string single = style.GetString(key, "");
  if (!single.empty()) return {single};
  return {};
}

std::vector<TPoint> ReadPointList(const TWindowStyle& style, const char* key) {
  std::vector<TPoint> out;
  std::unique_ptr<TLuaTable> list{style.GetTable(key)};
  if (!list) return out;
  int n = list->Length();
  for (int i = 1; i <= n; ++i) {
    // Each point falls back to (0, 0), so {{x = 1}} gives (1, 0).
    if (std::unique_ptr<TLuaTable> point = list->Table(i)) out.push_back(PointOf(*point, {0, 0}));
  }
  return out;
}

int ReadInt(const TWindowStyle& style, const char* key, int fallback) {
  return Lanternkit::LuaNumberTo<int>(style.GetNumber(key, fallback));
}

bool StyleExists(const std::string& styleName) {
  Lanternkit::TScript* script = GameScript();
  if (!script || styleName.empty()) return false;
  std::unique_ptr<TLuaTable> table{script->GetGlobalTable(styleName.c_str())};
  return table != nullptr;
}

Core::DisplayObject* CreateFromStyle(const std::string& typeName, const std::string& styleName,
                                     Core::DisplayObjectContainer* parent) {
  Core::DisplayObject* object = Core::DisplayTypeRegistry::Instance().Create(typeName);
  if (!object) {
    LogOnce("Level: unknown type name '" + typeName + "'");
    return nullptr;
  }
  // The type name is set before the object joins its parent and reads its table.
  object->SetScriptTypeName(typeName);
  // Added first, so that the object finds its level and stage while it reads its table.
  if (parent) parent->AddChild(object);
  Lanternkit::TScript* script = GameScript();
  std::unique_ptr<TLuaTable> style{script ? script->GetGlobalTable(styleName.c_str()) : nullptr};
  if (style) {
    object->Init(TWindowStyle(style.get()));
    // The type name is set again after Init, so the object ends with the requested name even if
    // Init changed it.
    object->SetScriptTypeName(typeName);
  } else {
    LogOnce("Level: no style table '" + styleName + "' for a " + typeName);
  }
  // The object is returned even without a style table; when a parent was given, it already holds
  // the object.
  return object;
}

}  // namespace KIV::TimeManagement
