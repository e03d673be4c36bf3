// What a host needs of the operating system. Linux.cpp and Windows.cpp each give it.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "plugin/ClsMain.h"

// A plug-in, loaded for the life of the object.
class Library {
 public:
  // Throws std::runtime_error if the file is not a library that exports ClsMain.
  explicit Library(const std::filesystem::path& path);

  int32_t Call(int32_t operation, HostCallback callback, void* instance) const {
    return FClsMain(operation, callback, instance);
  }

 private:
  std::unique_ptr<void, int (*)(void*)> FHandle;
  decltype(&ClsMain) FClsMain = nullptr;
};

// The program's arguments without its own name. On Windows, `argv` has lost what the ANSI code page cannot spell.
std::vector<std::filesystem::path> Arguments(int argc, char** argv);
