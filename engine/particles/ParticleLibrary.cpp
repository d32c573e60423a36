/*
 * Holds the chunk name and the Lua source of the particle script library as null-terminated
 * character arrays.
 */
#include "engine/particles/ParticleLibrary.h"

namespace Lanternkit {

// Lua quotes the chunk name in error messages and tracebacks that come from this source.
const char kParticleLibraryChunkName[] = "particles.lua";

// ParticleMemberMT must exist when the chunk runs, because the operator loop fills it; the other
// globals the source uses but does not define, such as GetParticleMemberParts, CompileParam,
// CreateParticles, fLess and the Accumulate functions, are needed only when the functions that use
// them are called. Operators on nodes and members build nodes, and a numeric index builds "vindex"
// or "index". ParticlesPerSecond keeps the unspent time: at pps 10 and ms 250, accumulated is 250,
// n is floor(2.5) = 2, and 200 ms are spent, leaving 50; a pps that is not positive clears it.
const char kParticleLibrarySource[] = R"lua(
kBlendNormal = 0
kBlendOpaque = 1
kBlendAdditiveAlpha = 2
kBlendSubtractive = 3
kBlendMultiplicative = 4
kBlendMode = "blendmode"

-- Expression nodes: {cmd = name, params = operands}; CompileParam turns them into stream entries.
ValueMT = {}

function CreateValue(name, args)
  t = setmetatable({cmd = name, params = args}, ValueMT)
  return t
end

local function Operator(op)
  return function(...) return CreateValue(op, {...}) end
end

for _, op in ipairs({"lt", "le", "add", "sub", "div", "mul", "unm"}) do
  ValueMT["__" .. op] = Operator(op)
  ParticleMemberMT["__" .. op] = Operator(op)
end

ValueMT.__index = function(value, key)
  if type(key) == "number" then return CreateValue("vindex", {value, key}) end
  return ValueMT[key]
end

ParticleMemberMT.__index = function(pm, key)
  if type(key) == "number" then
    local memberBase = GetParticleMemberParts(pm)
    return CreateValue("index", {memberBase, key})
  end
  return ParticleMemberMT[key]
end

function ParticleMemberMT.Init(pm, p)
  base, size = GetParticleMemberParts(pm)
  CompileParameters({CreateValue("assign", {p, base, size})})
  AccumulateInitStream()
end

function ParticleMemberMT.Anim(pm, p)
  base, size = GetParticleMemberParts(pm)
  CompileParameters({CreateValue("assign", {p, base, size})})
  AccumulateAnimStream()
end

function fGreater(a, b) return fLess(b, a) end
function fGreaterEqual(a, b) return fLessEqual(b, a) end

function Init(statement)
  CompileParameters({statement})
  AccumulateInitStream()
end

function Anim(statement)
  CompileParameters({statement})
  AccumulateAnimStream()
end

-- Compiles each element (nested nodes recurse through here) and answers their declared sizes.
function CompileParameters(list)
  local compiled = {}
  table.foreachi(list, function(i, element) compiled[i] = CompileParam(element) end)
  sizes = compiled
  return compiled
end

function Spawn(num)
  CreateParticles(num)
  Create()
end

function Value(x) return setmetatable({x}, ValueMT) end
function Vec2(x, y) return setmetatable({x, y}, ValueMT) end
function Vec3(x, y, z) return setmetatable({x, y, z}, ValueMT) end
function Color(r, g, b, a) return setmetatable({r, g, b, a}, ValueMT) end

function SetBlendMode(m) SetRendererOption1(kBlendMode, m) end
function SetTexture(name) _SetTexture(name) end

-- ParticlesPerSecond(pps, ms): whole particles due after ms more milliseconds at pps per second.
function NewParticleGenerator()
  local accumulated = 0
  ParticlesPerSecond = function(pps, ms)
    if not (pps > 0) then
      accumulated = 0
      return 0
    end
    accumulated = accumulated + ms
    local n = math.floor(accumulated / 1000 * pps)
    accumulated = accumulated - math.floor(n * 1000 / pps)
    return n
  end
  return ParticlesPerSecond
end

function NewTimeout(seconds)
  local remaining = seconds
  return function(s)
    if remaining < 0 then return true end
    remaining = remaining - s
    return false
  end
end

function RequireVelocity()
  if pVelocity == nil then pVelocity = Allocate(2) end
end

function SetUpGravity(a)
  RequireVelocity()
  pVelocity:Anim(pVelocity + fTimeScale(Vec2(0, a)))
end

function Update() end

-- Hooks of the effect editor: outside it they answer their defaults.
function GUI_Slider(default) return default end
function GUI_Texture(default) return default end
function GUI_Select(default) return default end
function GUI_PickTexture(default) return default end
function GUI_ColorPick(r, g, b, a) return r, g, b, a end
function GUI_Graph(t) return t end
)lua";

}  // namespace Lanternkit
