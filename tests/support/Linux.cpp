#include <linux/capability.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <iterator>
#include <string>

#include "tests/support/Probes.h"

namespace fs = std::filesystem;

namespace {

// Root ignores permissions unless it gives up that capability. For other users this changes nothing.
void ObeyPermissions(bool obey) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, 2> capabilities{};
  syscall(SYS_capget, &header, capabilities.data());
  const uint32_t overrides = 1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH;
  capabilities[0].effective = capabilities[0].permitted & ~(obey ? overrides : 0);
  syscall(SYS_capset, &header, capabilities.data());
}

Fault Withdraw(const fs::path& path, fs::perms permission) {
  fs::permissions(path, permission, fs::perm_options::remove);
  ObeyPermissions(true);
  return {nullptr, [=](void*) {
            ObeyPermissions(false);
            std::error_code gone;
            fs::permissions(path, permission, fs::perm_options::add, gone);
          }};
}

int CountEntries(const char* folder) { return static_cast<int>(std::distance(fs::directory_iterator(folder), {})); }

}  // namespace

Fault MakeUndeletable(const fs::path& file) { return Withdraw(file.parent_path(), fs::perms::owner_write); }

Fault MakeUnreadable(const fs::path& file) { return Withdraw(file, fs::perms::owner_read); }

void LinkToFolder(const fs::path& link, const fs::path& target) { fs::create_directory_symlink(target, link); }

int CountResources() {
  usleep(200'000);  // A thread stays listed for a moment after it has been joined.
  return CountEntries("/proc/self/fd") + CountEntries("/proc/self/task");
}

uint32_t FirstFreeThreadSlot() {
  pthread_key_t slot = 0;
  pthread_key_create(&slot, nullptr);
  pthread_key_delete(slot);
  return slot;
}

void Crash() { __builtin_trap(); }

void LeaveConsole() { setsid(); }

bool StartedInIsolation() {
  for (const std::string stream : {"0", "1", "2"}) {
    if (fs::read_symlink("/proc/self/fd/" + stream) != "/dev/null") return false;
  }
  return CountEntries("/proc/self/fd") == 4;  // The fourth is the listing's own.
}
