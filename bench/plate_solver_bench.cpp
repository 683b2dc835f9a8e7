// The equation system of the base-plate analysis in its first iteration: the element matrices of
// the whole mesh plus the uniform bedding springs on the diagonal, for 10 x 10, 20 x 20 and
// 40 x 40 divisions of a 50 x 50 cm plate of 3 cm. The profile factorisation with its forward and
// back substitution runs against LAPACK's banded Cholesky (dpbtrf, dpbtrs) on the same band, one
// thread each, and so does the band path of the solver (the profile turned into the band in place,
// then dpbtrf and dpbtrs), which the analysis uses. The pieces of one iteration around the
// factorisation (reading the unbedded matrix back from the scratch file, adding the spring
// diagonal) are timed too. The closing table puts the costs side by side (processor time of the
// thread, best of five rounds), with the ratios to dpbtrf; at 40 x 40 the band path, which the
// analysis uses, must stay within 1.5 times dpbtrf and its solution within 1e-9 of the profile
// factorisation's, or the program ends with exit code 1.
#include <benchmark/benchmark.h>

#include <stdio.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bench/best_time.h"
#include "colbase/plate/fem/band_solver.h"
#include "colbase/plate/fem/plate_element.h"
#include "colbase/plate/fem/profile_solver.h"
#include "colbase/plate/fem/work_memory.h"

