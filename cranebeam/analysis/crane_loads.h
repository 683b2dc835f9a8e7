// The girder under one crane position: the axle load table of the crane, the beam model of the
// girder over all spans with its supports, the permanent, wheel, horizontal and skew loads, and
// the three runs on it (second-order stress run, support reactions, fatigue rows).
//
// Factor once, solve many: the girder's stiffness does not change with the crane's position or
// with the iteration, so the model is built and factored once per girder (with characteristic E
// and G) and every run only replaces its loads and back-substitutes. A run at design stiffness
// (E and G divided by gamma_m) takes the same internal forces and gamma_m times the
// displacements: a uniform scale of the stiffness changes nothing else. The reference model
// (Set_Girder_Reference_Model_32) instead builds a new model at the run's stiffness with a node
// at every load, for every position and iteration, as a check of the fast path.
//
// Units: m, kN, kNm; section values of the record in cm enter as A x 1e-4, I x 1e-8, Iw x 1e-12.
#pragma once

#include <stdio.h>

#include "cranebeam/beam/beam_element.h"
#include "cranebeam/record/crane_record.h"

constexpr double kGirder_E_32 = 210000000.0;  // kN/m²
constexpr double kGirder_G_32 = 81000000.0;
constexpr int kPointValues_32 = 14;           // per result point of the beam model
constexpr int kRunFailed_32 = 99;             // no convergence, or no solution

// The range of the second-order theory of the beam elements: their kinematics are linear in the
// rotations (sin phi = phi, cos phi = 1), true to 1 % up to a twist of 0.25 rad (sin 0.25 =
// 0.2474), and their equilibrium is formed on the undeformed axis, which a deflection of the
// order of L/50 at design load (ten times and more a serviceability limit of L/500) is not. A
// converged stress run beyond either limit is no equilibrium state of the girder: it stops as
// an unstable one, each with its own code.
constexpr double kMaxTwist_32 = 0.25;                 // rad
constexpr double kMaxDeflectionRatio_32 = 1.0 / 50;  // of the span, displacement v or w
constexpr int kRunTwistBeyondTheory_32 = 97;
constexpr int kRunDeflectionBeyondTheory_32 = 98;

// Fills the crane's Axle_Load_Table from the crane part and the girder length. Returns 0.
int Build_Axle_Load_Table(Nachweis_Record_32* record);

// The spring set of a support type: components 0..6 free, 7..10 rigid; 0 "eingespannt" also
// fixes 4 and 5 and then as 1; 1 "gelenkig" fixes 0..3 and 6 with warping restraint; any other
// type fixes only component 0. Returns 3 - type.
int Set_Support_Springs(const Nachweis_Record_32* record, int type, double springs[kBeamComponents]);

// The lever from the shear centre to the top of the rail (m) at x; 0 off the spans.
double Wheel_Load_Lever_At(const Nachweis_Record_32* record, double x);

// The bow imperfection (m) at x; 0 without i0. An i0 of magnitude below 1 is stored as 1.
double Bow_Imperfection_At(Nachweis_Record_32* record, double x);

// The index of the result point at x in the ascending list xs of n points (a node stands twice):
// side 1 the end of the element to the left, side 0 the start of the element to the right.
int Find_Result_Point(int n, int side, double x, const double* xs);

// The partial factor gamma_F,Q x psi of the crane loads (wheel, horizontal and skew loads; the
// dynamic factor comes on top) of a run: 1.0 in factor mode 0 (support reactions, fatigue) and
// in characteristic runs (deflections); otherwise 1.5 for the vertical wheel loads alone
// (code % 1000 = 1, LK H) and 0.9 x 1.5 = 1.35 in the combinations with horizontal loads (LK HZ).
double Crane_Load_Factor_32(int factor_mode, int code, int characteristic);

// Puts the loads of the crane with its first axle at x1 on the current model (load case 1).
// Code: code / 1000 = 1 minimum wheel loads; code % 1000 = 1 vertical, 20/21 with H_S and the
// skew force, 40/41 with H_S + H_M (21 and 41 reversed). The loads carry the dynamic factor
// (1.0 in characteristic runs) times Crane_Load_Factor_32; factor mode 0 clears the per-axle
// state. With tracing every axle's loads, its torque T and the share delta MT of the wheel
// load's lever (imperfection, twist) go to the trace; the deflection enters the second-order
// run through Lateral_Torsional_Loads_32. Returns 0; treated = axle_count.
int Apply_Crane_Loads(Nachweis_Record_32* record, int* treated, double x1, int code,
                      double work[kBeamComponents], double length, int slot_offset,
                      int factor_mode, int characteristic, FILE* trace);

