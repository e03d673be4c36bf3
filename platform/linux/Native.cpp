#include "platform/linux/Native.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "platform/Platform.h"

namespace platform {
namespace {

std::string MatchName(const std::filesystem::path& folder, std::u16string_view name) {
  std::string exact = EncodeUtf8(name);
  struct stat status {};
  if (lstat((folder / exact).c_str(), &status) == 0) return exact;

  const std::u16string wanted = LowerCase(name);
  for (const std::string& candidate : NativeNames(folder)) {
    if (LowerCase(WindowsPath(candidate)) == wanted) return candidate;
  }
  return exact;
}

}  // namespace

std::vector<std::string> NativeNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error); !error && entry != end(entry);
       entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
  return names;
}

std::u16string WindowsPath(std::string_view native) {
  std::u16string path = DecodeUtf8(native);
  for (char16_t& c : path) {
    if (c == u'\\' || c == u':' || c == u'"') c |= EscapedByte;
    if (c == u'/') c = u'\\';
  }
  return path;
}

std::string NativePath(std::u16string_view path) {
  if (path.empty()) return {};
  constexpr std::u16string_view Delimiters = u"\\/";
  std::filesystem::path native = path.find_first_of(Delimiters) == 0 ? "/" : ".";
  for (size_t start = 0; start < path.size();) {
    const size_t end = std::min(path.find_first_of(Delimiters, start), path.size());
    if (end > start) native /= MatchName(native, path.substr(start, end - start));
    start = end + 1;
  }
  return native;
}

}  // namespace platform
