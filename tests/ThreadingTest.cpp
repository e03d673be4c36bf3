#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "plugin/Threading.h"
#include "runtime/Exceptions.h"

namespace {

// A procedure that is still running when its caller takes the next step.
std::function<void()> SetLate(bool& flag) {
  return [&flag] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    flag = true;
  };
}

TEST(Task, RunsItsProcedureOncePerRunOnOneThreadOfItsOwn) {
  std::vector<std::thread::id> runs;
  {
    TTask task;
    task.SetProc([&] { runs.push_back(std::this_thread::get_id()); });
    for (size_t count = 1; count <= 20; ++count) {
      task.Run();
      task.Wait();
      ASSERT_EQ(runs.size(), count);
    }
  }
  EXPECT_EQ(runs, std::vector(20, runs[0]));
  EXPECT_NE(runs[0], std::this_thread::get_id());
}

TEST(Task, NeverRunIsWaitedForAndFreedWithoutRunning) {
  const auto ran = std::make_shared<bool>(false);
  {
    TTask task;
    task.SetProc([ran] { *ran = true; });
    task.Wait();
  }
  EXPECT_FALSE(*ran);
  EXPECT_EQ(ran.use_count(), 1);
}

TEST(Task, RefusesASecondRunWhileRunning) {
  std::promise<void> release;
  int runs = 0;
  TTask task;
  task.SetProc([&, released = release.get_future().share()] {
    released.wait();
    ++runs;
  });
  task.Run();
  EXPECT_THROW(task.Run(), EThread);
  release.set_value();
  task.Wait();
  EXPECT_EQ(runs, 1);
}

TEST(Task, SetProcAndFreeingWaitForARunningProcedure) {
  bool first = false;
  bool second = false;
  {
    TTask task;
    task.SetProc(SetLate(first));
    task.Run();
    task.SetProc(SetLate(second));
    EXPECT_TRUE(first);
    task.Run();
  }
  EXPECT_TRUE(second);
}

TEST(Task, AnExceptionReachesTheWaiterOnceAllTasksHaveEnded) {
  bool slowOneEnded = false;
  std::array<TTask, 2> tasks;
  tasks[0].SetProc([] { throw EReadError("from the procedure"); });
  tasks[1].SetProc(SetLate(slowOneEnded));
  for (TTask& task : tasks) task.Run();
  EXPECT_THROW(WaitForTasks(tasks), EReadError);
  EXPECT_TRUE(slowOneEnded);

  tasks[0].SetProc([] {});
  tasks[0].Run();
  EXPECT_NO_THROW(WaitForTasks(tasks));
}

}  // namespace
