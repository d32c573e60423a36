// "anim view": every animation of a sprite sheet drawn as a contact sheet (one labelled row per
// animation, its frames in the order the script plays them), so that art can be reviewed without the
// game. Also the reading of animation files that every "anim" subcommand shares.
#pragma once

#include <string>

#include "engine/textures/AnimationSequence.h"
#include "tools/sunreef-tool/ToolCommand.h"

namespace SunreefTool {

// An .xml or .anm animation with its ranges checked and Finish() done; false (with a line on standard
// error) when it cannot be read.
bool ReadAnimationFile(const std::string& path, Lanternkit::TAnimationSequence& sequence);

// anim view FILE --out PNG [--scale S] [--columns N]; returns the exit status.
int RunAnimView(const Args& args);

}  // namespace SunreefTool
