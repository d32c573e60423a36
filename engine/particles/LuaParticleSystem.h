// TLuaParticleSystem: runs one particle effect written as a Lua particle script.
//
// Loading the script declares the per-particle data members (Allocate), the particle count
// (SetNumParticles), the texture and blend mode, and compiles expressions over the members into the
// init stream (run once for every new particle) and the anim stream (run for every live particle on
// every update). Each Update calls the script's Update(seconds), which decides how many particles to
// create, and then runs the anim pass natively: no Lua, no allocation. A particle lives until fExpire
// kills it.
//
//   TLuaParticleSystem system;                       // its own script and a 2-D renderer
//   system.AddExternalValue("dLocus", new TEmitterLocus(...));   // before Load
//   if (!system.Load("fx/pfx_sparkle.lua")) ...      // false: missing, broken or failing script
//   system.Update(12);                               // elapsed milliseconds
//   system.Draw(TParticleDrawContext{});             // inside the renderer's 2-D block
//
// With the setting "lpsonescript" on, all systems share one script (each keeps its own Update as
// Update<id>); the script functions act on the system that is loading, updating or initialising.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/AssetMap.h"
#include "engine/core/Types.h"
#include "engine/particles/ParticleCollection.h"
#include "engine/particles/ParticleFactories.h"
#include "engine/particles/ParticleMember.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleStream.h"

namespace Lanternkit {

class TScript;
class TScriptCode;

class TLuaParticleSystem {
 public:
  // A particle holds at most this many floats.
  static constexpr int kMaxFloatsPerParticle = 255;

  // With null the system makes and owns a T2dParticleRenderer; a given renderer is not owned.
  explicit TLuaParticleSystem(TParticleRenderer* renderer = nullptr);
  ~TLuaParticleSystem();
  TLuaParticleSystem(const TLuaParticleSystem&) = delete;
  TLuaParticleSystem& operator=(const TLuaParticleSystem&) = delete;

  // Drops the streams, external values and particles, and builds a fresh script environment.
  void ResetScript();
  // A name containing ".lua" is a script file; anything else is Lua source. False when the file is
  // missing, does not compile or fails while running (then, after its log line, the system is reset
  // and shows nothing).
  bool Load(const TString& name);
  // Runs the script's Update(ms / 1000), then the anim pass with `ms` elapsed.
  void Update(unsigned ms);
  void Draw(const TParticleDrawContext& context);
  unsigned GetParticleCount() const { return static_cast<unsigned>(collection_.LiveCount()); }
  // Takes ownership of `function` and makes it the script global `name` (a member handle with a
  // negative base). Returns that base, -k for the k-th external value.
  int AddExternalValue(const TString& name, TParticleFunction* function);
  bool IsDone() const { return done_; }

  // Streams run over blocks of particles (on by default) or particle by particle; for tests that
  // compare the two.
  static void SetLaneEvaluation(bool on);

  // Runs Lua text in the system's script (the emitter's "gActive = true;").
  void RunScriptText(const TString& text);

  float GetAlpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  TScript* GetScript() const { return script_; }
  TParticleRenderer* GetRenderer() const { return renderer_; }
  const TParticleCollection& Collection() const { return collection_; }
  int FloatsPerParticle() const { return floatsPerParticle_; }
  double SpawnCarry() const { return spawnCarry_; }
  const TParticleStream& InitStream() const { return initStream_; }
  const TParticleStream& AnimStream() const { return animStream_; }
  const TString& Folder() const { return folder_; }
  bool IsShared() const { return sharing_; }
  int Id() const { return id_; }

  // --- what the script functions do (called by the bindings) ---
  // Adds n (may be fractional) to the spawn carry and creates whole particles while it is positive.
  void CreateParticles(double n);
  // A member of n floats after the current ones; false (with a log line) past 255 floats.
  bool Allocate(double n, TParticleMember& member);
  // Particle memory for n particles of the current size; a negative or huge n is refused (log line)
  // and leaves no particles.
  void SetNumParticles(double n);
  void SetTexture(const TString& name);
  void SetDone() { done_ = true; }
  // Appending compiled entries to `pending`; each returns the declared size, or -1 when nothing was
  // appended (an unknown function name).
  int CompileConstant(const float* values, int count);
  int CompileMember(TParticleMember member);
  int CompileFunction(const char* name, int argCount, const uint8_t* argSizes);
  void AccumulateInitStream();
  void AccumulateAnimStream();

 private:
  void AcquireScript();
  void ReleaseScript();
  void PrepareScript();
  // Makes the script functions act on this system.
  void Bind();
  bool RunLoadedFile(const TString& name);
  void CallScriptUpdate(unsigned ms);
  void AnimPass(unsigned ms);
  TParticleLanes MakeLanes(float elapsedMs);
  // Runs `stream` for the particles of `lanes` (all running and alive at first).
  void RunBlock(const TParticleStream& stream, TParticleLanes& lanes);
  // Writes the failures a pass recorded (once per function) and the stack overflow (once).
  void ReportPassProblems();

  std::unique_ptr<TParticleRenderer> ownedRenderer_;
  TParticleRenderer* renderer_ = nullptr;
  TParticleCollection collection_;
  TScript* script_ = nullptr;  // own, or the shared one while sharing_
  bool sharing_ = false;
  int id_ = 0;
  TString updateFunction_ = "Update";
  std::shared_ptr<TScriptCode> code_;
  TString folder_;
  TAssetMap textures_;
  std::vector<std::unique_ptr<TParticleFunction>> externals_;
  std::vector<TParticleFunction*> externalPointers_;
  const TParticleFactoryMap* factories_ = &ParticleFunctionFactories();
  const TParticleFactoryMap* operators_ = &ParticleOperatorFactories();
  TParticleStream initStream_, animStream_, pending_;
  float alpha_ = 1.0f;
  bool done_ = false;
  double spawnCarry_ = 0;
  int floatsPerParticle_ = 0;
  TParticleFailure failure_;
  bool overflowReported_ = false;
};

}  // namespace Lanternkit