namespace {

constexpr double kMost_Band_Path_To_Dpbtrf = 1.5;
constexpr double kMost_Relative_Difference = 1e-9;
constexpr double kSide = 50.0;
constexpr double kThickness = 3.0;
constexpr double kBedding = 3000.0 / 0.96;  // B 25: E_b / (1 - 0.2^2), kN/cm3
constexpr double kLoad = 0.01;              // kN/cm2 over the plate

// The plate system of one mesh, numbered as the analysis numbers it, in a work array from the
// manager: integers heights, pointers, element equations; reals unbedded matrix, springs, load,
// vector, element matrices, matrix.
struct Plate_System {
  int ndiv = 0, n = 0, longest = 0;
  long nprof = 0;
  int slot = -1;
  Work_Array wa{};
  long h = 0, jd = 0, eq = 0;
  long kc = 0, kr = 0, springs = 0, load = 0, v = 0, a = 0;
  std::vector<double> unbedded;  // the assembled matrix before the springs
  std::vector<double> band;      // the bedded matrix in LAPACK's upper band storage
  int kd = 0;
};

void Element_Equations(Plate_System& p, int i, int j) {
  const int nd1 = p.ndiv + 1, n0 = i * nd1 + j;
  const int corner[4] = {n0, n0 + nd1, n0 + nd1 + 1, n0 + 1};
  for (int c = 0; c < 4; ++c)
    for (int d = 0; d < 3; ++d) p.wa.ints[p.eq + 3 * c + d] = 3 * corner[c] + d + 1;
}

// The lumped bedding springs of the first iteration: k dx dy / 4 on the deflection of each
// corner of every element.
void Bedding_Springs(Plate_System& p) {
  const double dx = kSide / p.ndiv;
  Fill_Real_Array(p.wa, p.springs, 1, p.n, 0.0);
  for (int i = 0; i < p.ndiv; ++i)
    for (int j = 0; j < p.ndiv; ++j) {
      Element_Equations(p, i, j);
      for (int c = 0; c < 4; ++c) p.wa.reals[p.springs + p.wa.ints[p.eq + 3 * c] - 1] += kBedding * dx * dx / 4.0;
    }
}

Plate_System Build_Plate_System(int ndiv) {
  Plate_System p;
  p.ndiv = ndiv;
  const int nd1 = ndiv + 1;
  p.n = 3 * nd1 * nd1;
  const long ints = 2L * p.n + 1 + 12;
  const long doubles = (ints + 1) / 2 + 156 + 3L * p.n + static_cast<long>(p.n) * (3 * ndiv + 12);
  void* block = nullptr;
  p.slot = Alloc_Work_Array(&block, 8, doubles);
  if (p.slot < 0 || Carve_Work_Array(block, doubles, ints, &p.wa) != 0) return p;
  p.jd = p.n;
  p.eq = 2L * p.n + 1;
  p.kr = 78;
  p.springs = 156;
  p.load = p.springs + p.n;
  p.v = p.load + p.n;
  p.a = p.v + p.n;
  Fill_Int_Array(p.wa, p.h, 1, p.n, 0);
  for (int i = 0; i < ndiv; ++i)
    for (int j = 0; j < ndiv; ++j) {
      Element_Equations(p, i, j);
      Update_Column_Heights(p.wa, p.h, 12, p.eq);
    }
  Build_Column_Pointers(p.wa, p.jd, p.h, p.n, &p.longest, &p.nprof);
  const double dx = kSide / ndiv;
  const double xy[8] = {0, 0, dx, 0, dx, dx, 0, dx};
  const double material[3] = {21000.0, 0.3, kThickness};
  const int type = kPlate_Element_DKQ;
  int err = 0;
  Plate_Element_Stiffness(&type, xy, material, &err, p.wa.reals + p.kc);
  Unpack_Packed_Matrix(p.wa, p.kc, p.kr, 12);
  Fill_Real_Array(p.wa, p.a, 1, p.nprof, 0.0);
  Fill_Real_Array(p.wa, p.load, 1, p.n, 0.0);
  for (int i = 0; i < ndiv; ++i)
    for (int j = 0; j < ndiv; ++j) {
      Element_Equations(p, i, j);
      Assemble_Element_Matrix(p.wa, p.a, p.jd, p.kr, p.eq, 12);
      for (int c = 0; c < 4; ++c) p.wa.reals[p.load + p.wa.ints[p.eq + 3 * c] - 1] += kLoad * dx * dx / 4.0;
    }
  p.unbedded.assign(p.wa.reals + p.a, p.wa.reals + p.a + p.nprof);
  Bedding_Springs(p);
  Add_Diagonal_Springs(p.wa, p.a, p.springs, p.jd, p.n);
  // the same bedded matrix as LAPACK's upper band: AB(kd + 1 + r - c, c) = A(r, c)
  p.kd = p.longest - 1;
  const int ldab = p.kd + 1;
  p.band.assign(static_cast<size_t>(ldab) * p.n, 0.0);
  for (int c = 1; c <= p.n; ++c) {
    const int top = p.wa.ints[p.jd + c - 1], height = p.wa.ints[p.jd + c] - top - 1;
    for (int m = 0; m <= height; ++m)
      p.band[static_cast<size_t>(c - 1) * ldab + p.kd - m] = p.wa.reals[p.a + top - 1 + m];
  }
  return p;
}

// The bedded matrix back in place, as the analysis has it before it factors.
void Restore_Bedded(Plate_System& p) {
  std::copy(p.unbedded.begin(), p.unbedded.end(), p.wa.reals + p.a);
  Add_Diagonal_Springs(p.wa, p.a, p.springs, p.jd, p.n);
}

Plate_System& System_Of(int ndiv) {
  static Plate_System systems[3];
  const int index = ndiv == 10 ? 0 : ndiv == 20 ? 1 : 2;
  if (systems[index].ndiv == 0) systems[index] = Build_Plate_System(ndiv);
  return systems[index];
}

int Restore_For_Band(void* system) {
  Restore_Bedded(*static_cast<Plate_System*>(system));
  return 0;
}

// Profile factorisation with forward and back substitution; returns the bad equation.
int Profile_Solve(Plate_System& p) {
  Copy_Real_Array(p.wa, p.load, p.v, p.n);
  int bad = 0;
  Solve_Profile_System(p.wa, p.a, p.jd, p.v, p.n, 0, &bad);
  return bad;
}

int Band_Solve(Plate_System& p, std::vector<double>& ab, std::vector<double>& x) {
  const int ldab = p.kd + 1, one = 1;
  int info = 0;
  dpbtrf_("U", &p.n, &p.kd, ab.data(), &ldab, &info, 1);
  if (info != 0) return info;
  std::copy(p.wa.reals + p.load, p.wa.reals + p.load + p.n, x.begin());
  dpbtrs_("U", &p.n, &p.kd, &one, ab.data(), &ldab, x.data(), &p.n, &info, 1);
  return info;
}

// What the analysis runs with the band factorisation selected: Solve_Profile_System turning the
// profile into the band in place, dpbtrf and dpbtrs.
int Band_Path_Solve(Plate_System& p) {
  Select_Band_Factorisation(&Restore_For_Band, &p);
  const int bad = Profile_Solve(p);
  Select_Band_Factorisation(nullptr, nullptr);
  return bad;
}

// The solver's factorisation with its substitutions, on the bedded matrix put back each time.
void BM_Factor_Solve(benchmark::State& state, int (*solve)(Plate_System&)) {
  Plate_System& p = System_Of(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    Restore_Bedded(p);
    state.ResumeTiming();
    benchmark::DoNotOptimize(solve(p));
  }
  state.counters["equations"] = p.n;
  state.counters["nprof"] = static_cast<double>(p.nprof);
}
BENCHMARK_CAPTURE(BM_Factor_Solve, profile, &Profile_Solve)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Factor_Solve, band_path, &Band_Path_Solve)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_Lapack_Band_Factor_Solve(benchmark::State& state) {
  Plate_System& p = System_Of(static_cast<int>(state.range(0)));
  std::vector<double> ab, x(p.n);
  for (auto _ : state) {
    state.PauseTiming();
    ab = p.band;
    state.ResumeTiming();
    benchmark::DoNotOptimize(Band_Solve(p, ab, x));
  }
  state.counters["kd"] = p.kd;
}
BENCHMARK(BM_Lapack_Band_Factor_Solve)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// Reading the unbedded matrix back from the scratch file (one unformatted record, rewound).
double Restore_From_Scratch(Plate_System& p, FILE* scratch) {
  rewind(scratch);
  const size_t got = fread(p.wa.reals + p.a, sizeof(double), static_cast<size_t>(p.nprof), scratch);
  return static_cast<double>(got);
}

