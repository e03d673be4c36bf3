#include "runtime/Text.h"

#include "platform/Platform.h"

constexpr size_t NotFound = std::u16string_view::npos;

size_t Find(std::u16string_view text, std::u16string_view piece, Case match) {
  if (piece.empty()) return NotFound;
  if (match == Case::Exact) return text.find(piece);
  return platform::LowerCase(text).find(platform::LowerCase(piece));
}

bool Contains(std::u16string_view text, std::u16string_view piece, Case match) {
  return Find(text, piece, match) != NotFound;
}

std::u16string ReplaceAll(std::u16string_view text, std::u16string_view piece, std::u16string_view replacement,
                          Case match) {
  std::u16string result;
  for (size_t at = Find(text, piece, match); at != NotFound; at = Find(text, piece, match)) {
    result.append(text.substr(0, at)).append(replacement);
    text.remove_prefix(at + piece.size());
  }
  return result.append(text);
}

std::u16string RemoveAll(std::u16string_view text, std::u16string_view piece, Case match) {
  return ReplaceAll(text, piece, u"", match);
}

std::u16string Trim(std::u16string_view text) {
  while (!text.empty() && text.front() <= u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() <= u' ') text.remove_suffix(1);
  return std::u16string(text);
}

std::u16string WithTrailingDelimiter(const std::u16string& path) { return path.ends_with(u'\\') ? path : path + u'\\'; }
