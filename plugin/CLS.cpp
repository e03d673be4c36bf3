#include "plugin/CLS.h"

#include <algorithm>

#include "runtime/Exceptions.h"

int32_t TCLSStream::Read(void* buffer, int32_t count) {
  const int32_t answer = Ask(cbRead, buffer, count);
  // Taken for the end of the input, an error would make an archive that is short and looks complete.
  if (answer < 0 || answer > count) throw EReadError("The host failed to deliver its input.");
  return answer;
}

int32_t TCLSStream::Write(const void* buffer, int32_t count) {
  const int32_t answer = Ask(cbWrite, const_cast<void*>(buffer), count);
  if (answer > count) throw EWriteError("The host claims more bytes than it was given.");
  return std::max(answer, 0);
}

int32_t TCLSStream::Ask(int32_t operation, void* data, int32_t count) {
  const int32_t answer = FCallback(FInstance, operation, data, count);
  return answer == AnswerWholeCount ? count : answer;
}