FILE* Scratch_With(const Plate_System& p) {
  FILE* scratch = tmpfile();
  if (scratch != nullptr) fwrite(p.unbedded.data(), sizeof(double), p.unbedded.size(), scratch);
  return scratch;
}

void BM_Restore_And_Springs(benchmark::State& state) {
  Plate_System& p = System_Of(static_cast<int>(state.range(0)));
  FILE* scratch = Scratch_With(p);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Restore_From_Scratch(p, scratch));
    Bedding_Springs(p);
    Add_Diagonal_Springs(p.wa, p.a, p.springs, p.jd, p.n);
  }
  if (scratch != nullptr) fclose(scratch);
}
BENCHMARK(BM_Restore_And_Springs)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// The two solutions agree (a check of the bench itself, printed with the table).
double Largest_Difference(Plate_System& p) {
  Restore_Bedded(p);
  Profile_Solve(p);
  std::vector<double> ab = p.band, x(p.n);
  Band_Solve(p, ab, x);
  double diff = 0.0, size = 0.0;
  for (int j = 0; j < p.n; ++j) {
    diff = std::max(diff, std::fabs(x[j] - p.wa.reals[p.v + j]));
    size = std::max(size, std::fabs(x[j]));
  }
  return size > 0 ? diff / size : diff;
}

int Print_Side_By_Side() {
  int failures = 0;
  printf("\nplate system, first iteration (one thread each)\n");
  printf("%5s %7s %8s %4s %11s %10s %7s %13s %7s %15s %9s\n", "div", "n", "nprof", "kd",
         "profile ms", "dpbtrf ms", "ratio", "band path ms", "ratio", "restore+spr ms", "rel.diff");
  for (const int ndiv : {10, 20, 40}) {
    Plate_System& p = System_Of(ndiv);
    const int runs = ndiv == 40 ? 3 : ndiv == 20 ? 20 : 200;
    const double profile = Thread_Seconds_Of(
        [&] {
          Restore_Bedded(p);
          return Profile_Solve(p);
        },
        runs);
    std::vector<double> ab, x(p.n);
    // the band path and dpbtrf in turns with the copies in the two timings, subtracted so that
    // only factorisation and solve remain; each round's figures from that round's times, the
    // medians of the rounds' figures
    std::vector<double> bands, paths, ratios, restores;
    for (int round = 0; round < 5; ++round) {
      const double band = Thread_Seconds_Of(
          [&] {
            ab = p.band;
            return Band_Solve(p, ab, x);
          },
          runs, 1);
      const double band_path = Thread_Seconds_Of(
          [&] {
            Restore_Bedded(p);
            return Band_Path_Solve(p);
          },
          runs, 1);
      const double restore = Thread_Seconds_Of(
          [&] {
            Restore_Bedded(p);
            return 0;
          },
          runs, 1);
      const double copy = Thread_Seconds_Of(
          [&] {
            ab = p.band;
            return ab[0];
          },
          runs, 1);
      bands.push_back(band - copy), paths.push_back(band_path - restore), restores.push_back(restore);
      ratios.push_back((band_path - restore) / (band - copy));
    }
    FILE* scratch = Scratch_With(p);
    const double rest = Thread_Seconds_Of(
        [&] {
          const double got = Restore_From_Scratch(p, scratch);
          Bedding_Springs(p);
          Add_Diagonal_Springs(p.wa, p.a, p.springs, p.jd, p.n);
          return got;
        },
        runs);
    if (scratch != nullptr) fclose(scratch);
    const double band_only = Median(bands), path_only = Median(paths), path_ratio = Median(ratios);
    const double profile_only = profile - Median(restores);
    printf("%5d %7d %8ld %4d %11.3f %10.3f %7.2f %13.3f %7.2f %15.3f %9.1e\n", ndiv, p.n, p.nprof,
           p.kd, 1e3 * profile_only, 1e3 * band_only, profile_only / band_only, 1e3 * path_only,
           path_ratio, 1e3 * rest, Largest_Difference(p));
    if (ndiv == 40) {
      Check_Most("plate solver: band path / dpbtrf + dpbtrs at 40 x 40", path_ratio,
                 kMost_Band_Path_To_Dpbtrf);
      const double difference = Largest_Difference(p);
      if (!(difference <= kMost_Relative_Difference)) {
        printf("band path and profile factorisation differ by %.1e\n", difference);
        ++failures;
      }
    }
  }
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  if (openblas_set_num_threads != nullptr) openblas_set_num_threads(1);
  return Run_Benchmarks(argc, argv, Print_Side_By_Side);
}
