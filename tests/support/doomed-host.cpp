// doomed-host LIBRARY: a host that dies at its first write, with the lock held and the slots full of packed "xxxx".
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "host/System.h"

namespace {

int32_t Answer(void* /*instance*/, int32_t operation, void* data, int32_t count) {
  if (operation == cbGetParams)
    std::string_view("c4:t2:toy").copy(static_cast<char*>(data), static_cast<size_t>(count));
  if (operation == cbRead) std::memset(data, 'x', static_cast<size_t>(count));
  if (operation == cbWrite) std::_Exit(EXIT_FAILURE);
  return count;
}

}  // namespace

int main(int argc, char** argv) { return Library(Arguments(argc, argv).at(0)).Call(opCompress, Answer, nullptr); }
