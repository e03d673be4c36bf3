#include "plugin/Records.h"

#include <bit>

#include "runtime/Exceptions.h"

static_assert(std::endian::native == std::endian::little, "Sizes go into the stream as they lie in memory.");

namespace BlockRecord {
namespace {

void RequireInRange(int64_t size) {
  if (size < 0 || size > INT32_MAX) throw Exception("A record's size is out of range.");
}

}  // namespace

int32_t ReadSize(TStream& stream) {
  int64_t size = -1;  // Not 0: bytes that the host claims but never delivers must not read as the end marker.
  stream.ReadBuffer(&size, sizeof size);
  RequireInRange(size);
  return static_cast<int32_t>(size);
}

void WriteSize(TStream& stream, int64_t size) {
  RequireInRange(size);
  stream.WriteBuffer(&size, sizeof size);
}

}  // namespace BlockRecord
