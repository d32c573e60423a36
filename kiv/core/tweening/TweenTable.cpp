/*
 * Turns a script table into a concrete tween: the "type" string picks a reader, each reader pulls
 * its own keys and keeps defaults for missing ones, and the shared "target" key is applied last to
 * any tween that was built. An unknown type yields null without reading other keys.
 */
#include "kiv/core/tweening/TweenTable.h"

#include <cmath>
#include <limits>
#include <vector>

#include "kiv/core/tweening/CurveEase.h"
#include "kiv/core/tweening/FunctionEase.h"
#include "kiv/core/tweening/SimpleEase.h"

namespace KIV::Core::Tweening {

namespace {

// Script numbers are doubles; a target is an integer (truncated, NaN as 0, clamped to int).
int ToInt(double value) {
  if (std::isnan(value)) return 0;
  // Comparing as doubles before the cast keeps out-of-range values such as 3e10 away from the int
  // conversion; they clamp to the int maximum instead.
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

void ReadTarget(Tween& tween, const TweenTable& table) {
  double target = 0;
  // A missing target leaves the tween's own value, 0 on a new Tween.
  if (table.GetNumber("target", target)) tween.SetTarget(ToInt(target));
}

std::unique_ptr<Tween> ReadFunctionEase(const TweenTable& table) {
  // These defaults apply when the keys are missing; a pair with no registered ease becomes
  // LinearEase inside FunctionEase.
  std::string family = "Linear", method = "easeOut";
  table.GetString("functionName", family);
  table.GetString("easingMethod", method);
  EaseParams params;
  table.ForEachNamedNumber("params", [&](const std::string& name, double value) {
    params[name] = static_cast<float>(value);
  });
  return std::make_unique<FunctionEase>(family, method, std::move(params));
}

std::unique_ptr<Tween> ReadSimpleEase(const TweenTable& table) {
  double ease = 0;
  table.GetNumber("ease", ease);
  return std::make_unique<SimpleEase>(static_cast<float>(ease));
}

std::vector<CurvePoint> ReadPoints(const TweenTable& table) {
  std::vector<CurvePoint> points;
  table.ForEachPoint("points", [&](double x, double y) {
    points.push_back({static_cast<float>(x), static_cast<float>(y)});
  });
  return points;
}

}  // namespace

std::unique_ptr<Tween> ReadTween(const std::string& typeName, const TweenTable& table) {
  std::unique_ptr<Tween> tween;
  if (typeName == "FunctionEase") {
    tween = ReadFunctionEase(table);
  } else if (typeName == "SimpleEase") {
    tween = ReadSimpleEase(table);
  } else if (typeName == "CustomEase") {
    tween = std::make_unique<CustomEase>(ReadPoints(table));
  } else if (typeName == "BezierEase") {
    tween = std::make_unique<BezierEase>(ReadPoints(table));
  }
  // Only a tween that was built reads "target"; an unknown typeName returns null.
  if (tween) ReadTarget(*tween, table);
  return tween;
}

std::unique_ptr<Tween> ReadTween(const TweenTable& table) {
  std::string type;
  if (!table.GetString("type", type)) return nullptr;
  return ReadTween(type, table);
}

}  // namespace KIV::Core::Tweening
