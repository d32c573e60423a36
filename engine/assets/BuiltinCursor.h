// The mouse cursor image built into the program, registered as the memory file
// "__systemcursor__.png" unless the data provides a file of that name.
#pragma once

#include <string_view>

namespace Lanternkit {

constexpr const char* kBuiltinCursorName = "__systemcursor__.png";

// The PNG file's bytes (static storage).
std::string_view BuiltinCursorPng();

}  // namespace Lanternkit
