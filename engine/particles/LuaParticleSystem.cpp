/*
 * Drives one particle effect from a Lua script. The constructor and ResetScript set up an
 * interpreter, either a private one or one shared through a reference-counted static while
 * "lpsonescript" is on, then register the particle functions and run the library and renderer init
 * chunks. While a script loads, its calls come back through Allocate, SetNumParticles, the Compile
 * methods and the Accumulate methods, which collect entries in pending_ and move them into the
 * init or anim stream. Update calls the script's update global and then sweeps the live particles
 * block by block through the anim stream. CreateParticles initialises blocks of free particles
 * with the init stream before making them live, and problems recorded during a pass are logged
 * afterwards.
 */
#include "engine/particles/LuaParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/assets/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/particles/ParticleFunctions.h"
#include "engine/particles/ParticleLibrary.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/particles/ParticleRenderer2d.h"
#include "engine/particles/ParticleScriptFunctions.h"
#include "engine/script/Script.h"
#include "engine/script/ScriptCode.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAssets.h"

namespace Lanternkit {

namespace {

// Chunk name under which the renderer's init string runs, so its errors carry this label.
const char kRendererInitChunk[] = "TLuaParticleSystem ParticleRenderer init string";

// The script all systems use while "lpsonescript" is on.
struct TSharedParticleScript {
  TScript* script = nullptr;
  // Number of systems holding the shared script; the last one to release it deletes it.
  int users = 0;
};

TSharedParticleScript& SharedScript() {
  static TSharedParticleScript shared;
  return shared;
}

bool SharedModeSetting() {
  static const TString kKey = "lpsonescript";
  return TSettings::Instance().GetInt(kKey, 0) != 0;
}

// Ids start at 1, so an id_ of 0 means none has been assigned yet.
int NextSharedId() {
  static int next = 0;
  return ++next;
}

// fTimeScale(...) and friends build expression nodes named after themselves.
const TString& FunctionDefinitions() {
  // Built once, on first use, from the list of function names; "fTimeScale" becomes a Lua function
  // that calls CreateValue('fTimeScale', arg).
  static const TString text = [] {
    TString out;
    int count = 0;
    const char* const* names = ParticleFunctionNames(count);
    char line[160];
    for (int i = 0; i < count; ++i) {
      std::snprintf(line, sizeof line, "function %s(...) return CreateValue('%s',arg); end\n", names[i], names[i]);
      out += line;
    }
    return out;
  }();
  return text;
}

const char* BaseName(const char* path) {
  // Strips the directories from a path for the failure log line.
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

// Copies FPush<T>::kSize floats into the vector, so values must hold at least that many.
template <class T>
std::shared_ptr<TParticleFunction> MakePush(const float* values) {
  T value{};
  for (int i = 0; i < FPush<T>::kSize; ++i) value.v[i] = values[i];
  return std::make_shared<FPush<T>>(value);
}

}  // namespace

// A single process-wide switch read by every system; it starts on.
bool& LaneEvaluation() {
  static bool on = true;
  return on;
}

TLuaParticleSystem::TLuaParticleSystem(TParticleRenderer* renderer) {
  if (!renderer) {
    ownedRenderer_ = std::make_unique<T2dParticleRenderer>();
    renderer = ownedRenderer_.get();
  }
  renderer_ = renderer;
  // Paired with the Release in the destructor.
  TParticleRandom::Acquire();
  if (!TAssetMap::HasLoader(TAssetKind::Texture)) RegisterTextureAssetLoaders();
  // In shared mode each system gets its own Update<id> global, so that loads by other systems
  // cannot overwrite it.
  if (SharedModeSetting()) {
    id_ = NextSharedId();
    updateFunction_ = "Update" + std::to_string(id_);
  }
  ResetScript();
}

TLuaParticleSystem::~TLuaParticleSystem() {
  ReleaseScript();
  TParticleRandom::Release();
}

// --- the script environment ---

void TLuaParticleSystem::ResetScript() {
  initStream_.clear();
  animStream_.clear();
  pending_.clear();
  externalPointers_.clear();
  // External values are dropped too, so they must be added again after a failed Load, which calls
  // this.
  externals_.clear();
  collection_.Clear();
  floatsPerParticle_ = 0;
  spawnCarry_ = 0;
  failure_ = {};
  AcquireScript();
  PrepareScript();
}

void TLuaParticleSystem::AcquireScript() {
  bool wantShared = SharedModeSetting();
  TSharedParticleScript& shared = SharedScript();
  // A system that is already sharing keeps its reference, so it is never counted twice.
  if (wantShared && shared.script) {
    if (!sharing_) {
      ReleaseScript();
      script_ = shared.script;
      ++shared.users;
      sharing_ = true;
    }
  } else {
    // Reached when sharing is off or no shared script exists yet; a system that was sharing gives
    // up its reference here.
    ReleaseScript();
    script_ = new TScript();
    script_->AttachToTaskList(nullptr);  // particle scripts run no coroutine
    script_->OpenMathLibrary();
    // The metatable of every light userdata in this interpreter: member handles answer operators.
    lua_State* L = script_->GetMainState();
    // On the stack, the table and a copy: the copy becomes the global, then a light userdata with
    // a second copy of the table takes it as metatable, and both are popped.
    lua_newtable(L);
    lua_pushvalue(L, -1);
    ScriptBinding::SetGlobalRaw(L, "ParticleMemberMT");
    lua_pushlightuserdata(L, nullptr);
    lua_pushvalue(L, -2);
    lua_setmetatable(L, -2);
    lua_pop(L, 2);
    if (wantShared) {
      shared.script = script_;
      shared.users = 1;
      sharing_ = true;
    }
  }
  // A system created while the setting was off gets its id when it first joins or creates the
  // shared script.
  if (sharing_ && id_ == 0) {
    id_ = NextSharedId();
    updateFunction_ = "Update" + std::to_string(id_);
  }
}

void TLuaParticleSystem::ReleaseScript() {
  if (!script_) return;
  if (sharing_) {
    TSharedParticleScript& shared = SharedScript();
    // Removes this system's own update global from the shared script.
    script_->DoLuaString(updateFunction_ + "=nil");
    // Unbinds only when this system is the one bound, leaving another system's binding in place.
    if (BoundParticleSystem(script_->GetMainState()) == this) BindParticleSystem(script_->GetMainState(), nullptr);
    if (--shared.users <= 0) {
      delete shared.script;
      shared = {};
    }
    sharing_ = false;
  } else {
    delete script_;
  }
  script_ = nullptr;
  code_.reset();
}

void TLuaParticleSystem::PrepareScript() {
  lua_State* L = script_->GetMainState();
  // Bound first, so any script function the chunks below call acts on this system.
  Bind();
  RegisterParticleScriptFunctions(L);
  script_->DoChunk(FunctionDefinitions(), "particle functions");
  script_->DoChunk(kParticleLibrarySource, kParticleLibraryChunkName);
  script_->DoChunk(renderer_->GetInitString(), kRendererInitChunk);
}

void TLuaParticleSystem::Bind() {
  if (script_) BindParticleSystem(script_->GetMainState(), this);
}

void TLuaParticleSystem::RunScriptText(const TString& text) {
  if (!script_) return;
  Bind();
  script_->DoLuaString(text);
}

// --- loading ---

bool TLuaParticleSystem::Load(const TString& name) {
  if (!script_) return false;
  Bind();
  bool ok;
  // ".lua" anywhere in the name selects the file path, so "fx/a.lua.bak" is treated as a file too.
  if (name.find(".lua") != TString::npos) {
    if (!FileExists(name)) {
      LogPrintf("Particle effect not found: %s", name.c_str());
      return false;
    }
    size_t slash = name.rfind('/');
    // Keeps the trailing slash: "fx/pfx_sparkle.lua" gives "fx/". It is used for module lookup and
    // texture fallback.
    folder_ = slash == TString::npos ? TString() : name.substr(0, slash + 1);
    ok = RunLoadedFile(name);
    // With no compiled code, none of the script ran, so there is nothing to reset.
    if (!ok && !code_) return false;  // it did not compile, so nothing of it ran
  } else {
    ok = script_->DoChunk(name, name);
  }
  if (!ok) {
    // Half an effect is worse than none: drop whatever the script built before it failed.
    LogPrintf("Particle effect not loaded: %.200s", name.c_str());
    ResetScript();
    return false;
  }
  // Copies the script's Update into Update<id>, so this system keeps its own Update when the next
  // shared load redefines it.
  if (sharing_) script_->DoLuaString(updateFunction_ + "=Update");
  done_ = false;
  return true;
}

bool TLuaParticleSystem::RunLoadedFile(const TString& name) {
  // With folder "fx/", this gives "fx/?;assets/?;assets/fx/?".
  TString modulePath = folder_ + "?;assets/?;assets/fx/?";
  TString error;
  code_ = TScriptCode::Get(name, modulePath, error);
  if (!code_) {
    LogPrintf("Lua error: %s", error.c_str());
    return false;
  }
  lua_State* L = script_->GetState();
  int top = lua_gettop(L);
  lua_pushlstring(L, modulePath.data(), modulePath.size());
  ScriptBinding::SetGlobalRaw(L, "LUA_PATH");
  // On failure, the error message is left on top of the stack; on success, RunFunction calls the
  // pushed chunk.
  bool ok = code_->Load(L, name) == 0;
  if (!ok)
    LogPrintf("Lua error: %s", LuaToString(L, -1).c_str());
  else
    ok = script_->RunFunction(0, 0) == 0;
  // Restores the stack whatever the outcome.
  lua_settop(L, top);
  return ok;
}

int TLuaParticleSystem::AddExternalValue(const TString& name, TParticleFunction* function) {
  // Ownership is taken first, so a refused function is still deleted.
  std::unique_ptr<TParticleFunction> owned(function);
  if (!owned || externals_.size() >= 32767) return 0;
  owned->SetName(name);
  externalPointers_.push_back(owned.get());
  externals_.push_back(std::move(owned));
  // k counts from 1: the first external gets base -1, the second -2.
  int k = static_cast<int>(externals_.size());
  TParticleMember member{-k, function->ResultSize(0, nullptr)};
  // Without a script, the global is not set, but the value still counts.
  if (script_) {
    lua_State* L = script_->GetMainState();
    lua_pushlightuserdata(L, member.ToPointer());
    ScriptBinding::SetGlobalRaw(L, name.c_str());
  }
  return -k;
}

// --- running ---

void TLuaParticleSystem::Update(unsigned ms) {
  if (script_) CallScriptUpdate(ms);
  // The anim pass runs only when particle memory exists.
  if (collection_.Capacity() > 0) AnimPass(ms);
}

void TLuaParticleSystem::CallScriptUpdate(unsigned ms) {
  Bind();
  lua_State* L = script_->GetState();
  int top = lua_gettop(L);
  lua_pushlstring(L, updateFunction_.data(), updateFunction_.size());
  lua_rawget(L, LUA_GLOBALSINDEX);  // raw: no script code outside the protected call
  // Milliseconds to seconds: 12 gives 0.012.
  lua_pushnumber(L, ms / 1000.0);
  script_->RunFunction(1, 0);  // errors are logged by the script host
  lua_settop(L, top);
}

void TLuaParticleSystem::SetLaneEvaluation(bool on) { LaneEvaluation() = on; }

TParticleLanes TLuaParticleSystem::MakeLanes(float elapsedMs) {
  TParticleLanes lanes;
  lanes.stride = collection_.Stride();
  lanes.elapsedMs = elapsedMs;
  lanes.externals = externalPointers_.data();
  lanes.externalCount = static_cast<int>(externalPointers_.size());
  lanes.failure = &failure_;
  return lanes;
}

void TLuaParticleSystem::RunBlock(const TParticleStream& stream, TParticleLanes& lanes) {
  for (int k = 0; k < lanes.count; ++k) {
    // Every lane starts running and alive; the stream may clear alive, which is what ends a
    // particle.
    lanes.active[k] = true;
    lanes.alive[k] = true;
  }
  TParticleStack& scalar = SharedParticleStack();
  if (LaneEvaluation()) {
    RunParticleStreamOnLanes(stream, lanes, SharedParticleLaneStack(), scalar);
    return;
  }
  for (int k = 0; k < lanes.count; ++k) {
    TParticleContext context = lanes.Context(k);
    RunParticleStream(stream, context, scalar);
    lanes.alive[k] = context.alive;
  }
}

void TLuaParticleSystem::AnimPass(unsigned ms) {
  TParticleLanes lanes = MakeLanes(static_cast<float>(ms));
  // Each block holds up to kParticleLanes particles, and keep[k] takes the particle's alive flag
  // after the anim stream has run.
  collection_.SweepInBlocks(kParticleLanes, [&](float* const* particles, int count, bool* keep) {
    lanes.count = count;
    for (int k = 0; k < count; ++k) lanes.particle[k] = particles[k];
    RunBlock(animStream_, lanes);
    for (int k = 0; k < count; ++k) keep[k] = lanes.alive[k];
  });
  ReportPassProblems();
}

void TLuaParticleSystem::CreateParticles(double n) {
  // Nothing is created and the carry stays unchanged when there is no particle memory or n is not
  // finite.
  if (collection_.Capacity() == 0 || !std::isfinite(n)) return;
  // With 0.4 per call: 0.4 creates one particle and leaves -0.6; the next call reaches -0.2 and
  // creates none; the third reaches 0.2 and creates one.
  spawnCarry_ += n;
  if (!std::isfinite(spawnCarry_)) spawnCarry_ = 0;
  TParticleLanes lanes = MakeLanes(0);
  int stride = collection_.Stride();
  // Capped at the stride, so the defaults never write past the end of a particle.
  int defaults = std::min(renderer_->GetMemberCount(), stride);
  bool exhausted = false;
  while (spawnCarry_ > 0 && !exhausted) {
    // A block of new particles, initialised together and then made live in order.
    lanes.count = 0;
    while (spawnCarry_ > 0 && lanes.count < kParticleLanes) {
      spawnCarry_ -= 1;
      float* particle = collection_.TakeFree();
      if (!particle) {
        // Requests that find no free particle are dropped, not saved up for a burst later.
        if (spawnCarry_ > 0) spawnCarry_ = 0;
        exhausted = true;
        break;
      }
      // Zeroed first, so members after the renderer's defaults start at 0.
      std::fill_n(particle, stride, 0.0f);
      std::copy_n(renderer_->GetDefaults(), defaults, particle);
      lanes.particle[lanes.count++] = particle;
    }
    if (lanes.count == 0) break;
    RunBlock(initStream_, lanes);
    // Made live only after the init stream has run over the whole block.
    for (int k = 0; k < lanes.count; ++k) collection_.AddLive(lanes.particle[k]);
  }
  ReportPassProblems();
}

void TLuaParticleSystem::ReportPassProblems() {
  TParticleStack& stack = SharedParticleStack();
  TParticleLaneStack& lanes = SharedParticleLaneStack();
  // The stack overflow flags are cleared on every pass, but each system logs the overflow only
  // once.
  if (stack.Overflowed() || lanes.Overflowed()) {
    stack.ClearOverflow();
    lanes.ClearOverflow();
    if (!overflowReported_) {
      overflowReported_ = true;
      LogPrintf("Particle stream: the evaluation stack is full (%d values, %d floats); the rest of the stream "
                "is skipped",
                TParticleStack::kMaxValues, TParticleStack::kMaxFloats);
    }
  }
  if (!failure_.function) return;
  TParticleFunction* function = failure_.function;
  // The reported flag lives on the function, so each failing function is logged once; failure_ is
  // then cleared for the next pass.
  if (!function->failureReported) {
    function->failureReported = true;
    char message[300];
    if (failure_.external)
      std::snprintf(message, sizeof message, "Out of range parameter index [%d] when indexing %s", failure_.index,
                    function->GetName().c_str());
    else
      std::snprintf(message, sizeof message, "Out of range parameter index [%d]", failure_.index);
    LogPrintf("%s(%d): %s", BaseName(failure_.file), failure_.line, message);
  }
  failure_ = {};
}

void TLuaParticleSystem::Draw(const TParticleDrawContext& context) {
  // Skipped when the particles are smaller than the number of floats the renderer reads from each
  // one.
  if (collection_.Capacity() == 0 || collection_.Stride() < renderer_->GetMemberCount()) return;
  renderer_->Draw(context, alpha_, collection_.Live(), collection_.Capacity());
}

// --- script functions ---

bool TLuaParticleSystem::Allocate(double n, TParticleMember& member) {
  // Rejects negative and NaN counts; with 250 floats in use, Allocate(10) is refused because 260
  // exceeds 255.
  if (!(n >= 0) || floatsPerParticle_ + n > kMaxFloatsPerParticle) {
    LogPrintf("Allocate(%g): a particle holds at most %d floats (%d in use)", n, kMaxFloatsPerParticle,
              floatsPerParticle_);
    return false;
  }
  // Fractions are truncated: 2.7 allocates 2 floats.
  int count = static_cast<int>(n);
  member = {floatsPerParticle_, count};
  // Particles made earlier keep their old stride, so the new member falls outside them; it is
  // still handed out.
  if (collection_.Capacity() > 0 && count > 0)
    LogPrintf("Allocate after SetNumParticles: floats %d to %d lie outside the particles (%d floats each)",
              floatsPerParticle_, floatsPerParticle_ + count - 1, collection_.Stride());
  floatsPerParticle_ += count;
  return true;
}

void TLuaParticleSystem::SetNumParticles(double n) {
  // NaN fails the first test and is refused as well.
  if (!(n >= 0) || n > TParticleCollection::kMaxCapacity) {
    LogPrintf("SetNumParticles(%g) refused: the count must lie between 0 and %d", n, TParticleCollection::kMaxCapacity);
    collection_.Clear();
    return;
  }
  if (!collection_.Reset(static_cast<int>(n), floatsPerParticle_)) collection_.Clear();
}

void TLuaParticleSystem::SetTexture(const TString& name) {
  auto find = [this](const TString& candidate) -> std::shared_ptr<TTexture> {
    if (candidate.empty()) return nullptr;
    // Loads the texture into textures_ the first time it is asked for.
    if (!textures_.HasAsset(candidate) && !textures_.AddAsset(candidate, true)) return nullptr;
    return TAssetMap::As<TTexture>(textures_.GetTexture(candidate));
  };
  std::shared_ptr<TTexture> texture = find(name);
  // Falls back to the script's folder, so "spark.png" is also tried as "fx/spark.png".
  if (!texture && !folder_.empty()) texture = find(folder_ + name);
  if (!texture) LogPrintf("Texture asset not found: %s (auto load set to true)", name.c_str());
  // When nothing is found, the renderer gets a null texture.
  renderer_->SetTexture(std::move(texture));
}

int TLuaParticleSystem::CompileConstant(const float* values, int count) {
  std::shared_ptr<TParticleFunction> push;
  switch (count) {
    // The count selects the push type, from a single float up to TVec4; any other count appends
    // nothing.
    case 1: push = std::make_shared<FPush<float>>(values[0]); break;
    case 2: push = MakePush<TVec2>(values); break;
    case 3: push = MakePush<TVec3>(values); break;
    case 4: push = MakePush<TVec4>(values); break;
    default: return -1;
  }
  pending_.push_back({std::move(push), 0});
  return count;
}

int TLuaParticleSystem::CompileMember(TParticleMember member) {
  pending_.push_back({std::make_shared<FGetParticleParam>(member), 0});
  return member.size;
}

int TLuaParticleSystem::CompileFunction(const char* name, int argCount, const uint8_t* argSizes) {
  TParticleFactory factory = nullptr;
  // Function names are looked up before operators, so a name found in both uses the function.
  if (auto found = factories_->find(name); found != factories_->end())
    factory = found->second;
  else if (auto op = operators_->find(name); op != operators_->end())
    factory = op->second;
  if (!factory) return -1;
  std::shared_ptr<TParticleFunction> function = factory();
  int size = function->ResultSize(argCount, argSizes);
  pending_.push_back({std::move(function), argCount});
  return size;
}

void TLuaParticleSystem::AccumulateInitStream() {
  // Once the entries are appended to a stream, pending_ is emptied so the next expression starts
  // fresh.
  initStream_.insert(initStream_.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

void TLuaParticleSystem::AccumulateAnimStream() {
  animStream_.insert(animStream_.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

}  // namespace Lanternkit
