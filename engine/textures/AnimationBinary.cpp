/*
 * Reads and writes the ".anm" layout part by part. Each of the "ANIM", "IMGN", "FRMS" and optional
 * "SCRP" parts is checked by its tag and read field by field into a TAnimationSequence, stopping
 * at the first field that is cut short or impossible. TAnmReader adds length-prefixed strings and
 * bounded record counts on top of the byte reader. TAnmWriter emits the same fields in the same
 * order, and its version tests match the parser's: a four-value gap only for version 1, and a
 * per-frame alpha only above version 1.
 */
#include "engine/textures/AnimationBinary.h"

#include <cstring>

#include "engine/core/LittleEndian.h"

namespace Lanternkit {

namespace {

// Smallest sizes of a frame and an anchor record, used to refuse counts the data cannot hold.
// (six ints, six transform floats, the name's length, the anchor count; the alpha comes on top)
constexpr size_t kMinFrameBytes = 6 * 4 + 6 * 4 + 4 + 4;
// This is two ints and the name's length. With these minimums, 60 remaining bytes allow at most
// five anchors, and 100 remaining bytes allow one 56-byte frame.
constexpr size_t kMinAnchorBytes = 2 * 4 + 4;

// The file's own forms on top of the checked reader: strings with an int32 length, counts of records.
class TAnmReader {
 public:
  TAnmReader(const uint8_t* data, size_t size) : bytes_(data, size) {}

  bool Tag(const char* tag) { return bytes_.Tag(tag); }
  bool PeekTag(const char* tag) const { return bytes_.LooksAt(tag); }
  // The start of the tag, cut off by the end of the data.
  bool CutTag(const char* tag) const { return bytes_.EndsInsideTag(tag); }
  bool Int(int32_t& value) { return bytes_.I32(value); }
  bool Float(float& value) { return bytes_.F32(value); }
  bool Skip(size_t n) { return bytes_.Skip(n); }
  bool String(TString& value) {
    int32_t length;
    std::string_view text;
    // A negative length fails before any bytes are taken. Bytes fails when fewer than `length`
    // bytes remain, and `value` is only assigned after both checks pass.
    if (!Int(length) || length < 0 || !bytes_.Bytes(static_cast<size_t>(length), text)) return false;
    value.assign(text);
    return true;
  }
  // A count whose records, at `minBytes` each, fit in what remains.
  bool Count(int32_t& count, size_t minBytes) {
    // Dividing the remaining bytes, rather than multiplying the count, keeps the test free of
    // overflow. For example, with 130 bytes left at 60 per frame, counts 0 to 2 pass and 3 fails.
    // The sign test comes first, so the cast never sees a negative value.
    return Int(count) && count >= 0 && static_cast<size_t>(count) <= bytes_.Remaining() / minBytes;
  }

