#include "plugin/Slots.h"

#include <utility>

#include "platform/Platform.h"
#include "plugin/Copies.h"
#include "plugin/myArcFunctions.h"
#include "runtime/Exceptions.h"
#include "runtime/Numbers.h"

using platform::Kind;

std::u16string SlotFolder(const std::u16string& tmpDir, uint32_t slot) { return tmpDir + DecimalText(slot); }

Slots::Slots(std::u16string tmpDir, uint32_t count, ProgramFiles files)
    : FTmpDir(std::move(tmpDir)), FTempFolder(FTmpDir), FCount(count), FFiles(files) {
  for (uint32_t slot = 0; slot < count; ++slot) platform::MakeFolder(SlotFolder(FTmpDir, slot));
}

int64_t Slots::Fill(uint32_t slot, TStream& source, int32_t count) const {
  if (!DeleteFiles(slot)) throw Exception("A slot cannot be emptied.");
  return CopyStreamToFile(source, File(slot, FFiles.Input), Settings::BufSize, count);
}

int64_t Slots::OutputSize(uint32_t slot) const { return FileSize64(File(slot, FFiles.Output)); }

void Slots::Drain(uint32_t slot, TStream& destination, int64_t count) const {
  if (CopyFileToStream(File(slot, FFiles.Output), destination, Settings::BufSize, count) != count) {
    throw EReadError("A program's output cannot be read in full.");
  }
  DeleteFiles(slot);
}

std::u16string Slots::File(uint32_t slot, const char16_t* name) const {
  return SlotFolder(FTmpDir, slot) + u'\\' + name;
}

// True if both are gone.
bool Slots::DeleteFiles(uint32_t slot) const {
  // If either folder has turned into a link, the files behind it are not ours.
  if (!FTempFolder.IsFolder() || platform::Inspect(SlotFolder(FTmpDir, slot)).Is != Kind::Folder) return false;
  bool gone = true;
  for (const char16_t* name : {FFiles.Output, FFiles.Input}) {
    const std::u16string file = File(slot, name);
    platform::RemoveFile(file);
    gone = gone && platform::Inspect(file).Is == Kind::Missing;
  }
  return gone;
}
