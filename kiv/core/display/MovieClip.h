// A container with a timeline: its children's keyframe animations are driven frame by frame by the
// clip, and script functions can be attached to frames. With the game's keyframe multiplier set,
// the clip runs in real time: frame numbers are milliseconds on the clock of its screen state.
#pragma once

#include <map>
#include <memory>

#include "kiv/core/display/DisplayObjectContainer.h"

namespace Lanternkit {
class TClock;
class TLuaFunction;
}  // namespace Lanternkit

namespace KIV::Core {

namespace Tweening {
class Animator;
}

class MovieClip : public DisplayObjectContainer {
  KIV_OBJECT_TYPE(MovieClip, DisplayObjectContainer)

 public:
  // Work attached to a frame of the timeline.
  class Action {
   public:
    virtual ~Action() = default;
    virtual void Run(MovieClip& clip) = 0;
  };
  // A script function, run through the game's script host.
  class LuaAction : public Action {
   public:
    explicit LuaAction(std::unique_ptr<Lanternkit::TLuaFunction> function);
    ~LuaAction() override;
    void Run(MovieClip& clip) override;

   private:
    std::unique_ptr<Lanternkit::TLuaFunction> function_;
  };

  MovieClip();
  ~MovieClip() override;

  // Reads the container keys, then "repeatCount" and "commands".
  void Init(const Lanternkit::TWindowStyle& style) override;
  // Re-bases the child animations and starts playing when "autoPlay" (default true) allows.
  void InitAfterChildren(const Lanternkit::TWindowStyle& style) override;
  void AttachChildAnimation(DisplayObject& child, const Lanternkit::TLuaTable& table) override;
  void Update() override;
  void OnAddedToStage(Stage* stage) override;
  void OnRemovedFromStage(Stage* stage) override;

  void Play();
  void Stop();
  void Restart();
  void GotoFrame(int frame, bool runActions);
  // Replaces the action at the frame; null removes it.
  void SetFrameAction(int frame, std::unique_ptr<Action> action);
  // Ignored while playing or for an object that is not a child of this clip.
  void AttachAnimation(DisplayObject& child, const Lanternkit::TLuaTable& table, bool sync);

  // Removing children also drops their animators; deleting them all also resets the timeline.
  bool RemoveChild(DisplayObject* child) override;
  DisplayObject* RemoveChildAt(int index) override;
  void DeleteAllChildren() override;

  int GetCurrentFrame() const { return currentFrame_; }
  int GetFrameCount() const { return frameCount_; }
  void SetFrameCount(int count) { frameCount_ = count < 1 ? 1 : count; }
  bool IsPlaying() const { return playing_; }
  bool IsRealTime() const { return realTime_; }
  void SetRealTime(bool realTime) { realTime_ = realTime; }
  int GetLoops() const { return loops_; }
  int GetRepeatCount() const { return repeatCount_; }
  void SetRepeatCount(int count) { repeatCount_ = count < 0 ? 0 : count; }
  void SetClock(Lanternkit::TClock* clock) { clock_ = clock; }
  size_t AnimatorCount() const { return animators_.size(); }

 private:
  int Now() const;
  // Runs the actions after `from` up to and including `to`; false when an action moved or stopped
  // the clip (the run then ends).
  bool RunActionsBetween(int from, int to, int target);
  void ShowFrameOnChildren();
  void DropAnimatorsOfGoneChildren();
  static int Multiplier();

  Lanternkit::TClock* clock_ = nullptr;
  int currentFrame_ = 0;
  int frameCount_ = 1;
  bool playing_ = false;
  bool realTime_ = false;
  bool wasShown_ = false;
  bool firstUpdate_ = true;
  std::map<int, std::unique_ptr<Action>> actions_;
  std::map<Object::Id, std::unique_ptr<Tweening::Animator>> animators_;
  int loops_ = 0;
  int repeatCount_ = 1;
  int startTime_ = 0;
};

}  // namespace KIV::Core
