#include "platform/Platform.h"

namespace platform {
namespace {

std::u16string_view WithoutBlanks(std::u16string_view text) {
  const size_t first = text.find_first_not_of(u" \t");
  if (first == std::u16string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(u" \t") + 1 - first);
}

std::u16string_view WithoutQuotationMarks(std::u16string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == u'"' || value[0] == u'\'');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

bool SameName(std::u16string_view a, std::u16string_view b) {
  return LowerCase(WithoutBlanks(a)) == LowerCase(WithoutBlanks(b));
}

}  // namespace

std::u16string ReadProfileString(const std::u16string& section, const std::u16string& key,
                                 const std::u16string& fallback, const std::u16string& fileName) {
  const std::unique_ptr<File> file = File::Open(fileName, FileMode::Read);
  if (!file) return fallback;

  bool inSection = false;
  for (const std::u16string& wholeLine : ReadLines(*file)) {
    const std::u16string_view line = WithoutBlanks(wholeLine);
    const size_t equals = line.find(u'=');
    if (line.starts_with(u'[')) {
      if (inSection) break;
      inSection = SameName(line.substr(1, line.rfind(u']') - 1), section);
    } else if (inSection && equals != std::u16string_view::npos && SameName(line.substr(0, equals), key)) {
      return std::u16string(WithoutQuotationMarks(WithoutBlanks(line.substr(equals + 1))).substr(0, MaxProfileValue));
    }
  }
  return fallback;
}

}  // namespace platform
