#include "plugin/Threading.h"

#include <utility>

TTask::~TTask() {
  SleepWhile(tsRunning);  // Or the thread would write its tsDone over our tsStop and never end.
  FState = tsStop;
  Join();
}

void TTask::SetProc(std::function<void()> proc) {
  SleepWhile(tsRunning);
  FProc = std::move(proc);
}

void TTask::Run() {
  const State before = FState;
  if (before != tsRunning) FState = tsRunning;
  if (before != tsDone) Start();  // A parked thread wakes by itself; a running one refuses a second start.
}

void TTask::Wait() const {
  SleepWhile(tsRunning);
  if (FFailure) std::rethrow_exception(FFailure);
}

void TTask::Execute() noexcept {
  do {
    try {
      FFailure = nullptr;
      FProc();
    } catch (...) {
      FFailure = std::current_exception();
    }
    FState = tsDone;
    SleepWhile(tsDone);
  } while (FState != tsStop);
}

void TTask::SleepWhile(State state) const {
  while (FState == state) Sleep(1);
}

void WaitForTasks(std::span<const TTask> tasks) {
  std::exception_ptr firstFailure;
  for (const TTask& task : tasks) {
    try {
      task.Wait();
    } catch (...) {
      if (!firstFailure) firstFailure = std::current_exception();
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}