 private:
  TByteReader bytes_;
};

bool Fail(TString& error, const char* reason) {
  error = reason;
  return false;
}

bool ReadFrame(TAnmReader& in, int version, TAnimationFrame& frame) {
  if (!in.Int(frame.regX) || !in.Int(frame.regY) || !in.Int(frame.x) || !in.Int(frame.y) || !in.Int(frame.w) ||
      !in.Int(frame.h))
    return false;
  // Only versions above 1 carry the alpha. Older frames keep the alpha they already hold, which is
  // 1 for a frame just added by resize.
  if (version > 1 && !in.Float(frame.alpha)) return false;
  for (float& v : frame.xform)
    if (!in.Float(v)) return false;
  int32_t anchors;
  // The anchor count is checked against the bytes left after the name before the list is sized, so
  // a huge claimed count is refused instead of being allocated.
  if (!in.String(frame.name) || !in.Count(anchors, kMinAnchorBytes)) return false;
  frame.anchors.resize(static_cast<size_t>(anchors));
  for (auto& anchor : frame.anchors)
    if (!in.Int(anchor.x) || !in.Int(anchor.y) || !in.String(anchor.name)) return false;
  return true;
}

class TAnmWriter {
 public:
  void Tag(const char* tag) { bytes.append(tag, 4); }
  void Int(int32_t value) {
    uint32_t bits;
    // memcpy moves the signed value's bits without any conversion, and AppendLE32 writes them low
    // byte first.
    std::memcpy(&bits, &value, 4);
    AppendLE32(bytes, bits);
  }
  void Float(float value) {
    int32_t bits;
    // The float's raw bit pattern goes through Int, so each float is stored as its four bytes in
    // little-endian order.
    std::memcpy(&bits, &value, 4);
    Int(bits);
  }
  void String(const TString& value) {
    Int(static_cast<int32_t>(value.size()));
    bytes += value;
  }
  std::string bytes;
};

}  // namespace

bool ParseAnimationBinary(const uint8_t* data, size_t size, TAnimationSequence& sequence, TString& error) {
  TAnmReader in(data, size);
  // `unused` is read only to step past its field.
  int32_t unused = 0, version = 0;
  if (!in.Tag("ANIM")) return Fail(error, "no ANIM part");
  if (!in.Int(unused) || !in.Int(version) || !in.String(sequence.name) || !in.String(sequence.source))
    return Fail(error, "ANIM part cut short");

  if (!in.Tag("IMGN")) return Fail(error, "no IMGN part");
  if (!in.Int(sequence.regX) || !in.Int(sequence.regY) || !in.Int(sequence.width) || !in.Int(sequence.height))
    return Fail(error, "IMGN part cut short");
  // Only version 1 has four 4-byte values here, and they are skipped. Any other version has none.
  if (version == 1 && !in.Skip(16)) return Fail(error, "IMGN part cut short");
  if (!in.String(sequence.image) || !in.String(sequence.mask)) return Fail(error, "IMGN part cut short");

  if (!in.Tag("FRMS")) return Fail(error, "no FRMS part");
  int32_t count;
  // From version 2 on, each frame is at least four bytes longer because of its alpha.
  if (!in.Count(count, kMinFrameBytes + (version > 1 ? 4 : 0))) return Fail(error, "bad frame count");
  sequence.frames.resize(static_cast<size_t>(count));
  for (auto& frame : sequence.frames)
    if (!ReadFrame(in, version, frame)) return Fail(error, "frame list cut short");

  sequence.hasScript = false;
  // Trailing bytes that begin like the tag but end early are an error. Any other trailing bytes
  // are ignored, and the parse succeeds with no script.
  if (in.CutTag("SCRP")) return Fail(error, "SCRP part cut short");
  if (in.PeekTag("SCRP")) {
    // PeekTag has already matched the tag, so the result of this read is not used.
    in.Tag("SCRP");
    if (!in.String(sequence.script)) return Fail(error, "SCRP part cut short");
    sequence.hasScript = true;
  }
  return true;
}

std::string WriteAnimationBinary(const TAnimationSequence& sequence, int version) {
  TAnmWriter out;
  out.Tag("ANIM");
  // The unused field is always written as 0.
  out.Int(0);
  out.Int(version);
  out.String(sequence.name);
  out.String(sequence.source);
  out.Tag("IMGN");
  out.Int(sequence.regX);
  out.Int(sequence.regY);
  out.Int(sequence.width);
  out.Int(sequence.height);
  // These four zeros fill the space that the parser skips for version 1.
  if (version == 1)
    for (int i = 0; i < 4; ++i) out.Int(0);
  out.String(sequence.image);
  out.String(sequence.mask);
  out.Tag("FRMS");
  out.Int(static_cast<int32_t>(sequence.frames.size()));
  for (const auto& frame : sequence.frames) {
    for (int v : {frame.regX, frame.regY, frame.x, frame.y, frame.w, frame.h}) out.Int(v);
    if (version > 1) out.Float(frame.alpha);
    for (float v : frame.xform) out.Float(v);
    out.String(frame.name);
    out.Int(static_cast<int32_t>(frame.anchors.size()));
    for (const auto& anchor : frame.anchors) {
      out.Int(anchor.x);
      out.Int(anchor.y);
      out.String(anchor.name);
    }
  }
  // Without hasScript no part is written, so reading the output back gives hasScript false again.
  if (sequence.hasScript) {
    out.Tag("SCRP");
    out.String(sequence.script);
  }
  return out.bytes;
}

}  // namespace Lanternkit
