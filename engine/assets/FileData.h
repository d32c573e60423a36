// The back ends behind TFile: disk files (C streams), archive members (memory-mapped) and memory
// blocks registered by the program. Internal to the file layer.
#pragma once

#include <cstdio>
#include <memory>

#include "engine/assets/Archive.h"
#include "engine/assets/FileSystem.h"

namespace Lanternkit {

class TDiskFileData : public TFileData {
 public:
  ~TDiskFileData() override { Close(); }
  bool Open(const std::string& path, int mode) override;
  void Close() override;
  bool UngetChar() override;
  bool Seek(long offset, int origin) override;
  long Size() override;
  long Tell() override;
  long Read(void* buffer, long count) override;
  long Write(const void* buffer, long count) override;
  bool AtEnd() override;

 private:
  long DropCarriageReturns(char* buffer, long n, long capacity);
  FILE* file_ = nullptr;
  bool text_ = false;
  int lastByte_ = -1;
};

// Read-only bytes held elsewhere. Text mode drops carriage returns.
class TMemoryFile : public TFileData {
 public:
  TMemoryFile(const uint8_t* base, long size) : base_(base), size_(size) {}
  bool Open(const std::string& physicalName, int mode) override;
  void Close() override {}
  bool UngetChar() override;
  bool Seek(long offset, int origin) override;
  long Size() override { return size_; }
  long Tell() override { return position_; }
  long Read(void* buffer, long count) override;
  long Write(const void*, long) override { return 0; }
  bool AtEnd() override { return atEnd_; }

 private:
  const uint8_t* base_;
  long size_;
  long position_ = 0;
  bool text_ = false;
  bool atEnd_ = false;
};

// An archive member: keeps its archive's mapping alive while open.
class TFlatFileMap : public TMemoryFile {
 public:
  TFlatFileMap(std::shared_ptr<TMappedFile> mapping, uint64_t offset, uint64_t size)
      : TMemoryFile(mapping->Data() + offset, static_cast<long>(size)), mapping_(std::move(mapping)) {}

 private:
  std::shared_ptr<TMappedFile> mapping_;
};

}  // namespace Lanternkit
