// The finite-element analysis of the base plate for one load combination: a rectangular steel
// plate of bending elements on compression-only concrete springs whose moduli are iterated until
// the contact area is stable, held down by tension-only anchor springs, loaded by the column walls
// as line loads. Lengths in cm, forces in kN, pressures in kN/cm², moments in kNcm/cm, shear forces
// in kN/cm. The deflection is positive into the concrete.
//
// The model comes from the file base + "f.inp" (plate_model_files.h); the analysis writes the
// listing base + "l." NNN, on success the pressure field base + "f." NNN, and uses the scratch
// file base + "b.tmp", which it deletes on every way out.
#pragma once

#include <string_view>

// Error codes of FEM_PL.
constexpr int kFEM_PL_Ok = 0;
constexpr int kFEM_PL_No_Memory = 1;          // work array refused, below 100,000 doubles or too small
constexpr int kFEM_PL_Singular = 2;           // a pivot of 1.0e-15 or less ("switch->" equation listed)
constexpr int kFEM_PL_No_Convergence = 3;     // the contact area did not settle in 50 iterations
constexpr int kFEM_PL_Anchor_Moments = 4;     // the rotational anchor springs carry more than 1.0 in sum
constexpr int kFEM_PL_Model_Unreadable = 5;   // model file missing, short or unreadable, or its name too long
constexpr int kFEM_PL_Model_Outside = 6;      // counts above 51 points, 50 lines, 60 anchors, a line's point
                                              // outside the list or a concrete class outside 1..5
constexpr int kFEM_PL_Bad_Plate = 7;          // plate length, width or thickness not above 0
constexpr int kFEM_PL_Element_Error = 8;      // the element routines refused the mesh's rectangle
constexpr int kFEM_PL_File_Error = 9;         // scratch or result file cannot be written or read back

// The name of the file behind the last kFEM_PL_File_Error of an analysis (empty before any).
extern char FEM_PL_File_Error_Name[260];

// 1 (the default): the solves of the analysis factor the matrix with LAPACK's banded Cholesky
// behind the profile solver's interface (band_solver.h), the profile factorisation deciding on a
// doubtful pivot; 0: the profile factorisation alone. Both give the same results.
extern int FEM_PL_Band_Factorisation;

// 1 (the default): every pass builds the band of the band factorisation in place from the element
// matrices (the unbedded profile is still assembled once and kept in the scratch file), and the
// bedding update takes its distances from the regular grid (Update_Bedding_Moduli_On_Grid);
// 0: every pass from the second on reads the unbedded matrix back from the scratch file, the band
// factorisation turns the profile into the band, and the bedding update sums over the node
// coordinates (Update_Bedding_Moduli). The second is the reference that the first is checked
// against: the same matrices, settlements within the last bit, the same results within rounding.
extern int FEM_PL_Fast_Passes;

// Called, when set, once an analysis has its results and before it writes the result file: the
// nodal pressures (nkoor) and the force of every anchor of the model as computed (nanch; tension
// negative, also the forces that are not stored because they press), in full precision, for
// checks that two ways of computing agree.
extern void (*Plate_Result_Observer)(int nkoor, const double pressures[], int nanch, const double anchor_forces[]);

// Iterations of the contact area before the analysis gives up (error 3).
constexpr int kFEM_PL_Iteration_Limit = 50;

// Analyses one load combination.
//   name           in   the model file's name; the base of all four files is it without its
//                       final "f.inp" (base and suffix within 259 characters)
//   error          out  a code above; the other outputs are meaningful only when it is 0
//   p_max          out  largest element pressure
//   max_m          out  largest plate moment of the check (the principal moment, or the
//                       comparison moment where the principal moments differ in sign; see
//                       Eval_Element_Forces); q_at_max_m the resultant shear there
//   max_q          out  largest resultant shear force; m_at_max_q the moment of the check there
//   p_mean         out  resultant / bedded area (0 without bedded area)
//   anchor_force   out  per anchor of the model: its force when in tension (negative), else 0
//   combination    in   load-combination number, the file suffix NNN (three digits)
//   bedded_area    out  area of the elements in contact
//   over_limit     out  percentage of the bedded area above beta_R / gamma_b
//   over_limit1    out  percentage of the bedded area above max_st1
//   resultant      out  sum of the loads plus the anchor tensions, not below 0
//   cap_factor     in   the bedding modulus is capped at cap_factor * max_st1 * 100 (<= 0: no cap)
//   max_st1        in   second pressure limit
//   m_gov, q_gov, w_red_gov, sigma_gov  out  the governing element of the moment-shear
//                       interaction: moment of the check, resultant shear, shear-reduced plastic
//                       section modulus (cm³/cm), bending stress
// Error, max_m, q_at_max_m, max_q, m_at_max_q and the four governing values are set to 0 first.
void FEM_PL(std::string_view name, int& error, float& p_max, float& max_m, float& q_at_max_m, float& max_q,
            float& m_at_max_q, float& p_mean, float anchor_force[], const int& combination, float& bedded_area,
            float& over_limit, float& over_limit1, float& resultant, const float& cap_factor, const float& max_st1,
            float& m_gov, float& q_gov, float& w_red_gov, float& sigma_gov);

// FEM_PL with another iteration limit in place of its 50 (the path of error 3 in tests).
void FEM_PL_With_Limit(int iteration_limit, std::string_view name, int& error, float& p_max, float& max_m,
                       float& q_at_max_m, float& max_q, float& m_at_max_q, float& p_mean, float anchor_force[],
                       const int& combination, float& bedded_area, float& over_limit, float& over_limit1,
                       float& resultant, const float& cap_factor, const float& max_st1, float& m_gov, float& q_gov,
                       float& w_red_gov, float& sigma_gov);
