#include <windows.h>

#include "platform/Platform.h"
#include "platform/windows/Wide.h"

namespace platform {
namespace {

HANDLE OpenHandle(const std::u16string& path, FileMode mode) {
  const auto open = [&](DWORD access, DWORD sharing, DWORD creation, DWORD flags = FILE_ATTRIBUTE_NORMAL) {
    return CreateFileW(ToWide(path).c_str(), access, sharing, nullptr, creation, flags, nullptr);
  };
  switch (mode) {
    case FileMode::Create:
      return open(GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS);
    case FileMode::Read:
      return open(GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
    case FileMode::ReadDenyWrite:
      return open(GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    case FileMode::Lock:
      return open(GENERIC_WRITE, 0, OPEN_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT);
  }
  return INVALID_HANDLE_VALUE;
}

class WindowsFile final : public File {
 public:
  WindowsFile(const std::u16string& path, FileMode mode) : FHandle(OpenHandle(path, mode)) {}

  ~WindowsFile() override {
    if (IsOpen()) CloseHandle(FHandle);
  }

  bool IsOpen() const { return FHandle != INVALID_HANDLE_VALUE; }

  int32_t Read(void* buffer, int32_t count) override {
    DWORD moved = 0;
    return ReadFile(FHandle, buffer, static_cast<DWORD>(count), &moved, nullptr) ? static_cast<int32_t>(moved) : 0;
  }

  int32_t Write(const void* buffer, int32_t count) override {
    DWORD moved = 0;
    return WriteFile(FHandle, buffer, static_cast<DWORD>(count), &moved, nullptr) ? static_cast<int32_t>(moved) : 0;
  }

 private:
  HANDLE FHandle;
};

// Windows refuses to remove what is marked read-only, and an unpacker may well restore that mark.
void RemoveEvenIfReadOnly(decltype(&DeleteFileW) remove, const std::wstring& path) {
  if (remove(path.c_str())) return;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) == 0) return;
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  remove(path.c_str());
}

bool IsHeldOpen(const std::wstring& path) {
  HANDLE handle = CreateFileW(path.c_str(), DELETE, /*dwShareMode=*/0, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
  CloseHandle(handle);
  return false;
}

}  // namespace

std::unique_ptr<File> File::Open(const std::u16string& path, FileMode mode) {
  auto file = std::make_unique<WindowsFile>(path, mode);
  return file->IsOpen() ? std::move(file) : nullptr;
}

bool FileExists(const std::u16string& path) {
  const DWORD attributes = GetFileAttributesW(ToWide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool FolderExists(const std::u16string& path) {
  const DWORD attributes = GetFileAttributesW(ToWide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

Entry Inspect(const std::u16string& path) {
  const std::wstring wide = ToWide(path);
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data)) {
    return {GetLastError() == ERROR_FILE_NOT_FOUND ? Kind::Missing : Kind::Unknown};
  }
  if ((data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return {Kind::Link};
  if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return {Kind::Folder};
  return {Kind::File, int64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow};
}

std::vector<std::u16string> ListFolder(const std::u16string& path) {
  WIN32_FIND_DATAW found{};
  HANDLE handle = FindFirstFileW(ToWide(path + u"\\*").c_str(), &found);
  if (handle == INVALID_HANDLE_VALUE) return {};
  const std::unique_ptr<void, decltype(&FindClose)> search(handle, FindClose);

  std::vector<std::u16string> names;
  do {
    const std::wstring_view name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(FromWide(name));
  } while (FindNextFileW(search.get(), &found));
  return names;
}

void MakeFolder(const std::u16string& path) { CreateDirectoryW(ToWide(path).c_str(), nullptr); }

// A held folder is left alone. Under a file manager, say, the removal would succeed and take effect only when it lets
// go: perhaps in the middle of the next operation.
void RemoveEmptyFolder(const std::u16string& path) {
  const std::wstring wide = ToWide(path);
  if (!IsHeldOpen(wide)) RemoveEvenIfReadOnly(RemoveDirectoryW, wide);
}

void RemoveFile(const std::u16string& path) { RemoveEvenIfReadOnly(DeleteFileW, ToWide(path)); }

}  // namespace platform
