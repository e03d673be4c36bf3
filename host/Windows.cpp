#include <windows.h>

#include <stdexcept>
#include <string>

#include "host/System.h"

// Made absolute, because a bare name would be looked for among the system's libraries.
Library::Library(const std::filesystem::path& path)
    : FHandle(LoadLibraryW(std::filesystem::absolute(path).c_str()),
              [](void* handle) { return FreeLibrary(static_cast<HMODULE>(handle)); }) {
  if (FHandle) {
    auto* const address = reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(FHandle.get()), "ClsMain"));
    FClsMain = reinterpret_cast<decltype(FClsMain)>(address);
  }
  if (FClsMain == nullptr) throw std::runtime_error("cannot load the library: error " + std::to_string(GetLastError()));
}

std::vector<std::filesystem::path> Arguments(int /*argc*/, char** /*argv*/) {
  int count = 0;
  const std::unique_ptr<wchar_t*, decltype(&LocalFree)> words(CommandLineToArgvW(GetCommandLineW(), &count), LocalFree);
  return {words.get() + 1, words.get() + count};
}
