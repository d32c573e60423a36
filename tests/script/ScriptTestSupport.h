// Helpers for the script tests: evaluating expressions and capturing the translator's output.
#pragma once

#include <string>

#include "engine/script/Script.h"

namespace ScriptTest {

// Runs "return <expression>" and returns the result's string conversion ("" on failure).
std::string Eval(Lanternkit::TScript& script, const std::string& expression);
// Runs a chunk and returns the global `result` converted to a string.
std::string RunForResult(Lanternkit::TScript& script, const std::string& code);
// The translator's error for `source`, or "" when it translates.
std::string TranslateError(const std::string& source);
// The translation (the source itself when unchanged); empty on error.
std::string Translate(const std::string& source);

}  // namespace ScriptTest
