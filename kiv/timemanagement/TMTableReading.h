// Reading the framework's script keys: points, lists and objects built from named style tables.
// Every reader answers its fallback for a missing or wrongly typed value, as every script key does.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace Lanternkit {
class TLuaObjectWrapper;
class TWindowStyle;
}  // namespace Lanternkit

namespace KIV::Core {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace KIV::Core

namespace KIV::TimeManagement {

// {x = .., y = ..} (or {x, y}) under `key`.
Lanternkit::TPoint ReadPoint(const Lanternkit::TWindowStyle& style, const char* key, Lanternkit::TPoint fallback);
Lanternkit::TPoint ReadPoint(const Lanternkit::TLuaObjectWrapper& table, const char* key, Lanternkit::TPoint fallback);
// The point a table itself holds.
Lanternkit::TPoint PointOf(const Lanternkit::TLuaObjectWrapper& table, Lanternkit::TPoint fallback);
// A list of strings under `key`; a single string gives a list of one. Other elements are skipped.
std::vector<std::string> ReadStringList(const Lanternkit::TWindowStyle& style, const char* key);
std::vector<std::string> StringListOf(const Lanternkit::TLuaObjectWrapper& value);
// A list of points; elements that are not tables are skipped.
std::vector<Lanternkit::TPoint> ReadPointList(const Lanternkit::TWindowStyle& style, const char* key);
// An integer key (the number is truncated toward zero, and kept within int).
int ReadInt(const Lanternkit::TWindowStyle& style, const char* key, int fallback);

// A display object of a registered script type, initialised from the global style table of that
// name, added to `parent` when given. A style that does not exist logs one line and leaves the
// object with its defaults; an unknown type logs one line and answers null.
Core::DisplayObject* CreateFromStyle(const std::string& typeName, const std::string& styleName,
                                     Core::DisplayObjectContainer* parent);
// Whether the script host has a global table of that name.
bool StyleExists(const std::string& styleName);

}  // namespace KIV::TimeManagement
