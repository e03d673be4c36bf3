// The packed stream: for each block a record of a size and that many bytes of the packer's output, then a size of 0.
// A size is a signed 64-bit little-endian number below 2 GiB. Nothing else is in the stream.
#pragma once

#include <cstdint>

#include "runtime/Streams.h"

namespace BlockRecord {

constexpr int32_t EndMarker = 0;

// Both throw Exception for a size that is out of range, and whatever the stream throws.
int32_t ReadSize(TStream& stream);
void WriteSize(TStream& stream, int64_t size);

}  // namespace BlockRecord
