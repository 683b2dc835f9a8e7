// Timing and limits of the plate benchmarks. The costs set against each other are the processor
// time of the calling thread (the analysis and LAPACK run on one thread), the best of a few
// rounds, so that a ratio does not depend on how loaded the machine is. A ratio above its limit
// is printed as such and makes the benchmark program end with exit code 1, so that `make bench`
// stops there.
#pragma once

#include <stdio.h>
#include <time.h>

#include <algorithm>

#include <benchmark/benchmark.h>

inline double Thread_Seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Processor seconds of one call: the best of `rounds` rounds of `runs` calls.
template <typename Call>
double Thread_Seconds_Of(Call call, int runs, int rounds = 5) {
  double best = 1e30;
  for (int round = 0; round < rounds; ++round) {
    const double start = Thread_Seconds();
    for (int run = 0; run < runs; ++run) benchmark::DoNotOptimize(call());
    best = std::min(best, (Thread_Seconds() - start) / runs);
  }
  return best;
}

// Processor seconds of one call of each of two calls, timed in turns, round by round, so that
// both see the same load; the best round of each.
template <typename First, typename Second>
void Thread_Seconds_In_Turns(First first, Second second, int runs, int rounds, double* t_first, double* t_second) {
  *t_first = *t_second = 1e30;
  for (int round = 0; round < rounds; ++round) {
    *t_first = std::min(*t_first, Thread_Seconds_Of(first, runs, 1));
    *t_second = std::min(*t_second, Thread_Seconds_Of(second, runs, 1));
  }
}

// Prints "<what>: <ratio> (limit <limit>) ok|ABOVE THE LIMIT" and returns 1 above the limit.
inline int Report_Ratio(const char* what, double ratio, double limit) {
  const bool above = !(ratio <= limit);
  printf("%-58s %7.2f (limit %.2f) %s\n", what, ratio, limit, above ? "ABOVE THE LIMIT" : "ok");
  return above ? 1 : 0;
}
