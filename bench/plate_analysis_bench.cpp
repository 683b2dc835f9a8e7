// Whole analyses of the base plate: a 40 x 40 cm plate, 2 cm thick, under the walls of a square
// tube loaded eccentrically (compression on one side, tension on the other), held by four
// anchors, so that part of the plate lifts and the anchors there carry tension. Meshes of 20 x 20
// and 40 x 40 divisions; the counters give the iterations of the bedding and the bedded share of
// the plate. The work grows with about the fourth power of the divisions (equations times band
// width squared); BM_Plate_Analysis_Growth fails when the 40 x 40 analysis costs more than 20
// times the 20 x 20 one.
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "bench/best_time.h"
#include "colbase/plate/fem/plate_analysis.h"
#include "colbase/plate/fem/plate_progress.h"

namespace {

constexpr double kTargetGrowth = 20.0;

int g_iterations = 0;
void Count_Iteration(const int& iteration) { g_iterations = iteration; }

// Enters a fresh folder of its own once, so that the plate files stay apart from everything else.
bool Enter_Bench_Folder() {
  static bool entered = false;
  if (entered) return true;
  char folder[] = "/tmp/plate_analysis_bench_XXXXXX";
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) return false;
  entered = true;
  return true;
}

// Writes the model file for `divisions` in both directions in the writer's line layouts.
bool Write_Model(int divisions) {
  FILE* file = fopen("~01.TMPf.inp", "w");
  if (file == nullptr) return false;
  fprintf(file, " %f %f %f %d %d /\n", 40.0, 40.0, 2.0, divisions, divisions);
  fprintf(file, " %d %f %f/\n", 2, 1.5, 12.6);
  fprintf(file, " %d %d /\n", 4, 4);
  const double points[4][2] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
  for (const auto& p : points) fprintf(file, " %f %f /\n", p[0], p[1]);
  const double loads[4][2] = {{9.0, -4.5}, {-4.5, -7.5}, {-7.5, 6.0}, {6.0, 9.0}};
  for (int i = 0; i < 4; ++i) fprintf(file, " %d %d %.6e %.6e /\n", i, (i + 1) % 4, loads[i][0], loads[i][1]);
  fprintf(file, " %d /\n", 4);
  const double anchors[4][2] = {{5, 5}, {35, 5}, {35, 35}, {5, 35}};
  for (const auto& a : anchors) fprintf(file, " %f %f %f %f %f %f /\n", a[0], a[1], -1.0, 0.0, 1.2, 1.2);
  return fclose(file) == 0;
}

struct Analysis_Outputs {
  int error;
  float p_max, max_m, q_at_max_m, max_q, m_at_max_q, p_mean, anchors[60], area, over, over1, resultant;
  float m_gov, q_gov, w_red_gov, sigma_gov;
};

int Analyse(Analysis_Outputs& o) {
  const int combination = 1;
  const float cap = -1.0f, max_st1 = 2.0f;
  FEM_PL("~01.TMPf.inp", o.error, o.p_max, o.max_m, o.q_at_max_m, o.max_q, o.m_at_max_q, o.p_mean, o.anchors,
         combination, o.area, o.over, o.over1, o.resultant, cap, max_st1, o.m_gov, o.q_gov, o.w_red_gov,
         o.sigma_gov);
  return o.error;
}

void BM_Plate_Analysis(benchmark::State& state) {
  const int divisions = static_cast<int>(state.range(0));
  Analysis_Outputs o{};
  Plate_Iteration_Display = Count_Iteration;
  if (!Enter_Bench_Folder() || !Write_Model(divisions) || Analyse(o) != 0) {
    state.SkipWithError("the plate model cannot be analysed");
    return;
  }
  if (!(o.area > 0.0f && o.area < 1600.0f) || o.anchors[1] >= 0.0f) {
    state.SkipWithError("the plate does not lift against its anchors");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(Analyse(o));
  state.counters["iterations"] = g_iterations;
  state.counters["bedded_percent"] = 100.0 * o.area / 1600.0;
}
BENCHMARK(BM_Plate_Analysis)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_Plate_Analysis_Growth(benchmark::State& state) {
  Analysis_Outputs o{};
  Plate_Iteration_Display = Count_Iteration;
  if (!Enter_Bench_Folder()) {
    state.SkipWithError("no folder for the plate files");
    return;
  }
  double growth = 0.0;
  int iterations[2] = {0, 0};
  for (auto _ : state) {
    double seconds[2];
    for (int k = 0; k < 2; ++k) {
      Write_Model(k == 0 ? 20 : 40);
      seconds[k] = Seconds_Of([&] { return Analyse(o); }, 1);
      iterations[k] = g_iterations;
    }
    growth = seconds[1] / seconds[0];
  }
  state.counters["growth_40_to_20"] = growth;
  state.counters["iterations_20"] = iterations[0];
  state.counters["iterations_40"] = iterations[1];
  if (growth > kTargetGrowth) state.SkipWithError("the 40 x 40 analysis costs more than 20 times the 20 x 20 one");
}
BENCHMARK(BM_Plate_Analysis_Growth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
