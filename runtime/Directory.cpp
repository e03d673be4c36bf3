#include "runtime/Directory.h"

#include "platform/Platform.h"

void TDirectory::Delete(const std::u16string& path) {
  if (platform::Inspect(path).Is == platform::Kind::Folder) {
    const std::u16string inside = path + u'\\';
    for (const std::u16string& name : platform::ListFolder(path)) Delete(inside + name);
  }
  // Both, because a link to a folder counts as a folder on Windows and as a file on Linux.
  platform::RemoveFile(path);
  platform::RemoveEmptyFolder(path);
}
