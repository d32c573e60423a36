/*
 * The sand castle screen reads its settings and castle list from the window style, shuffles the
 * castles and runs them in a cycle. BuildNextPuzzle lays a castle's silhouette and a ring of
 * spinning pieces, ActivatePuzzle opens the ring to clicks, and each piece that shrinks away comes
 * back through PlacePiece, which scores it and calls Decide when the castle is complete or a
 * distractor was taken. Decide shuts the ring and starts the timer, whose OnTimer replays the wave
 * clip, or builds and opens the next castle itself when there is no clip. currentPuzzle_,
 * placedCount_, decided_ and building_ carry one castle's progress across these calls.
 */
#include "minigames/sandcastle/StateMGSandCastle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/script/Script.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/display/MovieClip.h"
#include "kiv/core/display/Particles.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/shell/Game.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "minigames/sandcastle/SCPiece.h"
#include "sunreef/level/Effects.h"

namespace KIV::SandCastle::States {

namespace {

// Must list the same names RegisterWaveFunctions registers, since UnregisterWaveFunctions clears
// exactly these globals.
constexpr const char* kWaveFunctions[] = {"PlayWaveSound", "BuildNextPuzzle", "ActivatePuzzle"};
constexpr float kPi = 3.1415927f;

Lanternkit::TScript* GameScript() {
  Core::Game* game = Core::Game::Current();
  return game ? game->Script() : nullptr;
}

Core::DisplayObjectContainer* ContainerOf(const Core::Handle<Core::DisplayObject>& handle) {
  Core::DisplayObject* object = handle.Get();
  return object ? object->AsContainer() : nullptr;
}

// A point of the screen in the space of `container`.
Lanternkit::TPoint LocalPoint(const Core::DisplayObjectContainer& container, Lanternkit::TPoint world) {
  bool ok = true;
  Lanternkit::TMatrix2D inverse = container.WorldDrawSpec().matrix.Inverse(&ok);
  // A matrix with no inverse, such as that of a container scaled to zero, leaves the point in
  // screen space.
  return ok ? inverse.Apply(world) : world;
}

}  // namespace

bool SCTimer::Animate() {
  // Stopped before OnTimer runs, because OnTimer can schedule the timer again: building a
  // one-piece castle decides it at once, and Decide calls Schedule, which a Stop after OnTimer
  // would cancel.
  Stop();
  screen_.OnTimer();
  return true;  // the screen owns the task
}

StateMGSandCastle::StateMGSandCastle() : timer_(new SCTimer(*this)) {
  timer_->SetClock(&GetClock());
  GetTasks().Add(timer_);
}

StateMGSandCastle::~StateMGSandCastle() {
  UnregisterWaveFunctions();
  timer_->Stop();
  // Deleted only if Remove reports that the task list still held it.
  if (GetTasks().Remove(timer_)) delete timer_;
}

int StateMGSandCastle::RandomIn(int lo, int hi) { return lo + static_cast<int>(Random().Uniform() * (hi - lo + 1)); }

// --- loading ---

void StateMGSandCastle::LoadGame(const Lanternkit::TWindowStyle& style) {
  if (GetMusicName().empty()) SetMusicName(kMusic);
  pieceRadius_ = static_cast<float>(style.GetNumber("pieceRadius", 0));
  startingAngle_ = static_cast<float>(style.GetNumber("startingAngle", 0));
  deadRange_ = static_cast<float>(style.GetNumber("deadRange", 0));
  piecesCenter_ = {static_cast<float>(style.GetNumber("piecesCenterX", 0)),
                   static_cast<float>(style.GetNumber("piecesCenterY", 0))};
  scorePerPiece_ = TimeManagement::ReadInt(style, "score", 0);
  scoreLoss_ = TimeManagement::ReadInt(style, "scoreLoss", 0);
  rotationRate_ = static_cast<float>(style.GetNumber("rotationRate", 0));
  int distractorCount = TimeManagement::ReadInt(style, "totalDistractorPieces", 0);
  // An out-of-range count is clamped rather than refused: -3 keeps 0 and a count above
  // kMaxDistractors keeps kMaxDistractors, with one log line.
  if (distractorCount < 0 || distractorCount > kMaxDistractors) {
    Lanternkit::LogPrintf("Sand castle: %d distractors asked for, %d kept", distractorCount,
                          std::clamp(distractorCount, 0, static_cast<int>(kMaxDistractors)));
    distractorCount = std::clamp(distractorCount, 0, static_cast<int>(kMaxDistractors));
  }
  for (int d = 1; d <= distractorCount; ++d) {
    char image[64];
    std::snprintf(image, sizeof image, "level/sandcastle/textures/common/d%d", d);
    // Distractors have no castle place (-1, -1), so IsCastlePiece is false for them and PlacePiece
    // treats taking one as a mistake.
    distractorDefs_.push_back(std::make_unique<SCPieceDef>(SCPieceDef{-1, -1, image}));
  }
  // Needs distractorDefs_ filled first, because the puzzle entries index into it.
  ReadPuzzles(style, distractorCount);
  ShufflePuzzles();
  if (std::unique_ptr<Lanternkit::TLuaTable> tint{style.GetTable("pieceTint")}) {
    pieceTint_ = {tint->GetFloat("red"), tint->GetFloat("green"), tint->GetFloat("blue"), 1};
    completedTint_ = {tint->GetFloat("completedRed"), tint->GetFloat("completedGreen"), tint->GetFloat("completedBlue"), 1};
  }
  puzzleContainer_ = Core::Handle<Core::DisplayObject>(GetStage().FindChildByName("puzzleContainer"));
  pieceContainer_ = Core::Handle<Core::DisplayObject>(GetStage().FindChildByName("pieceContainer"));
  if (!GetPuzzleContainer() || !GetPieceContainer())
    Lanternkit::LogPrintf("Sand castle: the screen has no \"puzzleContainer\" or \"pieceContainer\"");
  if (Core::DisplayObjectContainer* ring = GetPieceContainer()) ring->SetEnableChildren(false);
}

void StateMGSandCastle::ReadPuzzles(const Lanternkit::TWindowStyle& style, int distractorCount) {
  std::unique_ptr<Lanternkit::TLuaTable> list{style.GetTable("puzzles")};
  int count = list ? list->Length() : 0;
  for (int i = 1; i <= count; ++i) {
    std::unique_ptr<Lanternkit::TLuaTable> entry = list->Table(i);
    if (!entry) {
      Lanternkit::LogPrintf("Sand castle: puzzle entry %d is not a table", i);
      continue;
    }
    int options = entry->GetInt("options", 0);
    // Lua lists count from 1. An options of 3 picks variant 1, 2 or 3; a missing or zero options
    // gives 1, and a negative one can give 0 or less, which the next line raises to 1.
    int variant = 1 + static_cast<int>(Random().Uniform() * options);
    if (variant < 1) variant = 1;
    auto puzzle = std::make_unique<SCPuzzleDef>(entry->GetInt("id", 0), variant);
    if (!LoadPuzzle(*puzzle)) continue;  // logged
    if (std::unique_ptr<Lanternkit::TLuaTable> distractors = entry->Table("distractors")) {
      int n = distractors->Length();
      for (int k = 1; k <= n; ++k) {
        int number = distractors->GetInt(k, 0);
        // Distractor numbers are 1-based like the d1..dN images, so number k picks
        // distractorDefs_[k - 1].
        if (number < 1 || number > distractorCount) {
          Lanternkit::LogPrintf("Sand castle: puzzle %d names distractor %d, which does not exist", puzzle->GetPuzzle(),
                                number);
          continue;
        }
        puzzle->AddDistractor(distractorDefs_[static_cast<size_t>(number - 1)].get());
      }
    }
    puzzles_.push_back(std::move(puzzle));
  }
  if (puzzles_.empty()) Lanternkit::LogPrintf("Sand castle: there is no castle to build");
}

void StateMGSandCastle::ShufflePuzzles() {
  int count = static_cast<int>(puzzles_.size());
  // With fewer than two castles the loop below could never find a j different from i.
  if (count < 2) return;
  for (int move = 0; move < kShuffleMoves; ++move) {
    int i = RandomIn(0, count - 1);
    int j = i;
    while (j == i) j = RandomIn(0, count - 1);
    std::swap(puzzles_[static_cast<size_t>(i)], puzzles_[static_cast<size_t>(j)]);
  }
}

// --- the screen ---

void StateMGSandCastle::Enter(Object* owner) {
  StateMiniGame::Enter(owner);
  RegisterWaveFunctions();
  BuildWave();
}

void StateMGSandCastle::Exit(Object* owner) {
  // Clears the Lua globals so the script no longer reaches this screen once it has left.
  UnregisterWaveFunctions();
  StateMiniGame::Exit(owner);
}

void StateMGSandCastle::BuildWave() {
  // Built once: a wave clip that still exists is kept on a later Enter.
  if (GetWaveClip()) return;
  Core::Game* game = Core::Game::Current();
  Lanternkit::TScript* script = GameScript();
  if (!game || !script || !script->DoLuaFile(kWaveScript)) {
    Lanternkit::LogPrintf("Sand castle: no wave display %s; castles are built without it", kWaveScript);
    return;
  }
  std::unique_ptr<Lanternkit::TLuaTable> table{script->GetGlobalTable(kWaveGlobal)};
  // The global is read and then cleared, so the table does not stay behind in the script.
  script->ClearGlobal(kWaveGlobal);
  if (!table) {
    Lanternkit::LogPrintf("Sand castle: %s defines no %s", kWaveScript, kWaveGlobal);
    return;
  }
  Core::DisplayObjectContainer* parent = GetMainContainer();
  if (!parent) parent = &GetStage();
  game->BuildDisplayInto(*parent, *table);
  Core::DisplayObject* clip = parent->FindChildByName("waveAnimMC");
  if (!clip || !clip->Is<Core::MovieClip>()) {
    Lanternkit::LogPrintf("Sand castle: the wave display has no clip \"waveAnimMC\"");
    return;
  }
  waveClip_ = Core::Handle<Core::DisplayObject>(clip);
  auto* clipContainer = static_cast<Core::MovieClip*>(clip);
  Core::DisplayObject* first = clipContainer->ChildCount() > 0 ? clipContainer->ChildAt(0) : nullptr;
  Core::DisplayObjectContainer* holder = first ? first->AsContainer() : nullptr;
  // Emitters come from the clip's first child, skipping that holder's child 0: particle systems
  // among children 1 to 3 splash with the wave, later ones play when a castle is built.
  for (int i = 1; holder && i < holder->ChildCount(); ++i) {
    Core::DisplayObject* child = holder->ChildAt(i);
    if (!child->Is<Core::Particles>()) continue;
    auto& list = i <= 3 ? splashEmitters_ : buildEmitters_;
    list.emplace_back(static_cast<Core::Particles*>(child));
  }
}

void StateMGSandCastle::OnPlayStarted() {
  // The wave's clip builds the first castle; without one, it is built here.
  if (!GetWaveClip()) {
    BuildNextPuzzle();
    ActivatePuzzle();
  }
}

void StateMGSandCastle::UpdateGame() {
  // After the countdown no click counts any more.
  if (Remaining() == 0)
    if (Core::DisplayObjectContainer* ring = GetPieceContainer()) ring->SetEnableChildren(false);
}

void StateMGSandCastle::RegisterWaveFunctions() {
  Lanternkit::TScript* script = GameScript();
  if (!script) return;
  Object::Id self = GetId();
  // The functions capture the screen's id, not a pointer, so a call after the screen is gone finds
  // nothing and does nothing.
  auto screen = [self]() { return Object::FindAs<StateMGSandCastle>(self); };
  script->RegisterFunction("PlayWaveSound", [screen]() {
    if (StateMGSandCastle* s = screen()) s->PlayWaveSound();
  });
  script->RegisterFunction("BuildNextPuzzle", [screen]() {
    if (StateMGSandCastle* s = screen()) s->BuildNextPuzzle();
  });
  script->RegisterFunction("ActivatePuzzle", [screen]() {
    if (StateMGSandCastle* s = screen()) s->ActivatePuzzle();
  });
}

void StateMGSandCastle::UnregisterWaveFunctions() {
  Lanternkit::TScript* script = GameScript();
  if (!script) return;
  for (const char* name : kWaveFunctions) script->ClearGlobal(name);
}

// --- the castles ---

Core::DisplayObjectContainer* StateMGSandCastle::GetPuzzleContainer() const { return ContainerOf(puzzleContainer_); }
Core::DisplayObjectContainer* StateMGSandCastle::GetPieceContainer() const { return ContainerOf(pieceContainer_); }

Core::MovieClip* StateMGSandCastle::GetWaveClip() const {
  Core::DisplayObject* clip = waveClip_.Get();
  return clip && clip->Is<Core::MovieClip>() ? static_cast<Core::MovieClip*>(clip) : nullptr;
}

const SCPuzzleDef* StateMGSandCastle::GetCurrentPuzzleDef() const {
  if (currentPuzzle_ < 0 || currentPuzzle_ >= static_cast<int>(puzzles_.size())) return nullptr;
  return puzzles_[static_cast<size_t>(currentPuzzle_)].get();
}

void StateMGSandCastle::PlayWaveSound() {
  Sunreef::PlayLevelSound(kWaveSound);
  for (auto& emitter : splashEmitters_)
    if (Core::Particles* particles = emitter.Get()) particles->Play(kEmitterMs);
}

void StateMGSandCastle::BuildNextPuzzle() {
  Core::DisplayObjectContainer* castle = GetPuzzleContainer();
  Core::DisplayObjectContainer* ring = GetPieceContainer();
  if (puzzles_.empty() || !castle || !ring) return;
  placedCount_ = 0;
  decided_ = false;
  // After the last castle the index wraps to the first, so castles repeat in their shuffled order.
  currentPuzzle_ = (currentPuzzle_ + 1) % static_cast<int>(puzzles_.size());
  const SCPuzzleDef& puzzle = *puzzles_[static_cast<size_t>(currentPuzzle_)];
  for (auto& emitter : buildEmitters_)
    if (Core::Particles* particles = emitter.Get()) particles->Play(kEmitterMs);

  // Every piece first appears as a silhouette in its place; PlacePiece later lays a tinted copy
  // over it.
  castle->DeleteAllChildren();
  for (const auto& piece : puzzle.Pieces()) {
    auto* shape = new Core::Bitmap();
    shape->SetImage(piece->image);
    shape->SetPosition(piece->x, piece->y);
    shape->SetTint(kSilhouetteTint);
    castle->AddChild(shape, false);
  }

  // One piece stands in its place from the start.
  int freeIndex = RandomIn(0, static_cast<int>(puzzle.PieceCount()) - 1);
  const SCPieceDef* freePiece = puzzle.Pieces()[static_cast<size_t>(freeIndex)].get();
  {
    // A temporary piece with screen id 0 goes through PlacePiece with building_ set, so it is
    // placed even after time has run out and, with placedCount_ still 0, brings no sound, effect
    // or score.
    SCPiece placed(*freePiece, rotationRate_, Random(), 0);
    building_ = true;
    PlacePiece(placed);
    building_ = false;
  }

  std::vector<const SCPieceDef*> options;
  for (const auto& piece : puzzle.Pieces()) options.push_back(piece.get());
  for (const SCPieceDef* distractor : puzzle.Distractors()) options.push_back(distractor);
  // Each move brings the element at a random index to the front: [A, B, C, D] with index 2 becomes
  // [C, A, B, D].
  for (int move = 0; move < kShuffleMoves; ++move) {
    int index = RandomIn(0, static_cast<int>(options.size()) - 1);
    std::rotate(options.begin(), options.begin() + index, options.begin() + index + 1);
  }

  ring->DeleteAllChildren();
  size_t n = options.size();
  float angle = startingAngle_ * kPi / 180;
  // With one place on the ring there is no step to take.
  float step = n > 1 ? (360 - 2 * deadRange_) / static_cast<float>(n - 1) * kPi / 180 : 0;
  for (const SCPieceDef* definition : options) {
    // The piece already in the castle gets no ring piece and the angle does not advance for it, so
    // the last of the n places stays empty.
    if (definition == freePiece) continue;
    // Ring pieces carry the screen's id so that their finished shrink reaches PlacePiece.
    auto* piece = new SCPiece(*definition, rotationRate_, Random(), GetId());
    piece->SetPosition(piecesCenter_.x + std::cos(angle) * pieceRadius_, piecesCenter_.y + std::sin(angle) * pieceRadius_);
    angle += step;
    piece->SetTint(pieceTint_);
    ring->AddChild(piece, false);
  }
}

void StateMGSandCastle::ActivatePuzzle() {
  Core::DisplayObjectContainer* ring = GetPieceContainer();
  // A castle that is already decided (a one-piece castle is finished as it is built) stays shut.
  if (!ring || decided_ || GetCurrentPuzzleDef() == nullptr || Remaining() == 0) return;
  ring->SetEnableChildren(true);
}

void StateMGSandCastle::Decide() {
  decided_ = true;
  if (Core::DisplayObjectContainer* ring = GetPieceContainer()) ring->SetEnableChildren(false);
  // The next castle waits kWaveDelayMs, until the timer calls OnTimer.
  timer_->Schedule(kWaveDelayMs, false);
}

void StateMGSandCastle::PlacePiece(SCPiece& piece) {
  const SCPuzzleDef* puzzle = GetCurrentPuzzleDef();
  Core::DisplayObjectContainer* castle = GetPuzzleContainer();
  // A piece that vanishes after its castle was decided, or after time ran out, changes nothing.
  if (!puzzle || !castle || decided_) return;
  // While building, the free piece is placed whatever the time; otherwise a piece that vanishes
  // after the countdown has ended is ignored.
  bool counts = !building_ && Remaining() > 0;
  if (!building_ && !counts) return;
  const SCPieceDef& definition = piece.GetDefinition();
  Core::DisplayObjectContainer* effects = GetMainContainer() ? GetMainContainer() : &GetStage();
  // The piece's screen position is turned into the effect container's space, so the effect appears
  // where the piece vanished.
  Lanternkit::TPoint at = LocalPoint(*effects, piece.GetWorldPosition());
  if (definition.IsCastlePiece()) {
    auto* placed = new Core::Bitmap();
    placed->SetImage(definition.image);
    placed->SetPosition(definition.x, definition.y);
    placed->SetTint(completedTint_);
    castle->AddChild(placed, false);
    // placedCount_ is 0 only for the free piece, so every piece the player places scores
    // scorePerPiece_.
    if (placedCount_ != 0) {
      Sunreef::PlayLevelSound(kCorrectSound);
      Sunreef::PlayEffect(*effects, kCorrectEffect, at);
      AddScore(scorePerPiece_);
    }
    ++placedCount_;
    // Completing the castle decides it; a one-piece castle is complete as soon as its free piece
    // is placed.
    if (placedCount_ == static_cast<int>(puzzle->PieceCount())) Decide();
    return;
  }
  // A distractor adds scoreLoss_ and ends the castle at once, whatever was already placed.
  AddScore(scoreLoss_);
  Sunreef::PlayLevelSound(kWrongSound);
  Sunreef::PlayEffect(*effects, kWrongEffect, at);
  Decide();
}

void StateMGSandCastle::OnTimer() {
  // With a wave clip the next castle is left to the clip's calls of the registered functions;
  // without one it is built and opened here.
  if (Core::MovieClip* clip = GetWaveClip()) {
    clip->Restart();
    clip->Play();
    return;
  }
  BuildNextPuzzle();
  ActivatePuzzle();
}

}  // namespace KIV::SandCastle::States
