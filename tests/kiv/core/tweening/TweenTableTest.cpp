/*
 * Tests ReadTween, which builds a Tween from a key-value table. The "type" string, or a type name
 * passed separately, chooses FunctionEase, SimpleEase, CustomEase or BezierEase, and number,
 * string, named-number and point lookups fill in its fields. FakeTable implements the TweenTable
 * lookups with plain maps, so the defaults, clamping and skipping rules can be checked without a
 * script. The last test applies the same rules to tables built by a real TScript.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kiv/core/tweening/CurveEase.h"
#include "kiv/core/tweening/FunctionEase.h"
#include "kiv/core/tweening/SimpleEase.h"
#include "engine/script/Script.h"
#include "kiv/core/tweening/LuaTweenTable.h"
#include "kiv/core/tweening/TweenTable.h"

using namespace KIV::Core::Tweening;

namespace {

// A script table stand-in: keys of other types are simply absent from the typed maps.
struct FakeTable : TweenTable {
  // A lookup finds only the keys present in the matching map; any other key reports absent and
  // leaves the output untouched.
  std::map<std::string, double> numbers;
  std::map<std::string, std::string> strings;
  std::map<std::string, double> params;
  // Lets a test model a list such as {point, 'skip', point}: ForEachPoint visits only the entries
  // that are set.
  std::vector<std::optional<std::pair<double, double>>> points;  // nullopt: an element that is no table

  bool GetNumber(const char* key, double& value) const override {
    auto it = numbers.find(key);
    if (it == numbers.end()) return false;
    value = it->second;
    return true;
  }
  bool GetString(const char* key, std::string& value) const override {
    auto it = strings.find(key);
    if (it == strings.end()) return false;
    value = it->second;
    return true;
  }
  // Named numbers exist only under the key "params"; any other key visits nothing.
  void ForEachNamedNumber(const char* key, const std::function<void(const std::string&, double)>& visit) const override {
    if (std::string(key) == "params")
      for (auto& [name, value] : params) visit(name, value);
  }
  // Points exist only under the key "points"; any other key visits nothing.
  void ForEachPoint(const char* key, const std::function<void(double, double)>& visit) const override {
    if (std::string(key) != "points") return;
    for (auto& point : points)
      if (point) visit(point->first, point->second);
  }
};

}  // namespace

TEST(TweenTable, FunctionEaseKeysAndDefaults) {
  FakeTable table;
  table.strings["type"] = "FunctionEase";
  // With only a type given, the defaults are the Linear::easeOut function and a target of 0.
  auto plain = ReadTween(table);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(dynamic_cast<FunctionEase&>(*plain).GetFunction(), EaseRegistry::Instance().Find("Linear::easeOut"));
  EXPECT_EQ(plain->GetTarget(), 0);

  table.strings["functionName"] = "Sine";  // no easingMethod: easeOut
  // The target comes back as 5, so the fractional part is dropped.
  table.numbers["target"] = 5.9;
  auto sine = ReadTween(table);
  EXPECT_EQ(dynamic_cast<FunctionEase&>(*sine).GetFunction(), EaseRegistry::Instance().Find("Sine::easeOut"));
  EXPECT_EQ(sine->GetTarget(), 5);

  table.strings["functionName"] = "Back";
  table.strings["easingMethod"] = "easeIn";
  // An overshoot of 0 makes Back::easeIn the cubic p^3, so 0.5 maps to 0.125.
  table.params = {{"overshootAmount", 0.0}};
  auto back = ReadTween(table);
  EXPECT_NEAR(back->Evaluate(0.5f, 0, 1, 1), 0.125f, 1e-6);  // a cubic without overshoot

  table.strings["functionName"] = "Unheard";
  // An unknown family name falls back to the linear ease rather than failing.
  EXPECT_EQ(dynamic_cast<FunctionEase&>(*ReadTween(table)).GetFunction(), LinearEase);
}

TEST(TweenTable, SimpleEaseIsClamped) {
  FakeTable table;
  table.numbers["ease"] = 5;
  // The type name is passed separately here, and an ease of 5 is clamped to 1; the Lua test shows
  // that -7 is clamped to -1. With ease 1, 0.5 maps to 0.75.
  auto tween = ReadTween("SimpleEase", table);
  ASSERT_NE(tween, nullptr);
  EXPECT_EQ(dynamic_cast<SimpleEase&>(*tween).GetEase(), 1.0f);
  EXPECT_NEAR(tween->Evaluate(0.5f, 0, 1, 1), 0.75f, 1e-6);
}

TEST(TweenTable, CurvePointsSkipElementsThatAreNotTables) {
  FakeTable table;
  table.strings["type"] = "CustomEase";
  // The nullopt entry is skipped, so two points remain and points[1] is the 0.75 point.
  table.points = {std::pair{0.25, 0.25}, std::nullopt, std::pair{0.75, 0.75}};
  auto custom = ReadTween(table);
  ASSERT_NE(custom, nullptr);
  const auto& points = dynamic_cast<CustomEase&>(*custom).GetPoints();
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[1].x, 0.75f);
  // Both points lie on the diagonal, so the curve gives 0.5 at 0.5.
  EXPECT_NEAR(custom->Evaluate(0.5f, 0, 1, 1), 0.5f, 1e-6);

  table.strings["type"] = "BezierEase";
  // A negative target is kept as it is.
  table.numbers["target"] = -2;
  auto bezier = ReadTween(table);
  ASSERT_NE(bezier, nullptr);
  EXPECT_EQ(bezier->GetTarget(), -2);
}

TEST(TweenTable, UnknownOrMissingTypeGivesNothing) {
  FakeTable table;
  // Neither a missing type nor an unrecognised one throws: both give a null tween.
  EXPECT_EQ(ReadTween(table), nullptr);
  table.strings["type"] = "Wobble";
  EXPECT_EQ(ReadTween(table), nullptr);
}

// The same rules on real script tables.
TEST(LuaTweenTable, ReadsKeyframeTweenEntries) {
  Lanternkit::TScript script;
  script.DoLuaString(
      "tweens = {"
      "  { type = 'FunctionEase', functionName = 'Elastic', params = { sinWaveAmplitude = 2, [1] = 5, bad = 'x' },"
      "    target = 3 },"
      "  { type = 'SimpleEase', ease = -7 },"
      "  { type = 'CustomEase', points = { {x = 0.25, y = 0.25}, 'skip', {x = 0.75, y = 0.75} } },"
      "  { type = 'BezierEase', points = { {x = 1/3, y = 30}, {x = 2/3} } },"
      "  { type = 'Nothing' },"
      "}");
  // The unique_ptr takes ownership of the table returned by GetGlobalTable.
  std::unique_ptr<Lanternkit::TLuaTable> list(script.GetGlobalTable("tweens"));
  ASSERT_NE(list, nullptr);
  std::vector<std::unique_ptr<Tween>> tweens;
  // Lua arrays start at 1, so these are the five entries in order.
  for (int i = 1; i <= 5; ++i) tweens.push_back(ReadTween(*list->Table(i)));

  auto& elastic = dynamic_cast<FunctionEase&>(*tweens[0]);
  EXPECT_EQ(elastic.GetFunction(), EaseRegistry::Instance().Find("Elastic::easeOut"));
  EXPECT_EQ(elastic.GetParams(), (EaseParams{{"sinWaveAmplitude", 2.0f}}));
  EXPECT_EQ(elastic.GetTarget(), 3);
  // Amplitude 2 gives the same 0.96875 as the amplitude example in EaseFunctionsTest.
  EXPECT_NEAR(elastic.Evaluate(0.5f, 0, 1, 1), 0.96875f, 1e-5);

  EXPECT_EQ(dynamic_cast<SimpleEase&>(*tweens[1]).GetEase(), -1.0f);
  EXPECT_EQ(dynamic_cast<CustomEase&>(*tweens[2]).GetPoints().size(), 2u);
  const auto& bezier = dynamic_cast<BezierEase&>(*tweens[3]).GetPoints();
  ASSERT_EQ(bezier.size(), 2u);
  EXPECT_EQ(bezier[1].y, 0.0f);  // a missing y reads as 0
  EXPECT_EQ(tweens[4], nullptr);
}
