// One castle to build: its pieces, read from "level/sandcastle/textures/puzzle_<id>_<variant>/
// puzzle.xml", and the shared distractors mixed into its ring. The file's root element holds one
// element per piece with the attributes "x" and "y" (its place) and "url" (its picture in the same
// folder).
//
// A castle that could never be finished is not usable: a missing or empty file, a piece without a
// place inside the screen, or a picture that does not exist. Loading it logs one line that says why.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/sandcastle/SCPieceDef.h"

namespace Lanternkit {
class TXmlNode;
}

namespace KIV::SandCastle {

class SCPuzzleDef {
 public:
  // More pieces than this make no castle a player could build in a minute.
  static constexpr size_t kMaxPieces = 40;
  static constexpr float kMaxCoordinate = 800;
  // Whether a picture of this name exists (the asset files by default).
  using PictureCheck = std::function<bool(const std::string&)>;

  SCPuzzleDef(int puzzle, int variant);
  // Reads the puzzle's file.
  bool Load(const PictureCheck& pictureExists = {});
  // Reads puzzle text (the file's contents) instead of the file.
  bool LoadText(std::string_view text, const PictureCheck& pictureExists = {});

  static std::string FolderOf(int puzzle, int variant);
  static std::string FileOf(int puzzle, int variant) { return FolderOf(puzzle, variant) + "puzzle.xml"; }

  void AddDistractor(const SCPieceDef* definition);
  size_t PieceCount() const { return pieces_.size(); }
  bool IsUsable() const { return !pieces_.empty(); }
  int GetPuzzle() const { return puzzle_; }
  int GetVariant() const { return variant_; }
  const std::vector<std::unique_ptr<SCPieceDef>>& Pieces() const { return pieces_; }
  const std::vector<const SCPieceDef*>& Distractors() const { return distractors_; }
  // Why the last load left the puzzle unusable (empty when it is usable).
  const std::string& Problem() const { return problem_; }

 private:
  bool ReadPieces(const Lanternkit::TXmlNode& document, const PictureCheck& pictureExists);
  bool Reject(std::string problem);

  int puzzle_;
  int variant_;
  std::vector<std::unique_ptr<SCPieceDef>> pieces_;
  std::vector<const SCPieceDef*> distractors_;
  std::string problem_;
};

}  // namespace KIV::SandCastle
