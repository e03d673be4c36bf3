// Between texts and numbers. What cannot be converted throws EConvertError.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The locale's, as it was when the library was loaded.
extern const char16_t DecimalSeparator;

// Leading blanks, a sign, then decimal digits, or up to 64 bits of hexadecimal ones behind "$", "x" or "0x" in either
// case. Nothing may follow the digits.
int64_t ParseInteger(std::u16string_view text);

// A finite decimal number with optional sign, fraction and exponent, and blanks on either side.
double ParseFloat(std::u16string_view text, char16_t decimalSeparator = DecimalSeparator);

// Rounds half to even. The result must fit 64 bits.
int64_t RoundToInteger(long double value);

std::u16string DecimalText(uint32_t value);
