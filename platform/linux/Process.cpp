#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <thread>

#include "platform/Platform.h"
#include "platform/linux/Native.h"

namespace platform {
namespace {

std::string FindOwnPath() noexcept {
  static const char anchor = 0;
  Dl_info self{};
  if (dladdr(&anchor, &self) == 0 || self.dli_fname == nullptr) return {};
  std::error_code error;
  return std::filesystem::absolute(self.dli_fname, error);
}

// Found at load, because the host may name the library by a relative path and change its working folder afterwards.
const std::string OwnPath = FindOwnPath();

// Blanks and tabs separate words, except between double quotes.
std::vector<std::u16string> SplitWords(std::u16string_view text) {
  std::vector<std::u16string> words;
  bool quoted = false;
  bool inWord = false;
  for (const char16_t c : text) {
    const bool separates = !quoted && (c == u' ' || c == u'\t');
    if (!separates && !inWord) words.emplace_back();
    inWord = !separates;
    if (c == u'"') {
      quoted = !quoted;
    } else if (inWord) {
      words.back() += c;
    }
  }
  return words;
}

// The new process, or -1.
pid_t Spawn(std::vector<std::string> arguments, const std::string& workingFolder) {
  std::vector<char*> argv(arguments.size() + 1);
  std::transform(arguments.begin(), arguments.end(), argv.begin(), [](std::string& word) { return word.data(); });

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  const std::unique_ptr<posix_spawn_file_actions_t, int (*)(posix_spawn_file_actions_t*)> guard(
      &actions, posix_spawn_file_actions_destroy);

  pid_t process = -1;
  const bool started = posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str()) == 0 &&
                       posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDWR, 0) == 0 &&
                       posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDOUT_FILENO) == 0 &&
                       posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDERR_FILENO) == 0 &&
                       posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1) == 0 &&
                       posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  return started ? process : -1;
}

}  // namespace

std::u16string ModuleFileName() {
  std::u16string path = WindowsPath(OwnPath);
  if (path.ends_with(u".so")) path.replace(path.size() - 2, 2, u"dll");  // The plug-in knows only this extension.
  constexpr size_t WindowsPathLimit = 260;
  return path.size() < WindowsPathLimit ? path : u"";
}

uint32_t CountProcessors() { return std::max(std::thread::hardware_concurrency(), 1U); }

bool RunProcess(const std::u16string& commandLine, const std::u16string& workingFolder) {
  // The program's path ends at the first closing quote, even if no blank follows.
  const size_t pathEnd = commandLine.find(u'"', 1);
  std::vector<std::string> arguments = {NativePath(commandLine.substr(1, pathEnd - 1))};
  for (const std::u16string& word : SplitWords(commandLine.substr(pathEnd + 1))) arguments.push_back(EncodeUtf8(word));
  const pid_t process = Spawn(std::move(arguments), NativePath(workingFolder));
  if (process == -1) return false;

  int status = 0;
  return TEMP_FAILURE_RETRY(waitpid(process, &status, 0)) == process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