// The equivalent loads of the second-order theory of lateral-torsional buckling (DIN 18800-2
// El. 201 ff.): in the deformed state the major-axis moment M_y acts on the lateral curvature
// and on the twist, m_x = -M_y v'' (torque) and q_y = -(M_y phi)'' (lateral load). From the state
// at count points of ascending x (rows of kPointValues_32 values: phi at 3, M_y at 11, M_z at
// 12 with v'' = M_z / EIz), torque[i] is m_x lumped on point i (half of either neighbour
// interval) and lateral[i] the point load of q_y with M_y phi taken linear between the points
// (the slope change of M_y phi at the point, no slope beyond the ends).
void Lateral_Torsional_Loads_32(const double* x, const double* rows, int count, double EIz,
                                double* lateral, double* torque);

// The second-order stress run (modus 1: permanent load, bow imperfection, up to 20 iterations;
// other modus: one linear pass). Returns 0; 99 when the iteration does not converge, a
// deflection or twist is not finite, or the model cannot be solved; after a converged run of
// modus 1, 97 when a point twists by more than kMaxTwist_32 and 98 when one deflects (v or w of
// the girder axis) by more than kMaxDeflectionRatio_32 of its span (the twist is looked at
// first).
int Calc_DULA_Stresses(Nachweis_Record_32* record, int code, int modus, int characteristic,
                       float x1, int slot_offset, FILE* trace);

// The run of the support reactions at characteristic stiffness: kind 0 the permanent load
// alone, any other kind the crane alone with the dynamic factor lowered by 0.1. Returns 0, or
// 99 when the model cannot be solved.
int Calc_DULA_Reactions(Nachweis_Record_32* record, int kind, float x1, int slot_offset,
                        int code, FILE* trace);

// The run of the fatigue check at characteristic stiffness: kind 0 the permanent load alone,
// any other kind the crane with its first axle at x1, its loads times the dynamic factor with
// the partial factors 1.0 (factor mode 0). Writes one row of 19 values per load case: the 14
// values at the result point of x (Find_Result_Point with side) and the values derived from
// them. The per-axle state is cleared first: the run is linear. Returns 0, or 99 when the model
// cannot be solved or has no load case (nothing written).
int Calc_DULA_Fatigue(Nachweis_Record_32* record, int kind, float x1, int side, double x,
                      double* rows, int slot_offset, int code, FILE* trace);
// The same run solved once for count points: point i at x[i] with sides[i] gives its row of
// kPointRowValues_32 values at rows + i x kPointRowValues_32. Returns as Calc_DULA_Fatigue.
int Calc_DULA_Fatigue_Rows(Nachweis_Record_32* record, int kind, float x1, int count,
                           const int* sides, const double* x, double* rows, int slot_offset,
                           int code, FILE* trace);

// 1 when the solved model of a fatigue run has its load case; otherwise the box
// "HZ(code): typ = kind xkr1 = x1" and 0. Both fatigue runs always load the model (the run
// without crane a zero load at x = 0 beside the permanent load, the crane run a zero load when
// every axle stands off the runway), so the box marks a fault of the model, not of the input.
int Check_Fatigue_Load_Case_32(int load_cases, int code, int kind, float x1);

// The number of solved passes of the stress runs so far (every iteration of every position).
long Girder_Stress_Pass_Count_32();

// The point results of the last stress or fatigue run: x of every point, kPointValues_32
// values per point (load case 1). Returns 1 when results exist; a run of the support reactions
// keeps none (0).
int Get_Girder_Point_Results_32(const double** x, const double** values, int* points);

// On: every run builds and solves a new model as the reference; off (the default): the fast
// path. Switching forgets the model in memory.
void Set_Girder_Reference_Model_32(int on);
// Forgets the factored girder, so that the next run builds it again (after the record's
// girder changed).
void Invalidate_Girder_Model_32();
