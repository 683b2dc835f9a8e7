// End-plate frame corner, general bolt pattern: the evaluation of one plate thickness (bolt
// tension resistance, flange weld, T-stubs of the two plate ends, shear transfer, web weld,
// column-flange rules, moment and shear capacities) and the bolt-row tension check of the
// typified connection. The layout and the thickness loop around the evaluation are
// Design_End_Plate_General_13 (end_plate_frame_corner_designs.h).
//
// Units: lengths cm, forces kN, moments kNcm, stresses kN/cm².
#pragma once

#include <stdio.h>

#include "common/steel/bolt_part.h"
#include "typcheck/framecorners/end_plate_frame_corner_state.h"

struct Nachweis_Record_13;

// Values of one evaluation of the general pattern, set by the layout.
// Invariant: k is 0..3 and n_b = kIHBoltsPerRow[k]; position is 0..3; gamma > 0; every
// strength is > 0 (the layout rejects the design otherwise); lengths in cm.
struct General_Pattern_Values {
  int k;         // connection type 0..3 (IH1..IH4)
  int n_b;       // bolts per row
  int position;  // overhang position: 0 bottom, 1 top, 2 both, 3 none
  double t_K;    // plate thickness of the evaluation
  double gamma;  // gamma_M
  // Strengths (kN/cm²).
  double f_y_r, f_yd_r, f_y_c, f_y_p, f_yd_p, tau_p, sigma_w_c, sigma_w;
  // Rafter section and its design capacities.
  double h, b, s, t, r, A, I_y, W_el, W_pl;
  double h_m, N_pl_d, M_pl_d, M_el_d, V_pl_d, I_f, I_w, M_el_f, M_el_w;
  // Bolts.
  double D, d_L, F_v;
  int size;  // bolt size index 0..7
  // Layout.
  double c1o, c1u, e1o, e1u, a2o, a2u, e4o, w, e2, b_p;
  // Forces: V = max(F[1], F[5]) and the ten connection forces.
  double V;
  double F[10];
  // Column.
  double t1s, b1s, t3s, b3s, r_s;
  int rafter_type, column_type;
};

// Shear value the last evaluation reached, for the closing shear box of the design.
// Invariant: reached is 1 once an evaluation got to the shear checks; value is V_zA after a
// completed evaluation or a failed web check, the resistance of one bolt after a failed bolt
// shear or bearing check.
struct General_Pattern_Shear {
  int reached;
  double value;
};

// Evaluate_General_Pattern_13: resistances of the general end-plate connection for one plate
// thickness (DIN 18800-1 bolt resistances, T-stub model of the DASt method), results into
// record->general_plate, the failure states of the two ends, c1_too_small and flange_too_thin
// of NT13_Warnings, slots 0, 14, 15 of NT13_Weld_Problems; boxes for a thin column flange and a
// shear utilisation above 1.
//   record      in/out  the corner
//   v           in      the values of the evaluation (see General_Pattern_Values)
//   error_file  in      error list; trace_file may be null (rib weld design)
//   shear       out     the shear value reached (see General_Pattern_Shear); may be null
// Returns 0; or 1 after the error line of a failed shear, bearing or web shear check, or of a
// bolt, plate or shear resistance that is zero or less (such a connection never passes).
int Evaluate_General_Pattern_13(Nachweis_Record_13* record, const General_Pattern_Values* v,
                                FILE* error_file, FILE* trace_file,
                                General_Pattern_Shear* shear);

// Select_IH_Bolt_Row_Force_13: tension of the most loaded bolt row(s) of a typified connection
// against the tension resistance of its bolts. n_eff = bolts per row of type k; types 0, 1:
// N_max = max(0, the four row forces); types 2, 3 with selector 0: max(0, F[2], F[6]) (first
// and third value); with selector -1 (the inner rows of a projecting connection): max(0, F[3],
// F[7]) (second and fourth) and n_eff = 2 n. R = n_eff N_R,d - N_max.
//   k           in   connection type 0..3
//   selector    in   0 or -1
//   N_R_d       in   design tension resistance of one bolt, kN
//   row_forces  in   F[2], F[3], F[6], F[7], kN, tension positive
//   reserve     out  R / n_eff, kN (0 for rejected input); may be null
//   overload    out  1 when R <= 0 (an overloaded row is a failed check), else 0; may be null
// Returns 0 when the rows carry the tension, 1 when overloaded, 2 when k or the selector is
// outside the interface (overload then 1: nothing was checked, so nothing passes).
int Select_IH_Bolt_Row_Force_13(int k, int selector, double N_R_d, const double row_forces[4],
                                double* reserve, int* overload);
