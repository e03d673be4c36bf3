#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plugin/Settings.h"

// Success is exit code 0. Nothing else tells a whole output file from a cut-off one.
enum class Outcome : uint8_t { Failed, Succeeded };

// What the workers of one call share. The calling thread leaves it alone while they run, and each worker writes only
// the counter and its own slot's outcome, so there is no lock.
class WorkerContext {
 public:
  explicit WorkerContext(const Settings& settings) : FSettings(settings) {}

  // Take the next slot and run the external program in its folder. A slot without a record is not unpacked.
  void PackBlock();
  void UnpackBlock();

  std::vector<int32_t> BlockSizes;  // Packed bytes per slot, 0 without a record. Unused by compression.
  std::u16string TmpDir;            // Ends in "\".
  std::atomic<int32_t> NextIndex = 0;
  std::vector<Outcome> Outcomes;

 private:
  uint32_t TakeSlot();
  void RunInSlot(uint32_t slot, const std::u16string& command);

  const Settings& FSettings;
};

// Runs `worker` once for each slot, all at the same time, on threads of their own. However it ends, no thread or
// program is left running.
void RunWorkers(const std::shared_ptr<WorkerContext>& context, uint32_t slotCount, void (WorkerContext::*worker)());
