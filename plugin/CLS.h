#pragma once

#include "plugin/ClsMain.h"
#include "runtime/Streams.h"

// The host's input and output as a stream. Nothing is buffered: each call goes straight to the host.
class TCLSStream final : public TStream {
 public:
  TCLSStream(HostCallback callback, void* instance) : FInstance(instance), FCallback(callback) {}

  // 0 is the end of the input. Throws EReadError if the host reports an error or more than `count` bytes.
  int32_t Read(void* buffer, int32_t count) override;

  // 0 if the host reports an error. Throws EWriteError if it reports more than `count` bytes.
  int32_t Write(const void* buffer, int32_t count) override;

 private:
  int32_t Ask(int32_t operation, void* data, int32_t count);

  void* FInstance;
  HostCallback FCallback;
};
