// Stress runs of the crane runway girder: a ten-span girder with 50 to 300 crane positions,
// the fast path (girder factored once) beside the reference model (a new model per position and
// iteration), and the cost of one load solve on the factored girder for comparison. The stress
// runs count their passes (one per iteration of a position) and the back-substitutions and
// factorisations of the band system they cause; per_pass is the time of one pass.
//
// Three checks beside the timings, each printed with its limit; the program exits with 1 when one
// fails: one load solve on the factored girder against LAPACK's banded back-substitution
// (dpbtrs, after dpbtrf) of the same system, at most 2 times its time (processor time, in
// turns), with the same solution as a plain elimination of the band; the whole design check on
// the fast path against the reference model (a new model per position and iteration), result by
// result; and the cost of one crane position at 300 positions against that at 50 (at most 1.5).
#include <benchmark/benchmark.h>
#include <math.h>
#include <stdio.h>
#include <stddef.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <vector>


#include "bench/best_time.h"
#include "cranebeam/analysis/crane_loads.h"
#include "cranebeam/analysis/runway_check.h"
#include "cranebeam/analysis/support_reactions.h"
#include "cranebeam/beam/beam_model.h"
#include "cranebeam/record/crane_record.h"

extern "C" {
void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info,
             size_t uplo_len);
void dpbtrs_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab,
             const int* ldab, double* b, const int* ldb, int* info, size_t uplo_len);
// OpenBLAS's thread count, when the LAPACK in use is OpenBLAS: the figures are one thread's
void openblas_set_num_threads(int threads) __attribute__((weak));
}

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
    const double *xs, *values;
    int points, cases, per;
    benchmark::DoNotOptimize(Get_Beam_Point_Results(&xs, &values, &points, &cases, &per));
    x = x > 50 ? 0.3 : x + 0.7;
  }
}

// The girder's system as LAPACK takes it: held equations replaced by 1 on the diagonal with
// their row and column cleared, so that the band is positive definite and their value is 0.
void Hold_Equations(std::vector<double>& band, std::vector<double>& rhs, int n, int bw) {
  for (int i = 0; i < n; ++i) {
    if (band[static_cast<size_t>(i) * bw] != 0.0) continue;
    for (int t = 1; t < bw && i + t < n; ++t) band[static_cast<size_t>(i) * bw + t] = 0.0;
    for (int t = 1; t < bw && i - t >= 0; ++t) band[static_cast<size_t>(i - t) * bw + t] = 0.0;
    band[static_cast<size_t>(i) * bw] = 1.0;
    rhs[i] = 0.0;
  }
}

// The plain elimination of the band the girder model used before: Gauss elimination of the
// upper band without pivoting, each multiplier formed as it is used. The reference of the solve.
std::vector<double> Plain_Elimination(std::vector<double> band, std::vector<double> b, int n, int bw) {
  auto at = [&](int i, int j) -> double& { return band[static_cast<size_t>(i) * bw + (j - i)]; };
  for (int i = 0; i < n; ++i) {
    const int last = std::min(i + bw, n);
    for (int j = i + 1; j < last; ++j) {
      const double f = at(i, j) / at(i, i);
      for (int k = j; k < last; ++k) at(j, k) -= f * at(i, k);
      b[j] -= f * b[i];
    }
  }
  for (int i = n - 1; i >= 0; --i) {
    const int last = std::min(i + bw, n);
    for (int k = i + 1; k < last; ++k) b[i] -= at(i, k) * b[k];
    b[i] /= at(i, i);
  }
  return b;
}

