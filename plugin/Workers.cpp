#include "plugin/Workers.h"

#include <algorithm>

#include "platform/Platform.h"
#include "plugin/Slots.h"
#include "plugin/Threading.h"
#include "plugin/myArcFunctions.h"

namespace {

// Unquoted, a blank in the plug-in's folder would cut the path short and might start some other program.
std::u16string CommandLine(const std::u16string& command) {
  const size_t programEnd = std::min(command.find_first_of(u" \t"), command.size());
  return u'"' + DllDir() + command.substr(0, programEnd) + u'"' + command.substr(programEnd);
}

}  // namespace

void WorkerContext::PackBlock() { RunInSlot(TakeSlot(), FSettings.PackCmdLine); }

void WorkerContext::UnpackBlock() {
  const uint32_t slot = TakeSlot();
  if (BlockSizes[slot] > 0) RunInSlot(slot, FSettings.UnpackCmdLine);
}

uint32_t WorkerContext::TakeSlot() { return static_cast<uint32_t>(++NextIndex); }

void WorkerContext::RunInSlot(uint32_t slot, const std::u16string& command) {
  const bool succeeded = platform::RunProcess(CommandLine(command), SlotFolder(TmpDir, slot) + u'\\');
  Outcomes[slot] = succeeded ? Outcome::Succeeded : Outcome::Failed;
}

void RunWorkers(const std::shared_ptr<WorkerContext>& context, uint32_t slotCount, void (WorkerContext::*worker)()) {
  context->NextIndex = -1;
  context->Outcomes.assign(slotCount, Outcome::Failed);

  std::vector<TTask> tasks(slotCount);
  for (TTask& task : tasks) task.SetProc(std::bind_front(worker, context));
  for (TTask& task : tasks) task.Run();
  WaitForTasks(tasks);
}
