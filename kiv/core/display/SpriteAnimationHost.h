// The one script host of every animated sprite. The script of an animated texture is compiled and run
// once, into an environment of its own (textures with the same script text share it); playing an
// animation only starts a coroutine on the named function there, and each step of the sprite resumes
// it with the milliseconds since the last step.
//
// The animation functions ("setCurrentFrame", "die", ...) act on the sprite whose coroutine runs.
// "random" draws from the host's own generator: animations are looks, and drawing for them never
// changes what the game decides. The helpers of "kiv/kivanimation.lua" keep their timing per
// coroutine; a global that an animation script assigns while it runs is shared by the sprites of its
// texture.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Types.h"

namespace Lanternkit {
class TAnimatedTexture;
class TLuaCoroutine;
class TLuaTable;
class TScript;
}  // namespace Lanternkit

namespace KIV::Core {

class KivAnimSprite;

class SpriteAnimationHost {
 public:
  // The host the sprites share.
  static std::shared_ptr<SpriteAnimationHost> Shared();

  SpriteAnimationHost();
  ~SpriteAnimationHost();
  SpriteAnimationHost(const SpriteAnimationHost&) = delete;
  SpriteAnimationHost& operator=(const SpriteAnimationHost&) = delete;

  // Starts the animation `name` of the texture's script for `sprite` and runs it to its first wait.
  // Null when the script does not run or has no such function (logged).
  std::unique_ptr<Lanternkit::TLuaCoroutine> Start(KivAnimSprite& sprite, const Lanternkit::TAnimatedTexture& texture,
                                                   const std::string& name);
  // Resumes the sprite's animation with the milliseconds since its last step; false when it failed.
  bool Step(KivAnimSprite& sprite, Lanternkit::TLuaCoroutine& animation, int elapsedMs);

  // The sprite whose animation runs now, or null.
  KivAnimSprite* Current() const { return current_; }
  Lanternkit::TMersenneTwister& Random() { return random_; }

 private:
  // The environment of a texture script, compiled and run on first use; null when it does not run.
  const Lanternkit::TLuaTable* Environment(const Lanternkit::TAnimatedTexture& texture);

  std::unique_ptr<Lanternkit::TScript> script_;
  // By script text. Declared after the script, so they go first.
  std::map<Lanternkit::TString, std::unique_ptr<Lanternkit::TLuaTable>> environments_;
  bool helpersLoaded_ = false;
  KivAnimSprite* current_ = nullptr;
  Lanternkit::TMersenneTwister random_;
};

}  // namespace KIV::Core
