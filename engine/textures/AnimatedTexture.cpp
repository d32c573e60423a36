/*
 * Loads frame animations from ".xml" or ".anm" files and serves them as textures that draw one
 * frame of a shared sprite sheet. Get first looks in the asset manager under a key built from the
 * name, image and mask. On a miss, LoadAnimationFile finds, reads, parses and range-checks the
 * file; the image and mask overrides are then applied, FromSequence loads the sheet, and the
 * result is stored. The current_ index selects the frame used for the size and for drawing. A
 * value of -1 means no frame: zero size and nothing drawn.
 */
#include "engine/textures/AnimatedTexture.h"

#include "engine/assets/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/textures/AnimationBinary.h"
#include "engine/textures/AnimationXml.h"
#include "engine/textures/ImageLoader.h"

namespace Lanternkit {

namespace {

// This is the 16 MiB cap passed to the file reader.
constexpr long kMaxAnimationFileBytes = 16L << 20;

bool EndsWith(const TString& text, const char* suffix) {
  size_t n = std::char_traits<char>::length(suffix);
  return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

// The file to read: the name itself when it is an existing ".xml" or ".anm", else name + ".xml",
// else name + ".anm"; empty when none exists.
TString FindAnimationFile(const TString& name) {
  // A name that already has an extension is used only if that file exists. For a missing
  // "walk.xml", the files "walk.xml.xml" and then "walk.xml.anm" are tried.
  if ((EndsWith(name, ".xml") || EndsWith(name, ".anm")) && FileExists(name)) return name;
  if (FileExists(name + ".xml")) return name + ".xml";
  if (FileExists(name + ".anm")) return name + ".anm";
  return {};
}

// The sheet: folder + image (with the mask when there is one), else the fallback source.
std::shared_ptr<TTexture> LoadSheet(const TAnimationSequence& sequence, const TString& shownName) {
  std::shared_ptr<TTexture> sheet;
  if (!sequence.mask.empty()) {
    // The fallback source is paired with the mask name as it stands, without the folder prefix.
    sheet = TTexture::TryGetMasked(sequence.folder + sequence.image, sequence.folder + sequence.mask);
    if (!sheet && !sequence.source.empty()) sheet = TTexture::TryGetMasked(sequence.source, sequence.mask);
  } else {
    // An empty image name skips the folder lookup and goes straight to the source.
    if (!sequence.image.empty()) sheet = TTexture::TryGet(sequence.folder + sequence.image);
    if (!sheet && !sequence.source.empty()) sheet = TTexture::TryGet(sequence.source);
  }
  // The logged path is folder plus image even when the source fallback was also tried.
  if (!sheet)
    LogPrintf("Animation %s: image %s could not be loaded", shownName.c_str(),
              (sequence.folder + sequence.image).c_str());
  return sheet;
}

}  // namespace

bool LoadAnimationFile(const TString& fileName, TAnimationSequence& sequence, TString& error) {
  TString file = FindAnimationFile(fileName);
  if (file.empty()) {
    error = "Animation " + fileName + ": file not found";
    return false;
  }
  std::string bytes;
  if (!ReadWholeFile(file, bytes, false, TPathTrust::Data, kMaxAnimationFileBytes)) {
    error = "Animation " + fileName + ": cannot read " + file;
    return false;
  }
  // The sequence is reset before parsing, so no fields from the caller survive into the parsed
  // result.
  sequence = TAnimationSequence{};
  if (EndsWith(file, ".anm")) {
    TString reason;
    // A binary parse failure reason is wrapped into the error. The XML parser writes the error
    // itself.
    if (!ParseAnimationBinary(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), sequence, reason)) {
      error = "Animation " + fileName + ": bad binary animation (" + reason + ")";
      return false;
    }
  } else if (!ParseAnimationXmlText(bytes, fileName, sequence, error)) {
    return false;
  }
  TString reason;
  if (!sequence.CheckRanges(reason)) {
    error = "Animation " + fileName + ": " + reason;
    return false;
  }
  // The folder comes from the file actually found. It is set after the range check and before
  // Finish.
  sequence.folder = FolderOf(file);
  sequence.Finish();
  return true;
}

std::shared_ptr<TAnimatedTexture> TAnimatedTexture::Get(const TString& name, const TString& image,
                                                        const TString& mask) {
  TString key = AnimatedTextureKey(name, image, mask);
  TAssetManager& cache = TAssetManager::Instance();
  // The key includes the image and mask, so one file with different overrides is cached as
  // separate entries.
  if (auto cached = cache.FindAs<TAnimatedTexture>(key)) return cached;

  TAnimationSequence sequence;
  TString error;
  TString fileName = WithForwardSlashes(name);
  if (!LoadAnimationFile(fileName, sequence, error)) {
    LogMessage(error);
    return nullptr;
  }
  // The overrides replace the sheet names from the file before the sheet is loaded.
  if (!image.empty()) sequence.image = image;
  if (!mask.empty()) sequence.mask = mask;
  auto texture = FromSequence(std::move(sequence), fileName);
  // Failures are not stored, so a later call tries the load again.
  if (texture) cache.Store(key, texture);
  return texture;
}

std::shared_ptr<TAnimatedTexture> TAnimatedTexture::FromSequence(TAnimationSequence sequence,
                                                                 const TString& shownName) {
  auto sheet = LoadSheet(sequence, shownName);
  if (!sheet) return nullptr;
  auto texture = std::make_shared<TAnimatedTexture>();
  // The texture shares the sheet's pixels and holds the sheet itself in sheet_.
  texture->SharePixelsOf(*sheet);
  texture->sheet_ = std::move(sheet);
  texture->sequence_ = std::move(sequence);
  // Finish is called here too, covering sequences that did not come through LoadAnimationFile.
  texture->sequence_.Finish();
  texture->current_ = texture->sequence_.frames.empty() ? -1 : 0;
  return texture;
}

// --- frames ---

const TAnimationFrame* TAnimatedTexture::Frame(int index) const {
  if (index < 0 || index >= GetFrameCount()) return nullptr;
  return &sequence_.frames[static_cast<size_t>(index)];
}

void TAnimatedTexture::SetFrame(int index) {
  // An index of -1 is accepted as "no frame". Any other index without a frame leaves the current
  // frame unchanged.
  if (index == -1 || Frame(index)) current_ = index;
}

TEdgeRect TAnimatedTexture::GetFrameRect(int index) const {
  const TAnimationFrame* frame = Frame(index);
  return frame ? frame->Rect() : TEdgeRect{};
}

TEdgeRect TAnimatedTexture::GetFrameBounds(int index) const {
  const TAnimationFrame* frame = Frame(index);
  return frame ? frame->Bounds() : TEdgeRect{};
}

// The first anchor with a matching name wins. A missing frame or anchor returns (0, 0) with found
// set to false.
TPoint TAnimatedTexture::GetAnchor(int index, const TString& name, bool* found) const {
  if (found) *found = false;
  const TAnimationFrame* frame = Frame(index);
  if (!frame) return {};
  for (const auto& anchor : frame->anchors)
    if (anchor.name == name) {
      if (found) *found = true;
      return {static_cast<float>(anchor.x), static_cast<float>(anchor.y)};
    }
  return {};
}

int TAnimatedTexture::GetWidth() const {
  const TAnimationFrame* frame = Frame(current_);
  return frame ? frame->w : 0;
}

int TAnimatedTexture::GetHeight() const {
  const TAnimationFrame* frame = Frame(current_);
  return frame ? frame->h : 0;
}

// --- drawing ---

void TAnimatedTexture::Draw(const TDrawSpec& drawing) {
  const TAnimationFrame* frame = Frame(current_);
  // No frame, or a frame with zero width, draws nothing.
  if (!frame || frame->w == 0) return;
  TDrawSpec s = drawing;
  if (!(s.flags & kDrawHasCenter)) {
    s.flags |= kDrawHasCenter;
    s.center = {static_cast<float>(frame->regX), static_cast<float>(frame->regY)};
    // Without a centre from the caller, the registration point is used. A mirrored axis measures
    // it from the far edge, so width 64 with regX 10 gives 54.
    if (s.flags & kDrawMirrorX) s.center.x = static_cast<float>(frame->w - frame->regX);
    if (s.flags & kDrawMirrorY) s.center.y = static_cast<float>(frame->h - frame->regY);
  }
  // The caller's matrix and the frame transform are combined as drawing.matrix × frame transform.
  if (frame->HasTransform()) s.matrix = drawing.matrix * frame->Transform();
  TEdgeRect rect = frame->Rect();
  // A caller rectangle is frame-relative. It is moved into sheet coordinates and clipped to the
  // frame.
  if (s.flags & kDrawHasRect) rect = s.rect.Offset(frame->x, frame->y).Intersect(rect);
  s.rect = rect;
  s.flags |= kDrawHasRect;
  // The frame alpha multiplies the caller's alpha.
  s.alpha *= frame->alpha;
  TTexture::Draw(s);
}

}  // namespace Lanternkit
