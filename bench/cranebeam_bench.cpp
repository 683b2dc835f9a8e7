// Stress runs of the crane runway girder: a ten-span girder with 50 to 300 crane positions,
// the fast path (girder factored once) beside the reference model (a new model per position and
// iteration), and the cost of one load solve on the factored girder for comparison. The stress
// runs count their passes (one per iteration of a position) and the back-substitutions and
// factorisations of the band system they cause; per_pass is the time of one pass.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "cranebeam/analysis/crane_loads.h"
#include "cranebeam/analysis/runway_check.h"
#include "cranebeam/beam/beam_model.h"
#include "cranebeam/record/crane_record.h"

namespace {

Nachweis_Record_32 Ten_Span_Girder() {
  Nachweis_Record_32 r = kDefault_Nachweis_Record_32;
  r.span_count = 10;
  for (int i = 0; i < 10; ++i) r.span_length[i] = 6.0f;
  r.support_start = r.support_end = kSupportPinned_32;
  r.section.A = 150, r.section.Iy = 1e5, r.section.Iz = 1e4, r.section.It = 100;
  r.section.Iw = 1e6, r.section.shear_centre_depth = 30;
  r.rail_height = 5.5;
  r.imperfection_i0 = 500;
  Crane_Part& c = r.crane;
  c.axle_count = 2;
  c.dir1_on = 1, c.dir2_on = 0;
  c.dynamic_factor = 1.2f;
  c.permanent_load_used = 3;
  for (int k = 0; k < 10; ++k) {
    c.max_r_1[k] = k < 2 ? 80 : 0;
    c.min_r_1[k] = k < 2 ? 30 : 0;
    c.h_s_1[k] = k < 2 ? 6 : 0;
    c.h_m_1[k] = 0;
    c.axle_distance[k] = k == 0 ? 3.5f : 0;
  }
  Calc_Span_Coordinates(&r);
  Build_Axle_Load_Table(&r);
  return r;
}

// Stress runs (LK H and one LK HZ code) over p positions spread along the girder.
void Stress_Runs(benchmark::State& state, int reference) {
  Nachweis_Record_32 r = Ten_Span_Girder();
  const int p = static_cast<int>(state.range(0));
  Set_Girder_Reference_Model_32(reference);
  const long passes0 = Girder_Stress_Pass_Count_32();
  const long solves0 = Beam_Back_Substitution_Count();
  const long factors0 = Beam_Factorisation_Count();
  for (auto _ : state) {
    for (int k = 0; k < p; ++k) {
      const float x = static_cast<float>(63.5 * k / (p - 1));
      benchmark::DoNotOptimize(Calc_DULA_Stresses(&r, 1, 1, 0, x, 0, nullptr));
      benchmark::DoNotOptimize(Calc_DULA_Stresses(&r, 20, 1, 0, x, 0, nullptr));
    }
  }
  const double passes = static_cast<double>(Girder_Stress_Pass_Count_32() - passes0);
  state.counters["per_position"] =
      benchmark::Counter(static_cast<double>(p), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
  state.counters["per_pass"] =
      benchmark::Counter(passes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["passes_per_position"] = passes / (2.0 * p * state.iterations());
  state.counters["back_substitutions_per_pass"] =
      static_cast<double>(Beam_Back_Substitution_Count() - solves0) / passes;
  state.counters["factorisations_per_pass"] =
      static_cast<double>(Beam_Factorisation_Count() - factors0) / passes;
  Set_Girder_Reference_Model_32(0);
}

void BM_StressRunsFast(benchmark::State& state) { Stress_Runs(state, 0); }
void BM_StressRunsReference(benchmark::State& state) { Stress_Runs(state, 1); }

// One load solve (back-substitution and result extraction) on the factored girder.
void BM_FactoredLoadSolve(benchmark::State& state) {
  Nachweis_Record_32 r = Ten_Span_Girder();
  Set_Girder_Reference_Model_32(0);
  Calc_DULA_Stresses(&r, 1, 0, 1, 10.0f, 0, nullptr);  // builds and factors the girder
  const double loads[kBeamComponents] = {0, 5, 80, 1, 0, 0, 0, 0, 0, 0, 0};
  double x = 0.3;
  for (auto _ : state) {
    Clear_Beam_Loads();
    Add_Beam_Element_Point_Load(1, x, loads);
    Add_Beam_Element_Point_Load(1, x + 3.5, loads);
    benchmark::DoNotOptimize(Solve_Beam_Loads(60.0));
    x = x > 50 ? 0.3 : x + 0.7;
  }
}

// The whole design check of a ten-span welded girder with two directions and horizontal
// loads: reactions, stress runs and fatigue run over the check's own position list.
void BM_DesignCheckTenSpans(benchmark::State& state) {
  Nachweis_Record_32 r = Ten_Span_Girder();
  r.section_type = kSectionWelded_32;
  r.plate_b1 = r.plate_b2 = 300, r.plate_t1 = r.plate_t2 = 20, r.plate_b3 = 600, r.plate_t3 = 10;
  Fill_Stahlguete5_Part(&r.grade);
  r.crane.dir2_on = 1;
  for (int k = 0; k < 2; ++k) r.crane.max_r_2[k] = 80, r.crane.min_r_2[k] = 30;
  Set_Girder_Reference_Model_32(0);
  setenv("ZORBWIN_QUIET", "1", 1);
  const long passes0 = Girder_Stress_Pass_Count_32();
  for (auto _ : state) {
    r.recalc_needed = 1;
    benchmark::DoNotOptimize(Nachweis_32(&r, nullptr, nullptr));
  }
  state.counters["stress_passes"] =
      static_cast<double>(Girder_Stress_Pass_Count_32() - passes0) / state.iterations();
}

}  // namespace

BENCHMARK(BM_StressRunsFast)->Arg(50)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StressRunsReference)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactoredLoadSolve)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DesignCheckTenSpans)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
