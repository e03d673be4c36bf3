#include <dlfcn.h>

#include <stdexcept>

#include "host/System.h"

// Made absolute, because a bare name would be looked for among the system's libraries.
Library::Library(const std::filesystem::path& path)
    : FHandle(dlopen(std::filesystem::absolute(path).c_str(), RTLD_NOW), dlclose) {
  if (FHandle) FClsMain = reinterpret_cast<decltype(FClsMain)>(dlsym(FHandle.get(), "ClsMain"));
  if (FClsMain == nullptr) throw std::runtime_error(dlerror());
}

std::vector<std::filesystem::path> Arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }
