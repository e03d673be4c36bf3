#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/Platform.h"
#include "platform/linux/Native.h"

namespace platform {
namespace {

int OpenFlags(FileMode mode) {
  if (mode == FileMode::Create) return O_RDWR | O_CREAT | O_TRUNC;
  if (mode == FileMode::Lock) return O_RDWR | O_CREAT | O_NOFOLLOW;
  return O_RDONLY;
}

int32_t BytesMoved(ssize_t result) { return static_cast<int32_t>(std::max<ssize_t>(result, 0)); }

class LinuxFile final : public File {
 public:
  LinuxFile(const std::u16string& path, FileMode mode)
      : FPath(NativePath(path)), FDescriptor(open(FPath.c_str(), OpenFlags(mode) | O_CLOEXEC, 0666)) {}

  ~LinuxFile() override {
    if (FLocked && IsStillAtPath()) unlink(FPath.c_str());
    if (IsOpen()) close(FDescriptor);
  }

  bool IsOpen() const { return FDescriptor != -1; }

  bool Lock() {
    // The last holder may have removed the file since we opened it; a lock on that one would keep nobody out.
    FLocked = flock(FDescriptor, LOCK_EX | LOCK_NB) == 0 && IsStillAtPath();
    return FLocked;
  }

  int32_t Read(void* buffer, int32_t count) override {
    return BytesMoved(TEMP_FAILURE_RETRY(read(FDescriptor, buffer, static_cast<size_t>(count))));
  }

  int32_t Write(const void* buffer, int32_t count) override {
    return BytesMoved(TEMP_FAILURE_RETRY(write(FDescriptor, buffer, static_cast<size_t>(count))));
  }

 private:
  bool IsStillAtPath() const {
    struct stat opened {};
    struct stat named {};
    return fstat(FDescriptor, &opened) == 0 && lstat(FPath.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
  }

  std::string FPath;
  int FDescriptor;
  bool FLocked = false;
};

}  // namespace

std::unique_ptr<File> File::Open(const std::u16string& path, FileMode mode) {
  auto file = std::make_unique<LinuxFile>(path, mode);
  return file->IsOpen() && (mode != FileMode::Lock || file->Lock()) ? std::move(file) : nullptr;
}

bool FileExists(const std::u16string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(NativePath(path), error);
}

bool FolderExists(const std::u16string& path) {
  std::error_code error;
  return std::filesystem::is_directory(NativePath(path), error);
}

Entry Inspect(const std::u16string& path) {
  const std::filesystem::path native = NativePath(path);
  struct stat status {};
  if (lstat(native.c_str(), &status) != 0) {
    const bool missing = errno == ENOENT && access(native.parent_path().c_str(), F_OK) == 0;
    return {missing ? Kind::Missing : Kind::Unknown};
  }
  if (S_ISREG(status.st_mode)) return {Kind::File, status.st_size};
  if (S_ISDIR(status.st_mode)) return {Kind::Folder};
  return {S_ISLNK(status.st_mode) ? Kind::Link : Kind::Unknown};
}

std::vector<std::u16string> ListFolder(const std::u16string& path) {
  std::vector<std::u16string> names;
  for (const std::string& name : NativeNames(NativePath(path))) names.push_back(WindowsPath(name));
  return names;
}

void MakeFolder(const std::u16string& path) { mkdir(NativePath(path).c_str(), 0777); }

void RemoveEmptyFolder(const std::u16string& path) { rmdir(NativePath(path).c_str()); }

void RemoveFile(const std::u16string& path) { unlink(NativePath(path).c_str()); }

}  // namespace platform
