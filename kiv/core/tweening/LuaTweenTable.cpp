/*
 * Answers TweenTable's questions from one script table, so the shared readers in TweenTable.cpp
 * can build tweens from Lua data; ReadTween here only wraps the table and delegates.
 */
#include "kiv/core/tweening/LuaTweenTable.h"

namespace KIV::Core::Tweening {

bool LuaTweenTable::GetNumber(const char* key, double& value) const {
  if (!table_.Has(key)) return false;
  // The caller's current value is passed as the engine's default for the read.
  value = table_.GetNumber(key, value);
  return true;
}

bool LuaTweenTable::GetString(const char* key, std::string& value) const {
  if (!table_.Has(key)) return false;
  value = table_.GetString(key, value);
  return true;
}

void LuaTweenTable::ForEachNamedNumber(const char* key,
                                       const std::function<void(const std::string&, double)>& visit) const {
  std::unique_ptr<Lanternkit::TLuaTable> entries = table_.Table(key);
  if (!entries) return;
  entries->ForEach([&](const Lanternkit::TLuaObjectWrapper& name, const Lanternkit::TLuaObjectWrapper& value) {
    // Entries whose key is not a string or whose value is not a number are skipped, and the walk
    // goes on.
    if (name.IsString() && value.IsNumber()) visit(name.ToString(), value.ToNumber());
  });
}

void LuaTweenTable::ForEachPoint(const char* key, const std::function<void(double, double)>& visit) const {
  std::unique_ptr<Lanternkit::TLuaTable> list = table_.Table(key);
  if (!list) return;
  const int count = list->Length();
  // Lua lists are 1-based, so indices run from 1 to Length(); a list of 3 points visits 1, 2 and
  // 3.
  for (int i = 1; i <= count; ++i) {
    std::unique_ptr<Lanternkit::TLuaTable> point = list->Table(i);
    if (point) visit(point->GetNumber("x", 0), point->GetNumber("y", 0));
  }
}

std::unique_ptr<Tween> ReadTween(const Lanternkit::TLuaObjectWrapper& table) { return ReadTween(LuaTweenTable(table)); }

}  // namespace KIV::Core::Tweening
