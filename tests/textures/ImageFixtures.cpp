/*
 * Builds synthetic test pictures and encodes them in memory to PNG, JPEG or JPEG-2000 with libpng,
 * libjpeg and OpenJPEG. A picture is a TDecodedImage: width, height, a hasAlpha flag and one
 * 0xAARRGGBB value per pixel, stored row by row. Pattern and GreyRamp start from an opaque Solid
 * picture and overwrite every pixel. The PNG and JPEG encoders read the uint32 array directly as
 * bytes, so on a little-endian host each pixel is the byte run B, G, R, A. The JPEG-2000 encoder
 * instead copies the channels into separate planes and writes through a growable in-memory output.
 */
#include "tests/textures/ImageFixtures.h"

#include <jpeglib.h>
#include <openjpeg.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace TextureFixtures {

TDecodedImage Solid(int width, int height, uint32_t argb) {
  TDecodedImage image;
  image.width = width;
  image.height = height;
  // Only a fully opaque colour clears the flag: 0xff336699 gives false, while 0x80ffffff and 0
  // give true.
  image.hasAlpha = (argb >> 24) != 0xff;
  // The multiplication is done in size_t, so width * height is not computed in int.
  image.pixels.assign(static_cast<size_t>(width) * height, argb);
  return image;
}

TDecodedImage Pattern(int width, int height, bool withAlpha) {
  // Solid has just set hasAlpha to false from the opaque colour, so the next line replaces it with
  // the caller's choice.
  TDecodedImage image = Solid(width, height, 0xff000000u);
  image.hasAlpha = withAlpha;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Each channel wraps through the & 0xff mask. For example, pixel (2, 3) gives r 14, g 33 and
      // b 21, and x = 40 gives r = 280 & 0xff = 24.
      uint32_t r = (x * 7) & 0xff, g = (y * 11) & 0xff, b = (x * 3 + y * 5) & 0xff;
      // With alpha, pixel (0, 0) is fully transparent (a = 0). Alpha rises by 1 per column and by
      // 3 per row.
      uint32_t a = withAlpha ? ((x + y * 3) & 0xff) : 0xff;
      image.pixels[static_cast<size_t>(y) * width + x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  return image;
}

TDecodedImage GreyRamp(int width, int height) {
  TDecodedImage image = Solid(width, height, 0xff000000u);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Integer division spreads the values from 0 to 255. A width of 5 gives 0, 63, 127, 191 and
      // 255. A width of 1 would divide by zero, so that case is fixed at white.
      uint32_t v = width > 1 ? static_cast<uint32_t>(x * 255 / (width - 1)) : 255;
      image.pixels[static_cast<size_t>(y) * width + x] = 0xff000000u | (v << 16) | (v << 8) | v;
    }
  return image;
}

std::string EncodePng(const TDecodedImage& image, bool withAlpha) {
  png_image png;
  // libpng's simplified API expects the png_image zeroed apart from version, size and format.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  // BGRA matches the byte order of the 0xAARRGGBB values on a little-endian host, so the pixel
  // array is passed without conversion.
  png.format = PNG_FORMAT_BGRA;
  // Without alpha, write 3 channels from the 4-byte pixels by converting first.
  std::vector<uint8_t> bgr;
  const void* pixels = image.pixels.data();
  // The row stride counts components; at 8 bits each, that equals the byte count per row.
  png_int_32 stride = image.width * 4;
  if (!withAlpha) {
    png.format = PNG_FORMAT_BGR;
    // Each pixel is repacked as three bytes B, G, R, and the alpha byte is dropped.
    bgr.resize(static_cast<size_t>(image.width) * image.height * 3);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
      uint32_t p = image.pixels[i];
      bgr[i * 3] = p & 0xff;
      bgr[i * 3 + 1] = (p >> 8) & 0xff;
      bgr[i * 3 + 2] = (p >> 16) & 0xff;
    }
    pixels = bgr.data();
    stride = image.width * 3;
  }
  png_alloc_size_t size = 0;
  // This first call has no buffer, so it only stores in size the number of bytes the PNG needs.
  png_image_write_to_memory(&png, nullptr, &size, 0, pixels, stride, nullptr);
  std::string out(size, '\0');
  // The second call writes into the string and updates size with the count actually written.
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, pixels, stride, nullptr)) out.clear();
  out.resize(size);
  // Releases libpng's internal state for this image.
  png_image_free(&png);
  return out;
}

std::string EncodeJpeg(const TDecodedImage& image, int quality, bool progressive) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates and grows buffer itself and sets size at the end; the buffer is freed after
  // it is copied.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = 4;
  // JCS_EXT_BGRA, a libjpeg-turbo extension, lets rows come straight from the pixel array. The
  // fourth byte of each pixel is ignored.
  info.in_color_space = JCS_EXT_BGRA;
  jpeg_set_defaults(&info);
  // TRUE forces baseline-compatible quantisation tables.
  jpeg_set_quality(&info, quality, TRUE);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // Row pointer for scanline n: the start of pixel row n, cast to non-const because libjpeg
    // takes mutable rows.
    JSAMPROW row = const_cast<JSAMPROW>(
        reinterpret_cast<const JSAMPLE*>(image.pixels.data() + static_cast<size_t>(info.next_scanline) * image.width));
    jpeg_write_scanlines(&info, &row, 1);
  }
  // Finishing flushes the remaining output into buffer and sets size.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string out(reinterpret_cast<const char*>(buffer), size);
  // The buffer came from libjpeg's memory destination and is released with free.
  std::free(buffer);
  return out;
}

