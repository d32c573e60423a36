/*
 * Decodes Ogg Vorbis through vorbisfile from either an open file (streaming) or a shared in-memory
 * copy. Both inputs reach the decoder through the ReadInput, SeekInput and TellInput callbacks
 * over one Input. Open and OpenShared set up the input and hand over to OpenVorbis, which checks
 * the format and length; a failure there goes through RefuseUndecodable. Read serves interleaved
 * 16-bit PCM by byte position and seeks when the caller's position differs from the last one.
 * Decode errors are recorded once and handed out once by TakeDecodeError.
 */
#include "engine/sound/OggDataSource.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace Lanternkit {

namespace {

constexpr long kMaxFileBytes = 256L * 1024 * 1024;
constexpr int kMaxHolesInARow = 64;  // a file made only of gaps must not keep the decoder spinning

}  // namespace

TOggDataSource::~TOggDataSource() { Close(); }

void TOggDataSource::Close() {
  if (vorbisOpen_) ov_clear(&vorbis_);
  vorbisOpen_ = false;
  input_ = Input{};
  bytes_.reset();
  rate_ = channels_ = 0;
  totalSamples_ = 0;
  duration_ = 0.0f;
  position_ = 0;
}

bool TOggDataSource::Open(const std::string& name, bool streamFromFile) {
  // Reopening starts from a closed state. failure_ is reset here, since Close leaves it as it was.
  Close();
  failure_ = TSoundOpenFailure::None;
  std::string used = name;
  TFilePtr file = OpenFilePtr(used, kFileReadBinary);
  if (!file) {
    // A name that cannot be opened is tried once more with ".ogg" added.
    used = name + ".ogg";
    file = OpenFilePtr(used, kFileReadBinary);
  }
  if (!file) {
    failure_ = TSoundOpenFailure::NotFound;
    return false;
  }
  openedName_ = used;
  if (streamFromFile) {
    input_.file = std::move(file);
    return OpenVorbis();
  }
  long size = FileSize(file.get());
  // A negative size or one above kMaxFileBytes is refused as undecodable before any buffer is
  // allocated.
  if (size < 0 || size > kMaxFileBytes) return RefuseUndecodable();
  std::string data(static_cast<size_t>(size), '\0');
  long got = 0;
  // Reads until the size is reached or a read returns nothing; a short read is decoded from
  // whatever arrived.
  while (got < size) {
    long n = ReadFile(file.get(), data.data() + got, size - got);
    if (n <= 0) break;
    got += n;
  }
  data.resize(static_cast<size_t>(got));
  return OpenShared(std::make_shared<const std::string>(std::move(data)), used);
}

bool TOggDataSource::OpenShared(std::shared_ptr<const std::string> bytes, const std::string& name) {
  Close();
  openedName_ = name;
  failure_ = TSoundOpenFailure::None;
  if (!bytes) {
    failure_ = TSoundOpenFailure::NotFound;
    return false;
  }
  bytes_ = bytes;
  input_.bytes = std::move(bytes);
  return OpenVorbis();
}

bool TOggDataSource::OpenVorbis() {
  ov_callbacks callbacks{ReadInput, SeekInput, nullptr, TellInput};
  bool ok = ov_open_callbacks(&input_, &vorbis_, nullptr, 0, callbacks) == 0;
  vorbisOpen_ = ok;  // a failed open has already released its own state
  vorbis_info* info = ok ? ov_info(&vorbis_, -1) : nullptr;
  if (!info || info->rate < 1 || info->rate > kMaxRate || info->channels < 1 || info->channels > kMaxChannels)
    return RefuseUndecodable();
  // A file cut short loses its length (vorbisfile then decodes nothing from it): damaged as well.
  ogg_int64_t total = ov_pcm_total(&vorbis_, -1);
  if (total <= 0) return RefuseUndecodable();
  rate_ = static_cast<int>(info->rate);
  channels_ = info->channels;
  totalSamples_ = total;
  // Duration in seconds: 441000 frames at 44100 Hz give 10.
  duration_ = static_cast<float>(static_cast<double>(totalSamples_) / rate_);
  position_ = 0;
  return true;
}

