/*
 * The rhythm mini-game screen. LoadGame reads the note pattern, then creates the ball layer, the
 * pads with their generators and the cursor, in that order, so the cursor is added last.
 * OnPlayStarted swaps in the music, picks a random generator and starts a repeating beat task
 * every kBeatMs. Each beat takes the next note in a cycle: a 1 throws a ball from the current
 * generator, and any other value moves to a different generator. UpdateGame advances every ball by
 * the clock's delta, pad presses hit or miss through the pad's generator, and each resolved ball
 * reports back to OnBallResolved for scoring and feedback.
 */
#include "minigames/ravingballs/StateMGRavingBalls.h"

#include <cmath>

#include "engine/assets/StringTable.h"
#include "engine/core/Log.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/shell/Game.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "sunreef/hud/SRMiniMessage.h"
#include "sunreef/level/Effects.h"

namespace KIV::RavingBalls::States {

namespace {

Core::DisplayObjectContainer* ContainerOf(const Core::Handle<Core::DisplayObject>& handle) {
  Core::DisplayObject* object = handle.Get();
  return object ? object->AsContainer() : nullptr;
}

}  // namespace

bool RBBeatTimer::Animate() {
  // Due() is already the next beat: this one was due an interval earlier.
  screen_.Beat(Now() - (Due() - Interval()));
  return true;  // the screen owns the task
}

StateMGRavingBalls::StateMGRavingBalls() : beat_(new RBBeatTimer(*this)) {
  // The beat runs on the screen's own clock.
  beat_->SetClock(&GetClock());
  GetTasks().Add(beat_);
  // The track starts with the beat, not with the screen.
  SetMusicFollowsStack(false);
}

StateMGRavingBalls::~StateMGRavingBalls() {
  beat_->Stop();
  // The timer is deleted only when Remove reports that the task list still held it.
  if (GetTasks().Remove(beat_)) delete beat_;
}

Core::DisplayObjectContainer& StateMGRavingBalls::Display() {
  Core::DisplayObjectContainer* main = GetMainContainer();
  // Falls back to the stage when there is no main container.
  return main ? *main : GetStage();
}

Core::DisplayObjectContainer* StateMGRavingBalls::GetBallLayer() const { return ContainerOf(ballLayer_); }

// --- loading ---

void StateMGRavingBalls::LoadGame(const Lanternkit::TWindowStyle& style) {
  messageFont_ = Sunreef::HudFont::Read(style, "miniMessageFont", 10);
  wrongColor_ = style.GetColor("miniMessageWrongColor", {1, 0, 0, 1});
  if (std::unique_ptr<Lanternkit::TLuaTable> notes{style.GetTable("notes")}) {
    int count = notes->Length();
    // A note that is not a number reads as 0 and acts as a switch note.
    for (int i = 1; i <= count; ++i) pattern_.push_back(notes->GetNumber(i, 0));
  }
  auto* balls = new Core::DisplayObjectContainer();
  Display().AddChild(balls, false);
  // Held as a handle, so GetBallLayer answers null once the layer is destroyed.
  ballLayer_ = Core::Handle<Core::DisplayObject>(balls);
  ReadGenerators(style);
  auto* cursor = new RBCursor();
  Display().AddChild(cursor, false);
  cursor_ = Core::Handle<Core::DisplayObject>(cursor);
}

void StateMGRavingBalls::ReadGenerators(const Lanternkit::TWindowStyle& style) {
  std::unique_ptr<Lanternkit::TLuaTable> table{style.GetTable("generators")};
  if (!table) return;
  // One distance and one time serve every lane.
  float distance = table->GetFloat("distance", 0);
  float time = table->GetFloat("time", 0);
  Core::DisplayObject* found = GetStage().FindChildByName("rbInputContainer");
  Core::DisplayObjectContainer* pads = found ? found->AsContainer() : nullptr;
  // Pads go into the container named rbInputContainer, or into the display when there is none.
  if (!pads) pads = &Display();
  int count = table->Length();
  for (int i = 1; i <= count; ++i) {
    std::unique_ptr<Lanternkit::TLuaTable> entry = table->Table(i);
    if (!entry) continue;
    Lanternkit::TPoint direction = TimeManagement::ReadPoint(*entry, "direction", {0, 0});
    std::string colour = entry->GetString("color", "red");
    // A lane needs a direction, a length and a time: anything else would divide by zero.
    if (!RBGenerator::IsValid(direction, distance, time)) {
      Lanternkit::LogPrintf("Rhythm drums: generator %d has no lane (direction, distance, time); left out", i);
      continue;
    }
    auto* pad = new RBBallInput(colour, GetId());
    pad->SetPosition(TimeManagement::ReadPoint(*entry, "pos", {0, 0}));
    pads->AddChild(pad, false);
    generators_.push_back(std::make_unique<RBGenerator>(*pad, colour, direction, distance, time));
    // Pad and generator point at each other; generators_ owns the generator, and the pad becomes a
    // child of its container.
    pad->SetGenerator(generators_.back().get());
  }
  if (generators_.empty()) Lanternkit::LogPrintf("Rhythm drums: no pads; no ball will come");
}

// --- play ---

void StateMGRavingBalls::OnPlayStarted() {
  if (Core::Game* game = Core::Game::Current()) game->Music().SwapSound(kMusic);
  if (!generators_.empty()) current_ = static_cast<size_t>(Random().Index(static_cast<int>(generators_.size())));
  // Starting the frame clock here makes the first UpdateGame delta count from the start of play.
  lastFrame_ = GetClock().GetTime();
  beat_->Schedule(kBeatMs, true, false, true);
}

void StateMGRavingBalls::Exit(Object* owner) {
  beat_->Stop();
  StateMiniGame::Exit(owner);
}

void StateMGRavingBalls::PickOtherGenerator() {
  int count = static_cast<int>(generators_.size());
  // With fewer than two generators, the current one stays.
  if (count < 2) return;
  size_t next = current_;
  while (next == current_) next = static_cast<size_t>(Random().Index(count));
  current_ = next;
}

Lanternkit::TPoint StateMGRavingBalls::LightOffset(Lanternkit::TPoint spawn) {
  // A random axis, and a reach spread uniformly up to kLightReach.
  bool alongX = Random().Uniform() < 0.5;
  float reach = static_cast<float>(Random().Uniform()) * kLightReach;
  float coordinate = alongX ? spawn.x : spawn.y;
  // The step points toward 0 on that axis: spawn (300, -50) along x gives (-reach, 0).
  float step = coordinate >= 0 ? -reach : reach;
  return alongX ? Lanternkit::TPoint{step, 0} : Lanternkit::TPoint{0, step};
}

void StateMGRavingBalls::Beat(int lateMs) {
  // With no notes, or nothing remaining, the note index does not advance.
  if (pattern_.empty() || Remaining() == 0) return;
  double note = pattern_[nextNote_];
  nextNote_ = (nextNote_ + 1) % pattern_.size();
  Core::DisplayObjectContainer* layer = GetBallLayer();
  // Only an exact 1 throws; the note is used up even when nothing can be thrown.
  if (note == 1) {
    if (generators_.empty() || !layer) return;
    RBGenerator& generator = *generators_[current_];
    RBBall* ball = generator.Spawn(*layer, LightOffset(generator.GetSpawnPoint()));
    ++thrown_;
    // A late beat throws its ball as far on as it would be had the beat been on time.
    ball->Advance(lateMs);
  } else {
    PickOtherGenerator();
  }
}

void StateMGRavingBalls::UpdateGame() {
  int now = GetClock().GetTime();
  int dt = now - lastFrame_;
  lastFrame_ = now;
  Core::DisplayObjectContainer* layer = GetBallLayer();
  // lastFrame_ has already moved, so a skipped frame's time is not carried over.
  if (!layer || dt <= 0) return;
  // Handles are collected first, because Advance can make a ball vanish and change the layer's
  // children; a vanished ball's handle then answers null.
  std::vector<Core::Handle<RBBall>> balls;
  for (int i = 0; i < layer->ChildCount(); ++i)
    if (layer->ChildAt(i)->Is<RBBall>()) balls.emplace_back(static_cast<RBBall*>(layer->ChildAt(i)));
  for (auto& ball : balls)
    if (RBBall* b = ball.Get()) b->Advance(dt);
}

void StateMGRavingBalls::OnPadPressed(RBBallInput& pad) {
  // Presses outside play, or once nothing remains, are ignored.
  if (GetPhase() != Phase::Playing || Remaining() == 0) return;
  if (auto* cursor = cursor_.Get(); cursor && cursor->Is<RBCursor>()) static_cast<RBCursor*>(cursor)->Click(GetClock().GetTime());
  RBGenerator* generator = pad.GetGenerator();
  Lanternkit::TPoint at = pad.GetPosition();
  Core::DisplayObjectContainer* parent = pad.GetParent();
  // Moves the pad's position into display space through one container level.
  if (parent && parent != &Display()) at = {at.x + parent->GetPosition().x, at.y + parent->GetPosition().y};
  if (pad.GetOpenWindows() > 0) {
    // Closed here because the ball, once hit, returns early in Advance and never closes its own
    // window.
    pad.CloseWindow();
    if (generator) generator->HitOldest();
    Sunreef::PlayLevelSound(RBBallInput::HitSound(pad.GetColour()));
    Sunreef::PlayEffect(Display(), kHitEffect, at);
    pad.Flash(true);
  } else {
    // A press with no open window misses this generator's oldest ball in flight, if there is one.
    if (generator) generator->MissOldest();
    Sunreef::PlayLevelSound(kMissSound);
    Sunreef::PlayEffect(Display(), kMissEffect, at);
    pad.Flash(false);
  }
}

void StateMGRavingBalls::OnBallResolved(RBBall& ball, bool hit) {
  if (hit) {
    // Only hits add score.
    ++hits_;
    AddScore(kHitScore);
  } else {
    ++misses_;
  }
  std::string text = Lanternkit::TStringTable::Instance().GetString(hit ? "rb_right" : "rb_wrong");
  // A hit uses the font's colour, and a miss uses wrongColor_.
  auto* message = new Sunreef::SRMiniMessage(text, messageFont_, hit ? messageFont_.color : wrongColor_, kFeedbackWidth);
  Lanternkit::TPoint p = ball.GetPosition();
  message->SetPosition(p.x + kFeedbackOffset.x, p.y + kFeedbackOffset.y);
  Display().AddChild(message, false);
}

}  // namespace KIV::RavingBalls::States
