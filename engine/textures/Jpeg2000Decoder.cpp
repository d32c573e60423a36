// JPEG-2000 (JP2 files and raw J2K code streams) through OpenJPEG, read from memory. Components of
// any precision, sign and subsampling are brought to 8-bit BGRA; sYCC is converted to RGB.
#include <openjpeg.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/textures/ImageDecoder.h"

namespace Lanternkit {

namespace {

// More tiles than this (a 16384-pixel square in 256-pixel tiles) only come from damaged files.
constexpr uint64_t kMaxTiles = 4096;

// Read position over the caller's bytes. The bytes are not copied, so they must outlive the
// decode.
struct TMemoryStream {
  const uint8_t* data;
  size_t size;
  size_t position;
};

OPJ_SIZE_T ReadStream(void* buffer, OPJ_SIZE_T count, void* user) {
  auto* stream = static_cast<TMemoryStream*>(user);
  size_t left = stream->size - stream->position;
  // Signals end of data with (OPJ_SIZE_T)-1, the value OpenJPEG's stream reader treats as end of
  // stream.
  if (left == 0) return static_cast<OPJ_SIZE_T>(-1);
  size_t n = std::min<size_t>(left, count);
  std::memcpy(buffer, stream->data + stream->position, n);
  stream->position += n;
  return n;
}

OPJ_OFF_T SkipStream(OPJ_OFF_T count, void* user) {
  auto* stream = static_cast<TMemoryStream*>(user);
  if (count < 0) {
    // A backward skip stops at the start and a forward one at the end. The return value is the
    // distance actually moved, negative when backward: skipping -10 at position 4 moves back 4 and
    // returns -4.
    size_t back = std::min<size_t>(stream->position, static_cast<size_t>(-count));
    stream->position -= back;
    return -static_cast<OPJ_OFF_T>(back);
  }
  size_t n = std::min<size_t>(stream->size - stream->position, static_cast<size_t>(count));
  stream->position += n;
  return static_cast<OPJ_OFF_T>(n);
}

OPJ_BOOL SeekStream(OPJ_OFF_T offset, void* user) {
  auto* stream = static_cast<TMemoryStream*>(user);
  // Seeking exactly to the end is allowed and leaves nothing to read. A seek before the start or
  // past the end fails.
  if (offset < 0 || static_cast<uint64_t>(offset) > stream->size) return OPJ_FALSE;
  stream->position = static_cast<size_t>(offset);
  return OPJ_TRUE;
}

void KeepMessage(const char* message, void* user) {
  auto* buffer = static_cast<char*>(user);
  // Keeps only the latest error, cut to fit the 200-byte buffer DecodeJpeg2000Image passes, so the
  // 200 here must match that buffer. Trailing line breaks are removed so the text fits in one log
  // line.
  std::snprintf(buffer, 200, "%s", message);
  size_t n = std::strlen(buffer);
  while (n > 0 && (buffer[n - 1] == '\n' || buffer[n - 1] == '\r')) buffer[--n] = 0;
}

void IgnoreMessage(const char*, void*) {}

// Owns the OpenJPEG objects of one decode.
struct TJp2Session {
  opj_stream_t* stream = nullptr;
  opj_codec_t* codec = nullptr;
  opj_image_t* image = nullptr;
  // Frees the objects in reverse order of creation and skips any that are still null, so an early
  // return at any step frees whatever exists.
  ~TJp2Session() {
    if (image) opj_image_destroy(image);
    if (codec) opj_destroy_codec(codec);
    if (stream) opj_stream_destroy(stream);
  }
};

// One component sampled at output pixel (x, y) and scaled to 0..255.
class TComponentReader {
 public:
  explicit TComponentReader(const opj_image_comp_t& c) : c_(c) {
    // Precision is clamped to 1..31 so the shifts stay inside int64_t. Signed samples are shifted
    // up by half their range so that every component maps onto 0..max_.
    int precision = std::clamp<int>(static_cast<int>(c.prec), 1, 31);
    offset_ = c.sgnd ? (int64_t{1} << (precision - 1)) : 0;
    max_ = (int64_t{1} << precision) - 1;
    // A subsampling factor of zero is treated as 1, keeping the divisions in At defined.
    dx_ = std::max<OPJ_UINT32>(c.dx, 1);
    dy_ = std::max<OPJ_UINT32>(c.dy, 1);
  }
  bool Usable() const { return c_.data && c_.w > 0 && c_.h > 0; }
  int At(int x, int y) const {
    // An output pixel reads the sample that covers it: with dx 2, output column 5 reads sample 2.
    // The index is clamped to the last column or row when the component is smaller than the
    // picture.
    OPJ_UINT32 cx = std::min<OPJ_UINT32>(static_cast<OPJ_UINT32>(x) / dx_, c_.w - 1);
    OPJ_UINT32 cy = std::min<OPJ_UINT32>(static_cast<OPJ_UINT32>(y) / dy_, c_.h - 1);
    int64_t v = int64_t{c_.data[static_cast<size_t>(cy) * c_.w + cx]} + offset_;
    v = std::clamp<int64_t>(v, 0, max_);
    // Rounds to the nearest value in 0..255. A 12-bit sample of 2048 gives (2048*255 + 2047) /
    // 4095 = 128, and signed 8-bit values -128 and 127 become 0 and 255.
    return static_cast<int>((v * 255 + max_ / 2) / max_);
  }