// One load solve of the girder (its loads into the right-hand side, forward and backward pass,
// the start states of the elements) beside dpbtrs on the same factored system.
void BM_LoadSolveAgainstDpbtrs(benchmark::State& state) {
  Nachweis_Record_32 r = Ten_Span_Girder();
  Set_Girder_Reference_Model_32(0);
  Calc_DULA_Stresses(&r, 1, 0, 1, 10.0f, 0, nullptr);  // builds and factors the girder
  const double loads[kBeamComponents] = {0, 5, 80, 1, 0, 0, 0, 0, 0, 0, 0};
  Clear_Beam_Loads();
  Add_Beam_Element_Point_Load(1, 20.3, loads);
  Add_Beam_Element_Point_Load(1, 23.8, loads);
  Solve_Beam_Loads(60.0);
  std::vector<double> band, rhs;
  int n = 0, bw = 0, cases = 0;
  if (Copy_Beam_Equation_System(&band, &rhs, &n, &bw, &cases) == 0 || cases != 1) {
    state.SkipWithError("no equation system");
    return;
  }
  Hold_Equations(band, rhs, n, bw);
  const std::vector<double> plain = Plain_Elimination(band, rhs, n, bw);
  // LAPACK: lower band storage, leading dimension bw, the layout of the girder's rows
  std::vector<double> ab = band, x = rhs;
  const int kd = bw - 1, ldab = bw, one = 1;
  int info = 0;
  dpbtrf_("L", &n, &kd, ab.data(), &ldab, &info, 1);
  if (info != 0) {
    state.SkipWithError("dpbtrf failed");
    return;
  }
  dpbtrs_("L", &n, &kd, &one, ab.data(), &ldab, x.data(), &n, &info, 1);
  // the girder's solution: the node displacements are the first values of each element's
  // first result point
  const double *xs, *values;
  int points, load_cases, per;
  Get_Beam_Point_Results(&xs, &values, &points, &load_cases, &per);
  const int dofs = per / 2, nodes = n / dofs;
  double scale = 0, to_plain = 0, to_lapack = 0;
  for (double v : plain) scale = std::max(scale, fabs(v));
  for (int node = 0; node + 1 < nodes; ++node)
    for (int d = 0; d < dofs; ++d) {
      const double v = values[static_cast<size_t>(2 * node) * per + d];
      to_plain = std::max(to_plain, fabs(v - plain[node * dofs + d]));
      to_lapack = std::max(to_lapack, fabs(v - x[node * dofs + d]));
    }
  to_plain /= scale;
  to_lapack /= scale;
  for (auto _ : state) {
    Clear_Beam_Loads();
    Add_Beam_Element_Point_Load(1, 20.3, loads);
    Add_Beam_Element_Point_Load(1, 23.8, loads);
    benchmark::DoNotOptimize(Solve_Beam_Loads(60.0));
  }
  double girder = 0.0, lapack = 0.0;
  const double ratio = Thread_Seconds_In_Turns(
      [&] {
        Clear_Beam_Loads();
        Add_Beam_Element_Point_Load(1, 20.3, loads);
        Add_Beam_Element_Point_Load(1, 23.8, loads);
        return Solve_Beam_Loads(60.0);
      },
      [&] {
        std::copy(rhs.begin(), rhs.end(), x.begin());
        dpbtrs_("L", &n, &kd, &one, ab.data(), &ldab, x.data(), &n, &info, 1);
        return x[0];
      },
      2000, 5, &girder, &lapack);
  state.counters["girder_us"] = girder * 1e6;
  state.counters["dpbtrs_us"] = lapack * 1e6;
  state.counters["ratio"] = ratio;
  state.counters["diff_plain"] = to_plain;
  state.counters["diff_dpbtrs"] = to_lapack;
  printf("one load solve of the girder (%d equations, band %d), processor time: %.2f us, dpbtrs %.2f us; solution "
         "against the plain elimination %.1e, against dpbtrs %.1e (at most 1e-12)\n",
         n, bw, girder * 1e6, lapack * 1e6, to_plain, to_lapack);
  Check_Most("crane girder: one load solve / dpbtrs", ratio, 2.0, &state);
  if (!(to_plain <= 1e-12) || !(to_lapack <= 1e-12)) state.SkipWithError("the girder's load solve differs");
}

// The whole design check of a ten-span welded girder with two directions and horizontal
// loads: reactions, stress runs and fatigue run over the check's own position list.
Nachweis_Record_32 Ten_Span_Check() {
  Nachweis_Record_32 r = Ten_Span_Girder();
  r.section_type = kSectionWelded_32;
  r.plate_b1 = r.plate_b2 = 300, r.plate_t1 = r.plate_t2 = 20, r.plate_b3 = 600, r.plate_t3 = 10;
  Fill_Stahlguete5_Part(&r.grade);
  r.crane.dir2_on = 1;
  for (int k = 0; k < 2; ++k) r.crane.max_r_2[k] = 80, r.crane.min_r_2[k] = 30;
  return r;
}

