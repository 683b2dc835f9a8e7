// The DASt embedment of the pocket foundation: a search that holds in its first pass, and one
// whose steel fails at every depth so that it deepens the pocket in 5 cm steps up to 200 cm.
// The long search is to cost at most 40 times the single pass (both timed in turns after the
// benchmarks).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/best_time.h"
#include "typcheck/columnbases/pocket_foundation.h"

namespace {

// HE280B of S235 (γ_M 1.1) in concrete of design strength f_cd; loads in kN and kNcm.
Pocket_Inputs_26 HE280B(double f_cd, double N, double V, double M) {
  const double h = 28.0, b = 28.0, s = 1.05, t = 1.8, r = 2.4;
  const double f_y_d = 24.0 / 1.1, tau_R_d = f_y_d / std::sqrt(3.0);
  const double S_Fl = (h / 2 - t - r / 2) * s * r + (b / 2) * t * (h - t) +
                      (h / 2 - t - 0.2234 * r) * 0.4292 * r * r;
  const double S_max = S_Fl + 0.5 * s * (h / 2 - t - r) * (h / 2 - t - r);
  const double I_y = 19270.0;
  return {.N = N, .V = V, .M = M, .f_y_k = 24.0, .f_y_d = f_y_d, .tau_R_d = tau_R_d,
          .V_pl_d = (h - t) * s * tau_R_d, .f_cd = f_cd, .beta = f_cd, .h = h, .b = b, .s = s,
          .t = t, .r = r, .A = 131.4, .I_y = I_y, .W_y = 1376.4, .S_max = S_max,
          .shear_factor = S_Fl / (I_y * s), .web_ratio = (h - 2 * (t + r)) / h, .use_reduction = 0};
}

void Run(benchmark::State& state, const Pocket_Inputs_26& in) {
  Nachweis_Record_26 record = kDefault_Nachweis_Record_26;
  int passes = 0;
  for (auto _ : state) {
    passes = Calc_Embedment_DASt_26(&record, &in);
    benchmark::ClobberMemory();
  }
  const float f = record.results.dast.f;  // the record is byte-packed: read a copy
  state.counters["passes"] = passes;
  state.counters["f_cm"] = f;
}

void BM_DASt_One_Pass(benchmark::State& state) { Run(state, HE280B(1.75 / 1.5, 10.0, 1.0, 50.0)); }
BENCHMARK(BM_DASt_One_Pass);

void BM_DASt_Search_To_200_cm(benchmark::State& state) {
  Run(state, HE280B(2.83, 2000.0, 150.0, 8000.0));
}
BENCHMARK(BM_DASt_Search_To_200_cm);

int Search_To_Pass_Check() {
  const Pocket_Inputs_26 one = HE280B(1.75 / 1.5, 10.0, 1.0, 50.0), search = HE280B(2.83, 2000.0, 150.0, 8000.0);
  Nachweis_Record_26 record = kDefault_Nachweis_Record_26;
  double t_one = 0.0, t_search = 0.0;
  const double ratio = 1.0 / Thread_Seconds_In_Turns([&] { return Calc_Embedment_DASt_26(&record, &one); },
                                                     [&] { return Calc_Embedment_DASt_26(&record, &search); }, 200, 5,
                                                     &t_one, &t_search);
  printf("\npocket foundation, DASt embedment (processor time, in turns)\n");
  Check_Most("pocket foundation: search to 200 cm / one pass", ratio, 40.0);
  return 0;
}

}  // namespace

ZORB_BENCH_MAIN(Search_To_Pass_Check)
