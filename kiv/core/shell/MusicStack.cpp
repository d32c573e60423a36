/*
 * Plays screen music from a stack of entries, each holding at most one sound name and a serial
 * number. PushSound, SwapSound and PopSound change the stack and then call PlayTopMost, which
 * plays the top-most entry that has a sound and stops the entry that played before. playingSerial_
 * ties the stack to what the MusicPlayer is playing, and 0 means that nothing plays.
 * SoundMusicPlayer is one such player: it caches loaded sounds by name and keeps one playing
 * instance per name.
 */
#include "kiv/core/shell/MusicStack.h"

#include "engine/sound/Sound.h"
#include "engine/sound/SoundInstance.h"
#include "kiv/core/display/SoundGroups.h"

namespace KIV::Core {

// --- sound service player ---

SoundMusicPlayer::SoundMusicPlayer() = default;

// Stops each instance still recorded as playing when the player goes away.
SoundMusicPlayer::~SoundMusicPlayer() {
  for (auto& [name, instance] : playing_)
    if (instance) instance->Stop();
}

bool SoundMusicPlayer::Load(const std::string& name) {
  // A cached failure is kept: a name that did not load once reports false again without a second
  // lookup.
  if (sounds_.count(name)) return sounds_[name] != nullptr;
  auto sound = Lanternkit::TSound::Get(name, false, SoundGroups::kMusic);
  sounds_[name] = sound;
  return sound != nullptr;
}

void SoundMusicPlayer::Play(const std::string& name) {
  auto it = sounds_.find(name);
  if (it == sounds_.end() || !it->second) return;
  // Only a started instance is recorded, and it replaces any earlier entry under the same name.
  if (auto instance = it->second->Play(true)) playing_[name] = std::move(instance);
}

void SoundMusicPlayer::Stop(const std::string& name) {
  auto it = playing_.find(name);
  if (it == playing_.end()) return;
  if (it->second) it->second->Stop();
  playing_.erase(it);
}

// --- stack ---

MusicStack::MusicStack(std::unique_ptr<MusicPlayer> player) : player_(std::move(player)) {}

MusicStack::~MusicStack() { Clear(); }

void MusicStack::PushSound(const std::string& name) {
  // Serials start at 1 so that 0 can mean that no entry plays.
  Entry entry{{}, nextSerial_++};
  // An empty name or kSilent still pushes an entry, but one without a sound, so PlayTopMost passes
  // over it and the music below keeps playing.
  if (!name.empty() && name != kSilent && player_->Load(name)) entry.sounds.push_back(name);
  entries_.push_back(std::move(entry));
  if (!name.empty()) PlayTopMost();
}

void MusicStack::SwapSound(const std::string& name) {
  // An empty name leaves the stack as it is instead of removing the top.
  if (name.empty()) return;
  RemoveTop();
  PushSound(name);
}

void MusicStack::PopSound() {
  if (entries_.empty()) return;
  RemoveTop();
  PlayTopMost();
}

void MusicStack::Clear() {
  while (!entries_.empty()) RemoveTop();
}

void MusicStack::RemoveTop() {
  if (entries_.empty()) return;
  Entry top = std::move(entries_.back());
  entries_.pop_back();
  // Only the playing entry's sounds are stopped, so removing a silent or covered entry leaves the
  // music as it is.
  if (top.serial == playingSerial_) {
    for (const std::string& sound : top.sounds) player_->Stop(sound);
    playingSerial_ = 0;
  }
}

void MusicStack::PlayTopMost() {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->sounds.empty()) continue;
    // The entry that already plays is left untouched, so popping a silent entry does not restart
    // the music below it.
    if (it->serial == playingSerial_) return;
    // Stops the previous entry's sounds if it is still on the stack; when it was removed,
    // RemoveTop already stopped them and reset the serial to 0.
    for (const Entry& entry : entries_)
      if (entry.serial == playingSerial_)
        for (const std::string& sound : entry.sounds) player_->Stop(sound);
    playingSerial_ = it->serial;
    for (const std::string& sound : it->sounds) player_->Play(sound);
    return;
  }
}

std::string MusicStack::PlayingName() const {
  for (const Entry& entry : entries_)
    if (entry.serial == playingSerial_ && !entry.sounds.empty()) return entry.sounds.front();
  return {};
}

}  // namespace KIV::Core
