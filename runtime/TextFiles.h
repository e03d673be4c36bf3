// The two ways of reading a configuration file: by key, and as lines.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "runtime/Exceptions.h"

class TIniFile {
 public:
  explicit TIniFile(std::u16string fileName) : FFileName(std::move(fileName)) {}

  // Follows the rules of platform::ReadProfileString.
  std::u16string ReadString(const std::u16string& section, const std::u16string& key,
                            const std::u16string& fallback) const {
    return platform::ReadProfileString(section, key, fallback, FFileName);
  }

 private:
  std::u16string FFileName;
};

class TStringList {
 public:
  // Follows the rules of platform::ReadLines. Throws EFOpenError if the file cannot be opened with writers shut out.
  void LoadFromFile(const std::u16string& fileName) {
    const auto file = platform::File::Open(fileName, platform::FileMode::ReadDenyWrite);
    if (!file) throw EFOpenError("Cannot open a text file.");
    FLines = platform::ReadLines(*file);
  }

  const std::vector<std::u16string>& Lines() const { return FLines; }

 private:
  std::vector<std::u16string> FLines;
};
