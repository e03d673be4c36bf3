// What the archiver and the plug-in agree on. Both functions use the C calling convention.
#pragma once

#include <cstdint>

// Operations of ClsMain.
constexpr int32_t opCompress = 3;
constexpr int32_t opDecompress = 4;

// Results of ClsMain.
constexpr int32_t ResultSuccess = 0;
constexpr int32_t ResultNotHandled = -1;
constexpr int32_t ResultFailure = -2;

// Operations of the host's callback.
constexpr int32_t cbGetParams = 3;  // Fill `data` with the method parameter text. The answer is ignored.
constexpr int32_t cbRead = 4096;    // Fill `data` with input. Answers the bytes delivered, 0 at the end.
constexpr int32_t cbWrite = 6144;   // Take `data` as output. Answers the bytes taken.

// This answer to a read or a write stands for the whole count.
constexpr int32_t AnswerWholeCount = -9;

extern "C" {

using HostCallback = int32_t (*)(void* instance, int32_t operation, void* data, int32_t count);

// Compresses or decompresses the host's input into the host's output. `callback` is called with `instance`, on the
// calling thread only. After a failure, the output that the host already has is incomplete. One operation runs at a
// time: a second one fails at once.
int32_t ClsMain(int32_t operation, HostCallback callback, void* instance);
}
