// The foundation calculation of a typical footing (4.0 x 3.0 m, every check on, the soil
// pressure with a gaping joint): one combination, ten combinations, and the cost of the ten
// against the mean cost of each alone, which is to stay within 11 (the cost grows linearly with
// the combinations).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/best_time.h"
#include "colbase/foundation/foundation_report.h"
#include "colbase/frame/column_base_record.h"
#include "colbase/frame/message_routing.h"

namespace {

// The default footing with every check on and n combinations that differ in their moments
// (combinations first .. first + n - 1 of one series).
Foundation_Record Typical_Footing(int n, int first = 0) {
  g_column_base_record = kDefault_Column_Base_Record;
  g_column_base_record.loads.gamma_G = 1.0;
  for (double& g : g_column_base_record.loads.gamma_F) g = 1.0;
  Set_Message_Mode(kMessage_Drop);
  Foundation_Record r = kDefault_Foundation_Record;
  r.options.soil_pressure_check = 1;
  r.options.stability_checks = 1;
  r.options.bearing_by_soil_pressure = 0;
  r.options.sliding_check = 1;
  r.options.gaping_joint_solver = 1;
  r.material.K_pgh = 3.0;
  r.loads.count = n;
  for (int i = 0; i < n; ++i) {
    const int k = first + i;
    const double set[kSet_Values] = {830.0 + 20.0 * k, 55.0, 10.0 * k, -20.0 * k, 304.0 + 30.0 * k};
    for (int v = 0; v < kSet_Values; ++v) r.loads.total[i][v] = r.loads.permanent[i][v] = set[v];
    r.loads.first_order[i][0] = set[kSet_M_x];
    r.loads.first_order[i][1] = set[kSet_M_y];
  }
  return r;
}

void BM_Calc_Foundation(benchmark::State& state) {
  const Foundation_Record typical = Typical_Footing(static_cast<int>(state.range(0)));
  Foundation_Record record = typical;
  for (auto _ : state) {
    record = typical;
    benchmark::DoNotOptimize(Calc_Foundation(0, &record, nullptr));
  }
  state.counters["soil_pressure"] = record.results.soil.sigma_max;
  state.counters["eta_p"] = record.results.bearing.result.eta_p;
}
BENCHMARK(BM_Calc_Foundation)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// One calculation of `typical`, on a copy.
int Calculate_Copy(const Foundation_Record& typical) {
  Foundation_Record r = typical;
  return Calc_Foundation(0, &r, nullptr);
}

// The ten combinations against the mean of each alone, timed in turns round by round.
void BM_Calc_Foundation_Ratio(benchmark::State& state) {
  constexpr double kMost_Ratio = 11.0;
  double ratio = 0.0;
  for (auto _ : state) {
    const Foundation_Record ten = Typical_Footing(10);
    Foundation_Record ones[10];
    for (int k = 0; k < 10; ++k) ones[k] = Typical_Footing(1, k);
    std::vector<double> ratios;
    for (int round = 0; round < 5; ++round) {
      const double t_ten = Thread_Seconds_Of([&] { return Calculate_Copy(ten); }, 2, 1);
      double mean = 0.0;
      for (int k = 0; k < 10; ++k) mean += Thread_Seconds_Of([&] { return Calculate_Copy(ones[k]); }, 4, 1) / 10.0;
      ratios.push_back(t_ten / mean);
    }
    ratio = Median(ratios);
  }
  state.counters["ten_to_one"] = ratio;
  Check_Most("foundation: ten combinations / mean of one", ratio, kMost_Ratio, &state);
}
BENCHMARK(BM_Calc_Foundation_Ratio)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

ZORB_BENCH_MAIN(nullptr)
