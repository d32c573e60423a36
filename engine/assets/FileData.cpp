/*
 * Implements two file readers behind one interface: one over stdio for disk files, and one over a
 * byte range for memory files and archive members. Both take the same mode numbers and seek
 * origins. In text read mode, both strip carriage returns from what Read delivers. The memory
 * reader tracks its own position and end flag, while the disk reader leaves these to the C stream.
 */
#include "engine/assets/FileData.h"

#include <algorithm>

namespace Lanternkit {

// --- disk ---

bool TDiskFileData::Open(const std::string& path, int mode) {
  // Text and binary modes read the same bytes here; text reads drop carriage returns themselves.
  static const char* modes[] = {"rb", "rb", "wb", "wb", "ab", "ab"};
  // Modes 0 to 5 index the table above; an out-of-range mode fails before any open file is closed.
  if (mode < 0 || mode > 5) return false;
  Close();
  text_ = mode == kFileReadText;
  file_ = std::fopen(path.c_str(), modes[mode]);
  return file_ != nullptr;
}

void TDiskFileData::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

// Pushes back, through ungetc, the final byte delivered by the most recent Read.
bool TDiskFileData::UngetChar() { return file_ && lastByte_ >= 0 && std::ungetc(lastByte_, file_) != EOF; }

bool TDiskFileData::Seek(long offset, int origin) {
  static const int whence[] = {SEEK_CUR, SEEK_SET, SEEK_END};
  return file_ && origin >= 0 && origin <= 2 && std::fseek(file_, offset, whence[origin]) == 0;
}

// Measures the size by seeking to the end and then back, so the read position is unchanged
// afterwards.
long TDiskFileData::Size() {
  if (!file_) return -1;
  long here = std::ftell(file_);
  std::fseek(file_, 0, SEEK_END);
  long size = std::ftell(file_);
  std::fseek(file_, here, SEEK_SET);
  return size;
}

long TDiskFileData::Tell() { return file_ ? std::ftell(file_) : -1; }

long TDiskFileData::Read(void* buffer, long count) {
  if (!file_ || count <= 0) return 0;
  long n = static_cast<long>(std::fread(buffer, 1, static_cast<size_t>(count), file_));
  if (text_) n = DropCarriageReturns(static_cast<char*>(buffer), n, count);
  if (n > 0) lastByte_ = static_cast<unsigned char>(static_cast<char*>(buffer)[n - 1]);
  return n;
}

long TDiskFileData::Write(const void* buffer, long count) {
  if (!file_ || count <= 0) return 0;
  return static_cast<long>(std::fwrite(buffer, 1, static_cast<size_t>(count), file_));
}

bool TDiskFileData::AtEnd() { return !file_ || std::feof(file_); }

// Drops carriage returns and tops the buffer up from the file.
long TDiskFileData::DropCarriageReturns(char* buffer, long n, long capacity) {
  for (;;) {
    long kept = 0;
    for (long i = 0; i < n; ++i)
      if (buffer[i] != '\r') buffer[kept++] = buffer[i];
    if (kept == n || std::feof(file_)) return kept;
    long more = static_cast<long>(std::fread(buffer + kept, 1, static_cast<size_t>(capacity - kept), file_));
    if (more <= 0) return kept;
    n = kept + more;
  }
}

// --- memory and archive members ---

bool TMemoryFile::Open(const std::string&, int mode) {
  text_ = mode == kFileReadText;
  return mode == kFileReadBinary || mode == kFileReadText;
}

bool TMemoryFile::UngetChar() {
  if (position_ <= 0) return false;
  --position_;
  atEnd_ = false;
  return true;
}

bool TMemoryFile::Seek(long offset, int origin) {
  if (origin < kSeekCurrent || origin > kSeekEnd) return false;
  // Any origin other than start or end counts from the current position.
  long base = origin == kSeekStart ? 0 : origin == kSeekEnd ? size_ : position_;
  // Clamp without overflowing on extreme offsets.
  if (offset > 0 && base > size_ - offset)
    position_ = size_;
  else
    position_ = std::clamp(base + offset, 0L, size_);
  // Every successful seek clears the end flag, even one that lands exactly at the end.
  atEnd_ = false;
  return true;
}

long TMemoryFile::Read(void* buffer, long count) {
  if (count <= 0) return 0;
  auto* out = static_cast<uint8_t*>(buffer);
  long available = size_ - position_;
  if (!text_) {
    long n = std::min(count, available);
    if (n > 0) std::copy(base_ + position_, base_ + position_ + n, out);
    position_ += n;
    // Only a short read sets the end flag, so a read that exactly reaches the end leaves atEnd_
    // false until the next read.
    if (n < count) atEnd_ = true;
    return n;
  }
  long written = 0;
  while (written < count) {
    // Text reads go byte by byte to fill the requested count with non-CR bytes. For "a\r\nb" with
    // a count of 4, three bytes come back and atEnd_ is set.
    if (position_ >= size_) {
      atEnd_ = true;
      break;
    }
    uint8_t byte = base_[position_++];
    if (byte != '\r') out[written++] = byte;
  }
  return written;
}

}  // namespace Lanternkit
