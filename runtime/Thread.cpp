#include "runtime/Thread.h"

#include <chrono>
#include <system_error>

#include "platform/Platform.h"
#include "runtime/Exceptions.h"

const uint32_t ProcessorCount = platform::CountProcessors();

TThread::TThread() {
  try {
    FThread = std::thread([this, execute = FExecute.get_future()]() mutable {
      if (execute.get()) Execute();
    });
  } catch (const std::system_error& error) {
    throw EThread(error.what());
  }
}

TThread::~TThread() { Join(); }

void TThread::Start() {
  if (!FSuspended) throw EThread("The thread has been started before.");
  Resume(true);
}

void TThread::Join() {
  if (FSuspended) Resume(false);
  if (FThread.joinable()) FThread.join();
}

void TThread::Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

void TThread::Resume(bool execute) {
  FSuspended = false;
  FExecute.set_value(execute);
}
