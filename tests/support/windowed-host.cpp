// windowed-host LIBRARY: a host without a console, which packs and restores several streams back to back, each of more
// than one batch. Exits with 0 if every one comes back.
#include <cstdlib>
#include <optional>
#include <string>

#include "host/System.h"
#include "tests/support/Probes.h"

namespace {

struct Transfer {
  std::string Unread;
  std::string Written;
};

int32_t Answer(void* instance, int32_t operation, void* data, int32_t count) {
  auto& [unread, written] = *static_cast<Transfer*>(instance);
  char* const bytes = static_cast<char*>(data);
  auto moved = static_cast<size_t>(count);
  if (operation == cbGetParams) std::string_view("c4:t2:toy").copy(bytes, moved);
  if (operation == cbWrite) written.append(bytes, moved);
  if (operation == cbRead) {
    moved = unread.copy(bytes, moved);
    unread.erase(0, moved);
  }
  return static_cast<int32_t>(moved);
}

std::optional<std::string> Run(const Library& plugin, int32_t operation, const std::string& input) {
  Transfer transfer{input, ""};
  return plugin.Call(operation, Answer, &transfer) == ResultSuccess ? std::optional(transfer.Written) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  LeaveConsole();
  const Library plugin(Arguments(argc, argv).at(0));
  for (const char* data : {"the first stream", "and then a second one", "a third to end with"}) {
    const auto packed = Run(plugin, opCompress, data);
    if (!packed || Run(plugin, opDecompress, *packed) != data) return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
