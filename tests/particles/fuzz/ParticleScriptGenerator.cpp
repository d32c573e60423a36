/*
 * Turns fuzz bytes into a particle script, one line per statement, by using each byte to choose
 * from fixed word tables. GenerateParticleScript writes 1 to 24 statements: member allocations,
 * particle counts, Init and Anim calls with nested expressions, spawning, blend settings and an
 * Update function. Expression builds those expressions recursively and spends a depth budget as it
 * goes. Every choice goes through ByteSource::Below, and the order in which bytes are read is
 * fixed, so the same input always gives the same script. After the bytes run out, Below returns 0,
 * which picks the first choice everywhere and ends recursion at a number.
 */
#include "tests/particles/fuzz/ParticleScriptGenerator.h"

#include <initializer_list>
#include <iterator>
#include <string_view>

namespace ParticleFuzz {

namespace {

// Includes huge, negative and fractional values, plus 0/0 and 1/0, which evaluate to NaN and
// infinity in Lua.
const char* const kNumbers[] = {"0",   "1",    "-1",  "0.5", "2",     "3",      "4",   "12",  "255",
                                "256", "1000", "1e9", "-1e9", "0/0", "1/0", "6.28", "-0.25", "65536"};
const char* const kMembers[] = {"pPosition", "pUp", "pScale", "pColor", "pFrame", "m1", "m2", "m3", "dLocus", "dUp"};
const char* const kFunctions[] = {"fTimeScale", "fAge",        "fPick",     "fFade",      "fOpenCycle", "fClosedCycle",
                                  "fAlpha",     "fDebug",      "fDistance", "f2dRadius",  "f2dRotation", "fVec",
                                  "fRange",     "fExpire",     "fLess",     "fLessEqual", "fGreater",    "fGreaterEqual"};
const char* const kOperators[] = {"assign", "lt", "le", "add", "sub", "mul", "div", "unm", "index", "vindex",
                                  "newindex", "nosuch", ""};
// Used only where a particle count is expected; it includes negative, fractional and NaN counts.
const char* const kCounts[] = {"0", "1", "3", "32", "33", "100", "-5", "70000", "0/0", "2.5"};

// Joins pieces (GCC 12 warns wrongly about chains of std::string + on some of them).
std::string Join(std::initializer_list<std::string_view> pieces) {
  std::string out;
  for (std::string_view piece : pieces) out.append(piece);
  return out;
}

// The index is one byte modulo N. For example, byte 20 with the 18 entries of kNumbers gives index
// 2, which is "-1".
template <size_t N>
const char* Pick(ByteSource& bytes, const char* const (&list)[N]) {
  return list[bytes.Below(static_cast<int>(N))];
}

// Declared ahead because Arguments and Expression call each other.
std::string Expression(ByteSource& bytes, int depth);

// Each argument is built one level shallower; a count of 0 gives an empty string.
std::string Arguments(ByteSource& bytes, int depth, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (i) out += ", ";
    out += Expression(bytes, depth - 1);
  }
  return out;
}

std::string Expression(ByteSource& bytes, int depth) {
  // At depth 0 or below, only leaf kinds 0 to 2 can be chosen, so recursion always ends. Otherwise
  // kinds 4, 5 and 6 all make a function call, so calls get 3 of the 12 choices, and kind 11 falls
  // to the default.
  int kind = depth <= 0 ? bytes.Below(3) : bytes.Below(12);
  switch (kind) {
    case 0: return Pick(bytes, kNumbers);
    case 1: return Pick(bytes, kMembers);
    case 2: {
      static const char* const kConstants[] = {"Vec2", "Vec3", "Color", "Value"};
      int which = bytes.Below(4);
      // These counts follow the order of kConstants: Vec2 takes 2 numbers, Vec3 takes 3, Color
      // takes 4 and Value takes 1.
      int count[] = {2, 3, 4, 1};
      std::string out = std::string(kConstants[which]) + "(";
      for (int i = 0; i < count[which]; ++i) out += std::string(i ? ", " : "") + Pick(bytes, kNumbers);
      return out + ")";
    }
    case 3: {
      std::string out = "{";
      int count = bytes.Below(6);
      for (int i = 0; i < count; ++i) out += std::string(i ? ", " : "") + Pick(bytes, kNumbers);
      return out + "}";
    }
    case 4:
    case 5:
    case 6: {
      const char* name = Pick(bytes, kFunctions);
      // The argument count is 0 to 6 and is not matched to the function picked.
      return Join({name, "(", Arguments(bytes, depth, bytes.Below(7)), ")"});
    }
    case 7: {
      static const char* const kBinary[] = {" + ", " - ", " * ", " / "};
      // Building the left side before picking the operator fixes the order in which bytes are
      // read.
      std::string left = Expression(bytes, depth - 1);
      const char* op = Pick(bytes, kBinary);
      return Join({"(", left, op, Expression(bytes, depth - 1), ")"});
    }
    case 8: return Join({"(-", Expression(bytes, depth - 1), ")"});
    case 9: {
      const char* member = Pick(bytes, kMembers);
      return Join({member, "[", Pick(bytes, kNumbers), "]"});
    }
    case 10: {
      std::string inner = Expression(bytes, depth - 1);
      return Join({"(", inner, ")[", Pick(bytes, kNumbers), "]"});
    }
    default: {
      const char* name = Pick(bytes, kOperators);
      // Makes an operator value with 0 to 4 arguments.
      return Join({"CreateValue('", name, "', {", Arguments(bytes, depth, bytes.Below(5)), "})"});
    }
  }
}

}  // namespace

std::string GenerateParticleScript(ByteSource& bytes) {
  std::string out;
  // Between 1 and 24 statements.
  int statements = 1 + bytes.Below(24);
  // Stops early once the bytes are used up, so short inputs give short scripts.
  for (int i = 0; i < statements && !bytes.Empty(); ++i) {
    switch (bytes.Below(10)) {
      case 0: {
        // Gives m1, m2 or m3, the same names kMembers offers, so later statements can refer to the
        // allocated members.
        std::string member = std::to_string(1 + bytes.Below(3));
        out += Join({"m", member, " = Allocate(", Pick(bytes, kNumbers), ")\n"});
        break;
      }
      case 1: out += Join({"SetNumParticles(", Pick(bytes, kCounts), ")\n"}); break;
      case 2:
      case 3: {
        const char* member = Pick(bytes, kMembers);
        // A depth of 4 bounds how deeply expressions nest.
        out += Join({member, ":Init(", Expression(bytes, 4), ")\n"});
        break;
      }
      case 4:
      case 5: {
        const char* member = Pick(bytes, kMembers);
        out += Join({member, ":Anim(", Expression(bytes, 4), ")\n"});
        break;
      }
      case 6: {
        // This form has no member in front of the call.
        const char* statement = bytes.Below(2) ? "Init(" : "Anim(";
        out += Join({statement, Expression(bytes, 4), ")\n"});
        break;
      }
      case 7: out += Join({"CreateParticles(", Pick(bytes, kCounts), ")\n"}); break;
      case 8: {
        const char* mode = Pick(bytes, kNumbers);
        // One statement emits three lines.
        out += Join({"SetBlendMode(", mode, ")\nRequireVelocity()\nSetUpGravity(", Pick(bytes, kNumbers), ")\n"});
        break;
      }
      default:
        out += Join({"NewParticleGenerator()\nfunction Update(s) CreateParticles(ParticlesPerSecond(",
                     Pick(bytes, kNumbers), ", s * 1000)) end\n"});
        break;
    }
  }
  return out;
}

}  // namespace ParticleFuzz
