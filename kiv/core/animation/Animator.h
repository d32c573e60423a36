// Plays a keyframe timeline on one animated object, frame by frame. Every property is applied
// relative to the object's state when it was attached: positions are offsets from where the pivot
// was, scales and alpha are factors, angles are added.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/core/Types.h"
#include "kiv/core/animation/AnimatedObject.h"
#include "kiv/core/animation/KeyframeTimeline.h"
#include "kiv/core/base/Handle.h"

namespace Lanternkit {
class TLuaTable;
}

namespace KIV::Core::Tweening {

// The animator's own keys, apart from the timeline and the frame actions.
struct AnimatorSettings {
  bool transformPointInPixels = false;
  int repeatCount = 1;  // passes; 0 = for ever
  bool autoRewind = false;
  bool orientToPath = false;
  bool autoPlay = false;
  std::optional<Lanternkit::TPoint> transformationPoint;  // fractions of the bounds, or pixels
  Lanternkit::TMatrix2D positionMatrix;                   // applied to the keyframe x, y offsets
};

// An object, so that code it runs (frame and end actions) can tell through a Handle whether it
// was destroyed meanwhile.
class Animator : public Object {
 public:
  // Work run when a frame is reached or the last pass ends.
  class Action {
   public:
    virtual ~Action() = default;
    virtual void Run(Animator& animator) = 0;
  };

  // Attaches the entity when one is given.
  Animator(AnimatorSettings settings, KeyframeTimeline timeline, std::unique_ptr<AnimatedObject> entity = nullptr);
  // From a keyframe table: its keys, its timeline (frame = index x "keyframeMultiplier", by default
  // `multiplier`) and its "commands" (at frame = key x `multiplier`), then attaches the entity.
  Animator(const Lanternkit::TLuaTable& table, std::unique_ptr<AnimatedObject> entity, double multiplier);
  virtual ~Animator();
  Animator(const Animator&) = delete;
  Animator& operator=(const Animator&) = delete;

  // Takes the adapter (null changes nothing) and captures the object's present state as the base.
  void Attach(std::unique_ptr<AnimatedObject> entity);
  // Captures the base again from the object's present state.
  void Reattach();
  // Shows the frame (clamped into the timeline) and, with runActions, runs its frame action.
  void GotoFrame(int frame, bool runActions);
  void Play();
  // Stops and shows frame 0.
  void Reset();
  // Stops on the last frame, or on frame 0 with auto-rewind.
  void End();
  // The next frame, or the next pass, or the end.
  void Advance();
  void Update();

  bool IsPlaying() const { return playing_; }
  void SetRepeatCount(int count) { settings_.repeatCount = count < 0 ? 0 : count; }
  int GetRepeatCount() const { return settings_.repeatCount; }
  void SetAutoRewind(bool autoRewind) { settings_.autoRewind = autoRewind; }
  int LoopsDone() const { return loopsDone_; }
  int CurrentFrame() const { return currentFrame_; }
  int LastFrame() const { return lastFrame_; }

  void SetEndAction(std::unique_ptr<Action> action);
  Action* GetEndAction() const { return endAction_.get(); }
  // Replaces the action at the frame; null removes it; frames outside the timeline are dropped.
  void SetFrameAction(int frame, std::unique_ptr<Action> action);
  bool HasFrameAction(int frame) const { return frameActions_.count(frame) != 0; }

  const KeyframeTimeline& GetTimeline() const { return timeline_; }
  AnimatedObject* GetEntity() const { return entity_.get(); }
  const AnimatorSettings& Settings() const { return settings_; }
  Lanternkit::TPoint Pivot() const { return pivot_; }
  Lanternkit::TPoint BasePosition() const { return basePosition_; }

 private:
  void CaptureBase();
  void ShowFrame(int frame, const Keyframe& key);

  AnimatorSettings settings_;
  KeyframeTimeline timeline_;
  std::unique_ptr<AnimatedObject> entity_;
  std::unique_ptr<Action> endAction_;
  int endActionVersion_ = 0;
  std::map<int, std::unique_ptr<Action>> frameActions_;

  int loopsDone_ = 0;
  bool playing_ = false;
  int lastFrame_ = -1;
  int currentFrame_ = -1;

  Lanternkit::TPoint pivot_;
  Lanternkit::TEdgeRect localBounds_;
  float baseScaleX_ = 0, baseScaleY_ = 0, baseSkewX_ = 0, baseSkewY_ = 0;  // degrees
  Lanternkit::TPoint basePosition_;
  float baseAlpha_ = 1;
  Lanternkit::TMatrix2D baseMatrix_;

};

}  // namespace KIV::Core::Tweening
