#include "colbase/foundation/section_library/strain_plane_solver.h"

#include <cminpack.h>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Values the residual routine sets for MINPACK to stop on.
constexpr int kStop_Converged = -1;
constexpr int kStop_Integration_Failed = -2;

// The state of the solve running (one at a time). The residual routine keeps the variables and
// residuals at which it stopped: MINPACK returns the last accepted iterate, not the trial point
// whose residual passed the tolerance test.
struct Solve_State {
  Querschnitt* q;
  Solve_Target target;
  double factor;
  double tolerance2;
  double weights[3];
  double stop_x[3];
  double stop_fvec[3];
};
Solve_State g_solve = {nullptr, {0.0, 0.0, 0.0}, 1.0, 0.0, {1.0, 1.0, 1.0}, {}, {}};

// Plane from the variables (-eps0, gradient along y, gradient along z).
Strain_Plane Plane_Of(const double* x) {
  Strain_Plane plane;
  plane.eps0 = -x[0];
  plane.kappa = std::sqrt(x[1] * x[1] + x[2] * x[2]);
  plane.angle = plane.kappa > 0.0 ? std::atan2(x[2], x[1]) : 0.0;
  return plane;
}

// The residual and Jacobian routine handed to MINPACK: iflag 1 the weighted force residuals
// (stop with kStop_Converged when their squared norm is within tolerance²), iflag 2 the weighted
// Jacobian by columns. A failed integration stops the solve with kStop_Integration_Failed: a
// zeroed residual would pass the tolerance test as a false success.
int Solve_Residual(void*, int n, const double* x, double* fvec, double* fjac, int ldfjac,
                   int iflag) {
  if (g_solve.q == nullptr || n != 3) return kStop_Integration_Failed;
  const Strain_Plane plane = Plane_Of(x);
  const double* w = g_solve.weights;
  if (iflag == 1) {
    double f[3];
    if (!Calc_VLN_Querschnitt_Schnittgroessen(g_solve.q, &plane, g_solve.factor, f)) {
      fvec[0] = fvec[1] = fvec[2] = 0.0;
      return kStop_Integration_Failed;
    }
    fvec[0] = (f[0] - g_solve.target.N) * w[0];
    fvec[1] = (f[1] - g_solve.target.My) * w[1];
    fvec[2] = (f[2] - g_solve.target.Mz) * w[2];
    if (fvec[0] * fvec[0] + fvec[1] * fvec[1] + fvec[2] * fvec[2] <= g_solve.tolerance2) {
      for (int i = 0; i < 3; ++i) {
        g_solve.stop_x[i] = x[i];
        g_solve.stop_fvec[i] = fvec[i];
      }
      return kStop_Converged;
    }
    return 0;
  }
  if (iflag == 2) {
    Section_Forces t;
    if (!Calc_Querschnitt_Tangent(g_solve.q, &plane, g_solve.factor, &t)) {
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) fjac[j * ldfjac + i] = 0.0;
      return kStop_Integration_Failed;
    }
    const double column[3][3] = {{-t.dN_deps0, -t.dMy_deps0, -t.dMz_deps0},
                                 {t.dN_dgy, t.dMy_dgy, t.dMz_dgy},
                                 {t.dN_dgz, t.dMy_dgz, t.dMz_dgz}};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) fjac[j * ldfjac + i] = column[j][i] * w[i];
  }
  return 0;
}

// The small driver of hybrj: checks the input, 200 evaluations for a limit of 0 or below, mode 2
// with all scales 1.0, step bound factor 100, no printing; info 5 is reported as 4. wa holds
// lwa >= n (n + 13) / 2 doubles. Returns MINPACK's info (0 improper input, 1 x converged to xtol,
// 2 maxfev reached, 3 xtol too small, 4 no progress) or the negative value the residual routine
// stopped with; nfev and njev receive the evaluations.
int Solve_Hybrid(cminpack_funcder_nn fcn, int n, double* x, double* fvec, double* fjac,
                 int ldfjac, double xtol, int maxfev, double* wa, int lwa, int* nfev, int* njev) {
  *nfev = 0;
  *njev = 0;
  if (n <= 0 || ldfjac < n || xtol < 0.0 || lwa < n * (n + 13) / 2) return 0;
  if (maxfev <= 0) maxfev = 200;
  double* diag = wa;
  double* r = diag + n;
  const int lr = n * (n + 1) / 2;
  double* qtf = r + lr;
  double* wa1 = qtf + n;
  for (int i = 0; i < n; ++i) diag[i] = 1.0;
  const int info = hybrj(fcn, nullptr, n, x, fvec, fjac, ldfjac, xtol, maxfev, diag, 2, 100.0, 0,
                         nfev, njev, r, lr, qtf, wa1, wa1 + n, wa1 + 2 * n, wa1 + 3 * n);
  return info == 5 ? 4 : info;
}

}  // namespace

