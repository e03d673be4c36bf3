// What the tests need of the operating system to provoke faults and to see leaks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

// A fault that lasts as long as this object.
using Fault = std::shared_ptr<void>;

// The file cannot be deleted. On Linux neither can the others in its folder.
Fault MakeUndeletable(const std::filesystem::path& file);

Fault MakeUnreadable(const std::filesystem::path& file);

#ifdef _WIN32
// Keeps a folder open. A shell forbids its removal meanwhile; a file manager allows it, to take effect when it lets go.
enum class Holder { Shell, FileManager };
Fault HoldFolder(const std::filesystem::path& folder, Holder holder);
#endif

void LinkToFolder(const std::filesystem::path& link, const std::filesystem::path& target);

// The descriptors and threads, or the handles, that this process holds.
int CountResources();

// The number of the first thread-local storage slot that is not in use.
uint32_t FirstFreeThreadSlot();

// Ends this process with an illegal instruction. Unlike a crash that nobody meant, it is not reported.
[[noreturn]] void Crash();

// From here on this process has no console, like a windowed program.
void LeaveConsole();

// Whether this process was started hidden, with no standard streams and nothing inherited.
bool StartedInIsolation();
