#include <windows.h>

#include <array>

#include "platform/Platform.h"
#include "platform/windows/Wide.h"

namespace platform {

std::u16string ModuleFileName() {
  // Any address inside this module names it; a null handle would name the host's program.
  static const wchar_t anchor = 0;
  const DWORD byAddress = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
  HMODULE self = nullptr;
  if (!GetModuleHandleExW(byAddress, &anchor, &self)) return {};

  std::array<wchar_t, MAX_PATH> path{};
  const DWORD length = GetModuleFileNameW(self, path.data(), MAX_PATH);
  const bool cut = length >= MAX_PATH;
  return cut ? u"" : FromWide({path.data(), length});
}

uint32_t CountProcessors() {
  SYSTEM_INFO info{};
  GetSystemInfo(&info);
  return info.dwNumberOfProcessors;
}

bool RunProcess(const std::u16string& commandLine, const std::u16string& workingFolder) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
  startup.wShowWindow = SW_HIDE;

  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, ToWide(commandLine).data(), nullptr, nullptr, /*bInheritHandles=*/FALSE, 0, nullptr,
                      ToWide(workingFolder).c_str(), &startup, &started)) {
    return false;
  }
  const std::unique_ptr<void, decltype(&CloseHandle)> thread(started.hThread, CloseHandle);
  const std::unique_ptr<void, decltype(&CloseHandle)> process(started.hProcess, CloseHandle);

  DWORD exitCode = 0;
  return WaitForSingleObject(process.get(), INFINITE) == WAIT_OBJECT_0 &&
         GetExitCodeProcess(process.get(), &exitCode) && exitCode == 0;
}

}  // namespace platform
