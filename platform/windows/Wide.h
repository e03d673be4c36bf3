// Windows' wchar_t and our char16_t are both UTF-16, but distinct types to the compiler.
#pragma once

#include <string>
#include <string_view>

namespace platform {

inline std::wstring ToWide(std::u16string_view text) { return {text.begin(), text.end()}; }
inline std::u16string FromWide(std::wstring_view text) { return {text.begin(), text.end()}; }

}  // namespace platform
