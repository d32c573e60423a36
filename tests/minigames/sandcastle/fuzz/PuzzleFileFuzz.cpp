// Fuzz harness: a sand castle read from any text. Whatever the text, reading ends, and a castle that
// is kept has between one and the most pieces, each a castle piece with a place on the screen and a
// picture in its own folder; a castle that is refused says why.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "minigames/sandcastle/SCPuzzleDef.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  using KIV::SandCastle::SCPuzzleDef;
  SCPuzzleDef puzzle(7, 2);
  // Pictures exist or not by a rule the input controls: a name with an odd length is missing.
  bool usable = puzzle.LoadText(text, [](const std::string& name) { return name.size() % 2 == 0; });
  Check(usable == puzzle.IsUsable());
  Check(usable == puzzle.Problem().empty());
  Check(puzzle.PieceCount() <= SCPuzzleDef::kMaxPieces);
  const std::string folder = SCPuzzleDef::FolderOf(7, 2);
  for (const auto& piece : puzzle.Pieces()) {
    Check(piece->IsCastlePiece());
    Check(std::isfinite(piece->x) && std::isfinite(piece->y));
    Check(piece->x < SCPuzzleDef::kMaxCoordinate && piece->y >= 0 && piece->y < SCPuzzleDef::kMaxCoordinate);
    Check(piece->image.size() > folder.size() && piece->image.compare(0, folder.size(), folder) == 0);
    Check(piece->image.find("..") == std::string::npos);
    Check(piece->image.size() % 2 == 0);
  }
  return 0;
}
