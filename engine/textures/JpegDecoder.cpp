// JPEG through libjpeg-turbo. libjpeg's default error handler exits the process, so errors and the
// warnings that mean corrupt data jump back here instead. Only C frames lie between the setjmp below
// and the jumps, and this function keeps no C++ object with a destructor alive across them.
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

#include "engine/textures/ImageDecoder.h"

namespace Lanternkit {

namespace {

constexpr int kMaxScans = 256;               // a progressive file with more is hostile, not art
constexpr long kMaxDecoderMemory = 256L << 20;

struct TJpegErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpBack(j_common_ptr info) {
  auto* manager = reinterpret_cast<TJpegErrorManager*>(info->err);
  std::longjmp(manager->jump, 1);
}

void OnJpegError(j_common_ptr info) {
  auto* manager = reinterpret_cast<TJpegErrorManager*>(info->err);
  (*info->err->format_message)(info, manager->message);
  JumpBack(info);
}

// Warnings are silent, except those that mean the picture would come out damaged.
void OnJpegMessage(j_common_ptr info, int level) {
  if (level >= 0) return;
  int code = info->err->msg_code;
  if (code == JWRN_JPEG_EOF || code == JWRN_HUFF_BAD_CODE || code == JWRN_BOGUS_PROGRESSION) {
    OnJpegError(info);
  }
}

void OnJpegProgress(j_common_ptr info) {
  if (!info->is_decompressor) return;
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans) {
    auto* manager = reinterpret_cast<TJpegErrorManager*>(info->err);
    std::snprintf(manager->message, sizeof manager->message, "more than %d scans", kMaxScans);
    JumpBack(info);
  }
}

}  // namespace

bool DecodeJpegImage(const uint8_t* data, size_t size, TDecodedImage& image, std::string& error) {
  image = TDecodedImage{};
  if (!data || size == 0 || size > 0x7fffffffu) {
    error = "empty JPEG data";
    return false;
  }
  jpeg_decompress_struct info;
  TJpegErrorManager errors;
  jpeg_progress_mgr progress;
  std::memset(&info, 0, sizeof info);
  std::memset(&progress, 0, sizeof progress);
  errors.message[0] = 0;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnJpegError;
  errors.base.emit_message = OnJpegMessage;
  progress.progress_monitor = OnJpegProgress;

  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    image = TDecodedImage{};
    error = errors.message[0] ? errors.message : "corrupt JPEG data";
    return false;
  }
  jpeg_create_decompress(&info);
  info.progress = &progress;
  info.mem->max_memory_to_use = kMaxDecoderMemory;
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  if (!ImageSizeAcceptable(info.image_width, info.image_height)) {
    std::snprintf(errors.message, sizeof errors.message, "JPEG size out of range");
    JumpBack(reinterpret_cast<j_common_ptr>(&info));
  }
  // A JPEG spends at least about one bit on each 8 x 8 block; far shorter data only claims a size.
  if (uint64_t{info.image_width} * info.image_height / 1024 > size + 1024) {
    std::snprintf(errors.message, sizeof errors.message, "JPEG data too short for its size");
    JumpBack(reinterpret_cast<j_common_ptr>(&info));
  }
  info.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&info);
  image.width = static_cast<int>(info.output_width);
  image.height = static_cast<int>(info.output_height);
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(image.pixels.data() + static_cast<size_t>(info.output_scanline) * image.width);
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  image.hasAlpha = false;
  return true;
}

}  // namespace Lanternkit
