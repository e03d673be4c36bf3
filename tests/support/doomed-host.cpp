// doomed-host LIBRARY: a host that dies at its first write, with the lock held and the slots full of packed "xxxx".
// If the programs of both its slots hold their output back, it dies while they wait.
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include "host/System.h"
#include "tests/support/Await.h"

namespace {

int32_t Answer(void* /*instance*/, int32_t operation, void* data, int32_t count) {
  if (operation == cbGetParams)
    std::string_view("c4:t2:toy").copy(static_cast<char*>(data), static_cast<size_t>(count));
  if (operation == cbRead) std::memset(data, 'x', static_cast<size_t>(count));
  if (operation == cbWrite) std::_Exit(EXIT_FAILURE);
  return count;
}

void DieWhenBothWait() {
  Await([] { return std::filesystem::exists("0 waits") && std::filesystem::exists("1 waits"); });
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char** argv) {
  std::thread(DieWhenBothWait).detach();
  return Library(Arguments(argc, argv).at(0)).Call(opCompress, Answer, nullptr);
}
