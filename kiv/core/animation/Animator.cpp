/*
 * Plays a keyframe timeline on an attached object. Attach or Reattach captures the object's
 * matrix, alpha and bounds as the base. Each GotoFrame then combines the timeline's channel values
 * with that base to set the object's matrix, alpha, tint, crop, blend mode and visibility. Update
 * steps one frame per call while playing, and Advance counts passes against the repeat count,
 * running the end action before End stops the animator. Frame and end actions are moved out while
 * they run and put back afterwards, and a Handle checks whether the animator survived them.
 */
#include "kiv/core/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "kiv/core/base/MatrixAxes.h"

namespace KIV::Core::Tweening {

using Lanternkit::TMatrix2D;
using Lanternkit::TPoint;

Animator::Animator(AnimatorSettings settings, KeyframeTimeline timeline, std::unique_ptr<AnimatedObject> entity)
    : settings_(std::move(settings)), timeline_(std::move(timeline)) {
  // A negative repeat count becomes 0, which Advance treats as looping for ever.
  settings_.repeatCount = std::max(settings_.repeatCount, 0);
  Attach(std::move(entity));
}

Animator::~Animator() = default;

void Animator::Attach(std::unique_ptr<AnimatedObject> entity) {
  if (!entity) return;
  entity_ = std::move(entity);
  Reattach();
}

void Animator::Reattach() {
  // With no object, or one that has gone, the earlier base and play state stay as they were.
  if (!entity_ || !entity_->IsAlive()) return;
  CaptureBase();
  if (settings_.autoPlay) {
    playing_ = true;
    loopsDone_ = 0;
    GotoFrame(0, true);
  }
}

void Animator::CaptureBase() {
  TMatrix2D m = entity_->GetMatrix();
  baseScaleX_ = XAxisLength(m);
  baseScaleY_ = YAxisLength(m);
  // Skew X comes from the y axis angle and skew Y from the x axis angle, matching ShowFrame, which
  // builds c and d from skewX and a and b from skewY.
  baseSkewX_ = YAxisAngle(m) * kRadiansToDegrees;
  baseSkewY_ = XAxisAngle(m) * kRadiansToDegrees;
  baseAlpha_ = entity_->GetAlpha();
  baseMatrix_ = m;
  localBounds_ = entity_->GetLocalBounds();
  if (settings_.transformationPoint) {
    // A fractional point is scaled by the bounds: x 0.5 on bounds with left 10 and width 40 gives
    // pivot x 10 + 0.5 * 40 = 30; in pixels it is added to left and top unscaled.
    float width = settings_.transformPointInPixels ? 1.0f : static_cast<float>(localBounds_.Width());
    float height = settings_.transformPointInPixels ? 1.0f : static_cast<float>(localBounds_.Height());
    pivot_ = {static_cast<float>(localBounds_.left) + settings_.transformationPoint->x * width,
              static_cast<float>(localBounds_.top) + settings_.transformationPoint->y * height};
    // The base position is where the pivot sits now, so keyframe x and y move the pivot away from
    // that spot.
    basePosition_ = m.Apply(pivot_);
  } else {
    pivot_ = {};
    basePosition_ = {m.tx, m.ty};
  }
}

void Animator::GotoFrame(int frame, bool runActions) {
  if (!entity_ || !entity_->IsAlive()) return;
  // The frame is clamped, so asking for frame 12 on a 10-frame timeline shows frame 9.
  currentFrame_ = std::clamp(frame, 0, timeline_.FrameCount() - 1);
  const Keyframe* key = timeline_.KeyframeAtOrBefore(currentFrame_, kChannelAll);
  // The object ends up hidden on a blank key and shown otherwise; it is set once so that an
  // animated widget does not lose its mouse capture on every frame.
  if (key->blank) {
    entity_->SetVisible(false);
  } else {
    ShowFrame(currentFrame_, *key);
  }
  lastFrame_ = currentFrame_;
  if (!runActions) return;
  auto found = frameActions_.find(currentFrame_);
  if (found == frameActions_.end() || !found->second) return;
  int actionFrame = currentFrame_;
  // The action leaves its slot while it runs, so Run may replace or remove the action at its own
  // frame without destroying the object being run. Removal erases the slot and replacement fills
  // it, and either one stops the put-back below.
  std::unique_ptr<Action> running = std::move(found->second);
  const Handle<Animator> watch(this);
  running->Run(*this);
  // The action may have destroyed the animator, so no member may be touched after that.
  if (!watch.Alive()) return;
  // Put the action back unless it was replaced or removed while it ran.
  auto slot = frameActions_.find(actionFrame);
  if (slot != frameActions_.end() && !slot->second) slot->second = std::move(running);
}

void Animator::ShowFrame(int frame, const Keyframe& key) {
  const KeyframeTimeline& t = timeline_;
  float x = t.ValueAt(frame, kChannelX);
  float y = t.ValueAt(frame, kChannelY);
  // The keyframe offsets pass through positionMatrix before they are added to the base position.
  TPoint position = settings_.positionMatrix.Apply({x, y}) + basePosition_;
  float sx = t.ValueAt(frame, kChannelScaleX) * baseScaleX_;
  float sy = t.ValueAt(frame, kChannelScaleY) * baseScaleY_;
  float skewX, skewY;
  if (settings_.orientToPath) {
    // The path angle points from this frame's x, y to the next frame's, and it is added to both
    // base skews, so a next point 1 right and 1 down (y growing) gives 45 degrees.
    float angle = std::atan2(t.ValueAt(frame + 1, kChannelY) - y, t.ValueAt(frame + 1, kChannelX) - x) *
                  kRadiansToDegrees;
    skewX = baseSkewX_ + angle;
    skewY = baseSkewY_ + angle;
  } else {
    skewX = t.ValueAt(frame, kChannelSkewX) + baseSkewX_;
    skewY = t.ValueAt(frame, kChannelSkewY) + baseSkewY_;
  }
  float alpha = t.ValueAt(frame, kChannelAlpha) * baseAlpha_;

  TMatrix2D m;
  // The x axis is (cos, sin) of skewY scaled by sx, and the y axis is (-sin, cos) of skewX scaled
  // by sy, so equal skews make a plain rotation.
  m.a = sx * std::cos(skewY * kDegreesToRadians);
  m.b = sx * std::sin(skewY * kDegreesToRadians);
  m.c = -sy * std::sin(skewX * kDegreesToRadians);
  m.d = sy * std::cos(skewX * kDegreesToRadians);
  // The pivot lands on the animated position.
  TPoint turnedPivot = m.ApplyVector(pivot_);
  // The translation makes m map the pivot onto the animated position: the linear part applied to
  // the pivot, plus (tx, ty), equals position.
  m.tx = position.x - turnedPivot.x;
  m.ty = position.y - turnedPivot.y;

  entity_->SetAlpha(alpha);
  entity_->SetMatrix(m);
  // Tint and crop are set only where the timeline gives them; elsewhere the object keeps whatever
  // it had.
  if (auto color = t.ColorAt(frame)) entity_->SetTint(*color);
  if (auto rect = t.SourceRectAt(frame)) entity_->SetSourceRect(&*rect);
  entity_->SetBlendMode(key.blendMode);
  entity_->SetVisible(true);
}

void Animator::Play() {
  playing_ = true;
  loopsDone_ = 0;
  GotoFrame(0, true);
}

void Animator::Reset() {
  playing_ = false;
  loopsDone_ = 0;
  GotoFrame(0, true);
}

void Animator::End() {
  playing_ = false;
  loopsDone_ = 0;
  if (settings_.autoRewind) {
    GotoFrame(0, true);
  } else if (currentFrame_ != timeline_.FrameCount() - 1) {
    GotoFrame(timeline_.FrameCount() - 1, true);
  }
}

void Animator::Advance() {
  if (currentFrame_ < timeline_.FrameCount() - 1) {
    GotoFrame(currentFrame_ + 1, true);
    return;
  }
  // A repeat count of 2 on 3 frames plays 0, 1, 2, wraps to 0 with one loop done, plays 1 and 2
  // again, then reaches 2 loops and ends. A count of 0 skips this block and wraps every time.
  if (settings_.repeatCount != 0) {
    ++loopsDone_;
    if (loopsDone_ >= settings_.repeatCount) {
      if (endAction_) {
        std::unique_ptr<Action> running = std::move(endAction_);
        int version = endActionVersion_;
        const Handle<Animator> watch(this);
        running->Run(*this);
        if (!watch.Alive()) return;
        // Put the action back unless it was replaced or cleared while it ran.
        if (endActionVersion_ == version) endAction_ = std::move(running);
      }
      // End runs whether or not an end action exists.
      End();
      return;
    }
  }
  GotoFrame(0, true);
}

void Animator::Update() {
  if (playing_) Advance();
}

void Animator::SetEndAction(std::unique_ptr<Action> action) {
  endAction_ = std::move(action);
  ++endActionVersion_;
}

void Animator::SetFrameAction(int frame, std::unique_ptr<Action> action) {
  if (!action) {
    frameActions_.erase(frame);
    return;
  }
  // Null removes the entry whatever the frame, because that check comes first; a real action
  // outside 0 to FrameCount - 1 is dropped.
  if (frame < 0 || frame >= timeline_.FrameCount()) return;
  frameActions_[frame] = std::move(action);
}

}  // namespace KIV::Core::Tweening
