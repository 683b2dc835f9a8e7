// The foundation calculation of a typical footing (4.0 x 3.0 m, every check on, the soil
// pressure with a gaping joint): one combination, ten combinations, and the ratio of the two,
// which is to stay within 11 (the cost grows linearly with the combinations).
#include <benchmark/benchmark.h>

#include "bench/best_time.h"
#include "colbase/foundation/foundation_report.h"
#include "colbase/frame/column_base_record.h"
#include "colbase/frame/message_routing.h"

namespace {

// The default footing with every check on and n combinations that differ in their moments.
Foundation_Record Typical_Footing(int n) {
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
    const double set[kSet_Values] = {830.0 + 20.0 * i, 55.0, 10.0 * i, -20.0 * i, 304.0 + 30.0 * i};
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

void BM_Calc_Foundation_Ratio(benchmark::State& state) {
  constexpr double kTarget_Ratio = 11.0;
  double ratio = 0.0;
  for (auto _ : state) {
    const Foundation_Record one = Typical_Footing(1), ten = Typical_Footing(10);
    const double t_one = Seconds_Of([&] {
      Foundation_Record r = one;
      return Calc_Foundation(0, &r, nullptr);
    }, 5);
    const double t_ten = Seconds_Of([&] {
      Foundation_Record r = ten;
      return Calc_Foundation(0, &r, nullptr);
    }, 1);
    ratio = t_ten / t_one;
  }
  state.counters["ten_to_one"] = ratio;
  if (ratio > kTarget_Ratio) state.SkipWithError("ten combinations cost more than 11 single ones");
}
BENCHMARK(BM_Calc_Foundation_Ratio)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
