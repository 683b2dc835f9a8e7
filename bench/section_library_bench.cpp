// One strain-plane solve of the footing plan 3.0 x 2.0 m under N = 600 kN: centric, inside the
// core, with two moments and with a gaping joint. Each solve is to need at most 30 residual and
// Jacobian evaluations; the counts are printed as counters.
#include <benchmark/benchmark.h>

#include "bench/best_time.h"
#include "tests/colbase/foundation/section_library/footing_plan.h"

namespace {

constexpr int kEvaluation_Limit = 30;

void Run(benchmark::State& state, double M_x, double M_y) {
  Footing_Plan f = Make_Footing_Plan(3.0, 2.0);
  const Solve_Target target = Footing_Target(600.0, M_x, M_y);
  Solve_Result result{};
  int solved = 0;
  for (auto _ : state) {
    solved = Solve_Querschnitt(f.plan.get(), &target, 1.0, &kFooting_Solve_Settings, &result, 0);
    benchmark::DoNotOptimize(result);
  }
  state.counters["residuals"] = result.iteration_count;
  state.counters["jacobians"] = result.jacobian_count;
  state.counters["p_max"] = Footing_Pressure(result.plane, -1.5, M_x >= 0 ? 1.0 : -1.0);
  if (!solved) state.SkipWithError("no strain plane found");
  if (result.iteration_count + result.jacobian_count > kEvaluation_Limit)
    state.SkipWithError("more than 30 residual and Jacobian evaluations");
}

void BM_Footing_Centric(benchmark::State& state) { Run(state, 0.0, 0.0); }
BENCHMARK(BM_Footing_Centric);

void BM_Footing_Inside_Core(benchmark::State& state) { Run(state, 0.0, 180.0); }
BENCHMARK(BM_Footing_Inside_Core);

void BM_Footing_Two_Moments(benchmark::State& state) { Run(state, 60.0, 120.0); }
BENCHMARK(BM_Footing_Two_Moments);

void BM_Footing_Gaping_Joint(benchmark::State& state) { Run(state, 0.0, 450.0); }
BENCHMARK(BM_Footing_Gaping_Joint);

}  // namespace

ZORB_BENCH_MAIN(nullptr)
