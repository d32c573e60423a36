/*
 * Binds the functions of animation scripts to whichever sprite the host currently reports, defines
 * a script constructor for each type name from a Lua template, and sets the particle script's emit
 * flag. Each lambda keeps a raw pointer to the host, so the host must outlive any script calls to
 * these functions.
 */
#include "kiv/core/display/DisplayScriptFunctions.h"

#include "engine/core/Random.h"
#include "engine/script/Script.h"
#include "kiv/core/display/KivSprite.h"
#include "kiv/core/display/SpriteAnimationHost.h"

namespace KIV::Core {

namespace {

// The constructor of a display type, made for its name.
constexpr Lanternkit::TLuaFunctionMaker kDisplayConstructor{R"lua(
return function(name)
  return function(t)
    t.typename = name
    KivCreating(t)
    return function() DoDisplayObject(t) end
  end
end
)lua", "display constructor"};

}  // namespace

void RegisterSpriteScriptFunctions(Lanternkit::TScript& script, SpriteAnimationHost& host) {
  SpriteAnimationHost* h = &host;
  // SetFrame takes 1-based numbers and also applies the sprite's alpha step.
  script.RegisterFunction("setCurrentFrame", [h](int number) {
    if (KivAnimSprite* sprite = h->Current()) sprite->SetFrame(number);
  });
  script.RegisterFunction("setAlpha", [h](double alpha) {
    if (KivAnimSprite* sprite = h->Current()) sprite->SetSpriteAlpha(static_cast<float>(alpha));
  });
  script.RegisterFunction("die", [h] {
    if (KivAnimSprite* sprite = h->Current()) sprite->MarkFinished();
  });
  // From the animations' own generator: drawing here never changes what the game draws.
  script.RegisterFunction("random", [h](double low, double high) -> double {
    // Both bounds are truncated to integers and the upper bound is exclusive. For example,
    // random(2.9, 5.5) uses lo 2 and hi 5, so the result is 2 + value % 3, which is 2, 3 or 4.
    long lo = static_cast<long>(low), hi = static_cast<long>(high);
    if (hi <= lo) return static_cast<double>(lo);  // an empty range has only its start
    uint32_t value = h->Random().Next();
    return static_cast<double>(lo + static_cast<long>(value % static_cast<unsigned long>(hi - lo)));
  });
  script.RegisterFunction("fadeout", [h](double frames) {
    KivAnimSprite* sprite = h->Current();
    // A frame count of 0 or less leaves the step unchanged. fadeout(4) sets a step of -0.25, which
    // SetFrame adds at each call, clamped to 0..1.
    if (sprite && frames > 0) sprite->SetAlphaStep(static_cast<float>(-1.0 / frames));
  });
  script.RegisterFunction("fadein", [h](double frames) {
    KivAnimSprite* sprite = h->Current();
    if (sprite && frames > 0) sprite->SetAlphaStep(static_cast<float>(1.0 / frames));
  });
}

void DefineDisplayConstructor(Lanternkit::TScript& script, const std::string& typeName) {
  // The template's outer function receives typeName, so each type gets its own closure that writes
  // t.typename before calling KivCreating.
  Lanternkit::DefineMadeFunction(script.GetState(), kDisplayConstructor, typeName);
}

void SetParticleScriptActive(Lanternkit::TScript& script, bool active) { script.SetGlobalBool("gActive", active); }

}  // namespace KIV::Core
