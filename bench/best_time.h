// Timing of the ratio benchmarks: the seconds of one call, the best of a few rounds, so that a
// ratio of two costs does not depend on one disturbed round.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

template <typename Call>
double Seconds_Of(Call call, int runs) {
  constexpr int kRounds = 5;
  double best = 1e30;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < runs; ++run) benchmark::DoNotOptimize(call());
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    best = std::min(best, spent.count() / runs);
  }
  return best;
}
