#include <windows.h>

#include <array>

#include "platform/Platform.h"
#include "platform/windows/Wide.h"

namespace platform {
namespace {

std::u16string Decode(UINT codePage, std::string_view bytes) {
  std::wstring text(bytes.size(), L'\0');  // No code page makes more code units than it has bytes.
  const auto size = static_cast<int>(bytes.size());
  text.resize(static_cast<size_t>(MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(), size)));
  return FromWide(text);
}

}  // namespace

char16_t LocaleDecimalSeparator() {
  std::array<wchar_t, 4> separator{};
  const bool known = GetLocaleInfoW(GetThreadLocale(), LOCALE_SDECIMAL, separator.data(), separator.size()) > 1;
  return known ? separator[0] : u'.';
}

std::u16string DecodeAnsi(std::string_view bytes) { return Decode(CP_ACP, bytes); }

std::u16string DecodeUtf8(std::string_view bytes) { return Decode(CP_UTF8, bytes); }

std::u16string LowerCase(std::u16string_view text) {
  std::wstring wide = ToWide(text);
  CharLowerBuffW(wide.data(), wide.size());
  return FromWide(wide);
}

std::u16string ReadProfileString(const std::u16string& section, const std::u16string& key,
                                 const std::u16string& fallback, const std::u16string& fileName) {
  std::array<wchar_t, MaxProfileValue + 1> value{};
  const DWORD length = GetPrivateProfileStringW(ToWide(section).c_str(), ToWide(key).c_str(), ToWide(fallback).c_str(),
                                                value.data(), value.size(), ToWide(fileName).c_str());
  return FromWide({value.data(), length});
}

}  // namespace platform
