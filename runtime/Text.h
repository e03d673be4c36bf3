// Searching and editing UTF-16 text. An empty piece occurs nowhere.
#pragma once

#include <string>
#include <string_view>

enum class Case { Exact, Any };

// Where `piece` first occurs in `text`, or npos.
size_t Find(std::u16string_view text, std::u16string_view piece, Case match = Case::Exact);

bool Contains(std::u16string_view text, std::u16string_view piece, Case match = Case::Exact);

// One pass from left to right: what a replacement brings in or together is not searched again.
std::u16string ReplaceAll(std::u16string_view text, std::u16string_view piece, std::u16string_view replacement,
                          Case match = Case::Exact);

std::u16string RemoveAll(std::u16string_view text, std::u16string_view piece, Case match = Case::Exact);

// Without the blanks and control characters (codes up to 32) at both ends.
std::u16string Trim(std::u16string_view text);

// With "\" appended, unless it already ends in one.
std::u16string WithTrailingDelimiter(const std::u16string& path);
