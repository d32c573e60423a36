// The music stack: one entry per screen state pushed while its music follows the stack. The top-most
// entry that holds a sound plays; entries without one ("[silent]" or no name) keep the music below.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Lanternkit {
class TSound;
class TSoundInstance;
}  // namespace Lanternkit

namespace KIV::Core {

// Where the stack's music goes: the sound service, or a recorder in tests.
class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  // Makes the sound ready; false when there is no such sound.
  virtual bool Load(const std::string& name) = 0;
  virtual void Play(const std::string& name) = 0;
  virtual void Stop(const std::string& name) = 0;
};

// Music through the sound service, in the music group unless the name chooses another.
class SoundMusicPlayer : public MusicPlayer {
 public:
  SoundMusicPlayer();
  ~SoundMusicPlayer() override;
  bool Load(const std::string& name) override;
  void Play(const std::string& name) override;
  void Stop(const std::string& name) override;

 private:
  std::map<std::string, std::shared_ptr<Lanternkit::TSound>> sounds_;
  std::map<std::string, std::shared_ptr<Lanternkit::TSoundInstance>> playing_;
};

class MusicStack {
 public:
  static constexpr const char* kSilent = "[silent]";

  explicit MusicStack(std::unique_ptr<MusicPlayer> player);
  ~MusicStack();

  void PushSound(const std::string& name);
  void SwapSound(const std::string& name);
  void PopSound();
  // Stops the music and empties the stack.
  void Clear();

  size_t Depth() const { return entries_.size(); }
  // The name of the entry that plays, or empty.
  std::string PlayingName() const;
  MusicPlayer& Player() { return *player_; }

 private:
  struct Entry {
    std::vector<std::string> sounds;  // zero or one
    uint64_t serial;
  };
  void RemoveTop();
  void PlayTopMost();

  std::unique_ptr<MusicPlayer> player_;
  std::vector<Entry> entries_;  // bottom first
  uint64_t nextSerial_ = 1;
  uint64_t playingSerial_ = 0;
};

}  // namespace KIV::Core
