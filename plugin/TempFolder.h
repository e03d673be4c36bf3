#pragma once

#include <memory>
#include <string>

#include "platform/Platform.h"

// An operation's temporary folder: locked against other processes and emptied when the object is made, removed with
// everything in it when the object goes. What cannot be deleted stays. No link or junction is ever followed.
class TempFolder {
 public:
  // `tmpDir` ends in "\", and the folder above it exists. Throws Exception if the folder cannot be made, if another
  // operation has it, whose files are then left alone, or if a killed host's programs may still write into it.
  explicit TempFolder(const std::u16string& tmpDir);
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  // False if the path no longer names a folder. Should it have turned into a link, nothing behind it is ours.
  bool IsFolder() const;

 private:
  bool Claim();
  void Clear() const;
  std::u16string PathOf(const std::u16string& name) const;

  std::u16string FPath;
  std::unique_ptr<platform::File> FLock;
  std::unique_ptr<platform::File> FMark;  // Kept open, or a scanner might hold it when it has to go.
};
