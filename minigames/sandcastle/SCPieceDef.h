// One piece a sand castle is built from: where it sits in the finished castle (the middle of its
// picture, in the screen's pixels) and its picture. Shared distractors have no place: (-1, -1).
#pragma once

#include <string>

namespace KIV::SandCastle {

struct SCPieceDef {
  float x = -1;
  float y = -1;
  std::string image;

  // A castle piece has a place in the castle; a distractor has none.
  bool IsCastlePiece() const { return x > 0; }
};

}  // namespace KIV::SandCastle
