// Whole analyses of the base plate: a 40 x 40 cm plate, 2 cm thick, under the walls of a square
// tube loaded eccentrically (compression on one side, tension on the other), held by four
// anchors, so that part of the plate lifts and the anchors there carry tension. Meshes of 20 x 20
// and 40 x 40 divisions; the counters give the iterations of the bedding and the bedded share of
// the plate. The work grows with about the fourth power of the divisions (equations times band
// width squared); BM_Plate_Analysis_Growth fails when the 40 x 40 analysis costs more than 20
// times the 20 x 20 one (both timed in turns).
//
// After the benchmarks, the closing check sets the 40 x 40 analysis against its floor: as many
// band factorisations and solves of a system of the same order and band (LAPACK's dpbtrf and
// dpbtrs, one thread) as the analysis has passes; limit 1.3. The analysis runs its passes as it
// does by default and as the reference procedure (FEM_PL_Fast_Passes = 0: the unbedded matrix
// read back from the scratch file every pass, the bedding update over the node coordinates);
// both ratios are printed (each the median of the rounds' ratios, all calls timed in turns), and the two must give the same iteration count, the same error code
// and the same pressure field and anchor forces within 1e-9 of their largest value. The program
// ends with exit code 1 when a check fails.
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bench/best_time.h"
#include "colbase/plate/fem/band_solver.h"
#include "colbase/plate/fem/plate_analysis.h"
#include "colbase/plate/fem/plate_element.h"
#include "colbase/plate/fem/plate_progress.h"

