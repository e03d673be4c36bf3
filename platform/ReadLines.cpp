// The one piece of the interface that is the same on both systems.
#include <algorithm>
#include <array>
#include <bit>

#include "platform/Platform.h"

namespace platform {
namespace {

std::string ReadToEnd(File& file) {
  constexpr int32_t ChunkSize = 4096;
  std::array<char, ChunkSize> chunk{};
  std::string bytes;
  while (const int32_t count = file.Read(chunk.data(), ChunkSize)) bytes.append(chunk.begin(), chunk.begin() + count);
  return bytes;
}

std::u16string DecodeUtf16(std::string_view bytes, std::endian order) {
  std::u16string text;
  for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
    const auto first = static_cast<uint8_t>(bytes[0]);
    const auto second = static_cast<uint8_t>(bytes[1]);
    text += static_cast<char16_t>(order == std::endian::big ? first << 8 | second : second << 8 | first);
  }
  return text;
}

std::u16string Decode(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return DecodeUtf8(bytes.substr(3));
  if (bytes.starts_with("\xFF\xFE")) return DecodeUtf16(bytes.substr(2), std::endian::little);
  if (bytes.starts_with("\xFE\xFF")) return DecodeUtf16(bytes.substr(2), std::endian::big);
  return DecodeAnsi(bytes);
}

}  // namespace

std::vector<std::u16string> ReadLines(File& file) {
  const std::u16string text = Decode(ReadToEnd(file));
  std::vector<std::u16string> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find_first_of(u"\r\n", start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, u"\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

}  // namespace platform
