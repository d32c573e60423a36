// sunreef-tool lua FILE [ARGS...]: runs a script in a fresh script host (math opened, print to standard
// output) and exits 1 with the error text on standard error when it fails to load or run.
// sunreef-tool lua --translate FILE: prints the plain Lua 5.1 translation of a dialect script.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "engine/core/EngineTime.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/script/DialectTranslator.h"
#include "engine/script/Script.h"
#include "tools/sunreef-tool/ToolCommand.h"

namespace {

using namespace Lanternkit;

constexpr const char* kUsage = "usage: sunreef-tool lua FILE [ARGS...] | lua --translate FILE\n";

std::string Absolute(const std::string& path) {
  std::error_code ec;
  auto absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute.lexically_normal().string();
}

int Translate(const std::string& file) {
  std::string source;
  // Read as it stands: carriage returns are line ends to Lua (text mode would drop them).
  if (!ReadWholeFile("::" + Absolute(file), source, false, TPathTrust::Engine)) {
    std::fprintf(stderr, "lua: cannot read %s\n", file.c_str());
    return 1;
  }
  TDialectTranslator translator;
  std::string out;
  bool changed = false;
  if (!translator.Translate(source, "@" + file, out, changed)) {
    std::fprintf(stderr, "%s\n", translator.Error().c_str());
    return 1;
  }
  const std::string& text = changed ? out : source;
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

// Runs the script's coroutine, if it started one, until it ends; a coroutine that waits for a message
// nobody will send ends the run.
bool RunCoroutine(TScript& script, TTaskList& tasks) {
  while (script.IsYielded()) {
    if (!script.IsScheduled()) {
      std::fprintf(stderr, "lua: the script waits for a message; stopping\n");
      return false;
    }
    int wait = script.Due() - script.Now();
    if (wait > 0) TEngineTime::Instance().Sleep(wait);
    tasks.Run(0);
  }
  return true;
}

int Run(const SunreefTool::Args& args) {
  const std::string& file = args[0];
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    std::fprintf(stderr, "lua: cannot open %s\n", file.c_str());
    return 1;
  }
  // Script names resolve against ./assets like the game's; the file itself is known by the name given.
  TFileIndex::Folders folders;
  folders.exeDir = Absolute(".") + "/";
  TFileIndex::Instance().Build(folders);
  TFileIndex::Instance().Insert(file, Absolute(file));

  std::vector<std::string> errors;
  int listener = TEngineLog::Instance().AddListener([&errors](std::string_view message) {
    if (!TEngineLog::IsScriptFailure(message)) return;
    constexpr std::string_view prefix = "Lua error: ";
    if (message.substr(0, prefix.size()) == prefix) message.remove_prefix(prefix.size());
    errors.emplace_back(message);
  });

  bool ok;
  {
    TTaskList tasks;
    TScript script;
    script.AttachToTaskList(&tasks);
    script.OpenMathLibrary();
    lua_State* L = script.GetState();
    lua_createtable(L, static_cast<int>(args.size()), 1);
    for (size_t i = 0; i < args.size(); ++i) {
      lua_pushlstring(L, args[i].data(), args[i].size());
      lua_rawseti(L, -2, static_cast<int>(i));
    }
    lua_pushnumber(L, static_cast<lua_Number>(args.size() - 1));
    lua_setfield(L, -2, "n");
    lua_setglobal(L, "arg");
    ok = script.DoLuaFile(file);
    if (ok) ok = RunCoroutine(script, tasks);
    script.AttachToTaskList(nullptr);
  }
  std::fflush(stdout);
  TEngineLog::Instance().RemoveListener(listener);
  for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
  return ok && errors.empty() ? 0 : 1;
}

int Lua(const SunreefTool::Args& args) {
  if (args.empty() || (args[0] == "--translate" && args.size() != 2)) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  if (args[0] == "--translate") return Translate(args[1]);
  return Run(args);
}

}  // namespace

SUNREEF_TOOL_COMMAND(lua, "lua", "FILE [ARGS...] | --translate FILE",
                     "run a dialect Lua script (exit 1 on errors), or print its Lua 5.1 translation", Lua);
