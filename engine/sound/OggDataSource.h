// Ogg Vorbis decoding through vorbisfile, reading either through the engine's file layer (so archive
// members and memory files work) or from a copy of the whole file in memory.
#pragma once

#include <memory>
#include <string>

#include <vorbis/vorbisfile.h>

#include "engine/assets/FileSystem.h"
#include "engine/sound/SoundDataSource.h"

namespace Lanternkit {

class TOggDataSource : public TSoundDataSource {
 public:
  // Formats outside these are refused as damaged or hostile data.
  static constexpr int kMaxRate = 384000;
  static constexpr int kMaxChannels = 8;

  TOggDataSource() = default;
  ~TOggDataSource() override;
  TOggDataSource(const TOggDataSource&) = delete;
  TOggDataSource& operator=(const TOggDataSource&) = delete;

  long Read(int64_t bytePosition, void* buffer, long length) override;
  int64_t GetTotalSamples() const override { return totalSamples_; }
  int GetRate() const override { return rate_; }
  int GetChannels() const override { return channels_; }
  float GetDuration() const override { return duration_; }
  bool Open(const std::string& name, bool streamFromFile) override;

  bool OpenShared(std::shared_ptr<const std::string> bytes, const std::string& name) override;
  std::shared_ptr<const std::string> SharedBytes() const override { return bytes_; }
  const std::string& OpenedName() const override { return openedName_; }
  TSoundOpenFailure OpenFailure() const override { return failure_; }
  std::string TakeDecodeError() override;

 private:
  // The file or the memory copy vorbisfile reads through.
  struct Input {
    TFilePtr file;
    std::shared_ptr<const std::string> bytes;
    long position = 0;
  };
  static size_t ReadInput(void* buffer, size_t size, size_t count, void* input);
  static int SeekInput(void* input, ogg_int64_t offset, int whence);
  static long TellInput(void* input);

  bool OpenVorbis();
  void Close();
  // Logs the one line for a file that is not a usable Ogg Vorbis file, closes (keeping the name) and
  // returns false.
  bool RefuseUndecodable();
  void NoteDecodeError(const char* what);

  Input input_;
  OggVorbis_File vorbis_{};
  bool vorbisOpen_ = false;
  std::shared_ptr<const std::string> bytes_;
  std::string openedName_;
  TSoundOpenFailure failure_ = TSoundOpenFailure::None;
  int rate_ = 0;
  int channels_ = 0;
  int64_t totalSamples_ = 0;
  float duration_ = 0.0f;
  int64_t position_ = 0;  // byte position the next sequential read continues from
  std::string decodeError_;
  bool decodeErrorReported_ = false;
};

class TOggDataSourceBuilder : public TSoundDataSourceBuilder {
 public:
  std::unique_ptr<TSoundDataSource> Create() const override { return std::make_unique<TOggDataSource>(); }
};

}  // namespace Lanternkit