void BM_DesignCheckTenSpans(benchmark::State& state) {
  Nachweis_Record_32 r = Ten_Span_Check();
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

// The whole check once on the fast path and once on the reference model: every float of the
// result part, each against the largest magnitude of its own table (the record's result arrays
// are tables of one kind of value each, in the order of the record).
void BM_DesignCheckAgainstReference(benchmark::State& state) {
  setenv("ZORBWIN_QUIET", "1", 1);
  Nachweis_Record_32 run[2];
  int status[2] = {-1, -1};
  for (auto _ : state) {
    for (int reference = 0; reference < 2; ++reference) {
      run[reference] = Ten_Span_Check();
      Set_Girder_Reference_Model_32(reference);
      run[reference].recalc_needed = 1;
      status[reference] = Nachweis_32(&run[reference], nullptr, nullptr);
    }
  }
  Set_Girder_Reference_Model_32(0);
  // each table of the result part against the largest magnitude in it (the start values
  // +-1e10 of stores no run reached left aside: they must be equal). Of the reaction tables
  // only the extremes: their concurrent values are those of the governing position, which two
  // positions of the same extreme (the girder is symmetric) may share by a rounding's choice.
  struct Table {
    const char* name;
    size_t offset, count;
    bool reactions;
  };
#define ZB_TABLE(field)                                                         \
  Table {                                                                       \
    #field, offsetof(Result_Part_32, field) / sizeof(float),                    \
        sizeof(Result_Part_32::field) / sizeof(float), strncmp(#field, "reactions_h", 11) == 0 \
  }
  const Table tables[] = {
      ZB_TABLE(force_max),         ZB_TABLE(force_min),        ZB_TABLE(reactions_permanent),
      ZB_TABLE(reactions_h_max),   ZB_TABLE(reactions_h_min),  ZB_TABLE(reactions_hz_max),
      ZB_TABLE(reactions_hz_min),  ZB_TABLE(rail_top_stress),  ZB_TABLE(rail_top_service),
      ZB_TABLE(span_utilisation),  ZB_TABLE(stress),           ZB_TABLE(fatigue),
      ZB_TABLE(table_utilisation), ZB_TABLE(point_utilisation), ZB_TABLE(buckling),
  };
#undef ZB_TABLE
  const float* fast = reinterpret_cast<const float*>(&run[0].results);
  const float* ref = reinterpret_cast<const float*>(&run[1].results);
  double worst = 0;
  for (const Table& t : tables) {
    double scale = 0, table_worst = 0;
    for (size_t j = t.offset; j < t.offset + t.count; ++j)
      if (fabs(ref[j]) < 1e9) scale = std::max(scale, static_cast<double>(fabs(ref[j])));
    for (size_t j = t.offset; j < t.offset + t.count; ++j) {
      if (t.reactions) {
        // [component C][support s x kReactionValues_32 + extreme B]: the extreme where C = B
        const size_t i = j - t.offset, C = i / kSupportSets_32, B = i % kSupportSets_32 % kReactionValues_32;
        if (C != B) continue;
      }
      if (fabs(ref[j]) >= 1e9 || scale == 0) {
        if (fast[j] != ref[j]) table_worst = 1.0;
        continue;
      }
      table_worst = std::max(table_worst, fabs(static_cast<double>(fast[j]) - ref[j]) / scale);
    }
    printf("  %-18s largest difference %.1e of its scale %.4g\n", t.name, table_worst, scale);
    worst = std::max(worst, table_worst);
  }
  state.counters["largest_difference"] = worst;
  // the record holds floats: both paths agree to their last digits or so
  printf("whole check, fast path against the reference model: status %d and %d, largest "
         "difference %.1e of a result's scale (at most 1e-6 required)\n",
         status[0], status[1], worst);
  if (status[0] != 0 || status[1] != 0 || !(worst <= 1e-6))
    state.SkipWithError("the whole check differs from the reference model");
}

// The growth of the stress runs with the crane positions: the cost of one position at 300
// positions against that at 50, timed in turns; the cost must grow linearly (at most 1.5).
int Position_Growth_Check() {
  Nachweis_Record_32 r = Ten_Span_Girder();
  Set_Girder_Reference_Model_32(0);
  auto runs = [&](int p) {
    return [&r, p] {
      int status = 0;
      for (int k = 0; k < p; ++k) {
        const float x = static_cast<float>(63.5 * k / (p - 1));
        status += Calc_DULA_Stresses(&r, 1, 1, 0, x, 0, nullptr);
        status += Calc_DULA_Stresses(&r, 20, 1, 0, x, 0, nullptr);
      }
      return status;
    };
  };
  double t50 = 0.0, t300 = 0.0;
  const double growth = (50.0 / 300.0) / Thread_Seconds_In_Turns(runs(50), runs(300), 1, 5, &t50, &t300);
  printf("\nstress runs, processor time per crane position: 50 positions %.3f ms, 300 positions %.3f ms\n",
         1e3 * t50 / 50, 1e3 * t300 / 300);
  Check_Most("crane girder: one position at 300 positions / at 50", growth, 1.5);
  return 0;
}

}  // namespace

BENCHMARK(BM_StressRunsFast)->Arg(50)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StressRunsReference)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactoredLoadSolve)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSolveAgainstDpbtrs)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DesignCheckTenSpans)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignCheckAgainstReference)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (openblas_set_num_threads != nullptr) openblas_set_num_threads(1);
  return Run_Benchmarks(argc, argv, Position_Growth_Check);
}
