// The extended section solver of the section engine on ladder models of 13 to 100 wall lines
// (rungs between two rails; about a third of the lines close a cell, 33 cells at 100 lines),
// each model built and analysed per run. The growth over the number of lines must stay
// within N^2.
#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
