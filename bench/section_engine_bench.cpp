// The section engine: Calc_Section_Values of a rolled I (IPE300) built from scratch (profile
// read from the database, model generated and analysed, stress points prepared) against the
// same request repeated, which the model cache answers; the repeat must be at least 100 times
// cheaper, which BM_Section_Values_Cache_Ratio measures and fails otherwise. Then
// Calc_Section_Point_Stresses on the 3300 points of a model of 100 wall lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/best_time.h"
#include "bench/section_ladder.h"
#include "common/frame/frame_context.h"
#include "sections/engine/profile_lookup.h"
#include "sections/engine/section_descriptor.h"
#include "sections/engine/section_stresses.h"
#include "sections/solver/section_model.h"

namespace {

constexpr double kTargetRatio = 100.0;

Section_Descriptor Rolled_I() {
  setenv("DATA", ZORB_BUILD_DIR "/data", 1);
  snprintf(g_frame.data_folder, sizeof g_frame.data_folder, "%s/data", ZORB_BUILD_DIR);
  Section_Descriptor d;
  Reset_Section_Descriptor(&d);
  Set_Section_Named(&d, 5, 110, "IPE300");
  return d;
}

// A fresh request: neither the model nor the profile is in memory.
int First_Build(const Section_Descriptor& d) {
  Invalidate_Section_Cache();
  Clear_Profile_Cache();
  return Calc_Section_Values(&d, 0.0, nullptr, 2);
}

void BM_Section_Values_First_Build(benchmark::State& state) {
  const Section_Descriptor d = Rolled_I();
  if (First_Build(d) != 1) {
    state.SkipWithError("IPE300 gives no section values");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(First_Build(d));
}
BENCHMARK(BM_Section_Values_First_Build);

void BM_Section_Values_Cached(benchmark::State& state) {
  const Section_Descriptor d = Rolled_I();
  First_Build(d);
  for (auto _ : state) benchmark::DoNotOptimize(Calc_Section_Values(&d, 0.0, nullptr, 2));
}
BENCHMARK(BM_Section_Values_Cached);

void BM_Section_Values_Cache_Ratio(benchmark::State& state) {
  const Section_Descriptor d = Rolled_I();
  double ratio = 0.0;
  for (auto _ : state) {
    double first = 0.0, cached = 0.0;
    ratio = 100.0 * Thread_Seconds_In_Turns([&] { return First_Build(d); },
                            [&] {
                              int status = 0;
                              for (int k = 0; k < 100; ++k) status = Calc_Section_Values(&d, 0.0, nullptr, 2);
                              return status;
                            },
                            200, 5, &first, &cached);
  }
  state.counters["first_to_cached"] = ratio;
  Check_Least("section engine: first build / cached repeat", ratio, kTargetRatio, &state);
}
BENCHMARK(BM_Section_Values_Cache_Ratio)->Iterations(1)->Unit(benchmark::kMillisecond);

// A ladder of 100 wall lines (34 rungs between two rails) analysed, its stress points filled.
bool Ladder_Points() {
  using namespace sections;
  Build_Ladder(100);
  Reset_Section_Stress_Tables();
  if (Run_DWQB_Full_Analysis() != 0 || Export_DWQB_Flat_Model() != 0) return false;
  Flat_Section_Arrays& flat = g_Flat_Section_Arrays;
  for (int j = 0; j < flat.line_count; ++j) {  // node numbers 1..n stand at positions 0..n-1
    flat.line_node_a[j] -= 1;
    flat.line_node_e[j] -= 1;
  }
  if (Fill_Thin_Walled_Stress_Points() != 0) return false;
  Section_Model_Mode = 2;
  return g_Section_Stress_Points.point_count == kMax_Stress_Points;
}

void BM_Section_Point_Stresses(benchmark::State& state) {
  if (!Ladder_Points()) {
    state.SkipWithError("the ladder does not give 3300 stress points");
    return;
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(Calc_Section_Point_Stresses(100, 5, 20, 300, 5000, 800, 40, 900));
  state.counters["points"] = g_Section_Stress_Points.point_count;
}
BENCHMARK(BM_Section_Point_Stresses);

}  // namespace

ZORB_BENCH_MAIN(nullptr)
