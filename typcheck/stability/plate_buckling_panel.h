// Proof type 11, the unstiffened plate-buckling panel ("UNVERSTEIFTES BEULFELD", DIN 18800-3
// El. 501 to 504): one rectangular plate panel under linearly varying longitudinal edge
// stresses at its two ends and a uniform shear stress, supported on all four edges or on three
// with one longitudinal edge free.
//
// The unit holds the component record with its built-in defaults and its part of the input
// file, the design check, the output list, the geometry and loads sheets and the row of the
// module driver.
//
// Units: the record holds lengths in mm and stresses in kN/cm² (the sheets and the list show
// N/mm², ten times the value); compression is positive. The check computes in cm and kN/cm².
#pragma once

#include <stdio.h>

#include "common/frame/module_drivers.h"
#include "common/steel/bolt_part.h"
#include "common/steel/material_part.h"

// Edge supports of the panel.
constexpr int kSupportAllEdges = 1;       // "allseitig gelagert"
constexpr int kSupportUpperEdgeFree = 2;  // three-sided, upper longitudinal edge free
constexpr int kSupportLowerEdgeFree = 3;  // three-sided, lower longitudinal edge free

// A user's buckling-influence factor from this value on means no buckling influence (El. 503).
constexpr float kNoBucklingInfluence = 0.999f;

#pragma pack(push, 1)
// Panel geometry.
// Invariant: lengths in mm; edge_support 1..3 once the engineer has chosen one, 0 in a new
// component (the check refuses every other value); reserved_flag is carried through the file
// and the sheet unread.
struct Geometry_Part_11 {
  float a;          // panel length, along the edge stresses
  float b;          // panel width, the length of the loaded edges
  float t;          // plate thickness
  float kappa_K;    // user's reduction for the buckling influence (El. 503); >= 0.999: none
  int reserved_flag;
  int edge_support;  // kSupportAllEdges, kSupportUpperEdgeFree, kSupportLowerEdgeFree
};

// Loads. Invariant: gamma_M comes first, as in every component record; stresses in kN/cm²,
// compression positive; the sign of tau is not used by the check.
struct Loads_Part_11 {
  float gamma_M;    // partial safety factor of the steel
  float sigma_u_r;  // lower edge, right end
  float sigma_o_r;  // upper edge, right end
  float sigma_u_l;  // lower edge, left end
  float sigma_o_l;  // upper edge, left end
  float tau;        // shear stress
};

// Results of the design check.
// Invariant: written only by Nachweis_11 (all zero before the first check, never in the input
// file); stresses in kN/cm².
struct Results_Part_11 {
  float sigma_x;          // governing compressive stress
  float tau;              // |tau|
  float psi;              // edge-stress ratio
  float k_sigma, k_tau;   // buckling factors
  float sigma_e;          // Euler stress
  float rho;              // column-like behaviour (El. 503)
  float kappa_K;          // column reduction factor of buckling curve b
  float kappa;            // final reduction factor kappa_PK
  float sigma_xP_R_d;     // limit buckling stresses
  float tau_P_R_d;
  float r_sigma;          // sigma_x / sigma_xP,R,d
  float r_tau;            // tau / tau_P,R,d
  float interaction;      // r_sigma^e1 + r_tau^e3 (El. 504)
  float fy_d;             // f_y,k / gamma_M
  float fy_d_shear;       // f_y,k / (gamma_M sqrt 3)
  float kappa_x;          // plate reduction factor
  float kappa_tau;        // shear reduction factor
  float lambda_P;         // plate slenderness for sigma
  float lambda_P_tau;     // plate slenderness for tau
  float e1, e3;           // interaction exponents
  float r_sigma_e1;       // r_sigma to the power e1
  float r_tau_e3;         // r_tau to the power e3
  float sigma_xPi;        // ideal buckling stresses
  float tau_Pi;
  float sigma_1;          // larger edge stress of the governing section
  float sigma_2;          // smaller edge stress of the governing section
  float max_utilisation;
};

// The component record of proof type 11. Invariant: byte-packed, fixed layout; only geometry,
// material, bolts and loads go to the input file; the bolt part is carried but never used.
struct Nachweis_Record_11 {
  Geometry_Part_11 geometry;
  Material_Part material;
  Bolt_Part bolts;
  Loads_Part_11 loads;
  Results_Part_11 results;
};
#pragma pack(pop)
static_assert(sizeof(Geometry_Part_11) == 4 * 4 + 2 * 4);
static_assert(sizeof(Loads_Part_11) == 6 * 4);
static_assert(sizeof(Results_Part_11) == 29 * 4);

// The working record of the run and its built-in default image (never changed).
extern Nachweis_Record_11 g_nachweis_record_11;
extern const Nachweis_Record_11 kDefault_Nachweis_Record_11;

// --- record and input file ------------------------------------------------------------------

// Stores the six values in record order and returns Check_Geometry_11.
int Set_Geometry_11(Geometry_Part_11* geometry, float a, float b, float t, float kappa_K,
                    int reserved_flag, int edge_support);
