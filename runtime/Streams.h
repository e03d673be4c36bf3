#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Platform.h"

// A stream of bytes that only goes forward.
class TStream {
 public:
  TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;
  virtual ~TStream() = default;

  // One attempt, which gives the number of bytes moved: from 0 to `count`.
  virtual int32_t Read(void* buffer, int32_t count) = 0;
  virtual int32_t Write(const void* buffer, int32_t count) = 0;

  // Move all `count` bytes, in as many attempts as it takes. The first attempt may move nothing; if a later one does,
  // they throw EReadError and EWriteError.
  void ReadBuffer(void* buffer, int32_t count);
  void WriteBuffer(const void* buffer, int32_t count);
};

// A file, open for the life of the object. It keeps no buffer, and a failed read or write moves 0 bytes.
class TFileStream final : public TStream {
 public:
  // Throws EFCreateError if the file cannot be created, EFOpenError if it cannot be opened in another mode.
  TFileStream(const std::u16string& fileName, platform::FileMode mode);

  int32_t Read(void* buffer, int32_t count) override { return FFile->Read(buffer, count); }
  int32_t Write(const void* buffer, int32_t count) override { return FFile->Write(buffer, count); }

 private:
  std::unique_ptr<platform::File> FFile;
};
