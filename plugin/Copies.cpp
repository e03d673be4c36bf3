#include "plugin/Copies.h"

#include <algorithm>
#include <vector>

namespace {

int64_t Copy(TStream& source, TStream& destination, int32_t bufferSize, int64_t count) {
  // Zeroed, because a host may claim the whole count without filling the buffer.
  std::vector<std::byte> buffer(static_cast<size_t>(bufferSize));
  int64_t copied = 0;
  while (copied < count) {
    const auto request = static_cast<int32_t>(std::min<int64_t>(bufferSize, count - copied));
    const int32_t delivered = source.Read(buffer.data(), request);
    if (delivered == 0) break;
    destination.WriteBuffer(buffer.data(), delivered);
    copied += delivered;
  }
  return copied;
}

}  // namespace

int64_t CopyStreamToFile(TStream& source, const std::u16string& fileName, int32_t bufferSize, int64_t count) {
  if (count == 0) return 0;
  TFileStream file(fileName, platform::FileMode::Create);
  return Copy(source, file, bufferSize, count);
}

int64_t CopyFileToStream(const std::u16string& fileName, TStream& destination, int32_t bufferSize, int64_t count) {
  if (count == 0) return 0;
  TFileStream file(fileName, platform::FileMode::Read);
  return Copy(file, destination, bufferSize, count);
}
