#include "plugin/TempFolder.h"

#include <new>

#include "runtime/Directory.h"
#include "runtime/Exceptions.h"

using platform::Kind;

// Inside the folder, because the one above may allow new folders and no new files, as the root of a drive does.
constexpr const char16_t* LockName = u"lock";

// Stands from the start of an operation until it returns. Unlike the lock, it outlasts a host that is killed.
constexpr const char16_t* MarkName = u"busy";

// The delimiter is dropped because with it a path names what a link points to, and not the link.
TempFolder::TempFolder(const std::u16string& tmpDir) : FPath(tmpDir, 0, tmpDir.size() - 1) {
  if (platform::Inspect(FPath).Is == Kind::Link) TDirectory::Delete(FPath);
  platform::MakeFolder(FPath);
  if (!IsFolder()) throw Exception("Cannot create the temporary folder.");

  FLock = platform::File::Open(PathOf(LockName), platform::FileMode::Lock);
  if (!FLock || !Claim()) {
    FLock.reset();
    platform::RemoveEmptyFolder(FPath);  // If another operation has it, its lock or its mark is in there.
    throw Exception("Cannot take the temporary folder.");
  }
}

TempFolder::~TempFolder() {
  try {
    FMark.reset();
    if (IsFolder()) TDirectory::Delete(PathOf(MarkName));
    Clear();
    FLock.reset();
    platform::RemoveEmptyFolder(FPath);  // No more than that: by now the folder may be the next operation's.
  } catch (const std::bad_alloc&) {
    // Escaping from here would end the host. The next operation clears what is left.
  }
}

bool TempFolder::IsFolder() const { return platform::Inspect(FPath).Is == Kind::Folder; }

// Clears and marks the folder. False if it cannot be marked, or is not safe to use.
//
// An operation that returned has seen its programs end, so whatever holds a slot folder after it is harmless: a console
// that is closing, a file manager. A killed host's programs may be yet to write their output, and Windows keeps the
// folders in which they work. So after a kill everything must go, and until it has, the mark stays for the next try.
bool TempFolder::Claim() {
  const bool hostWasKilled = platform::Inspect(PathOf(MarkName)).Is != Kind::Missing;
  Clear();
  if (hostWasKilled) return platform::ListFolder(FPath).size() == 2;  // The lock and the mark.
  FMark = platform::File::Open(PathOf(MarkName), platform::FileMode::Create);
  return FMark != nullptr;
}

void TempFolder::Clear() const {
  if (!IsFolder()) return;
  for (const std::u16string& name : platform::ListFolder(FPath)) {
    const std::u16string lowerCase = platform::LowerCase(name);
    if (lowerCase != LockName && lowerCase != MarkName) TDirectory::Delete(PathOf(name));
  }
}

std::u16string TempFolder::PathOf(const std::u16string& name) const { return FPath + u'\\' + name; }
