# Writes OUTPUT, a C++ file holding the bytes of INPUT as kWindowLibrarySource (NUL-terminated) and
# its length as kWindowLibrarySize. Run with: cmake -DINPUT=... -DOUTPUT=... -P EmbedLua.cmake
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT} "// Generated from engine/windows/WindowLibrary.lua at build time; do not edit.
namespace Lanternkit {
extern const char kWindowLibrarySource[] = {
${bytes} 0};
extern const unsigned long kWindowLibrarySize = ${size};
}  // namespace Lanternkit
")
