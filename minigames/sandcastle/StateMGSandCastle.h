// The beach mini-game: a sand castle stands as dark shapes with one piece already in place, and a
// slowly spinning ring around it holds its missing pieces mixed with distractors (shells, a spade, a
// crab...). A clicked piece shrinks away and is then judged: a castle piece fills its place and
// scores, a distractor costs points and spoils the castle. Either way, once the castle is decided a
// wave washes over the beach and builds the next one. The castles come in a shuffled cycle.
//
// The wave is a display of its own ("level/sandcastle/wave.lua", global SandCastleWave) whose clip
// "waveAnimMC" calls "PlayWaveSound", "BuildNextPuzzle" and "ActivatePuzzle" from its frames; the
// first child of the clip holds the wave's emitters (index 0 skipped, 1 to 3 splash, 4 on build).
// Without that clip the castles are built and activated directly.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/core/Types.h"
#include "kiv/core/base/Handle.h"
#include "minigames/sandcastle/SCPieceDef.h"
#include "minigames/sandcastle/SCPuzzleDef.h"
#include "sunreef/states/StateMiniGame.h"

namespace KIV::Core {
class DisplayObjectContainer;
class MovieClip;
class Particles;
}  // namespace KIV::Core

namespace KIV::SandCastle {
class SCPiece;
}

namespace KIV::SandCastle::States {

class StateMGSandCastle;

// Fires once, a while after it is started, on the screen's clock: the wave comes.
class SCTimer : public Lanternkit::TAnimTask {
 public:
  explicit SCTimer(StateMGSandCastle& screen) : screen_(screen) {}
  bool Animate() override;

 private:
  StateMGSandCastle& screen_;
};

class StateMGSandCastle : public Sunreef::States::StateMiniGame {
  KIV_OBJECT_TYPE(StateMGSandCastle, StateMiniGame)

 public:
  static constexpr const char* kTypeName = "StateMGSandCastle";
  static constexpr const char* kWaveScript = "level/sandcastle/wave.lua";
  static constexpr const char* kWaveGlobal = "SandCastleWave";
  static constexpr const char* kMusic = "audio/BG/sr_music_sandcastle.ogg";
  static constexpr const char* kWaveSound = "audio/FX/sr_sandcastle_cleanup.ogg";
  static constexpr const char* kCorrectSound = "audio/FX/sr_minigame_correct.ogg";
  static constexpr const char* kWrongSound = "audio/FX/sr_minigame_incorrect.ogg";
  static constexpr const char* kCorrectEffect = "level/sandwich/particles/pfx_mg_drinks_button_correct.lua";
  static constexpr const char* kWrongEffect = "level/sandcastle/particles/pfx_mg_sandcastle_button_incorrect.lua";
  static constexpr int kWaveDelayMs = 1000;
  static constexpr int kEmitterMs = 8000;
  static constexpr int kShuffleMoves = 50;
  static constexpr int kMaxDistractors = 64;
  static constexpr Lanternkit::TColor kSilhouetteTint{0.25f, 0.25f, 0.25f, 1};

  StateMGSandCastle();
  ~StateMGSandCastle() override;

  void Enter(Object* owner) override;
  void Exit(Object* owner) override;

  // --- what the wave calls ---
  void PlayWaveSound();
  // The next castle of the cycle: its shapes, its free piece and the ring (still not clickable).
  void BuildNextPuzzle();
  // The ring can be clicked, unless the castle is already decided.
  void ActivatePuzzle();

  // Judges a piece that has shrunk away (or places the free piece while a castle is built).
  void PlacePiece(SCPiece& piece);
  // The castle was decided a while ago: the wave comes.
  void OnTimer();

  const std::vector<std::unique_ptr<SCPuzzleDef>>& GetPuzzles() const { return puzzles_; }
  const std::vector<std::unique_ptr<SCPieceDef>>& GetDistractorDefs() const { return distractorDefs_; }
  const SCPuzzleDef* GetCurrentPuzzleDef() const;
  int GetCurrentPuzzle() const { return currentPuzzle_; }
  int GetPlacedCount() const { return placedCount_; }
  // The castle is finished or spoilt and the wave is on its way.
  bool IsDecided() const { return decided_; }
  bool IsWaveDue() const { return timer_->IsScheduled(); }
  Core::DisplayObjectContainer* GetPuzzleContainer() const;
  Core::DisplayObjectContainer* GetPieceContainer() const;
  Core::MovieClip* GetWaveClip() const;

 protected:
  const char* TypeName() const override { return kTypeName; }
  void LoadGame(const Lanternkit::TWindowStyle& style) override;
  void UpdateGame() override;
  void OnPlayStarted() override;
  // Reads one castle (its file; tests give text of their own).
  virtual bool LoadPuzzle(SCPuzzleDef& puzzle) { return puzzle.Load(); }

 private:
  void ReadPuzzles(const Lanternkit::TWindowStyle& style, int distractorCount);
  void ShufflePuzzles();
  void BuildWave();
  void Decide();
  void RegisterWaveFunctions();
  void UnregisterWaveFunctions();
  // An integer in [lo, hi] from one uniform draw.
  int RandomIn(int lo, int hi);

  float pieceRadius_ = 0;
  Lanternkit::TPoint piecesCenter_{0, 0};
  float startingAngle_ = 0;
  float deadRange_ = 0;
  Lanternkit::TColor pieceTint_{0, 0, 0, 1};
  Lanternkit::TColor completedTint_{0, 0, 0, 1};
  int scorePerPiece_ = 0;
  int scoreLoss_ = 0;
  float rotationRate_ = 0;
  std::vector<std::unique_ptr<SCPieceDef>> distractorDefs_;
  std::vector<std::unique_ptr<SCPuzzleDef>> puzzles_;
  int currentPuzzle_ = -1;
  int placedCount_ = 0;
  bool decided_ = false;
  bool building_ = false;
  Core::Handle<Core::DisplayObject> puzzleContainer_, pieceContainer_, waveClip_;
  std::vector<Core::Handle<Core::Particles>> splashEmitters_, buildEmitters_;
  SCTimer* timer_;  // in the screen's task list
};

}  // namespace KIV::SandCastle::States