namespace {

constexpr double kTargetGrowth = 20.0;
constexpr double kMost_Analysis_To_Passes = 1.3;
constexpr double kMost_Relative_Difference = 1e-9;

int g_iterations = 0;
void Count_Iteration(const int& iteration) { g_iterations = iteration; }

bool Enter_Folder() { return Enter_Bench_Folder("plate_analysis_bench"); }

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
  if (!Enter_Folder() || !Write_Model(divisions) || Analyse(o) != 0) {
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
  if (!Enter_Folder()) {
    state.SkipWithError("no folder for the plate files");
    return;
  }
  double growth = 0.0;
  int iterations[2] = {0, 0};
  for (auto _ : state) {
    double seconds[2];
    growth = 1.0 / Thread_Seconds_In_Turns(
        [&] {
          Write_Model(20);
          const int error = Analyse(o);
          iterations[0] = g_iterations;
          return error;
        },
        [&] {
          Write_Model(40);
          const int error = Analyse(o);
          iterations[1] = g_iterations;
          return error;
        },
        1, 5, &seconds[0], &seconds[1]);
  }
  state.counters["growth_40_to_20"] = growth;
  state.counters["iterations_20"] = iterations[0];
  state.counters["iterations_40"] = iterations[1];
  Check_Most("plate analysis: 40 x 40 / 20 x 20", growth, kTargetGrowth, &state);
}
BENCHMARK(BM_Plate_Analysis_Growth)->Iterations(1)->Unit(benchmark::kMillisecond);


// ---------------------------------------------------------------------------------------------
// The closing check

// One band factorisation and solve of the 40 x 40 system: the element matrices of the bench's
// plate (1 x 1 cm elements, 2 cm thick) and the bedding springs of the first pass on the
// deflections, in LAPACK's upper band with the analysis' numbering (kd = 3 (ndy + 1) + 5).
struct Band_System {
  int n = 0, kd = 0;
  std::vector<double> band, load;
};

Band_System Build_Band_System(int divisions) {
  Band_System s;
  const int rows = divisions + 1;
  s.n = 3 * rows * rows;
  s.kd = 3 * rows + 5;
  const int ldab = s.kd + 1;
  s.band.assign(static_cast<size_t>(ldab) * s.n, 0.0);
  s.load.assign(s.n, 0.0);
  const double d = 40.0 / divisions, xy[8] = {0, 0, d, 0, d, d, 0, d}, material[3] = {21000.0, 0.3, 2.0};
  const int type = kPlate_Element_DKQ;
  int error = 0;
  double packed[78];
  Plate_Element_Stiffness(&type, xy, material, &error, packed);
  for (int i = 0; i < divisions; ++i)
    for (int j = 0; j < divisions; ++j) {
      const int k = i * rows + j, corner[4] = {k, k + rows, k + rows + 1, k + 1};
      int eq[12];
      for (int c = 0; c < 4; ++c)
        for (int q = 0; q < 3; ++q) eq[3 * c + q] = 3 * corner[c] + q;
      for (int a = 0; a < 12; ++a)
        for (int b = 0; b < 12; ++b) {
          const int r = eq[a], c = eq[b];
          if (r > c) continue;
          const int lo = std::min(a, b), hi = std::max(a, b);
          s.band[static_cast<size_t>(c) * ldab + s.kd - (c - r)] += packed[hi * (hi + 1) / 2 + lo];
        }
      for (int c = 0; c < 4; ++c) {
        s.band[static_cast<size_t>(3 * corner[c]) * ldab + s.kd] += 3000.0 / 0.96 * d * d / 4.0;
        s.load[3 * corner[c]] += 0.01 * d * d / 4.0;
      }
    }
  return s;
}

int Band_Factor_Solve(const Band_System& s, std::vector<double>& ab, std::vector<double>& x) {
  const int ldab = s.kd + 1, one = 1;
  int info = 0;
  dpbtrf_("U", &s.n, &s.kd, ab.data(), &ldab, &info, 1);
  if (info != 0) return info;
  dpbtrs_("U", &s.n, &s.kd, &one, ab.data(), &ldab, x.data(), &s.n, &info, 1);
  return info;
}

// What one analysis gives: error, iterations, the full-precision pressures and anchor forces.
struct Plate_Result {
  int error = -1, iterations = 0;
  std::vector<double> pressures, forces;
};
Plate_Result* g_observed = nullptr;

void Observe(int nkoor, const double pressures[], int nanch, const double forces[]) {
  if (g_observed == nullptr) return;
  g_observed->pressures.assign(pressures, pressures + nkoor);
  g_observed->forces.assign(forces, forces + nanch);
}

Plate_Result Analyse_Observed(int fast) {
  Plate_Result result;
  Analysis_Outputs o{};
  FEM_PL_Fast_Passes = fast;
  g_observed = &result;
  Plate_Result_Observer = Observe;
  result.error = Analyse(o);
  result.iterations = g_iterations;
  Plate_Result_Observer = nullptr;
  g_observed = nullptr;
  FEM_PL_Fast_Passes = 1;
  return result;
}

// The largest difference of two arrays relative to the largest magnitude of the second.
double Relative_Difference(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return 1e30;
  double diff = 0.0, size = 0.0;
  for (size_t i = 0; i < a.size(); ++i) {
    diff = std::max(diff, std::fabs(a[i] - b[i]));
    size = std::max(size, std::fabs(b[i]));
  }
  return size > 0.0 ? diff / size : diff;
}

int Closing_Check() {
  constexpr int kDivisions = 40;
  int failures = 0;
  if (!Enter_Folder() || !Write_Model(kDivisions)) {
    printf("no folder for the plate files\n");
    return 1;
  }
  Plate_Iteration_Display = Count_Iteration;
  const Plate_Result fast = Analyse_Observed(1), reference = Analyse_Observed(0);
  const double field = Relative_Difference(fast.pressures, reference.pressures);
  const double forces = Relative_Difference(fast.forces, reference.forces);
  printf("\nplate analysis %d x %d, the analysis against its passes' band factorisations and solves\n", kDivisions,
         kDivisions);
  printf("  passes as by default: error %d, %d iterations; reference: error %d, %d iterations\n", fast.error,
         fast.iterations, reference.error, reference.iterations);
  printf("  largest difference to the reference: pressures %.1e, anchor forces %.1e (relative, limit %.0e)\n",
         field, forces, kMost_Relative_Difference);
  if (fast.error != 0 || fast.error != reference.error || fast.iterations != reference.iterations ||
      !(field <= kMost_Relative_Difference) || !(forces <= kMost_Relative_Difference)) {
    printf("  RESULTS DIFFER FROM THE REFERENCE\n");
    ++failures;
  }
  const Band_System system = Build_Band_System(kDivisions);
  std::vector<double> ab = system.band, x = system.load;
  if (Band_Factor_Solve(system, ab, x) != 0) {
    printf("  the band system does not factor\n");
    return failures + 1;
  }
  // in turns, round by round: the analysis as by default, as many band factorisations and solves
  // (with the copies of matrix and load) as it has passes, the copies alone, the reference
  // procedure
  const int passes = fast.iterations;
  auto passes_call = [&] {
    int info = 0;
    for (int k = 0; k < passes; ++k) {
      ab = system.band;
      x = system.load;
      info += Band_Factor_Solve(system, ab, x);
    }
    return info;
  };
  auto copies_call = [&] {
    for (int k = 0; k < passes; ++k) {
      ab = system.band;
      x = system.load;
    }
    return ab[0];
  };
  Analysis_Outputs o{};
  auto reference_call = [&] {
    FEM_PL_Fast_Passes = 0;
    const int error = Analyse(o);
    FEM_PL_Fast_Passes = 1;
    return error;
  };
  auto analysis_call = [&] { return Analyse(o); };
  // each round's figures from that round's times, the medians of the rounds' figures
  std::vector<double> floors, afters, befores, ratios, reference_ratios;
  for (int round = 0; round < 9; ++round) {
    const double after = Thread_Seconds_Of(analysis_call, 1, 1);
    const double floor = Thread_Seconds_Of(passes_call, 1, 1) - Thread_Seconds_Of(copies_call, 1, 1);
    const double before = Thread_Seconds_Of(reference_call, 1, 1);
    floors.push_back(floor), afters.push_back(after), befores.push_back(before);
    ratios.push_back(after / floor), reference_ratios.push_back(before / floor);
  }
  const double floor = Median(floors), band = floor / passes;
  printf("  processor time, medians of 9 rounds: band factorisation and solve (n %d, kd %d) %.2f ms, times %d passes "
         "%.2f ms; analysis %.2f ms, reference procedure %.2f ms\n",
         system.n, system.kd, 1e3 * band, fast.iterations, 1e3 * floor, 1e3 * Median(afters), 1e3 * Median(befores));
  printf("  reference procedure / its passes' band factorisations and solves %.2f (no limit)\n",
         Median(reference_ratios));
  Check_Most("plate analysis 40 x 40 / its passes' dpbtrf + dpbtrs", Median(ratios), kMost_Analysis_To_Passes);
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  if (openblas_set_num_threads != nullptr) openblas_set_num_threads(1);
  return Run_Benchmarks(argc, argv, Closing_Check);
}
