// The method parameter text, "c64m:t4:zstd", and the two numbers that shape a batch.
#pragma once

#include <cstdint>
#include <string_view>

#include "plugin/ClsMain.h"
#include "plugin/Settings.h"

// Asks the host for its parameter text.
std::u16string FetchMethodParams(HostCallback callback, void* instance);

// Cuts MethodParams at its first two colons into SizeParam, ThreadsParam and CompressorParam. Throws Exception if any
// of them is empty.
void SplitMethodParams(Settings& settings);

// The block size for a size field, above 0. Only the low 32 bits count, and 0 means the default. Throws Exception.
int32_t ParseBlockSize(std::u16string_view sizeParam);

// The slot count for "4" or, as a percentage of the processors, "50p". Whatever is blank or lies outside 1 to
// `processorCount` means `processorCount`. Throws EConvertError.
uint32_t ParseSlotCount(std::u16string_view threadText, uint32_t processorCount);

// The same for a thread field, "t4".
uint32_t ParseThreadsParam(std::u16string_view threadsParam, uint32_t processorCount);
