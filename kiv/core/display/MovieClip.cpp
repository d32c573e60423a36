/*
 * Plays a container's timeline. Children get tweening animators from their "animation" tables, and
 * frame actions from the "commands" table run as the current frame passes them. Update advances
 * the frame by the clock in real-time mode, or by one per update otherwise, then wraps, counts
 * loops and updates the children. GotoFrame runs the actions and pushes the frame to every
 * animator. Actions are script calls that may jump, stop or delete the clip, so each step after
 * one checks a Handle before going on.
 */
#include "kiv/core/display/MovieClip.h"

#include <cmath>
#include <vector>

#include "engine/core/EngineTime.h"
#include "engine/core/Task.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/display/AnimatedEntity.h"
#include "kiv/core/animation/Animator.h"
#include "kiv/core/display/DisplayServices.h"
#include "kiv/core/display/Stage.h"

namespace KIV::Core {

using Lanternkit::TLuaTable;

// --- actions ---

MovieClip::LuaAction::LuaAction(std::unique_ptr<Lanternkit::TLuaFunction> function) : function_(std::move(function)) {}
MovieClip::LuaAction::~LuaAction() = default;

void MovieClip::LuaAction::Run(MovieClip&) {
  // The owning script runs the call now, or hands it to its waiting coroutine.
  if (function_ && function_->IsFunction()) function_->Call();
}

// --- clip ---

MovieClip::MovieClip() = default;
MovieClip::~MovieClip() = default;

int MovieClip::Multiplier() {
  return DisplayServices::Current().DefaultKeyframeMultiplier();
}

int MovieClip::Now() const { return clock_ ? clock_->GetTime() : Lanternkit::EngineNow(); }

void MovieClip::Init(const Lanternkit::TWindowStyle& style) {
  DisplayObjectContainer::Init(style);
  // With a nonzero multiplier, frames are the milliseconds since startTime_.
  realTime_ = Multiplier() != 0;
  SetRepeatCount(Lanternkit::LuaNumberTo<int>(style.GetNumber("repeatCount", 1)));
  if (std::unique_ptr<TLuaTable> commands{style.GetTable("commands")}) {
    // Keys are script frame numbers scaled by the multiplier: with multiplier 40, key 3 becomes
    // frame 120. A zero multiplier counts keys as frames.
    int multiplier = Multiplier() == 0 ? 1 : Multiplier();
    commands->ForEach([&](const Lanternkit::TLuaObjectWrapper& key, const Lanternkit::TLuaObjectWrapper& value) {
      std::unique_ptr<Lanternkit::TLuaFunction> function = value.AsFunction();
      if (!key.IsNumber() || !function) return;  // other entries are ignored
      double frame = key.ToNumber() * multiplier;
      // Negative, NaN and very large frames are dropped.
      if (!(frame >= 0 && frame < 1.0e7)) return;
      SetFrameAction(static_cast<int>(frame), std::make_unique<LuaAction>(std::move(function)));
    });
  }
}

void MovieClip::InitAfterChildren(const Lanternkit::TWindowStyle& style) {
  // Animators of children that are no longer held are dropped before the rest are reattached.
  DropAnimatorsOfGoneChildren();
  for (auto& [id, animator] : animators_) animator->Reattach();
  if (IsVisible() && style.GetBool("autoPlay", true)) {
    Play();
  } else {
    GotoFrame(0, false);
  }
}

void MovieClip::AttachChildAnimation(DisplayObject& child, const TLuaTable& table) {
  AttachAnimation(child, table, false);
}

void MovieClip::AttachAnimation(DisplayObject& child, const TLuaTable& table, bool sync) {
  // Nothing is attached while the clip is playing or to a child of another parent. Any earlier
  // animator of the same child id is replaced.
  if (playing_ || child.GetParent() != this) return;
  animators_.erase(child.GetId());
  int multiplier = Multiplier() == 0 ? 1 : Multiplier();
  auto animator = std::make_unique<Tweening::Animator>(table, std::make_unique<Tweening::AnimatedEntity>(&child),
                                                       static_cast<double>(multiplier));
  // The clip decides the frames: no passes or rewinds of the animator's own.
  animator->SetRepeatCount(0);
  animator->SetAutoRewind(false);
  animator->Reattach();
  int length = animator->GetTimeline().FrameCount();
  animators_[child.GetId()] = std::move(animator);
  if (sync) GotoFrame(currentFrame_, false);
  // frameCount_ grows to the longest animator timeline and never shrinks here.
  if (length > frameCount_) frameCount_ = length;
}

void MovieClip::SetFrameAction(int frame, std::unique_ptr<Action> action) {
  if (action) {
    actions_[frame] = std::move(action);
  } else {
    actions_.erase(frame);
  }
}

void MovieClip::OnAddedToStage(Stage* stage) {
  StageHost* host = stage ? stage->GetHost() : nullptr;
  clock_ = host ? &host->GetClock() : nullptr;
}

void MovieClip::OnRemovedFromStage(Stage*) { clock_ = nullptr; }

void MovieClip::Play() {
  // Play needs at least 2 frames and a visible clip. startTime_ is set back by the current frame
  // so real time resumes there: at frame 30 and time 1000, startTime_ becomes 970.
  if (frameCount_ < 2 || playing_ || !IsVisible()) return;
  playing_ = true;
  startTime_ = Now() - currentFrame_;
  GotoFrame(currentFrame_, false);
}

void MovieClip::Stop() {
  // A hidden clip keeps playing_ set.
  if (frameCount_ > 1 && playing_ && IsVisible()) playing_ = false;
}

void MovieClip::Restart() {
  if (frameCount_ < 2) return;
  loops_ = 0;
  // While stopped, startTime_ is 0 and Play sets it later.
  startTime_ = playing_ ? Now() : 0;
  GotoFrame(0, false);
}

bool MovieClip::RunActionsBetween(int from, int to, int target) {
  // Copies the frame numbers first: an action may replace the actions.
  std::vector<int> frames;
  // upper_bound excludes `from`: going from 3 to 6 runs the actions at 4, 5 and 6.
  for (auto it = actions_.upper_bound(from); it != actions_.end() && it->first <= to; ++it) frames.push_back(it->first);
  for (int frame : frames) {
    auto it = actions_.find(frame);
    if (it == actions_.end()) continue;
    const Handle<DisplayObject> watch(this);
    it->second->Run(*this);
    if (!watch.Alive()) return false;
    // An action that calls GotoFrame changes currentFrame_, and the remaining actions are skipped.
    if (currentFrame_ != target) return false;  // the action jumped
    if (!playing_) {
      // The clip stops on the action's own frame, not on the target.
      currentFrame_ = frame;  // the action stopped the clip here
      return false;
    }
  }
  return true;
}

void MovieClip::GotoFrame(int target, bool runActions) {
  // Frames outside the timeline are ignored.
  if (target >= frameCount_ || target < 0) return;
  const Handle<DisplayObject> watch(this);
  int old = currentFrame_;
  currentFrame_ = target;
  if (target != old) {
    // Passed actions run only while playing with runActions set. Otherwise only the target's
    // action runs. In a 10-frame clip, going from 8 to 2 runs frame 9, then frames 0 through 2,
    // because from is -1.
    if (playing_ && runActions && !actions_.empty() && frameCount_ > 1) {
      if (target > old) {
        RunActionsBetween(old, target, target);
      } else if (RunActionsBetween(old, frameCount_ - 1, target)) {
        RunActionsBetween(-1, target, target);  // the timeline wrapped
      }
    } else if (auto it = actions_.find(target); it != actions_.end()) {
      it->second->Run(*this);
    }
  }
  // An action may have deleted the clip.
  if (!watch.Alive()) return;
  ShowFrameOnChildren();
}

void MovieClip::ShowFrameOnChildren() {
  DropAnimatorsOfGoneChildren();
  for (auto& [id, animator] : animators_) animator->GotoFrame(currentFrame_, false);
}

void MovieClip::DropAnimatorsOfGoneChildren() {
  for (auto it = animators_.begin(); it != animators_.end();) {
    Object* child = Object::Find(it->first);
    // Ids are looked up again because a child may be gone or held by another container.
    if (!child || IndexOf(static_cast<DisplayObject*>(child)) < 0) {
      it = animators_.erase(it);
    } else {
      ++it;
    }
  }
}

bool MovieClip::RemoveChild(DisplayObject* child) {
  // The animator is erased before the base class removes the child.
  if (child) animators_.erase(child->GetId());
  return DisplayObjectContainer::RemoveChild(child);
}

DisplayObject* MovieClip::RemoveChildAt(int index) {
  if (DisplayObject* child = ChildAt(index)) animators_.erase(child->GetId());
  return DisplayObjectContainer::RemoveChildAt(index);
}

void MovieClip::DeleteAllChildren() {
  animators_.clear();
  DisplayObjectContainer::DeleteAllChildren();
  loops_ = 0;
  currentFrame_ = 0;
  // The clip drops back to one frame, while its frame actions stay.
  frameCount_ = 1;
  playing_ = false;
}

void MovieClip::Update() {
  const Handle<DisplayObject> watch(this);
  bool shown = IsShown();
  // The clip restarts when it becomes shown again, but not on its first update.
  if (!firstUpdate_ && !wasShown_ && shown) Restart();
  if (!watch.Alive()) return;
  if (shown) {
    if (playing_ && frameCount_ > 1) {
      // A repeat count of 0 loops forever.
      if (repeatCount_ != 0 && loops_ >= repeatCount_) {
        startTime_ = 0;
        Stop();
      } else {
        int now = Now();
        // In real time, a startTime_ of 1000 and a now of 1250 give frame 250.
        int frame = realTime_ ? now - startTime_ : currentFrame_ + 1;
        if (frame < 0) frame = 0;  // the clock went back
        if (frame >= frameCount_) {
          if (repeatCount_ != 0) {
            // With 100 frames, frame 250 and repeat count 3, loops becomes 2, startTime_ becomes
            // now - 50 and the frame is 50. Reaching the count pins the frame to 99, and the next
            // Update stops the clip.
            loops_ += frame / frameCount_;
            if (loops_ >= repeatCount_) frame = frameCount_ - 1;
          }
          startTime_ = now - (frame % frameCount_);
          frame %= frameCount_;
        }
        GotoFrame(frame, true);
        if (!watch.Alive()) return;
      }
    }
    // Children update only while the clip is shown.
    DisplayObjectContainer::Update();
    if (!watch.Alive()) return;
  }
  wasShown_ = shown;
  firstUpdate_ = false;
}

}  // namespace KIV::Core
