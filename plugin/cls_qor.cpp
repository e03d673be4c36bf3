// The entry point and the two batch loops.
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "plugin/CLS.h"
#include "plugin/ClsMain.h"
#include "plugin/Commands.h"
#include "plugin/Configuration.h"
#include "plugin/Parameters.h"
#include "plugin/Records.h"
#include "plugin/Settings.h"
#include "plugin/Slots.h"
#include "plugin/Workers.h"
#include "plugin/myArcFunctions.h"
#include "runtime/Exceptions.h"
#include "runtime/Thread.h"

namespace {

// Names the temporary folder and gives its path below `parent`.
std::u16string ChooseTmpDir(Settings& settings, const std::u16string& parent) {
  settings.TmpDirName = settings.DllName + u"_tmp";
  return parent + settings.TmpDirName + u'\\';
}

// ---- Compression ----

// Gives the length of each slot's block. Every slot asks the host, also after one has come up short.
std::vector<int64_t> ReadBlocks(TStream& host, const Slots& slots, int32_t blockSize) {
  std::vector<int64_t> batch(slots.Count());
  for (uint32_t slot = 0; slot < slots.Count(); ++slot) batch[slot] = slots.Fill(slot, host, blockSize);
  return batch;
}

void WriteRecords(TStream& host, const Slots& slots, const WorkerContext& context, const std::vector<int64_t>& batch) {
  const auto holdsData = [](int64_t length) { return length > 0; };
  for (uint32_t slot = 0; slot < slots.Count(); ++slot) {
    const int64_t size = context.Outcomes[slot] == Outcome::Succeeded ? slots.OutputSize(slot) : 0;
    if (size == 0 && holdsData(batch[slot])) throw Exception("The packer failed, or left no output.");

    // A zero size ends the stream, so it must never stand in front of data.
    if (size > 0 || std::none_of(batch.begin() + slot, batch.end(), holdsData)) BlockRecord::WriteSize(host, size);
    slots.Drain(slot, host, size);
  }
}

void Compress(Settings& settings, const std::shared_ptr<WorkerContext>& context, TStream& host) {
  PrepareCompression(settings);
  context->TmpDir = ChooseTmpDir(settings, DllDir());
  const uint32_t SlotCount = ParseThreadsParam(settings.ThreadsParam, ProcessorCount);
  settings.BlockSize = ParseBlockSize(settings.SizeParam);
  settings.PackCmdLine = settings.PackCmd;

  const Slots slots(context->TmpDir, SlotCount, PackerFiles);
  std::vector<int64_t> batch;
  do {
    batch = ReadBlocks(host, slots, settings.BlockSize);
    RunWorkers(context, SlotCount, &WorkerContext::PackBlock);
    WriteRecords(host, slots, *context, batch);
  } while (batch.back() == settings.BlockSize);
  BlockRecord::WriteSize(host, BlockRecord::EndMarker);
}

// ---- Decompression ----

// Gives the size of each slot's record, 0 for the slots after the end marker. The stream is read one size ahead:
// `nextSize` is that of the first record, and becomes that of the next batch's first.
std::vector<int32_t> ReadRecords(TStream& host, const Slots& slots, int32_t& nextSize) {
  std::vector<int32_t> sizes(slots.Count());
  for (uint32_t slot = 0; slot < slots.Count() && nextSize != BlockRecord::EndMarker; ++slot) {
    sizes[slot] = nextSize;
    if (slots.Fill(slot, host, nextSize) != nextSize) throw EReadError("The stream ends inside a record.");
    nextSize = BlockRecord::ReadSize(host);
  }
  return sizes;
}

void WriteBlocks(TStream& host, const Slots& slots, const WorkerContext& context) {
  for (uint32_t slot = 0; slot < slots.Count() && context.BlockSizes[slot] > 0; ++slot) {
    if (context.Outcomes[slot] != Outcome::Succeeded) throw Exception("The unpacker failed.");
    // No output is no failure here: that is how an empty block comes back.
    slots.Drain(slot, host, slots.OutputSize(slot));
  }
}

void Decompress(Settings& settings, const std::shared_ptr<WorkerContext>& context, TStream& host) {
  PrepareDecompression(settings);
  context->TmpDir = ChooseTmpDir(settings, ReadTmpPath(settings));
  const uint32_t SlotCount = ParseSlotCount(ReadThreads(settings), ProcessorCount);
  settings.UnpackCmdLine = settings.UnpackCmd;

  int32_t nextSize = BlockRecord::ReadSize(host);
  const Slots slots(context->TmpDir, SlotCount, UnpackerFiles);
  while (nextSize != BlockRecord::EndMarker) {
    context->BlockSizes = ReadRecords(host, slots, nextSize);
    RunWorkers(context, SlotCount, &WorkerContext::UnpackBlock);
    WriteBlocks(host, slots, *context);
  }
}

// ---- The entry point ----

Settings ProcessSettings;
std::atomic_flag OperationRunning;

// The right to use ProcessSettings. Not a mutex, because the second call may come from the callback of the first.
class SoleOperation {
 public:
  SoleOperation() {
    if (OperationRunning.test_and_set()) throw Exception("Another operation is running.");
  }
  SoleOperation(const SoleOperation&) = delete;
  SoleOperation& operator=(const SoleOperation&) = delete;
  ~SoleOperation() { OperationRunning.clear(); }
};

void RunOperation(int32_t operation, HostCallback callback, void* instance) {
  if (callback == nullptr) throw Exception("The host gave no callback.");
  const SoleOperation sole;
  Settings& settings = ProcessSettings;
  const auto context = std::make_shared<WorkerContext>(settings);
  settings.DllName = DllNameOf(GetDllFileName());
  settings.MethodParams = FetchMethodParams(callback, instance);

  TCLSStream host(callback, instance);
  if (operation == opCompress) {
    Compress(settings, context, host);
  } else {
    Decompress(settings, context, host);
  }
}

}  // namespace

int32_t ClsMain(int32_t operation, HostCallback callback, void* instance) {
  // Other operations leave the settings alone, so they are harmless while one of these two is running.
  if (operation != opCompress && operation != opDecompress) return ResultNotHandled;
  try {
    RunOperation(operation, callback, instance);
    return ResultSuccess;
  } catch (...) {
    return ResultFailure;  // The host has no way to take a message.
  }
}