long TOggDataSource::Read(int64_t bytePosition, void* buffer, long length) {
  if (!vorbisOpen_ || !buffer || length <= 0 || bytePosition < 0) return 0;
  const long frameBytes = 2L * channels_;
  // Requests are cut to whole frames: 10 bytes of stereo (4 bytes a frame) become 8.
  length -= length % frameBytes;
  if (bytePosition != position_) {
    // The position counts bytes of interleaved 16-bit samples; vorbisfile seeks in frames.
    int64_t frame = bytePosition / frameBytes;
    if (frame >= totalSamples_) return 0;
    if (ov_pcm_seek(&vorbis_, frame) != 0) {
      NoteDecodeError("seek failed");
      return 0;
    }
    // The position snaps to the start of the frame, so byte 1002 of stereo seeks to frame 250 and
    // continues from byte 1000.
    position_ = frame * frameBytes;
  }
  char* out = static_cast<char*>(buffer);
  long got = 0;
  int holes = 0;
  while (got < length) {
    int link = 0;
    // Asks for little-endian, signed 16-bit samples, at most 1 MiB per call.
    long n = ov_read(&vorbis_, out + got, static_cast<int>(std::min<long>(length - got, 1 << 20)), 0, 2, 1, &link);
    if (n == 0) break;
    // Gaps are skipped. The counter resets on every good read, so only more than kMaxHolesInARow
    // gaps in a row stop decoding.
    if (n == OV_HOLE) {
      if (++holes > kMaxHolesInARow) {
        NoteDecodeError("too many gaps in the data");
        break;
      }
      continue;
    }
    if (n < 0) {
      NoteDecodeError("damaged data");
      break;
    }
    vorbis_info* info = ov_info(&vorbis_, link);
    // Every chained link must keep the opening rate and channel count, because frame size and
    // positions are based on them.
    if (!info || info->channels != channels_ || info->rate != rate_) {
      NoteDecodeError("the format changes inside the file");
      break;
    }
    holes = 0;
    got += n;
  }
  position_ += got;
  return got;
}

bool TOggDataSource::RefuseUndecodable() {
  LogMessage("OGG file could not be opened");
  // The name is kept across Close so that later messages can still name the file.
  std::string name = std::move(openedName_);
  Close();
  openedName_ = std::move(name);
  failure_ = TSoundOpenFailure::NotDecodable;
  return false;
}

void TOggDataSource::NoteDecodeError(const char* what) {
  // Only the first error is kept, and none is kept after one has been taken.
  if (decodeErrorReported_ || !decodeError_.empty()) return;
  decodeError_ = "OGG file " + openedName_ + ": decoding stopped early (" + what + ")";
}

std::string TOggDataSource::TakeDecodeError() {
  if (decodeErrorReported_ || decodeError_.empty()) return {};
  decodeErrorReported_ = true;
  return std::move(decodeError_);
}

size_t TOggDataSource::ReadInput(void* buffer, size_t size, size_t count, void* opaque) {
  auto* input = static_cast<Input*>(opaque);
  if (size == 0 || count == 0) return 0;
  size_t wanted = size * count;
  if (input->file) {
    long n = ReadFile(input->file.get(), buffer, static_cast<long>(std::min<size_t>(wanted, 1 << 30)));
    // Returns the count of whole elements read, as fread does.
    return n > 0 ? static_cast<size_t>(n) / size : 0;
  }
  if (!input->bytes) return 0;
  long total = static_cast<long>(input->bytes->size());
  // Copies at most 1 GiB per call and never past the end of the copy.
  long n = std::min<long>(static_cast<long>(std::min<size_t>(wanted, 1 << 30)), total - input->position);
  if (n <= 0) return 0;
  std::memcpy(buffer, input->bytes->data() + input->position, static_cast<size_t>(n));
  input->position += n;
  return static_cast<size_t>(n) / size;
}

int TOggDataSource::SeekInput(void* opaque, ogg_int64_t offset, int whence) {
  auto* input = static_cast<Input*>(opaque);
  if (input->file) {
    // Translates the stdio origins to the file layer's.
    int origin = whence == SEEK_SET ? kSeekStart : whence == SEEK_END ? kSeekEnd : kSeekCurrent;
    return SeekFile(input->file.get(), static_cast<long>(offset), origin) ? 0 : -1;
  }
  if (!input->bytes) return -1;
  long size = static_cast<long>(input->bytes->size());
  long base = whence == SEEK_SET ? 0 : whence == SEEK_END ? size : input->position;
  // Positions outside the copy are clamped to it.
  input->position = static_cast<long>(std::clamp<ogg_int64_t>(base + offset, 0, size));
  return 0;
}

long TOggDataSource::TellInput(void* opaque) {
  auto* input = static_cast<Input*>(opaque);
  if (input->file) return TellFile(input->file.get());
  return input->position;
}

}  // namespace Lanternkit
