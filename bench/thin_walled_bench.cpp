// The thin-walled section solver: a rolled I section, a two-cell box, and two series up to the
// largest model the arrays allow (100 wall lines), each model built and analysed per run:
// - a ladder of rungs between two rails: about a third of its lines close a cell (33 cells at
//   100 lines), the case of many cells;
// - a comb of teeth on a spine with one closed cell at its start: the same line counts with a
//   single cell and many free ends.
// Both series report their growth over the number of lines; after the benchmarks the cost at 100
// lines against that at 13 lines, timed in turns, must stay within (100 / 13)^2 (within N^2).
#include <benchmark/benchmark.h>

#include "bench/best_time.h"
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

// Line counts of both series, up to the pool size of 100 lines.
void Line_Counts(benchmark::internal::Benchmark* b) {
  for (int lines : {13, 25, 49, 73, 100}) b->Arg(lines);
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

// Ladder of `lines` = 3 rungs - 2 wall lines: rungs first, then the rail segments.
void Build_Ladder(int lines) {
  const int rungs = (lines + 2) / 3;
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
}

void BM_Ladder(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Build_Ladder(lines);
    benchmark::DoNotOptimize(Run_DWQB());
  }
  state.SetComplexityN(Count_DWQB_Lines());
  state.counters["cells"] = g_dwqb.number_of_cells;
}
BENCHMARK(BM_Ladder)->Apply(Line_Counts)->Complexity(benchmark::oAuto);

// Comb of exactly `lines` wall lines: spine nodes 10 cm apart along y, a tooth of 15 cm
// from every spine node, the first two teeth closed by a bar into one cell; the spine
// segment and the next tooth alternate until the count is reached.
void Build_Comb(int lines) {
  Reset_DWQB();
  const int spine = lines / 2 + 1;  // enough spine and tip nodes for the count
  for (int i = 0; i < spine; ++i) {
    Add_DWQB_Node(2 * i + 1, 10.0 * i, 0);
    Add_DWQB_Node(2 * i + 2, 10.0 * i, 15);
  }
  int n = 0;
  Add_DWQB_Line(++n, 1, 2, 0.8);  // first tooth
  Add_DWQB_Line(++n, 1, 3, 1.2);  // spine
  Add_DWQB_Line(++n, 3, 4, 0.8);  // second tooth
  Add_DWQB_Line(++n, 2, 4, 1.0);  // bar: the one closed cell
  for (int i = 2; n < lines; ++i) {
    Add_DWQB_Line(++n, 2 * i - 1, 2 * i + 1, 1.2);           // spine
    if (n < lines) Add_DWQB_Line(++n, 2 * i + 1, 2 * i + 2, 0.8);  // tooth
  }
  // Nodes the count left without a line are removed, so the model stays connected.
  for (int i = g_dwqb.first_node; i >= 0;) {
    const int next = g_dwqb.nodes[i].next;
    if (g_dwqb.nodes[i].line_count == 0) Free_DWQB_Node(i);
    i = next;
  }
}

void BM_Comb_One_Cell(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Build_Comb(lines);
    benchmark::DoNotOptimize(Run_DWQB());
  }
  state.SetComplexityN(Count_DWQB_Lines());
  state.counters["cells"] = g_dwqb.number_of_cells;
}
BENCHMARK(BM_Comb_One_Cell)->Apply(Line_Counts)->Complexity(benchmark::oAuto);

// The growth of both series from 13 to 100 lines against N^2.
int Growth_Check() {
  constexpr double kMost_Growth = (100.0 / 13.0) * (100.0 / 13.0);
  double small = 0.0, large = 0.0;
  printf("\nthin-walled solver, growth from 13 to 100 wall lines (processor time, in turns)\n");
  auto ladder = [](int lines) {
    return [lines] {
      Build_Ladder(lines);
      return Run_DWQB();
    };
  };
  const double ladder_growth = 1.0 / Thread_Seconds_In_Turns(ladder(13), ladder(100), 20, 5, &small, &large);
  Check_Most("thin-walled ladder: 100 lines / 13 lines", ladder_growth, kMost_Growth);
  auto comb = [](int lines) {
    return [lines] {
      Build_Comb(lines);
      return Run_DWQB();
    };
  };
  const double comb_growth = 1.0 / Thread_Seconds_In_Turns(comb(13), comb(100), 20, 5, &small, &large);
  Check_Most("thin-walled comb: 100 lines / 13 lines", comb_growth, kMost_Growth);
  return 0;
}

}  // namespace

ZORB_BENCH_MAIN(Growth_Check)
