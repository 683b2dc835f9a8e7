// The hinged column base (proof type 25) with a projecting plate, looking for the largest load:
// the search over all 14 plate lengths, against the check of one plate length alone (an
// existing plate of that length, the same width and thickness). The search must cost at most
// 15 times its dearest single length; BM_Hinged_Base_Search_Ratio measures both and fails
// when it does not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/best_time.h"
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

// One check of a copy of `loaded`.
int Check_Copy(const Nachweis_Record_25& loaded) {
  Nachweis_Record_25 r = loaded;
  return Nachweis_25(&r, nullptr, nullptr);
}

// The search against its dearest single length, all timed in turns round by round.
void BM_Hinged_Base_Search_Ratio(benchmark::State& state) {
  double ratio = 0.0;
  for (auto _ : state) {
    const Nachweis_Record_25 search = Search_Record();
    Nachweis_Record_25 single[kPlateLengthCount25];
    for (int n = 0; n < kPlateLengthCount25; ++n) single[n] = Single_Length_Record(n);
    std::vector<double> ratios;
    for (int round = 0; round < 5; ++round) {
      const double t_all = Thread_Seconds_Of([&] { return Check_Copy(search); }, 20, 1);
      double dearest = 0.0;
      for (int n = 0; n < kPlateLengthCount25; ++n)
        dearest = std::max(dearest, Thread_Seconds_Of([&] { return Check_Copy(single[n]); }, 20, 1));
      ratios.push_back(t_all / dearest);
    }
    ratio = Median(ratios);
  }
  state.counters["search_to_dearest_length"] = ratio;
  Check_Most("hinged column base: search over all lengths / dearest length", ratio, kTargetRatio, &state);
}
BENCHMARK(BM_Hinged_Base_Search_Ratio)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

ZORB_BENCH_MAIN(nullptr)
