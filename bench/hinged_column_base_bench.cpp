// The hinged column base (proof type 25) with a projecting plate, looking for the largest load:
// the search over all 14 plate lengths, against the check of one plate length alone (an
// existing plate of that length, the same width and thickness). The search must cost at most
// 15 times its dearest single length; BM_Hinged_Base_Search_Ratio measures both and fails
// when it does not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "common/frame/frame_context.h"
#include "typcheck/columnbases/hinged_column_base.h"

namespace {

constexpr double kTargetRatio = 15.0;

// IPE140 on B5 (γ_B 3.0) with a 60 mm plate of S355: the admissible projection is long enough
// that the bearing area grows with every table length up to 1400 mm.
Nachweis_Record_25 Search_Record() {
  setenv("ZORBWIN_QUIET", "1", 1);
  setenv("ZORBWIN_EVENTS", "/dev/null", 1);
  setenv("DATA", ZORB_BUILD_DIR "/data", 1);
  Nachweis_Record_25 r = kDefault_Nachweis_Record_25;
  Set_Geometry_25(&r, "IPE140", kPrintDetailed, kPlateProjecting, kModeLargestLoad, 1, 1, 6, 0, 0, kMethodElEl, 0,
                  3.0f);
  r.material.mode = 2;
  r.material.main.grade = 7;
  for (Material_Entry* e : {&r.material.entry1, &r.material.entry2}) {
    Material_Entry m = *e;
    m.grade = 7;
    m.fy = 360.0f;
    m.fy_thick = 335.0f;
    m.E = 210000.0f;
    m.G = 81000.0f;
    *e = m;
  }
  Set_Loads_25(&r.loads, 1.1f, 100.0f, 10.0f);
  return r;
}

// The same plate as an existing plate of the length `length_index`: one length checked.
Nachweis_Record_25 Single_Length_Record(int length_index) {
  Nachweis_Record_25 r = Search_Record();
  r.geometry.plate_type = kPlateExisting;
  r.geometry.length_index = length_index;
  return r;
}

void BM_Hinged_Base_All_Lengths(benchmark::State& state) {
  const Nachweis_Record_25 loaded = Search_Record();
  Nachweis_Record_25 r = loaded;
  if (Nachweis_25(&r, nullptr, nullptr) != 0 || r.results.l_p < 1399.0f) {
    state.SkipWithError("the search does not reach the last plate length");
    return;
  }
  for (auto _ : state) {
    r = loaded;
    benchmark::DoNotOptimize(Nachweis_25(&r, nullptr, nullptr));
  }
}
BENCHMARK(BM_Hinged_Base_All_Lengths);

void BM_Hinged_Base_Single_Length(benchmark::State& state) {
  const Nachweis_Record_25 loaded = Single_Length_Record(static_cast<int>(state.range(0)));
  Nachweis_Record_25 r = loaded;
  for (auto _ : state) {
    r = loaded;
    benchmark::DoNotOptimize(Nachweis_25(&r, nullptr, nullptr));
  }
}
BENCHMARK(BM_Hinged_Base_Single_Length)->DenseRange(0, kPlateLengthCount25 - 1);

// Seconds of one check of `loaded`, the best of a few rounds.
double Seconds_Of(const Nachweis_Record_25& loaded) {
  constexpr int kRounds = 5, kRuns = 20;
  double best = 1e30;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < kRuns; ++run) {
      Nachweis_Record_25 r = loaded;
      benchmark::DoNotOptimize(Nachweis_25(&r, nullptr, nullptr));
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    best = std::min(best, spent.count() / kRuns);
  }
  return best;
}

void BM_Hinged_Base_Search_Ratio(benchmark::State& state) {
  double ratio = 0.0;
  for (auto _ : state) {
    const double all = Seconds_Of(Search_Record());
    double dearest = 0.0;
    for (int n = 0; n < kPlateLengthCount25; ++n) dearest = std::max(dearest, Seconds_Of(Single_Length_Record(n)));
    ratio = all / dearest;
  }
  state.counters["search_to_dearest_length"] = ratio;
  if (ratio > kTargetRatio) state.SkipWithError("the search over all lengths costs more than 15 single lengths");
}
BENCHMARK(BM_Hinged_Base_Search_Ratio)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
