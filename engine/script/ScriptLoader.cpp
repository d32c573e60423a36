#include "engine/script/ScriptLoader.h"

#include <lua.hpp>

#include <array>
#include <cstring>
#include <memory>

#include "engine/script/DialectTranslator.h"

namespace Lanternkit {

namespace {

// One load in progress. Slots live in static storage so that the frames that push messages onto the
// Lua stack (which may raise a memory error) hold no C++ object. A load may nest inside another (a
// finaliser running during compilation may load code), hence a few slots.
struct TLoadSlot {
  bool busy = false;
  TDialectTranslator translator;
  std::string source;      // file contents
  std::string translated;  // translator output
  std::string message;     // error text
  std::string chunkName;   // "@name" of a file load
  const char* text = nullptr;
  size_t size = 0;
};

std::array<TLoadSlot, 8>& Slots() {
  static std::array<TLoadSlot, 8> slots;
  return slots;
}

TLoadSlot* AcquireSlot() {
  for (auto& slot : Slots()) {
    if (!slot.busy) {
      slot.busy = true;
      return &slot;
    }
  }
  return nullptr;
}

void ReleaseSlot(TLoadSlot* slot) {
  // Big buffers are not kept between loads.
  if (slot->source.capacity() > (1u << 20)) std::string().swap(slot->source);
  if (slot->translated.capacity() > (1u << 20)) std::string().swap(slot->translated);
  slot->text = nullptr;
  slot->size = 0;
  slot->busy = false;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Checks and translates `data`; on success slot.text/size hold what Lua loads, else slot.message.
bool Prepare(TLoadSlot& slot, const char* data, size_t size, const char* chunkName) {
  std::string_view name(chunkName ? chunkName : "?");
  if (size > kMaxScriptSize) {
    slot.message = ChunkId(name) + ": script too large (" + std::to_string(size) + " bytes)";
    return false;
  }
  if (size > 0 && data[0] == LUA_SIGNATURE[0]) {
    std::string id = StartsWith(name, LUA_SIGNATURE) ? std::string("binary string") : ChunkId(name);
    slot.message = id + ": byte code is not accepted, scripts must be source text";
    return false;
  }
  bool changed = false;
  if (!slot.translator.Translate(std::string_view(data, size), name, slot.translated, changed)) {
    slot.message = slot.translator.Error();
    return false;
  }
  slot.text = changed ? slot.translated.data() : data;
  slot.size = changed ? slot.translated.size() : size;
  return true;
}

// Reads a script file into slot.source (shebang line and UTF-8 byte-order mark removed). The bytes are
// read as they stand: Lua's lexer takes CR, LF, CR LF and LF CR each as one line end, and text mode
// would drop lone carriage returns, joining lines.
bool ReadSource(TLoadSlot& slot, const std::string& name, TPathTrust trust) {
  slot.chunkName = "@" + name;
  TFilePtr file = OpenFilePtr(name, kFileReadBinary, trust);
  if (!file) {
    slot.message = "cannot open " + name;
    return false;
  }
  long size = FileSize(file.get());
  if (size < 0) {
    slot.message = "cannot read " + name + ": size unknown";
    return false;
  }
  if (static_cast<unsigned long>(size) > kMaxScriptSize) {
    slot.message = "cannot read " + name + ": file too large (" + std::to_string(size) + " bytes)";
    return false;
  }
  slot.source.clear();
  slot.source.resize(static_cast<size_t>(size));
  long got = 0;
  while (got < size) {
    long n = ReadFile(file.get(), slot.source.data() + got, size - got);
    if (n <= 0) break;
    got += n;
  }
  slot.source.resize(static_cast<size_t>(got));
  if (StartsWith(slot.source, "\xEF\xBB\xBF")) slot.source.erase(0, 3);
  if (!slot.source.empty() && slot.source[0] == '#') {
    // The line end stays, so that line numbers do not move.
    size_t end = slot.source.find_first_of("\r\n");
    slot.source.erase(0, end == std::string::npos ? slot.source.size() : end);
  }
  return true;
}

int PushSlotResult(lua_State* L, TLoadSlot* slot, bool prepared, const char* chunkName, int failure) {
  int status;
  if (prepared) {
    status = luaL_loadbuffer(L, slot->text, slot->size, chunkName);
  } else {
    lua_pushlstring(L, slot->message.data(), slot->message.size());
    status = failure;
  }
  ReleaseSlot(slot);
  return status;
}

int PushBusy(lua_State* L) {
  lua_pushliteral(L, "script loads nested too deeply");
  return LUA_ERRSYNTAX;
}

}  // namespace

std::string ChunkId(std::string_view source) {
  constexpr size_t kIdSize = 60;  // LUA_IDSIZE
  if (!source.empty() && source[0] == '=') return std::string(source.substr(1, kIdSize - 1));
  if (!source.empty() && source[0] == '@') {
    std::string_view file = source.substr(1);
    size_t room = kIdSize - sizeof(" '...' ");
    if (file.size() > room) return "..." + std::string(file.substr(file.size() - room));
    return std::string(file);
  }
  size_t line = source.find_first_of("\n\r");
  size_t length = line == std::string_view::npos ? source.size() : line;
  size_t room = kIdSize - sizeof(" [string \"...\"] ");
  bool truncated = length > room || length < source.size();
  if (length > room) length = room;
  return "[string \"" + std::string(source.substr(0, length)) + (truncated ? "...\"]" : "\"]");
}

int LoadScriptBuffer(lua_State* L, const char* data, size_t size, const char* chunkName) {
  TLoadSlot* slot = AcquireSlot();
  if (!slot) return PushBusy(L);
  bool prepared = Prepare(*slot, data ? data : "", data ? size : 0, chunkName);
  return PushSlotResult(L, slot, prepared, chunkName, LUA_ERRSYNTAX);
}

int LoadScriptFile(lua_State* L, const char* name, TPathTrust trust) {
  TLoadSlot* slot = AcquireSlot();
  if (!slot) return PushBusy(L);
  bool read = ReadSource(*slot, name ? name : "", trust);
  bool prepared = read && Prepare(*slot, slot->source.data(), slot->source.size(), slot->chunkName.c_str());
  return PushSlotResult(L, slot, prepared, slot->chunkName.c_str(), read ? LUA_ERRSYNTAX : LUA_ERRFILE);
}

}  // namespace Lanternkit
