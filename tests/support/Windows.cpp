#include <windows.h>

#include <stdexcept>
#include <string>

#include "tests/support/Probes.h"

namespace fs = std::filesystem;

namespace {

Fault HoldOpen(const fs::path& file, DWORD sharing, DWORD flags = 0) {
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, flags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + file.string());
  return {handle, CloseHandle};
}

int CountHandles(DWORD withFlags) {
  int count = 0;
  for (ULONG value = 4; value < 0x1000; value += 4) {
    DWORD flags = 0;
    if (GetHandleInformation(ULongToHandle(value), &flags) && (flags & withFlags) == withFlags) ++count;
  }
  return count;
}

LONG WINAPI EndWithoutReport(EXCEPTION_POINTERS* /*exception*/) { return EXCEPTION_EXECUTE_HANDLER; }

// The path of a file as Linux sees it, quoted for a command line.
std::wstring QuotedUnixPath(const fs::path& path) {
  auto* const address =
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name"));
  if (address == nullptr) throw std::runtime_error("links can be made only under Wine");
  char* const name = reinterpret_cast<char* (*)(const wchar_t*)>(address)(fs::path(path).make_preferred().c_str());
  const fs::path unixPath = reinterpret_cast<const char8_t*>(name);
  HeapFree(GetProcessHeap(), 0, name);
  return L" \"" + unixPath.wstring() + L'"';
}

}  // namespace

Fault MakeUndeletable(const fs::path& file) { return HoldOpen(file, FILE_SHARE_READ | FILE_SHARE_WRITE); }

Fault MakeUnreadable(const fs::path& file) { return HoldOpen(file, 0); }

Fault HoldFolder(const fs::path& folder, Holder holder) {
  const DWORD removal = holder == Holder::FileManager ? FILE_SHARE_DELETE : 0;
  return HoldOpen(folder, FILE_SHARE_READ | FILE_SHARE_WRITE | removal, FILE_FLAG_BACKUP_SEMANTICS);
}

// Wine cannot make junctions, but shows a Linux link to a folder as one. It gives no handle on a Linux program.
void LinkToFolder(const fs::path& link, const fs::path& target) {
  std::wstring commandLine = L"Z:\\usr\\bin\\ln -s" + QuotedUnixPath(target) + QuotedUnixPath(link);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started);
  for (int tries = 0; !fs::exists(link); ++tries) {
    if (tries == 3000) throw std::runtime_error("cannot make the link " + link.string());
    Sleep(10);
  }
}

int CountResources() { return CountHandles(0); }

uint32_t FirstFreeThreadSlot() {
  const DWORD slot = TlsAlloc();
  TlsFree(slot);
  return slot;
}

void Crash() {
  SetUnhandledExceptionFilter(EndWithoutReport);
  __builtin_trap();
}

void LeaveConsole() { FreeConsole(); }

bool StartedInIsolation() {
  STARTUPINFOW startup{};
  GetStartupInfoW(&startup);
  const bool hidden = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 && startup.wShowWindow == SW_HIDE;
  const bool noStreams = (startup.dwFlags & STARTF_USESTDHANDLES) != 0 && GetStdHandle(STD_INPUT_HANDLE) == nullptr &&
                         GetStdHandle(STD_OUTPUT_HANDLE) == nullptr && GetStdHandle(STD_ERROR_HANDLE) == nullptr;
  return hidden && noStreams && CountHandles(HANDLE_FLAG_INHERIT) == 0;
}
