#include "plugin/TempFolder.h"

#include <new>

#include "runtime/Directory.h"
#include "runtime/Exceptions.h"

using platform::Kind;

// Inside the folder, because the one above may allow new folders and no new files, as the root of a drive does.
constexpr const char16_t* LockName = u"lock";

// The delimiter is dropped because with it a path names what a link points to, and not the link.
TempFolder::TempFolder(const std::u16string& tmpDir) : FPath(tmpDir, 0, tmpDir.size() - 1) {
  if (platform::Inspect(FPath).Is == Kind::Link) TDirectory::Delete(FPath);
  platform::MakeFolder(FPath);
  if (!IsFolder()) throw Exception("Cannot create the temporary folder.");

  FLock = platform::File::Open(tmpDir + LockName, platform::FileMode::Lock);
  if (!FLock) {
    platform::RemoveEmptyFolder(FPath);  // If another operation has it, its lock is in there.
    throw Exception("Cannot lock the temporary folder.");
  }
  Clear();
}

TempFolder::~TempFolder() {
  try {
    Clear();
    FLock.reset();
    platform::RemoveEmptyFolder(FPath);  // No more than that: by now the folder may be the next operation's.
  } catch (const std::bad_alloc&) {
    // Escaping from here would end the host. The next operation clears what is left.
  }
}

bool TempFolder::IsFolder() const { return platform::Inspect(FPath).Is == Kind::Folder; }

void TempFolder::Clear() const {
  if (!IsFolder()) return;
  for (const std::u16string& name : platform::ListFolder(FPath)) {
    if (platform::LowerCase(name) != LockName) TDirectory::Delete(FPath + u'\\' + name);
  }
}