 private:
  // A reference into the decoded opj_image_t, valid only while the session that owns that image is
  // alive.
  const opj_image_comp_t& c_;
  int64_t offset_, max_;
  OPJ_UINT32 dx_, dy_;
};

uint32_t Pack(int r, int g, int b, int a) {
  // The clamp is needed because YccToRgb can produce values outside 0..255.
  auto clamp = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
  return (clamp(a) << 24) | (clamp(r) << 16) | (clamp(g) << 8) | clamp(b);
}

void YccToRgb(int y, int cb, int cr, int& r, int& g, int& b) {
  float u = static_cast<float>(cb - 128), v = static_cast<float>(cr - 128);
  // Adding 0.5 rounds non-negative results, and negative ones are clamped to 0 by Pack. For
  // example, y 128 with cr 255 gives r of about 306, which Pack clamps to 255.
  r = static_cast<int>(y + 1.402f * v + 0.5f);
  g = static_cast<int>(y - 0.344136f * u - 0.714136f * v + 0.5f);
  b = static_cast<int>(y + 1.772f * u + 0.5f);
}

uint32_t Big32(const uint8_t* p) {
  // Code stream fields are big-endian.
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// OpenJPEG sets up every tile while reading the header, so a few hundred bytes that declare a tall
// picture of tiny tiles keep it busy for seconds. The code stream's size marker (SIZ, right after
// the start marker) is checked here first: picture size, tile count and components.
bool CheckCodestreamHeader(const uint8_t* data, size_t size, std::string& error) {
  // The start-of-codestream marker directly followed by the SIZ marker. Searching for the pair
  // skips any JP2 boxes in front of the code stream.
  static const uint8_t kStart[] = {0xff, 0x4f, 0xff, 0x51};
  const uint8_t* end = data + size;
  const uint8_t* soc = std::search(data, end, kStart, kStart + 4);
  // Enough bytes must follow the start marker to cover the whole fixed part of SIZ that is read
  // below.
  if (soc == end || end - soc < 4 + 2 + 36 + 2) {
    error = "JPEG-2000 code stream not found";
    return false;
  }
  const uint8_t* siz = soc + 4 + 2 + 2;  // after the markers, the segment length and the capabilities
  // The SIZ fields come in this order: the reference grid's far corner, the picture's offset in
  // the grid, the tile size and the tile grid's offset. The picture itself is width - offsetX by
  // height - offsetY.
  uint32_t width = Big32(siz), height = Big32(siz + 4), offsetX = Big32(siz + 8), offsetY = Big32(siz + 12);
  uint32_t tileWidth = Big32(siz + 16), tileHeight = Big32(siz + 20);
  uint32_t tileOffsetX = Big32(siz + 24), tileOffsetY = Big32(siz + 28);
  int components = (siz[32] << 8) | siz[33];
  if (width <= offsetX || height <= offsetY ||
      !ImageSizeAcceptable(int64_t{width} - offsetX, int64_t{height} - offsetY) || components < 1 || components > 4) {
    error = "JPEG-2000 size or component count out of range";
    return false;
  }
  // A zero tile size would divide by zero below. A tile grid that starts after the picture's
  // offset is refused as well.
  if (tileWidth == 0 || tileHeight == 0 || tileOffsetX > offsetX || tileOffsetY > offsetY) {
    error = "JPEG-2000 tiles out of range";
    return false;
  }
  // Tiles are counted from the tile grid's origin with round-up division. A 1000x1000 grid in 1x1
  // tiles gives 1,000,000 tiles and is refused, while 4096x4096 in 256-pixel tiles gives 256.
  uint64_t across = (uint64_t{width} - tileOffsetX + tileWidth - 1) / tileWidth;
  uint64_t down = (uint64_t{height} - tileOffsetY + tileHeight - 1) / tileHeight;
  if (across * down > kMaxTiles) {
    error = "JPEG-2000 picture with too many tiles";
    return false;
  }
  return true;
}

}  // namespace

bool DecodeJpeg2000Image(const uint8_t* data, size_t size, TDecodedImage& image, std::string& error) {
  image = TDecodedImage{};
  // The sniffed format picks the codec: JP2 for the boxed file, J2K for a bare code stream.
  TImageFormat format = SniffImageFormat(data, size);
  if (format != TImageFormat::Jp2 && format != TImageFormat::J2k) {
    error = "not a JPEG-2000 image";
    return false;
  }
  if (!CheckCodestreamHeader(data, size, error)) return false;
  // Holds this default text until KeepMessage overwrites it with OpenJPEG's own error.
  char message[200] = "corrupt JPEG-2000 data";
  // memory lives in this stack frame for the whole decode, which is why no free function is given
  // to opj_stream_set_user_data.
  TMemoryStream memory{data, size, 0};
  TJp2Session session;
  session.stream = opj_stream_default_create(OPJ_TRUE);
  session.codec = opj_create_decompress(format == TImageFormat::Jp2 ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K);
  if (!session.stream || !session.codec) {
    error = "OpenJPEG unavailable";
    return false;
  }
  opj_stream_set_user_data(session.stream, &memory, nullptr);
  opj_stream_set_user_data_length(session.stream, size);
  opj_stream_set_read_function(session.stream, ReadStream);
  opj_stream_set_skip_function(session.stream, SkipStream);
  opj_stream_set_seek_function(session.stream, SeekStream);
  opj_set_info_handler(session.codec, IgnoreMessage, nullptr);
  opj_set_warning_handler(session.codec, IgnoreMessage, nullptr);
  // Information and warnings are dropped. Only errors are kept, written into message.
  opj_set_error_handler(session.codec, KeepMessage, message);

  opj_dparameters_t parameters;
  opj_set_default_decoder_parameters(&parameters);
  if (!opj_setup_decoder(session.codec, &parameters) ||
      !opj_read_header(session.stream, session.codec, &session.image) || !session.image) {
    error = message;
    return false;
  }
  opj_image_t* j2 = session.image;
  // Size and component count are checked again on the image the decoder built, because these are
  // the values the pixel loop below relies on.
  int64_t width = int64_t{j2->x1} - j2->x0, height = int64_t{j2->y1} - j2->y0;
  if (!ImageSizeAcceptable(width, height) || j2->numcomps < 1 || j2->numcomps > 4) {
    error = "JPEG-2000 size or component count out of range";
    return false;
  }
  if (!opj_decode(session.codec, session.stream, j2) || !opj_end_decompress(session.codec, session.stream)) {
    error = message;
    return false;
  }

  int components = static_cast<int>(j2->numcomps);
  std::vector<TComponentReader> readers;
  // Every component must have data, because TComponentReader::At indexes it without further
  // checks.
  for (int c = 0; c < components; ++c) {
    readers.emplace_back(j2->comps[c]);
    if (!readers.back().Usable()) {
      error = "JPEG-2000 component without data";
      return false;
    }
  }
  // One component is grey, two are grey plus alpha, three are RGB and four are RGBA. Alpha is
  // always the last component.
  bool colour = components >= 3;
  bool alpha = components == 2 || components == 4;
  bool ycc = colour && j2->color_space == OPJ_CLRSPC_SYCC;
  int w = static_cast<int>(width), h = static_cast<int>(height);
  image.pixels.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int r, g, b;
      if (colour) {
        r = readers[0].At(x, y);
        g = readers[1].At(x, y);
        b = readers[2].At(x, y);
        // YccToRgb takes its inputs by value, so r, g and b can also serve as its outputs.
        if (ycc) YccToRgb(r, g, b, r, g, b);
      } else {
        r = g = b = readers[0].At(x, y);
      }
      int a = alpha ? readers[components - 1].At(x, y) : 255;
      image.pixels[static_cast<size_t>(y) * w + x] = Pack(r, g, b, a);
    }
  }
  image.width = w;
  image.height = h;
  image.hasAlpha = alpha;
  return true;
}

}  // namespace Lanternkit
