#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <span>

#include "runtime/Thread.h"

// A thread that runs a procedure once for each Run and is parked in between. The owner and the thread take turns by
// polling one state byte: while it says tsRunning only the thread touches the task's fields, otherwise only the owner.
class TTask final : public TThread {
 public:
  TTask() = default;

  // Waits for a running procedure, and releases it after the thread has ended.
  ~TTask() override;

  // Waits for a running procedure before replacing it.
  void SetProc(std::function<void()> proc);

  // Throws EThread if the procedure is still running.
  void Run();

  // Returns once the procedure is not running. Throws what its last run threw.
  void Wait() const;

 private:
  enum State : uint8_t { tsIdle, tsRunning, tsDone, tsStop };

  void Execute() noexcept override;
  void SleepWhile(State state) const;

  std::atomic<State> FState = tsIdle;
  std::function<void()> FProc;
  std::exception_ptr FFailure;
};

// Waits for every task, and only then throws the first failure among them.
void WaitForTasks(std::span<const TTask> tasks);