namespace {

// A seekable output in memory (the JP2 writer goes back to fill in box lengths).
struct TOutput {
  // Grows as needed. Seeking can move position back inside it, and later writes then overwrite
  // bytes already written.
  std::string bytes;
  size_t position = 0;
};

// Writes count bytes at position, first enlarging the string if the write would pass its end.
// Always reports the full count.
OPJ_SIZE_T WriteOut(void* buffer, OPJ_SIZE_T count, void* user) {
  auto* out = static_cast<TOutput*>(user);
  if (out->bytes.size() < out->position + count) out->bytes.resize(out->position + count);
  std::memcpy(out->bytes.data() + out->position, buffer, count);
  out->position += count;
  return count;
}
// Moves forward, and zero-fills the string up to the new position if that lies past the end.
OPJ_OFF_T SkipOut(OPJ_OFF_T count, void* user) {
  auto* out = static_cast<TOutput*>(user);
  out->position += static_cast<size_t>(count);
  if (out->bytes.size() < out->position) out->bytes.resize(out->position);
  return count;
}
// Absolute seek. A target past the end zero-fills up to it.
OPJ_BOOL SeekOut(OPJ_OFF_T offset, void* user) {
  auto* out = static_cast<TOutput*>(user);
  out->position = static_cast<size_t>(offset);
  if (out->bytes.size() < out->position) out->bytes.resize(out->position);
  return OPJ_TRUE;
}

}  // namespace

std::string EncodeJpeg2000(const TDecodedImage& image, bool rawCodestream, bool withAlpha) {
  int components = withAlpha ? 4 : 3;
  // Four entries cover the alpha case; only the first components entries are filled, each at 8
  // bits with no subsampling.
  opj_image_cmptparm_t params[4];
  std::memset(params, 0, sizeof params);
  for (int c = 0; c < components; ++c) {
    params[c].dx = params[c].dy = 1;
    params[c].w = static_cast<OPJ_UINT32>(image.width);
    params[c].h = static_cast<OPJ_UINT32>(image.height);
    params[c].prec = 8;
  }
  // Requested in sRGB colour space.
  opj_image_t* j2 = opj_image_create(static_cast<OPJ_UINT32>(components), params, OPJ_CLRSPC_SRGB);
  // The image area runs to the picture's width and height.
  j2->x1 = static_cast<OPJ_UINT32>(image.width);
  j2->y1 = static_cast<OPJ_UINT32>(image.height);
  // Marks the fourth component as alpha, so decoders do not treat it as a colour channel.
  if (withAlpha) j2->comps[3].alpha = 1;
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    uint32_t p = image.pixels[i];
    // Each component is its own plane in the same row-major order as pixels: red, green, blue,
    // then alpha from the top byte.
    j2->comps[0].data[i] = static_cast<OPJ_INT32>((p >> 16) & 0xff);
    j2->comps[1].data[i] = static_cast<OPJ_INT32>((p >> 8) & 0xff);
    j2->comps[2].data[i] = static_cast<OPJ_INT32>(p & 0xff);
    if (withAlpha) j2->comps[3].data[i] = static_cast<OPJ_INT32>(p >> 24);
  }
  opj_cparameters_t parameters;
  opj_set_default_encoder_parameters(&parameters);
  // A single quality layer with rate 0 and rate-based distortion allocation.
  parameters.tcp_numlayers = 1;
  parameters.tcp_rates[0] = 0;  // lossless
  parameters.cp_disto_alloc = 1;
  // Three resolution levels.
  parameters.numresolution = 3;
  // J2K writes the bare code stream; JP2 wraps it in the file boxes.
  opj_codec_t* codec = opj_create_compress(rawCodestream ? OPJ_CODEC_J2K : OPJ_CODEC_JP2);
  opj_setup_encoder(codec, &parameters, j2);
  TOutput out;
  // OPJ_FALSE makes this an output stream.
  opj_stream_t* stream = opj_stream_default_create(OPJ_FALSE);
  // out lives on this stack frame, so no free function is given.
  opj_stream_set_user_data(stream, &out, nullptr);
  opj_stream_set_write_function(stream, WriteOut);
  opj_stream_set_skip_function(stream, SkipOut);
  opj_stream_set_seek_function(stream, SeekOut);
  // Short-circuit evaluation stops at the first step that fails.
  bool ok = opj_start_compress(codec, j2, stream) && opj_encode(codec, stream) && opj_end_compress(codec, stream);
  // The stream, codec and image are released whether or not encoding succeeded.
  opj_stream_destroy(stream);
  opj_destroy_codec(codec);
  opj_image_destroy(j2);
  return ok ? out.bytes : std::string();
}

}  // namespace TextureFixtures
