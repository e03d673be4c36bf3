#include "runtime/Numbers.h"

#include <charconv>
#include <cmath>

#include "platform/Platform.h"
#include "runtime/Exceptions.h"

const char16_t DecimalSeparator = platform::LocaleDecimalSeparator();

namespace {

[[noreturn]] void RefuseNumber() { throw EConvertError("Not a number, or out of range."); }

bool TakePrefix(std::u16string_view& text, std::u16string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Takes the blanks and the sign off the front of a number. True if it is negative.
bool TakeSign(std::u16string_view& text) {
  while (text.starts_with(u' ')) text.remove_prefix(1);
  return !TakePrefix(text, u"+") && TakePrefix(text, u"-");
}

// std::from_chars over the whole of an unsigned number.
template <typename Number, typename Format>
Number FromChars(std::u16string_view text, Format format) {
  std::string ascii;
  for (const char16_t c : text) ascii += c < 0x80 ? static_cast<char>(c) : '?';
  const char* const end = ascii.data() + ascii.size();
  Number value{};
  const auto [stop, error] = std::from_chars(ascii.data(), end, value, format);
  if (error != std::errc() || stop != end || ascii.starts_with('-')) RefuseNumber();
  return value;
}

}  // namespace

int64_t ParseInteger(std::u16string_view text) {
  const bool negative = TakeSign(text);
  const bool hexadecimal = TakePrefix(text, u"$") || TakePrefix(text, u"x") || TakePrefix(text, u"X") ||
                           TakePrefix(text, u"0x") || TakePrefix(text, u"0X");
  const auto magnitude = FromChars<uint64_t>(text, hexadecimal ? 16 : 10);
  if (!hexadecimal && magnitude > uint64_t{INT64_MAX} + (negative ? 1 : 0)) RefuseNumber();
  return static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
}

double ParseFloat(std::u16string_view text, char16_t decimalSeparator) {
  const bool negative = TakeSign(text);
  while (text.ends_with(u' ')) text.remove_suffix(1);

  std::u16string withPoint(text);
  for (char16_t& c : withPoint) {
    if (c == u'.' && decimalSeparator != u'.') RefuseNumber();
    if (c == decimalSeparator) c = u'.';
  }
  const auto magnitude = FromChars<double>(withPoint, std::chars_format::general);
  if (!std::isfinite(magnitude)) RefuseNumber();
  return negative ? -magnitude : magnitude;
}

int64_t RoundToInteger(long double value) {
  const long double nearest = std::nearbyint(value);
  if (nearest < -0x1p63L || nearest >= 0x1p63L) RefuseNumber();
  return static_cast<int64_t>(nearest);
}

std::u16string DecimalText(uint32_t value) {
  const std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}
