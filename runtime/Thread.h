#pragma once

#include <cstdint>
#include <future>
#include <thread>

// The number of processors, as it was when the library was loaded.
extern const uint32_t ProcessorCount;

// A thread that is created suspended and, once started, runs Execute. Only its owner's thread calls the other members.
class TThread {
 public:
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;
  virtual ~TThread();

 protected:
  // Throws EThread if the system refuses another thread.
  TThread();

  // Throws EThread if the thread was started before.
  void Start();

  // Waits for the thread's end; one that was never started ends without running Execute. A derived destructor must call
  // this, because the members that Execute uses are gone by the time ~TThread runs.
  void Join();

  virtual void Execute() noexcept = 0;

  static void Sleep(int milliseconds);

 private:
  void Resume(bool execute);

  std::promise<bool> FExecute;
  bool FSuspended = true;
  std::thread FThread;
};
