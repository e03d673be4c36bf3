// Between the Windows texts and paths of the interface and the bytes that Linux takes.
//
// Every Linux name has a spelling that leads back to it: a byte that is not UTF-8, or that means something in a Windows
// path or command line, is spelled as the lone surrogate 0xDC00 + byte. Otherwise a file named ..\x would be taken for
// one in the folder above.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

constexpr char16_t EscapedByte = 0xDC00;

// The reverse of DecodeUtf8, escaped bytes included.
std::string EncodeUtf8(std::u16string_view text);

// The names in a Linux folder. None if it cannot be read.
std::vector<std::string> NativeNames(const std::string& folder);

// The Windows spelling of a Linux path or name.
std::u16string WindowsPath(std::string_view native);

// The Linux path that a Windows path stands for. A name that is not there as written matches in any letter case.
std::string NativePath(std::u16string_view path);

}  // namespace platform
