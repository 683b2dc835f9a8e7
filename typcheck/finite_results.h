// The test a design check makes of the numbers it leaves in its record before it states a
// verdict: each must be a finite number small enough that the output list, which prints some of
// them in other units (N/mm² from kN/cm², mm² from cm²), still prints a number.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "common/oli/error_list.h"

// The largest result the lists print: a unit change of up to 10⁴ stays within single precision.
constexpr double kLargest_Result = FLT_MAX / 1e4;

// True when every value is finite and not larger than `largest` in magnitude.
inline bool Results_Within(std::initializer_list<double> values, double largest) {
  if (!All_Finite(values)) return false;
  for (const double value : values)
    if (std::fabs(value) > largest) return false;
  return true;
}

// Runs the steps of a design check on `record`; when a number it leaves there is not one the
// list can print (`within` the largest result), the inputs get back the values they had before
// the run, so that no such value reaches a sheet or the input file, and a check that went
// through stops with the error line of a result that cannot be computed instead of stating a
// verdict. Inputs that are no finite numbers are left to the check's own input test.
template <typename Record>
int Check_With_Printable_Results(Record* record, FILE* error_file, FILE* trace_file,
                                 int (*steps)(Record*, FILE*, FILE*), bool (*within)(const Record&, double)) {
  const Record before = *record;
  Record inputs = before;
  inputs.results = {};
  if (!within(inputs, HUGE_VAL)) return steps(record, error_file, trace_file);
  const int status = steps(record, error_file, trace_file);
  if (within(*record, kLargest_Result)) return status;
  // a check that stopped with its own reasons keeps the results it reached for its report
  const auto results = record->results;
  *record = before;
  if (status != 0) {
    record->results = results;
    return status;
  }
  return Write_ERR_Not_Finite(error_file, 1, nullptr);
}

// --- parts that the records of several proof types share ---------------------------------------
// Each lists the numbers of one record part that those proof types hold under the same names,
// so that each type's test of its record takes the part's list instead of repeating it.

// A member of the stability checks and the three plates of its section: length, flange width
// and thickness, web depth and thickness (lateral buckling 7, 8, 9 and the restrained beam 12).
template <typename Geometry>
bool Member_Plates_Within(const Geometry& g, double largest) {
  return Results_Within({g.L, g.b1, g.t1, g.b3, g.t3}, largest);
}

// The same with the second flange and the buckling-length and warping factors (7, 8, 9).
template <typename Geometry>
bool Buckling_Member_Within(const Geometry& g, double largest) {
  return Member_Plates_Within(g, largest) && Results_Within({g.b2, g.t2, g.beta_y, g.beta_z, g.beta_0}, largest);
}

// The section values of a member, its plastic normal force and the buckling reduction about z
// (7, 8, 9, 12).
template <typename Results>
bool Member_Section_Within(const Results& s, double largest) {
  return Results_Within({s.A, s.I_y, s.I_z, s.I_T, s.I_omega, s.z_M, s.c, s.i_y, s.i_z, s.i_p, s.i_M, s.N_pl_d,
                         s.kappa_z},
                        largest);
}

// Flexural and flexural-torsional buckling and the width-to-thickness checks of the web and the
// lower flange (7, 8, 9).
template <typename Results>
bool Flexural_Buckling_Within(const Results& s, double largest) {
  return Results_Within({s.h_F, s.lambda_a, s.lambda_Ky, s.kappa_y, s.lambda_Kz, s.lambda_Vi, s.max_utilisation,
                         s.bt_web, s.bt_web_limit, s.bt_lower, s.bt_lower_limit},
                        largest);
}

// Lateral-torsional buckling: the given ideal moment and height of the transverse loads, the
// ideal moment used, the ideal force about z, the reduction and the moment coefficients (8, 9,
// 12).
template <typename Loads, typename Results>
bool Lateral_Torsional_Within(const Loads& l, const Results& s, double largest) {
  return Results_Within({l.M_Ki_k, l.z_p, s.M_Ki, s.N_Ki_z, s.kappa_M, s.zeta, s.zeta_0}, largest);
}

// A member in bending and compression: the second-order force and the carried spares, the
// ideal forces, the reduced slendernesses, the interaction values and the upper flange's
// width-to-thickness check (8, 9).
template <typename Loads, typename Results>
bool Beam_Column_Within(const Loads& l, const Results& s, double largest) {
  return Results_Within({l.N_d_II, l.spare[0], l.spare[1], s.W_pl_y, s.N_Ki, s.N_Ki_y, s.N_Ki_theta, s.N_Ki_Vi,
                         s.lambda_bar_y, s.lambda_bar_z, s.lambda_bar_M, s.delta_n, s.a_y, s.n_Kz_II, s.k_n,
                         s.epsilon, s.bt_flange, s.bt_flange_limit},
                        largest);
}

// The record of a member checked for flexural and flexural-torsional buckling (7, 8, 9): its
// geometry, partial factor, normal force, section values and buckling values.
template <typename Record>
bool Buckling_Record_Within(const Record& r, double largest) {
  return Buckling_Member_Within(r.geometry, largest) && Member_Section_Within(r.results, largest) &&
         Flexural_Buckling_Within(r.results, largest) && Results_Within({r.loads.gamma_M, r.loads.N_d}, largest);
}

// The same of a member in bending and compression (8, 9), with its member exponent n, its
// lateral-torsional buckling and the interaction values.
template <typename Record>
bool Beam_Column_Record_Within(const Record& r, double largest) {
  return Buckling_Record_Within(r, largest) && Lateral_Torsional_Within(r.loads, r.results, largest) &&
         Beam_Column_Within(r.loads, r.results, largest) && Results_Within({r.geometry.n}, largest);
}

// The column and rafter sections, the rafter's slope, the haunch and the rib thicknesses of a
// frame corner (the strap corner 10 and the end-plate corner 13).
template <typename Geometry>
bool Frame_Corner_Within(const Geometry& g, double largest) {
  return Results_Within({g.column_b1, g.column_t1, g.column_b3, g.column_t3, g.rafter_b1, g.rafter_t1, g.rafter_b3,
                         g.rafter_t3, g.rafter_slope, g.haunch_length, g.haunch_height, g.rafter_rib_thickness,
                         g.column_rib_thickness},
                        largest);
}
