#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Waits for another process to bring `condition` about. False if a minute was not enough.
inline bool Await(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}
