// Plain functions over texts and files. None keeps any state, and each reads its file afresh.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// ---- The plug-in's identity ----

// The library's full path. Empty if that is too long or unavailable.
std::u16string GetDllFileName();

// The file name in a library's path, with every ".dll" removed.
std::u16string DllNameOf(std::u16string_view dllFileName);

// The library's folder, ending in "\". Throws Exception if it is not known.
std::u16string DllDir();

// ---- Compressor definitions ----

// Follows the rules of platform::ReadProfileString.
std::u16string ReadIniString(const std::u16string& section, const std::u16string& key, const std::u16string& fallback,
                             const std::u16string& fileName);

// The first line of any kind that contains `name` in any case, without its square brackets. Empty if there is no such
// line or no such file. Throws EFOpenError if the file is there and cannot be opened.
std::u16string FindSection(const std::u16string& name, const std::u16string& fileName);

// The command templates in the section that FindSection selects. Empty if there is none.
std::u16string GetPackCmd(const std::u16string& name, const std::u16string& fileName);
std::u16string GetUnpackCmd(const std::u16string& name, const std::u16string& fileName);

// The first name in a section text: "zstd" for "External compressor: zstd, zs".
std::u16string GetCompressorName(std::u16string_view section);

// A text that holds `quote` is trimmed and loses every one; any other text comes back as it is.
std::u16string StripQuotes(std::u16string_view text, char16_t quote);

// ---- Sizes ----

// The bytes meant by an integer, or by any number with a unit: k, m, g, kb, mb or gb. Throws EConvertError.
int64_t ParseSize(std::u16string_view text);

// 0 for a file that its folder does not hold. Throws EReadError if the name is not a plain file's or cannot be looked
// up.
int64_t FileSize64(const std::u16string& fileName);
