// Data between a stream and a file, through one buffer of `bufferSize` bytes, so that no block is ever in memory.
//
// A copy ends at `count` bytes or at the end of its source, and gives the bytes copied. It never reads past `count`;
// with a count of 0 it touches neither stream nor file. It throws EFCreateError or EFOpenError if it cannot get at the
// file, and whatever the streams throw.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/Streams.h"

[[nodiscard]] int64_t CopyStreamToFile(TStream& source, const std::u16string& fileName, int32_t bufferSize,
                                       int64_t count);
[[nodiscard]] int64_t CopyFileToStream(const std::u16string& fileName, TStream& destination, int32_t bufferSize,
                                       int64_t count);
