// Asset lists: a script file naming the textures, sounds and scripts a screen needs, loaded ahead of
// the screen (a loading bar runs meanwhile) into an asset map that keeps them alive.
//
// The file sets the global "assets", an array of asset names as an asset map takes them
// ("level/core/club/scenery/bg", "audio/fx/sr_level_win.ogg?group=1000"), and may set
// "soundAliases", a table from a short sound name to the asset name it stands for. A missing or
// broken file is one log line and an empty list; a missing entry is one log line and is skipped.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetMap.h"

namespace Lanternkit {
class TScript;
class TSound;
}  // namespace Lanternkit

namespace KIV::Core {

// Loads the entries of one list into a map, one entry per step.
class AssetListLoader {
 public:
  AssetListLoader(Lanternkit::TAssetMap& map, std::string listPath);

  // Reads the list (through the script host, for its dialect). Safe to call once; later calls do
  // nothing. Without a script host the list is empty.
  void Start(Lanternkit::TScript* script);
  // Loads the next entry; false once every entry has been tried.
  bool Step();
  // Steps until done.
  void LoadAll();
  bool IsDone() const { return started_ && next_ >= names_.size(); }
  // Entries tried so far, and the list's length.
  size_t Loaded() const { return next_; }
  size_t Total() const { return names_.size(); }
  const std::map<std::string, std::string>& Aliases() const { return aliases_; }

 private:
  Lanternkit::TAssetMap& map_;
  std::string path_;
  std::vector<std::string> names_;
  std::map<std::string, std::string> aliases_;
  size_t next_ = 0;
  bool started_ = false;
};

// The game's stack of loaded lists: the top one belongs to the screen being played (a level, a
// mini-game) and answers the sound look-ups of the display objects.
class AssetListStack {
 public:
  // A new, empty list on top; the caller loads into it (and may keep it past a Clear).
  std::shared_ptr<Lanternkit::TAssetMap> Push();
  // Removes the given map (wherever it lies) and the aliases learnt with it.
  void Remove(const std::shared_ptr<Lanternkit::TAssetMap>& map);
  void Clear();
  size_t Depth() const { return maps_.size(); }
  Lanternkit::TAssetMap* Top() const { return maps_.empty() ? nullptr : maps_.back().map.get(); }

  // Aliases read with a list: they apply while its map is on the stack.
  void AddAliases(const std::shared_ptr<Lanternkit::TAssetMap>& map, const std::map<std::string, std::string>& aliases);
  // The name a sound name stands for (itself when no alias names it).
  std::string ResolveAlias(const std::string& name) const;
  // A sound of the top list by name or alias, else null. Never loads.
  std::shared_ptr<Lanternkit::TSound> FindSound(const std::string& name) const;

 private:
  struct Entry {
    std::shared_ptr<Lanternkit::TAssetMap> map;
    std::map<std::string, std::string> aliases;
  };
  std::vector<Entry> maps_;
};

}  // namespace KIV::Core
