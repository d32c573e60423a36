// Reading tweens from their script tables. The table is seen through TweenTable, so the rules live
// here and the script binding only has to answer these few questions about one Lua table.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kiv/core/tweening/Tween.h"

namespace KIV::Core::Tweening {

class TweenTable {
 public:
  virtual ~TweenTable() = default;
  // False when the key is missing or holds another type (the caller keeps its default).
  virtual bool GetNumber(const char* key, double& value) const = 0;
  virtual bool GetString(const char* key, std::string& value) const = 0;
  // Every string key with a number value of the sub-table at key (nothing when it is not a table).
  virtual void ForEachNamedNumber(const char* key,
                                  const std::function<void(const std::string& name, double value)>& visit) const = 0;
  // Every element of the list at key, in order, that is itself a table: its "x" and "y" numbers
  // (0 when missing or not numbers). Other elements are skipped.
  virtual void ForEachPoint(const char* key, const std::function<void(double x, double y)>& visit) const = 0;
};

// The tween named by the table's "type" ("FunctionEase", "SimpleEase", "CustomEase", "BezierEase"),
// filled from the table; null for any other type.
std::unique_ptr<Tween> ReadTween(const TweenTable& table);
// The same for a known class name.
std::unique_ptr<Tween> ReadTween(const std::string& typeName, const TweenTable& table);

}  // namespace KIV::Core::Tweening
