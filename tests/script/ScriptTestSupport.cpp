/*
 * Helpers that give the script tests plain strings to compare: Eval and RunForResult run code in a
 * given TScript and read the answer back through PopString or the global result, while
 * TranslateError and Translate run a fresh TDialectTranslator on the source and report either its
 * error or its output.
 */
#include "tests/script/ScriptTestSupport.h"

#include "engine/script/DialectTranslator.h"

namespace ScriptTest {

using namespace Lanternkit;

std::string Eval(TScript& script, const std::string& expression) {
  script.DoLuaString("return " + expression, -1, 1);
  return script.PopString();
}

std::string RunForResult(TScript& script, const std::string& code) {
  // result is cleared first, so code that never sets it yields "" rather than a value left from an
  // earlier run.
  script.SetGlobalString("result", "");
  script.DoLuaString(code);
  return script.GetGlobalString("result");
}

std::string TranslateError(const std::string& source) {
  TDialectTranslator translator;
  std::string out;
  bool changed = false;
  if (translator.Translate(source, source, out, changed)) return "";
  return translator.Error();
}

std::string Translate(const std::string& source) {
  TDialectTranslator translator;
  std::string out;
  bool changed = false;
  if (!translator.Translate(source, source, out, changed)) return "";
  return changed ? out : source;
}

}  // namespace ScriptTest
