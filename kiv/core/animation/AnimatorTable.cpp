/*
 * Builds animators from script tables. ReadAnimatorSettings reads the flags, repeat count,
 * transformation point and position matrix. ReadKeyframeTimeline passes each keyframe table to
 * ReadKeyframe. The table constructor delegates with no object, turns numbered "commands" into
 * LuaAction frame actions, and attaches the object only after that. The attach comes last so that
 * autoPlay, which runs frame 0's action, finds the commands already registered.
 */
#include "kiv/core/animation/AnimatorTable.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/script/LuaValue.h"
#include "kiv/core/animation/AnimatorLuaAction.h"
#include "kiv/core/base/MatrixAxes.h"
#include "kiv/core/tweening/LuaTweenTable.h"

namespace KIV::Core::Tweening {

using Lanternkit::TLuaObjectWrapper;
using Lanternkit::TLuaTable;

namespace {

// trunc(value), clamped into the frames a timeline may use.
int FrameOf(double value) {
  // A comparison with NaN is false, so NaN lands here too: -3.7 gives 0, 2.9 gives 2, and 2e9
  // gives kMaxKeyframeFrame.
  if (!(value > 0)) return 0;  // negative or NaN
  return value >= kMaxKeyframeFrame ? kMaxKeyframeFrame : static_cast<int>(value);
}

int ReadInt(const TLuaTable& table, const char* key, int fallback) {
  return Lanternkit::LuaNumberTo<int>(table.GetNumber(key, fallback));
}

}  // namespace

Keyframe ReadKeyframe(const TLuaTable& table, double multiplier) {
  // The index is scaled first and then truncated, so index 3 with multiplier 2.5 gives 7.5 and
  // then frame 7.
  Keyframe key(FrameOf(table.GetNumber("index", 0) * multiplier));
  static const struct {
    const char* name;
    int channel;
  } kValueKeys[] = {{"x", kChannelX},         {"y", kChannelY},         {"scaleX", kChannelScaleX},
                    {"scaleY", kChannelScaleY}, {"skewX", kChannelSkewX}, {"skewY", kChannelSkewY},
                    {"alpha", kChannelAlpha}};
  for (const auto& entry : kValueKeys) {
    // The fallback -99999 sits below the cut, so a missing key leaves its channel unset.
    double value = table.GetNumber(entry.name, -99999.0);
    // Values below -99998 stand for "not set"; so do values that are not numbers at all.
    if (value >= -99998.0 && std::isfinite(value)) key.SetValue(entry.channel, static_cast<float>(value));
  }
  if (std::unique_ptr<TLuaTable> color = table.Table("color")) {
    // Missing colour components default to 1, and alpha is always 1.
    key.color = Lanternkit::TColor{color->GetFloat("red", 1), color->GetFloat("green", 1), color->GetFloat("blue", 1), 1};
  }
  if (std::unique_ptr<TLuaTable> rect = table.Table("sourceRect")) {
    key.sourceRect = FractionRect{rect->GetFloat("x1", 0), rect->GetFloat("y1", 0), rect->GetFloat("x2", 1),
                                  rect->GetFloat("y2", 1)};
  }
  key.blank = table.GetBool("blank", false);
  key.blendMode = ReadInt(table, "blendMode", 0);
  key.rotateDirection = ReadInt(table, "rotateDirection", 0);
  // Negative rotation counts become 0.
  key.rotateTimes = std::max(ReadInt(table, "rotateTimes", 0), 0);
  if (std::unique_ptr<TLuaTable> tweens = table.Table("tweens")) {
    int count = tweens->Length();
    // The list is read from 1 up to its length; holes, non-table entries and tweens that ReadTween
    // rejects are skipped.
    for (int i = 1; i <= count; ++i) {
      std::unique_ptr<TLuaTable> entry = tweens->Table(i);
      if (!entry) continue;
      if (std::unique_ptr<Tween> tween = ReadTween(*entry)) key.tweens.push_back(std::move(tween));
    }
  }
  return key;
}

KeyframeTimeline ReadKeyframeTimeline(const TLuaTable& table, double multiplier) {
  std::vector<Keyframe> keys;
  if (std::unique_ptr<TLuaTable> list = table.Table("keyframes")) {
    // Every table value in "keyframes" becomes a key, in the order ForEach visits them; values
    // that are not tables are skipped.
    list->ForEach([&keys, multiplier](const TLuaObjectWrapper&, const TLuaObjectWrapper& value) {
      if (std::unique_ptr<TLuaTable> entry = value.AsTable()) keys.push_back(ReadKeyframe(*entry, multiplier));
    });
  }
  return KeyframeTimeline(std::move(keys));
}

AnimatorSettings ReadAnimatorSettings(const TLuaTable& table) {
  AnimatorSettings settings;
  settings.transformPointInPixels = table.GetBool("transformPointInPixels", false);
  // A negative repeat count becomes 0, which means looping for ever.
  settings.repeatCount = std::max(ReadInt(table, "repeatCount", 1), 0);
  settings.autoRewind = table.GetBool("autoRewind", false);
  settings.orientToPath = table.GetBool("orientToPath", false);
  settings.autoPlay = table.GetBool("autoPlay", false);
  if (std::unique_ptr<TLuaTable> point = table.Table("transformationPoint")) {
    settings.transformationPoint = Lanternkit::TPoint{point->GetFloat("x", 0), point->GetFloat("y", 0)};
  }
  if (std::unique_ptr<TLuaTable> matrix = table.Table("positionMatrix")) {
    Lanternkit::TMatrix2D& m = settings.positionMatrix;
    m.tx = matrix->GetFloat("x", 0);
    m.ty = matrix->GetFloat("y", 0);
    // The rotation is read in degrees and turned into radians, so 90 gives pi / 2.
    SetScaleThenRotation(m, matrix->GetFloat("scaleX", 1), matrix->GetFloat("scaleY", 1),
                         matrix->GetFloat("rotation", 0) * kPi / 180.0f);
  }
  return settings;
}

Animator::Animator(const TLuaTable& table, std::unique_ptr<AnimatedObject> entity, double multiplier)
    : Animator(ReadAnimatorSettings(table),
               ReadKeyframeTimeline(table, table.GetNumber("keyframeMultiplier", multiplier)), nullptr) {
  if (std::unique_ptr<TLuaTable> commands = table.Table("commands")) {
    commands->ForEach([this, multiplier](const TLuaObjectWrapper& key, const TLuaObjectWrapper& value) {
      std::unique_ptr<Lanternkit::TLuaFunction> function = value.AsFunction();
      if (!key.IsNumber() || !function) return;
      // Unlike keyframe indices, the key is truncated before scaling: key 2.7 with multiplier 1.5
      // gives 2 * 1.5 = 3. Key 1 gives 1.5, which the cast below truncates to frame 1.
      double frame = std::trunc(key.ToNumber()) * multiplier;
      // Written as a negated range test, so a NaN frame is also rejected, along with frames
      // outside the timeline.
      if (!(frame >= 0 && frame < timeline_.FrameCount())) return;
      SetFrameAction(static_cast<int>(frame), std::make_unique<LuaAction>(std::move(function)));
    });
  }
  // The base is captured, and autoPlay starts, only now that the frame actions are in place.
  Attach(std::move(entity));
}

}  // namespace KIV::Core::Tweening
