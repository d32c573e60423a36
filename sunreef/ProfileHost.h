// What the player profile asks of the engine: the display mode, the desktop, the sound groups and
// the game window. The engine's answers in the game; a recorder in tests.
#pragma once

namespace KIV::Sunreef {

class ProfileHost {
 public:
  virtual ~ProfileHost() = default;
  virtual bool IsFullScreen() const = 0;
  virtual void SetDisplayMode(int width, int height, bool fullScreen) = 0;
  // The desktop's size; false when unknown.
  virtual bool GetDesktopSize(int& width, int& height) const = 0;
  // The size the game's full-screen picture is stretched to; false when the renderer keeps the
  // game's proportions by itself (then the game is never narrowed).
  virtual bool GetStretchedScreenSize(int& width, int& height) const = 0;
  virtual void SetGroupVolume(int group, float volume) = 0;
  // Paint the bars beside a narrowed game.
  virtual void SetFillAlways(bool on) = 0;
  // Places the "mainwindow" game window again and redraws.
  virtual void LayoutGameWindow() = 0;
};

// The running engine's answers.
class EngineProfileHost : public ProfileHost {
 public:
  bool IsFullScreen() const override;
  void SetDisplayMode(int width, int height, bool fullScreen) override;
  bool GetDesktopSize(int& width, int& height) const override;
  bool GetStretchedScreenSize(int& width, int& height) const override;
  void SetGroupVolume(int group, float volume) override;
  void SetFillAlways(bool on) override;
  void LayoutGameWindow() override;

 private:
  // A request for the mode already set changes nothing (and so sends no display notification).
  bool hasMode_ = false;
  int width_ = 0, height_ = 0;
  bool fullScreen_ = false;
};

}  // namespace KIV::Sunreef
