#include "plugin/myArcFunctions.h"

#include <array>

#include "platform/Platform.h"
#include "runtime/Exceptions.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "runtime/TextFiles.h"

namespace {

// Where the file name in a path begins.
size_t NameStart(std::u16string_view path) {
  const size_t delimiter = path.find_last_of(u"\\:");
  return delimiter == std::u16string_view::npos ? 0 : delimiter + 1;
}

std::u16string GetCommand(const std::u16string& key, const std::u16string& name, const std::u16string& fileName) {
  if (name.empty() || !platform::FileExists(fileName)) return {};
  return ReadIniString(FindSection(name, fileName), key, u"", fileName);
}

}  // namespace

std::u16string GetDllFileName() { return platform::ModuleFileName(); }

std::u16string DllNameOf(std::u16string_view dllFileName) {
  const std::u16string path = RemoveAll(dllFileName, u".dll", Case::Any);
  return path.substr(NameStart(path));
}

std::u16string DllDir() {
  const std::u16string path = GetDllFileName();
  // With a guessed folder we would run somebody else's programs and delete somebody else's files.
  if (path.empty()) throw Exception("The plug-in's own path is too long or unavailable.");
  return WithTrailingDelimiter(path.substr(0, NameStart(path)));
}

std::u16string ReadIniString(const std::u16string& section, const std::u16string& key, const std::u16string& fallback,
                             const std::u16string& fileName) {
  return TIniFile(fileName).ReadString(section, key, fallback);
}

std::u16string FindSection(const std::u16string& name, const std::u16string& fileName) {
  if (name.empty() || !platform::FileExists(fileName)) return {};
  TStringList file;
  file.LoadFromFile(fileName);

  const std::u16string wanted = Trim(name);
  for (const std::u16string& line : file.Lines()) {
    if (Contains(line, wanted, Case::Any)) return RemoveAll(RemoveAll(line, u"["), u"]");
  }
  return {};
}

std::u16string GetPackCmd(const std::u16string& name, const std::u16string& fileName) {
  return GetCommand(u"packcmd", name, fileName);
}

std::u16string GetUnpackCmd(const std::u16string& name, const std::u16string& fileName) {
  return GetCommand(u"unpackcmd", name, fileName);
}

std::u16string GetCompressorName(std::u16string_view section) {
  const std::u16string names = RemoveAll(section, u"External compressor:", Case::Any);
  return Trim(names.substr(0, names.find(u',')));
}

std::u16string StripQuotes(std::u16string_view text, char16_t quote) {
  const std::u16string_view piece(&quote, 1);
  return Contains(text, piece) ? RemoveAll(Trim(text), piece) : std::u16string(text);
}

int64_t ParseSize(std::u16string_view text) {
  struct Unit {
    std::u16string_view Letters;
    long double Bytes;
  };
  constexpr std::array<Unit, 6> Units = {
      {{u"kb", 1 << 10}, {u"mb", 1 << 20}, {u"gb", 1 << 30}, {u"k", 1 << 10}, {u"m", 1 << 20}, {u"g", 1 << 30}}};

  for (const auto& [letters, bytes] : Units) {
    if (Contains(text, letters, Case::Any)) {
      return RoundToInteger(ParseFloat(text.substr(0, text.size() - letters.size())) * bytes);
    }
  }
  return ParseInteger(text);
}

int64_t FileSize64(const std::u16string& fileName) {
  const platform::Entry entry = platform::Inspect(fileName);
  // Counting these as empty would drop a block without a word.
  if (entry.Is != platform::Kind::File && entry.Is != platform::Kind::Missing) throw EReadError("Cannot size a file.");
  return entry.Size;
}