void Calc_Solve_Scales() {
  // 1. extents of the nodes (zero for a section without nodes)
  Section_Bounds bounds = {0.0, 0.0, 0.0, 0.0};
  Calc_Querschnitt_Bounds(g_solve.q, &bounds, 0);
  const double B = bounds.ymax - bounds.ymin, H = bounds.zmax - bounds.zmin;
  // 2. moments at least the force over the extents
  double sN = std::fabs(g_solve.target.N);
  double sMy = std::fabs(g_solve.target.My), sMz = std::fabs(g_solve.target.Mz);
  if (H * sN > sMy) sMy = H * sN;
  if (B * sN > sMz) sMz = B * sN;
  const double sM = std::sqrt(sMy * sMy + sMz * sMz);
  // 3. the force scaled like the moments
  const double D = std::sqrt(B * B + H * H);
  if (D > 0.0) sN = sM / D;
  // 4.
  g_solve.weights[0] = sN > 0.0 ? 1.0 / sN : 1.0;
  g_solve.weights[1] = g_solve.weights[2] = sM > 0.0 ? 1.0 / sM : 1.0;
}

void Get_Solve_Scales(double weights[3]) {
  for (int i = 0; i < 3; ++i) weights[i] = g_solve.weights[i];
}

int Solve_Querschnitt(Querschnitt* q, const Solve_Target* target, double factor,
                      const Solve_Settings* settings, Solve_Result* result, int flags) {
  // 1.
  if (result == nullptr) return 0;
  result->error_code = kSolve_Bad_Input;
  if (q == nullptr || target == nullptr) return 0;
  // 2. start plane and settings
  if (!(flags & 1)) result->plane = {0.0, -0.0001, 0.0};
  const Solve_Settings s = settings != nullptr ? *settings : Solve_Settings{1e-4, 100};
  // 3. the kept state
  g_solve.q = q;
  g_solve.target = *target;
  g_solve.factor = factor;
  g_solve.tolerance2 = s.tolerance * s.tolerance;
  Calc_Solve_Scales();
  // 4. variables of the start plane
  const Strain_Plane& start = result->plane;
  double x[3] = {-start.eps0, start.kappa * std::cos(start.angle),
                 start.kappa * std::sin(start.angle)};
  // 5. the hybrid method
  double fvec[3] = {0.0, 0.0, 0.0}, fjac[9], wa[24];
  int nfev = 0, njev = 0;
  const int info =
      Solve_Hybrid(Solve_Residual, 3, x, fvec, fjac, 3, s.tolerance * 0.001, s.max_evaluations,
                   wa, 24, &nfev, &njev);
  // 6. error code
  if (info == kStop_Converged) {
    result->error_code = kSolve_Converged;
    for (int i = 0; i < 3; ++i) {
      x[i] = g_solve.stop_x[i];
      fvec[i] = g_solve.stop_fvec[i];
    }
  } else if (info == kStop_Integration_Failed) {
    result->error_code = kSolve_Integration_Failed;
  } else {
    result->error_code = info + 1;
  }
  // 7. residual norm and counts
  result->residual_norm = std::sqrt(fvec[0] * fvec[0] + fvec[1] * fvec[1] + fvec[2] * fvec[2]);
  result->iteration_count = nfev;
  result->jacobian_count = njev;
  // 8. plane with its angle in [0, 2π)
  result->plane = Plane_Of(x);
  if (result->plane.angle < 0.0) result->plane.angle += 2.0 * kPi;
  // 9.
  g_solve.q = nullptr;
  g_solve.target = {0.0, 0.0, 0.0};
  return result->error_code == kSolve_Converged ? 1 : 0;
}
