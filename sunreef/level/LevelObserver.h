// Something outside the level that wants to know how it goes (the headless level runner): told
// when a level starts and when its results are shown.
#pragma once

namespace KIV::Sunreef::States {
class StateCoreLevel;
}

namespace KIV::Sunreef {

class LevelObserver {
 public:
  virtual ~LevelObserver() = default;
  virtual void OnLevelStarted(States::StateCoreLevel& level) { (void)level; }
  virtual void OnResultsShown(States::StateCoreLevel& level) { (void)level; }

  // The observer of every level, or null.
  static LevelObserver* Current();
  static void Install(LevelObserver* observer);
};

}  // namespace KIV::Sunreef
