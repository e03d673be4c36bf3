#include <algorithm>
#include <bit>
#include <locale>

#include "platform/Platform.h"
#include "platform/linux/Native.h"

namespace platform {
namespace {

constexpr char32_t HighSurrogate = 0xD800;
constexpr char32_t LowSurrogate = 0xDC00;
constexpr char32_t FirstPaired = 0x10000;

bool IsSurrogate(char32_t code, char32_t kind) { return code >= kind && code < kind + 0x400; }

std::string Utf8Of(char32_t code) {
  if (code < 0x80) return {static_cast<char>(code)};
  const size_t length = code < 0x800 ? 2 : (code < FirstPaired ? 3 : 4);
  std::string bytes(length, '\0');
  for (size_t i = length - 1; i > 0; --i, code >>= 6) bytes[i] = static_cast<char>(0x80 | (code & 0x3F));
  bytes[0] = static_cast<char>(0xFF00U >> length | code);
  return bytes;
}

// Takes one character, or else one escaped byte, off the front of `bytes`.
char32_t TakeUtf8(std::string_view& bytes) {
  const auto lead = static_cast<uint8_t>(bytes[0]);
  const int ones = std::countl_one(lead);
  const std::string_view sequence = bytes.substr(0, static_cast<size_t>(std::clamp(ones, 1, 4)));
  char32_t code = lead & (0x7FU >> ones);
  for (const char next : sequence.substr(1)) code = code << 6 | (static_cast<uint8_t>(next) & 0x3FU);

  const bool isCharacter = code <= 0x10FFFF && !IsSurrogate(code, HighSurrogate) && !IsSurrogate(code, LowSurrogate);
  const bool wellFormed = isCharacter && Utf8Of(code) == sequence;
  bytes.remove_prefix(wellFormed ? sequence.size() : 1);
  return wellFormed ? code : char32_t{EscapedByte} | lead;
}

}  // namespace

char16_t LocaleDecimalSeparator() { return u'.'; }

std::u16string DecodeAnsi(std::string_view bytes) {
  // Code page 1252 differs from the first 256 code points only in these 32.
  constexpr std::u16string_view From0x80 = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
  static_assert(From0x80.size() == 32);
  std::u16string text;
  for (const char byte : bytes) {
    const char16_t code = static_cast<uint8_t>(byte);
    text += code >= 0x80 && code < 0xA0 ? From0x80[code - 0x80U] : code;
  }
  return text;
}

std::u16string DecodeUtf8(std::string_view bytes) {
  std::u16string text;
  while (!bytes.empty()) {
    const char32_t code = TakeUtf8(bytes);
    if (code < FirstPaired) {
      text += static_cast<char16_t>(code);
    } else {
      text += static_cast<char16_t>(HighSurrogate | (code - FirstPaired) >> 10);
      text += static_cast<char16_t>(LowSurrogate | (code & 0x3FF));
    }
  }
  return text;
}

std::string EncodeUtf8(std::u16string_view text) {
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    if (IsSurrogate(unit, HighSurrogate) && i + 1 < text.size() && IsSurrogate(text[i + 1], LowSurrogate)) {
      bytes += Utf8Of(FirstPaired + ((unit & 0x3FF) << 10 | (text[++i] & 0x3FFU)));
    } else if ((unit & 0xFF00) == EscapedByte) {
      bytes += static_cast<char>(unit);
    } else {
      bytes += Utf8Of(unit);
    }
  }
  return bytes;
}

std::u16string LowerCase(std::u16string_view text) {
  static const std::locale unicode("C.UTF-8");  // The host's own locale may know only ASCII.
  std::u16string lower;
  for (const char16_t c : text) lower += static_cast<char16_t>(std::tolower(static_cast<wchar_t>(c), unicode));
  return lower;
}

}  // namespace platform
