// The extended section solver of the section engine on ladder models of 13 to 100 wall lines
// (rungs between two rails; about a third of the lines close a cell, 33 cells at 100 lines),
// each model built and analysed per run. The growth over the number of lines must stay
// within N^2: after the benchmarks the cost at 100 lines against that at 13, timed in turns, is
// held to (100 / 13)^2.
#include <benchmark/benchmark.h>

#include "bench/best_time.h"
#include "bench/section_ladder.h"
#include "sections/solver/section_model.h"

using namespace sections;

namespace {

void BM_Section_Ladder(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Build_Ladder(lines);
    benchmark::DoNotOptimize(Run_DWQB_Full_Analysis());
  }
  int count = 0;
  for (DWQB_Line* L = First_DWQB_Line(); L; L = L->next) ++count;
  state.SetComplexityN(count);
  state.counters["cells"] = DWQB_Cell_Count;
}
BENCHMARK(BM_Section_Ladder)->Arg(13)->Arg(25)->Arg(49)->Arg(73)->Arg(100)->Complexity(benchmark::oAuto);

int Growth_Check() {
  constexpr double kMost_Growth = (100.0 / 13.0) * (100.0 / 13.0);
  auto ladder = [](int lines) {
    return [lines] {
      Build_Ladder(lines);
      return Run_DWQB_Full_Analysis();
    };
  };
  double small = 0.0, large = 0.0;
  printf("\nsection solver, growth from 13 to 100 wall lines (processor time, in turns)\n");
  const double growth = 1.0 / Thread_Seconds_In_Turns(ladder(13), ladder(100), 10, 5, &small, &large);
  Check_Most("section solver ladder: 100 lines / 13 lines", growth, kMost_Growth);
  return 0;
}

}  // namespace

ZORB_BENCH_MAIN(Growth_Check)
