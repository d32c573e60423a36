/*
 * Reads a puzzle's piece list from its XML file or from text, all or nothing. Each element under
 * the root must carry a finite x in (0, 800), a y in [0, 800) and a picture name without "..", and
 * that picture must exist in the puzzle's folder. The first broken rule empties the list, keeps
 * the reason and logs it through Reject. Distractors are only collected, as pointers this class
 * does not own.
 */
#include "minigames/sandcastle/SCPuzzleDef.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/assets/AssetMap.h"
#include "engine/assets/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/xml/XmlNode.h"

namespace KIV::SandCastle {

namespace {

// A decimal number and nothing else; false for anything else (empty, "12px", "nan").
bool ParseCoordinate(const std::string& text, float& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtod skips leading blanks, so " 12" passes, but it stops at the first stray character, so
  // "12px" and "12 " leave end short of the string's end.
  double parsed = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(parsed)) return false;
  value = static_cast<float>(parsed);
  return true;
}

// The document's root element: the first node that is an element (not the declaration, a doctype
// or a comment, which the reader keeps as empty nodes).
const Lanternkit::TXmlNode* RootElement(const Lanternkit::TXmlNode& document) {
  for (const auto& child : document.Children()) {
    const std::string& name = child->GetName();
    if (!name.empty() && name[0] != '?' && name[0] != '!') return child.get();
  }
  return nullptr;
}

bool PictureFileExists(const std::string& name) { return !Lanternkit::TAssetMap::FindAssetFile(name).empty(); }

}  // namespace

SCPuzzleDef::SCPuzzleDef(int puzzle, int variant) : puzzle_(puzzle), variant_(variant) {}

std::string SCPuzzleDef::FolderOf(int puzzle, int variant) {
  char folder[80];
  // The fixed prefix is 33 characters and each int at most 11, so even the longest folder (57)
  // fits the 80 bytes; puzzle 3 variant 2 gives ".../puzzle_3_2/".
  std::snprintf(folder, sizeof folder, "level/sandcastle/textures/puzzle_%d_%d/", puzzle, variant);
  return folder;
}

bool SCPuzzleDef::Reject(std::string problem) {
  // Emptying the pieces is what makes IsUsable false; the false result lets callers write return
  // Reject(...).
  pieces_.clear();
  problem_ = std::move(problem);
  Lanternkit::LogPrintf("Sand castle: puzzle %d_%d is skipped: %s", puzzle_, variant_, problem_.c_str());
  return false;
}

bool SCPuzzleDef::Load(const PictureCheck& pictureExists) {
  std::string file = FileOf(puzzle_, variant_);
  Lanternkit::TXmlNode document;
  pieces_.clear();
  if (!Lanternkit::FileExists(file) || !document.LoadFile(file)) return Reject("there is no " + file);
  return ReadPieces(document, pictureExists);
}

bool SCPuzzleDef::LoadText(std::string_view text, const PictureCheck& pictureExists) {
  Lanternkit::TXmlNode document;
  // The outcome of parsing is not checked here; ReadPieces judges whatever nodes the reader kept.
  document.LoadString(text);
  return ReadPieces(document, pictureExists);
}

bool SCPuzzleDef::ReadPieces(const Lanternkit::TXmlNode& document, const PictureCheck& pictureExists) {
  pieces_.clear();
  problem_.clear();
  const Lanternkit::TXmlNode* root = RootElement(document);
  if (!root) return Reject("the file holds no pieces");
  std::string folder = FolderOf(puzzle_, variant_);
  for (const auto& element : root->Children()) {
    const std::string& name = element->GetName();
    if (name.empty() || name[0] == '?' || name[0] == '!') continue;
    // Checked before a piece is added, so a forty-first element rejects the whole puzzle.
    if (pieces_.size() == kMaxPieces) return Reject("more than " + std::to_string(kMaxPieces) + " pieces");
    auto piece = std::make_unique<SCPieceDef>();
    // Read before the coordinates so the outside-screen message can name the picture.
    std::string url = element->GetAttribute("url");
    if (!ParseCoordinate(element->GetAttribute("x"), piece->x) ||
        !ParseCoordinate(element->GetAttribute("y"), piece->y))
      return Reject("a piece has no place (x and y)");
    // A piece at x <= 0 would be taken for a distractor and the castle could never be finished.
    if (!piece->IsCastlePiece() || piece->x >= kMaxCoordinate || piece->y < 0 || piece->y >= kMaxCoordinate)
      return Reject("piece '" + url + "' lies outside the screen");
    if (url.empty() || url.find("..") != std::string::npos) return Reject("a piece names no picture");
    piece->image = folder + url;
    // An empty PictureCheck falls back to the asset lookup, where an empty path means no such
    // file.
    if (!(pictureExists ? pictureExists(piece->image) : PictureFileExists(piece->image)))
      return Reject("the picture " + piece->image + " is missing");
    pieces_.push_back(std::move(piece));
  }
  if (pieces_.empty()) return Reject("the file holds no pieces");
  return true;
}

void SCPuzzleDef::AddDistractor(const SCPieceDef* definition) {
  // A null pointer is dropped; the same definition may be added more than once.
  if (definition) distractors_.push_back(definition);
}

}  // namespace KIV::SandCastle
