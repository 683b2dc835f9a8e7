// The strain plane of a Querschnitt whose section forces equal given forces N, My, Mz: three
// non-linear equations solved by the Powell hybrid method of MINPACK (hybrj) with the analytic
// Jacobian of the section integration and a scaled convergence test of its own. The solve state
// is process-wide: one solve at a time, never nested.
#pragma once

#include "colbase/foundation/section_library/section_integration.h"

// Target forces, with the sign conventions of Section_Forces.
struct Solve_Target {
  double N, My, Mz;
};

// tolerance: on the norm of the scaled residuals; max_evaluations: handed to MINPACK as maxfev
// (0 or below means 200).
struct Solve_Settings {
  double tolerance;
  int max_evaluations;
};

// Error codes of a solve.
constexpr int kSolve_Converged = 0;          // the residual fell below the tolerance
constexpr int kSolve_Bad_Input = 1;          // missing argument or improper input to MINPACK
constexpr int kSolve_Step_Converged = 2;     // the steps became small, the residual did not
constexpr int kSolve_Evaluation_Limit = 3;   // maxfev residual evaluations used up
constexpr int kSolve_Tolerance_Too_Small = 4;
constexpr int kSolve_No_Progress = 5;
constexpr int kSolve_Integration_Failed = 6;  // a section integration failed during the solve

// plane: the plane found (or the last iterate); residual_norm: of the scaled residuals;
// iteration_count: the residual evaluations the solve used (1 when the start plane already
// fits); error_code as above. jacobian_count: the Jacobian evaluations, beside the Part's count.
struct Solve_Result {
  Strain_Plane plane;
  double residual_norm;
  int iteration_count;
  int error_code;
  int jacobian_count;
};

// Solves for the plane of q that carries target, with the caller's factor handed to every
// integration; settings null means {1e-4, 100}. flags bit 0: start from result->plane, else
// from (0, -0.0001, 0). The angle of the plane found lies in [0, 2π). Returns 1 when the error
// code is 0; 0 otherwise (error code 1 when result exists but q or target is missing). Writes no
// message.
int Solve_Querschnitt(Querschnitt* q, const Solve_Target* target, double factor,
                      const Solve_Settings* settings, Solve_Result* result, int flags);

// The residual weights wN, wMy, wMz last computed by Calc_Solve_Scales (1 before any solve).
void Get_Solve_Scales(double weights[3]);

// Fills the residual weights from the kept section and target: forces over the section's
// extents (zero extents for a section without nodes).
void Calc_Solve_Scales();
