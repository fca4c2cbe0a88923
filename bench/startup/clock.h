#pragma once

#include <ctime>

namespace startup {

// CLOCK_MONOTONIC is one clock for every process of the machine, so the runner can subtract
// the moment it started a harness from the moments the harness reports.
inline long long now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

}  // namespace startup
