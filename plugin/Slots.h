#pragma once

#include <cstdint>
#include <string>

#include "plugin/Settings.h"
#include "plugin/TempFolder.h"
#include "runtime/Streams.h"

// The folder of a slot, without a trailing delimiter.
std::u16string SlotFolder(const std::u16string& tmpDir, uint32_t slot);

// The numbered folders in which the external programs work, for the life of one operation. The plug-in fills one file
// of a slot, the program turns it into the other, and the plug-in drains that one. Every failure throws an Exception.
class Slots {
 public:
  // Takes the temporary folder and makes `count` slot folders in it. An old one that could not be removed serves again.
  Slots(std::u16string tmpDir, uint32_t count, ProgramFiles files);

  uint32_t Count() const { return FCount; }

  // Copies up to `count` bytes, above 0, into the program's input file and gives their number. Fails if a file from
  // the slot's last use cannot be removed.
  [[nodiscard]] int64_t Fill(uint32_t slot, TStream& source, int32_t count) const;

  // The size of the program's output file, 0 if there is none.
  int64_t OutputSize(uint32_t slot) const;

  // Copies exactly `count` bytes of the program's output, then deletes the slot's two files if it can.
  void Drain(uint32_t slot, TStream& destination, int64_t count) const;

 private:
  std::u16string File(uint32_t slot, const char16_t* name) const;
  bool DeleteFiles(uint32_t slot) const;

  std::u16string FTmpDir;
  TempFolder FTempFolder;
  uint32_t FCount;
  ProgramFiles FFiles;
};
