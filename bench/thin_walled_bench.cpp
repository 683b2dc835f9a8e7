// The thin-walled section solver: a rolled I section, a two-cell box and the largest model the
// arrays allow (a ladder of 100 wall lines with 33 cells), each built and analysed per run.
#include <benchmark/benchmark.h>

#include "typcheck/thinwall/solver/thin_walled_model.h"

using namespace thinwall;

namespace {

struct Node {
  int number;
  double y, z;
};
struct Wall {
  int number, a, e;
  double t;
};

template <size_t N, size_t L>
int Build_And_Run(const Node (&nodes)[N], const Wall (&walls)[L]) {
  Reset_DWQB();
  for (const Node& n : nodes) Add_DWQB_Node(n.number, n.y, n.z);
  for (const Wall& w : walls) Add_DWQB_Line(w.number, w.a, w.e, w.t);
  return Run_DWQB();
}

// IPE300 on its centre lines (cm).
void BM_Rolled_I_Section(benchmark::State& state) {
  const Node nodes[] = {{1, -7.5, -14.465}, {2, 0, -14.465}, {3, 7.5, -14.465},
                        {4, -7.5, 14.465},  {5, 0, 14.465},  {6, 7.5, 14.465}};
  const Wall walls[] = {{1, 1, 2, 1.07}, {2, 2, 3, 1.07}, {3, 4, 5, 1.07}, {4, 5, 6, 1.07}, {5, 2, 5, 0.71}};
  for (auto _ : state) benchmark::DoNotOptimize(Build_And_Run(nodes, walls));
}
BENCHMARK(BM_Rolled_I_Section);

// A box of two cells with a middle web (cm).
void BM_Two_Cell_Box(benchmark::State& state) {
  const Node nodes[] = {{1, 0, 0}, {2, 20, 0}, {3, 40, 0}, {4, 0, 30}, {5, 20, 30}, {6, 40, 30}};
  const Wall walls[] = {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}, {3, 4, 5, 1.0}, {4, 5, 6, 1.0},
                        {5, 1, 4, 0.8}, {6, 2, 5, 0.8}, {7, 3, 6, 0.8}};
  for (auto _ : state) benchmark::DoNotOptimize(Build_And_Run(nodes, walls));
}
BENCHMARK(BM_Two_Cell_Box);

// A ladder of `rungs` rungs between two rails: 3 rungs - 2 lines, rungs - 1 cells.
void BM_Ladder(benchmark::State& state) {
  const int rungs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Reset_DWQB();
    for (int i = 0; i < rungs; ++i) {
      Add_DWQB_Node(2 * i + 1, 10.0 * i, 0);
      Add_DWQB_Node(2 * i + 2, 10.0 * i, 20);
    }
    int n = 0;
    for (int i = 0; i < rungs; ++i) Add_DWQB_Line(++n, 2 * i + 1, 2 * i + 2, 0.8);
    for (int i = 0; i + 1 < rungs; ++i) {
      Add_DWQB_Line(++n, 2 * i + 1, 2 * i + 3, 1.0);
      Add_DWQB_Line(++n, 2 * i + 2, 2 * i + 4, 1.0);
    }
    benchmark::DoNotOptimize(Run_DWQB());
  }
  state.SetComplexityN(3 * rungs - 2);
}
BENCHMARK(BM_Ladder)->Arg(5)->Arg(10)->Arg(17)->Arg(34)->Complexity();

}  // namespace

BENCHMARK_MAIN();
