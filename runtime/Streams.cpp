#include "runtime/Streams.h"

#include "runtime/Exceptions.h"

namespace {

// `move(done)` makes one attempt at the bytes from `done` on.
template <typename Move>
bool MoveAll(int32_t count, Move move) {
  for (int32_t done = move(0); done < count;) {
    const int32_t moved = move(done);
    if (moved <= 0) return false;
    done += moved;
  }
  return true;
}

}  // namespace

void TStream::ReadBuffer(void* buffer, int32_t count) {
  const auto read = [&](int32_t done) { return Read(static_cast<std::byte*>(buffer) + done, count - done); };
  if (!MoveAll(count, read)) throw EReadError("The stream ended early.");
}

void TStream::WriteBuffer(const void* buffer, int32_t count) {
  const auto write = [&](int32_t done) { return Write(static_cast<const std::byte*>(buffer) + done, count - done); };
  if (!MoveAll(count, write)) throw EWriteError("The stream takes no more data.");
}

TFileStream::TFileStream(const std::u16string& fileName, platform::FileMode mode)
    : FFile(platform::File::Open(fileName, mode)) {
  if (FFile) return;
  if (mode == platform::FileMode::Create) throw EFCreateError("Cannot create a file.");
  throw EFOpenError("Cannot open a file.");
}