// Accepts every geometry (the check tests the values, so that a new component without an edge
// support still opens): returns 0.
int Check_Geometry_11(const Geometry_Part_11* geometry);
// Writes "%f %f %f %f %d %d\n" (a, b, t, κ_K, reserved flag, edge support). Returns 0, or 102
// after the "Schreibfehler !!!" box.
int Write_Geometry_11(FILE* file, const Geometry_Part_11* geometry);
// Reads a, b, t and κ_K, then the two integers from the rest of that line (its first 19
// characters); without two integers the reserved flag is 0 and the edge support 1. Returns 0;
// 101 after the "Lesefehler !!!" box when the four numbers cannot be read (what was read stays).
int Read_Geometry_11(FILE* file, Geometry_Part_11* geometry);

// Stores γ_M and the stresses (kN/cm²), taken in the order of the loads sheet, into their
// record fields; returns Check_Loads_11.
int Set_Loads_11(Loads_Part_11* loads, float gamma_M, float sigma_o_l, float sigma_u_l,
                 float sigma_o_r, float sigma_u_r, float tau);
// Accepts every value (the check tests them): returns 0.
int Check_Loads_11(const Loads_Part_11* loads);
// Writes "%f %f %f %f %f %f\n": γ_M, σ_o,l, σ_u,l, σ_o,r, σ_u,r, τ. Returns 0, or 102 after
// the "Schreibfehler !!!" box.
int Write_Loads_11(FILE* file, const Loads_Part_11* loads);
// Reads the six numbers of Write_Loads_11. Returns 0; 101 after the "Lesefehler !!!" box when
// fewer than six can be read (what was read stays).
int Read_Loads_11(FILE* file, Loads_Part_11* loads);

// Checks the geometry, fills the material part, derives the bolt part and checks the loads, in
// this order. Returns 0 when all pass; 1 at the first that fails.
int Check_Record_11(Nachweis_Record_11* record);
// Writes geometry, material part, bolt part and loads. Returns 0, or 102 after the boxes.
int Write_Record_11(FILE* file, const Nachweis_Record_11* record);
// Reads the parts in the order written, then Check_Record_11. Returns 0; 101 after the boxes
// when a part fails; 103 after the "Datenfehler !!!" box when the record fails the check.
int Read_Record_11(FILE* file, Nachweis_Record_11* record);

// --- design check -----------------------------------------------------------------------------

// Nachweis_11: plate buckling of the unstiffened panel after DIN 18800-3 El. 501 to 504.
//   record      in/out  geometry, entry1 of the material part (f_y,k, f_y,k above 40 mm, E, G)
//                       and the loads are read; the results are rewritten (the maximum
//                       utilisation is reset first, the rest only by a check that finishes)
//   error_file  in      open error file (null: no lines written)
//   trace_file  in      accepted, never written
// Sets the frame's trace flag to 1 on entry. From the four edge stresses it takes the governing
// edge stresses at b/2 from either end or the mean (El. 404), ψ, k_σ and k_τ of the edge
// support, the Euler stress, the plate slendernesses and reduction factors, the column-like
// behaviour (El. 503) with the user's κ_K, the limit stresses σ_xP,R,d and τ_P,R,d and the
// interaction r_σ^e1 + r_τ^e3 (El. 504). Implausible moduli (ν outside 0..0.5) show a message
// box and take ν = 0.2. A utilisation above 1 is part of the result, no failure.
// Returns 0 when the check was carried out; 1 when it was stopped with error lines: a, b or t
// <= 0, no load at all, γ_M <= 0, no edge support 1..3, a yield strength, E or G <= 0 (every
// such line is written), or a user's κ_K <= 0 where the panel behaves like a plate (ρ <= 0).
int Nachweis_11(Nachweis_Record_11* record, FILE* error_file, FILE* trace_file);

// --- output list ------------------------------------------------------------------------------

// Writes the output list (file prefix + OLI suffix): runs the check again with an error file of
// its own, then the header page with the data page, and the results or the problem report.
// Returns 0 when written; 1 when the list could not be opened or written.
int Write_OLI_11(Nachweis_Record_11* record);
// The driver's entry: Write_OLI_11.
int Make_OLI_11(Nachweis_Record_11* record);
// The data page beside the sketch: edge support, panel, material and edge stresses. user_data
// is the Nachweis_Record_11 (its entry1's name is set to the list's grade name). Returns 0, or
// 1 when a write failed.
int Write_OLI_Data_Page_11(FILE* file, void* user_data);
// Governing stresses, Euler stress and buckling factors, slendernesses, the buckling influence
// and the column-like behaviour, limit stresses, utilisations and the verdict. Nothing without
// a file. Returns 0, or 1 when a write failed.
int Write_OLI_Results_11(FILE* file, const Nachweis_Record_11* record);

// --- dialogs ----------------------------------------------------------------------------------

// The geometry sheet "GEOMETRIE": a, b, t, the edge support and the user's κ_K. OK refuses a
// width below 0.01 mm and a three-sided support with a/b below 1 by a message box and keeps the
// sheet. Returns 0 when stored, 1 when cancelled.
int Edit_Geometry_11(Nachweis_Record_11* record);
// The loads sheet "BELASTUNG": the four edge stresses and τ in N/mm², and γ_M. Returns 0 (also
// after cancel, which stores nothing).
int Edit_Loads_11(Loads_Part_11* loads);

// --- driver -----------------------------------------------------------------------------------

// The row of the module driver for proof type 11.
extern const Module_Driver kModule_11;
// Runs the driver: 1 when the user ended with saving, 0 otherwise.
int Run_Nachweis_11();
