/*
 * Opens a sound's first decoder to record its format, then hands out decoders per playback,
 * reusing that first one once for streamed sounds.
 */
#include "engine/sound/SoundData.h"

namespace Lanternkit {

std::shared_ptr<const TSoundData> TSoundData::Open(const std::string& fileName, bool inMemory,
                                                   TSoundOpenFailure& failure) {
  const TSoundDataSourceBuilder& builder = SoundDataSourceBuilderFor(fileName);
  std::unique_ptr<TSoundDataSource> source = builder.Create();
  if (!source || !source->Open(fileName, !inMemory)) {
    // No decoder at all counts as NotFound.
    failure = source ? source->OpenFailure() : TSoundOpenFailure::NotFound;
    return nullptr;
  }
  failure = TSoundOpenFailure::None;
  std::shared_ptr<TSoundData> data(new TSoundData);
  data->builder_ = &builder;
  data->fileName_ = source->OpenedName();
  data->bytes_ = source->SharedBytes();
  data->rate_ = source->GetRate();
  data->channels_ = source->GetChannels();
  data->totalSamples_ = source->GetTotalSamples();
  data->duration_ = source->GetDuration();
  // Only a streamed source is kept; in-memory sounds build new sources on the shared bytes.
  if (!data->bytes_) data->spare_ = std::move(source);
  return data;
}

std::unique_ptr<TSoundDataSource> TSoundData::NewSource() const {
  {
    std::lock_guard<std::mutex> lock(spareLock_);
    // Moving out leaves spare_ empty, so the lock lets exactly one caller take it.
    if (spare_) return std::move(spare_);
  }
  std::unique_ptr<TSoundDataSource> source = builder_->Create();
  // Reopened streamed sources always stream from the file.
  bool ok = bytes_ ? source->OpenShared(bytes_, fileName_) : source->Open(fileName_, true);
  // A file that changed its format since the sound was loaded is not this sound any more.
  if (!ok || source->GetRate() != rate_ || source->GetChannels() != channels_) return nullptr;
  return source;
}

}  // namespace Lanternkit
