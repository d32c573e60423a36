// Decoders of sound files, chosen by file extension. A source answers 16-bit signed little-endian
// interleaved PCM addressed by byte position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Lanternkit {

enum class TSoundOpenFailure { None, NotFound, NotDecodable };

class TSoundDataSource {
 public:
  virtual ~TSoundDataSource() = default;
  // Bytes of PCM from bytePosition (seeking when it is not where the last read ended); fewer at the end.
  virtual long Read(int64_t bytePosition, void* buffer, long length) = 0;
  // Frames (samples per channel).
  virtual int64_t GetTotalSamples() const = 0;
  virtual int GetRate() const = 0;
  virtual int GetChannels() const = 0;
  virtual float GetDuration() const = 0;
  // With streamFromFile the file stays open and is decoded as it is read; otherwise it is read into
  // memory first.
  virtual bool Open(const std::string& name, bool streamFromFile) = 0;

  // Decodes from bytes already in memory (shared by every source of one sound); name is for messages.
  virtual bool OpenShared(std::shared_ptr<const std::string> bytes, const std::string& name) = 0;
  // After an in-memory Open: the bytes, for further sources of the same sound.
  virtual std::shared_ptr<const std::string> SharedBytes() const = 0;
  // The name that opened (".ogg" may have been added).
  virtual const std::string& OpenedName() const = 0;
  virtual TSoundOpenFailure OpenFailure() const = 0;
  // A problem met while decoding, once; empty when there was none. Decoding may run on the spooler
  // thread, so the source reports instead of logging.
  virtual std::string TakeDecodeError() = 0;
};

class TSoundDataSourceBuilder {
 public:
  virtual ~TSoundDataSourceBuilder() = default;
  virtual std::unique_ptr<TSoundDataSource> Create() const = 0;
};

// The builder for a file name's extension (case-insensitive); names without a registered extension
// get the Ogg builder, since opening also tries the name with ".ogg" added.
const TSoundDataSourceBuilder& SoundDataSourceBuilderFor(const std::string& fileName);
void RegisterSoundDataSourceBuilder(const std::string& extension, const TSoundDataSourceBuilder* builder);

}  // namespace Lanternkit
