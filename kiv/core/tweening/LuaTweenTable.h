// Tween tables as the script host hands them over.
#pragma once

#include <memory>

#include "engine/script/LuaValue.h"
#include "kiv/core/tweening/TweenTable.h"

namespace KIV::Core::Tweening {

// Reads by the engine's table rules: a present key converts ("12" reads as 12), a missing one keeps
// the default.
class LuaTweenTable : public TweenTable {
 public:
  explicit LuaTweenTable(const Lanternkit::TLuaObjectWrapper& table) : table_(table) {}

  bool GetNumber(const char* key, double& value) const override;
  bool GetString(const char* key, std::string& value) const override;
  void ForEachNamedNumber(const char* key,
                          const std::function<void(const std::string& name, double value)>& visit) const override;
  void ForEachPoint(const char* key, const std::function<void(double x, double y)>& visit) const override;

 private:
  const Lanternkit::TLuaObjectWrapper& table_;
};

// One entry of a keyframe's "tweens" list; null when its "type" names no tween class.
std::unique_ptr<Tween> ReadTween(const Lanternkit::TLuaObjectWrapper& table);

}  // namespace KIV::Core::Tweening
