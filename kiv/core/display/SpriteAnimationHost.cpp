#include "kiv/core/display/SpriteAnimationHost.h"

#include "engine/core/Log.h"
#include "engine/script/LuaCoroutine.h"
#include "engine/script/Script.h"
#include "engine/textures/AnimatedTexture.h"
#include "kiv/core/display/DisplayScriptFunctions.h"

namespace KIV::Core {

namespace {

constexpr const char* kHelpersScript = "kiv/kivanimation.lua";

// Makes `sprite` the running one for the lifetime of the guard (animations may nest: a sprite
// function may start another sprite).
class RunningSprite {
 public:
  RunningSprite(KivAnimSprite*& current, KivAnimSprite& sprite) : current_(current), previous_(current) {
    current_ = &sprite;
  }
  ~RunningSprite() { current_ = previous_; }
  RunningSprite(const RunningSprite&) = delete;
  RunningSprite& operator=(const RunningSprite&) = delete;

 private:
  KivAnimSprite*& current_;
  KivAnimSprite* previous_;
};

}  // namespace

std::shared_ptr<SpriteAnimationHost> SpriteAnimationHost::Shared() {
  // Kept for the whole run, so compiled scripts survive screens without sprites; a sprite that plays
  // holds it too, so it outlives the sprites that go at exit.
  static std::shared_ptr<SpriteAnimationHost> host = std::make_shared<SpriteAnimationHost>();
  return host;
}

SpriteAnimationHost::SpriteAnimationHost() : script_(std::make_unique<Lanternkit::TScript>()) {
  // The sprites resume their own coroutines, at every draw.
  script_->AttachToTaskList(nullptr);
  script_->OpenMathLibrary();
  // What "require" searches, as every script run by text finds it.
  script_->SetGlobalString("LUA_PATH", Lanternkit::TScript::GetSearchPath());
  RegisterSpriteScriptFunctions(*script_, *this);
}

SpriteAnimationHost::~SpriteAnimationHost() = default;

const Lanternkit::TLuaTable* SpriteAnimationHost::Environment(const Lanternkit::TAnimatedTexture& texture) {
  // Retried until it loads: a host made before the file index knows the helpers still gets them.
  if (!helpersLoaded_) helpersLoaded_ = script_->DoLuaFile(kHelpersScript);
  const Lanternkit::TString& text = texture.GetScript();
  auto it = environments_.find(text);
  if (it == environments_.end()) {
    Lanternkit::TString chunkName = texture.GetName().empty() ? Lanternkit::TString("animation") : texture.GetName();
    it = environments_.emplace(text, script_->RunInOwnEnvironment(text, chunkName)).first;
  }
  return it->second.get();
}

std::unique_ptr<Lanternkit::TLuaCoroutine> SpriteAnimationHost::Start(KivAnimSprite& sprite,
                                                                      const Lanternkit::TAnimatedTexture& texture,
                                                                      const std::string& name) {
  const Lanternkit::TLuaTable* environment = Environment(texture);
  if (!environment) return nullptr;
  std::unique_ptr<Lanternkit::TLuaFunction> function = environment->Function(name);
  if (!function) {
    Lanternkit::LogPrintf("Lua error: the animation '%s' of '%s' is not a function", name.c_str(),
                          texture.GetName().c_str());
    return nullptr;
  }
  RunningSprite running(current_, sprite);
  return std::make_unique<Lanternkit::TLuaCoroutine>(*function);
}

bool SpriteAnimationHost::Step(KivAnimSprite& sprite, Lanternkit::TLuaCoroutine& animation, int elapsedMs) {
  RunningSprite running(current_, sprite);
  return animation.Resume(elapsedMs);
}

}  // namespace KIV::Core
