// Banded Cholesky factorisation of LAPACK behind the profile solver of the plate analysis.
#include "colbase/plate/fem/band_solver.h"

#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "colbase/plate/fem/profile_solver.h"

namespace {

// LAPACK, loaded when the band factorisation is first selected, not with the program: OpenBLAS
// starts its worker threads (one per processor) when it is loaded, as OPENBLAS_NUM_THREADS says,
// and they stay and wait spinning even when it is told later to use one thread. The variable is
// set to 1 first, unless it is set, so that LAPACK runs on the calling thread alone; a process
// that loaded the library before is told to use one thread. Without LAPACK the profile
// factorisation serves every solve.
struct Lapack_Routines {
  decltype(&dpbtrf_) factor;
  decltype(&dpbtrs_) solve;
};

const Lapack_Routines& Lapack() {
  static const Lapack_Routines routines = [] {
    Lapack_Routines r = {nullptr, nullptr};
    setenv("OPENBLAS_NUM_THREADS", "1", 0);
    void* library = nullptr;
    for (const char* name : {ZORB_LAPACK_LIBRARY, "liblapack.so.3"})
      if (library == nullptr && name[0] != '\0') library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return r;
    r.factor = reinterpret_cast<decltype(&dpbtrf_)>(dlsym(library, "dpbtrf_"));
    r.solve = reinterpret_cast<decltype(&dpbtrs_)>(dlsym(library, "dpbtrs_"));
    if (r.factor == nullptr || r.solve == nullptr) r = {nullptr, nullptr};
    if (auto threads = reinterpret_cast<void (*)(int)>(dlsym(library, "openblas_set_num_threads"))) threads(1);
    return r;
  }();
  return routines;
}

// A pivot below this many times the tolerance is left to the profile factorisation to judge, so
// that the rounding of the Cholesky diagonal never decides a reported equation.
constexpr double kPivot_Margin = 4.0;

// Invariant: restore is null exactly when the band factorisation is off. The matrix at index
// factors_at holds band factors of order factors_n and half-bandwidth factors_kd when
// factors_valid is set.
struct Band_State {
  Plate_Matrix_Restore restore;
  void* context;
  bool factors_valid;
  long factors_at;
  int factors_n;
  int factors_kd;
};
Band_State g_band = {};

// The half-bandwidth of the profile: the longest column above its diagonal.
int Half_Bandwidth(const int* pointer, int n) {
  int kd = 0;
  for (int j = 1; j <= n; ++j) kd = std::max(kd, pointer[j] - pointer[j - 1] - 1);
  return kd;
}

// 1. The profile at m rewritten in place as the upper band (ldab = kd + 1), last column first:
// each column moves right to the end of its band column (never onto a column not yet moved),
// turns round (the band holds the top row first, the diagonal last) and is padded with zeros.
void Profile_To_Band(double* m, const int* pointer, int n, int kd) {
  const long ldab = kd + 1;
  for (int c = n; c >= 1; --c) {
    const long source = pointer[c - 1] - 1;
    const long length = pointer[c] - pointer[c - 1];  // the diagonal and the entries above it
    double* column = m + (c - 1) * ldab;
    memmove(column + ldab - length, m + source, static_cast<size_t>(length) * sizeof(double));
    std::reverse(column + ldab - length, column + ldab);
    std::fill(column, column + ldab - length, 0.0);
  }
}

void Band_Substitutions(double* m, double* b, int n, int kd) {
  const int ldab = kd + 1, one = 1;
  int info = 0;
  Lapack().solve("U", &n, &kd, &one, m, &ldab, b, &n, &info, 1);
}

}  // namespace

void Select_Band_Factorisation(Plate_Matrix_Restore restore, void* context) {
  if (restore != nullptr && Lapack().factor == nullptr) restore = nullptr;
  g_band.restore = restore;
  g_band.context = restore != nullptr ? context : nullptr;
  g_band.factors_valid = false;
}

int Band_Factorisation_Selected() { return g_band.restore != nullptr ? 1 : 0; }

void Forget_Band_Factors() { g_band.factors_valid = false; }

namespace {

// Steps 2 and 3 on the band at m: 1 when solved or when a bad equation is reported without a
// restore, 0 when the profile matrix is back in place for the profile factorisation.
int Factor_Band_Or_Restore(Work_Array& wa, long a, long v, int n, int kd, int* bad) {
  double* m = wa.reals + a;
  g_band.factors_valid = false;
  const int ldab = kd + 1;
  int info = 0;
  Lapack().factor("U", &n, &kd, m, &ldab, &info, 1);
  if (info == 0) {
    for (int j = 0; j < n; ++j) {
      const double u = m[static_cast<long>(j) * ldab + kd];
      if (u * u <= kPivot_Margin * kProfile_Pivot_Tolerance) {
        info = j + 1;
        break;
      }
    }
  }
  if (info == 0) {
    g_band = Band_State{g_band.restore, g_band.context, true, a, n, kd};
    Band_Substitutions(m, wa.reals + v, n, kd);
    *bad = 0;
    return 1;
  }
  // 3. the profile factorisation decides on the restored matrix
  if (g_band.restore(g_band.context) != 0) {
    *bad = info;
    return 1;
  }
  return 0;
}

}  // namespace

int Band_Fits(const Work_Array& wa, long a, long jd, long v, int n, int* kd) {
  if (g_band.restore == nullptr || n < 1) return 0;
  *kd = Half_Bandwidth(wa.ints + jd, n);
  const long room = static_cast<long>(*kd + 1) * n;
  const bool vector_clear = v + n <= a || v >= a + room;
  return a >= 0 && a + room <= wa.real_count && vector_clear ? 1 : 0;
}

int Solve_Band_System(Work_Array& wa, long a, long jd, long v, int n, int mode, int* bad) {
  if (mode < 0) {
    if (!g_band.factors_valid || g_band.factors_at != a || g_band.factors_n != n) return 0;
    Band_Substitutions(wa.reals + a, wa.reals + v, n, g_band.factors_kd);
    *bad = 0;
    return 1;
  }
  int kd = 0;
  if (Band_Fits(wa, a, jd, v, n, &kd) == 0) return 0;
  // 1. the band in the place of the profile
  Profile_To_Band(wa.reals + a, wa.ints + jd, n, kd);
  return Factor_Band_Or_Restore(wa, a, v, n, kd, bad);
}

void Solve_Assembled_Band(Work_Array& wa, long a, long jd, long v, int n, int kd, int* bad) {
  *bad = 0;
  if (Factor_Band_Or_Restore(wa, a, v, n, kd, bad) != 0) return;
  Factor_Profile_Matrix(wa, a, jd, n, 1, bad);
  if (*bad != 0) return;
  Forward_Reduce_Profile(wa, a, jd, v, n);
  Back_Substitute_Profile(wa, a, jd, v, n);
}
