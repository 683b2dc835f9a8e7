// The extended section solver of the section engine on ladder models of 13 to 100 wall lines
// (rungs between two rails; about a third of the lines close a cell, 33 cells at 100 lines),
// each model built and analysed per run. The growth over the number of lines must stay
// within N^2.
#include <benchmark/benchmark.h>

#include "sections/solver/section_model.h"

using namespace sections;

namespace {

// Ladder of `lines` = 3 rungs - 2 wall lines: rungs first, then the rail segments.
void Build_Ladder(int lines) {
  const int rungs = (lines + 2) / 3;
  Reset_DWQB_Model_Results();
  DWQB_Thick_Wall_Request = 1;
  for (int i = 0; i < rungs; ++i) {
    Insert_DWQB_Node(2 * i + 1, 10.0 * i, 0);
    Insert_DWQB_Node(2 * i + 2, 10.0 * i, 20);
  }
  int n = 0;
  for (int i = 0; i < rungs; ++i) Add_DWQB_Line(++n, 2 * i + 1, 2 * i + 2, 0.8);
  for (int i = 0; i + 1 < rungs; ++i) {
    Add_DWQB_Line(++n, 2 * i + 1, 2 * i + 3, 1.0);
    Add_DWQB_Line(++n, 2 * i + 2, 2 * i + 4, 1.0);
  }
}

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
