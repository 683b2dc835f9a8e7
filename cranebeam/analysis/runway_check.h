// The design check of the crane runway girder: rail values, section values, axle load table,
// the list of crane positions, the support reactions, the wheel-load introduction, the
// second-order stress runs of every crane position in every travel direction with the
// plate-buckling check of the web panels, the fatigue check, and the extreme values at the 11
// result points of every span. Also the routines only this check uses: the values derived at
// a result point and at the top of the rail, the extreme stores and the rail table.
//
// Units: m, kN, kNm in the beam runs; cm, kN/cm² for rail, section and stresses.
#pragma once

#include <stdio.h>

#include "cranebeam/record/crane_record.h"

// Refusals of Nachweis_32, beside the run_status values of the record (0, 1, 2, 3, 99): input it
// cannot compute (before anything is computed) and results that are no numbers. Each comes with
// one line in the error file.
constexpr int kRunSectionFailed_32 = 10;  // no section values: the section's own error line
constexpr int kRunNoDirection_32 = 11;    // neither travel direction is examined
constexpr int kRunNoSpan_32 = 12;         // no span, or a span of length <= 0
constexpr int kRunNoAxle_32 = 13;         // axle_count < 1
constexpr int kRunBadGamma_32 = 14;       // gamma_m <= 0
constexpr int kRunNoGrade_32 = 15;        // yield strength <= 0
constexpr int kRunGirderTooLong_32 = 16;  // the spans together longer than the beam model holds
constexpr int kRunCraneTooLong_32 = 17;   // the axle distances together longer than that
// A run whose results are not all finite numbers (an input value the girder cannot be computed
// with, such as a partial factor of 1e-45) states no result: its one error line instead.
constexpr int kRunNotFinite_32 = 18;

// The design check. Returns 0 at once while recalc_needed is 0; otherwise clears the result
// part and computes, and returns 0 when complete, else the status (1 reactions cancelled, 2
// stress runs cancelled, 3 fatigue run cancelled, 99 system unstable, or one of the refusals
// above) after writing its line into error_file. run_status, its copy and recalc_needed take
// the status, so that anything but a complete run is recomputed next time. Tracing (the
// lines of every run) is on when ZORB_TEST is set and a trace file is given.
int Nachweis_32(Nachweis_Record_32* record, FILE* error_file, FILE* trace);

// Sets the whole result part of the record to 0.
void Clear_Results_32(Nachweis_Record_32* record);

// The crane positions (x of the first axle) from the crane entering the runway to it leaving,
// with every tenth point of a span met by the first axle, the crane centre and the last
// axle; sorted, without duplicates, into crane_positions. Needs crane_length and the span
// boundaries. Returns the count.
int Build_Crane_Positions_32(Nachweis_Record_32* record, FILE* trace);

// -1, 0 or 1 for sorting floats ascending (qsort comparator).
int Compare_Floats_Ascending(const void* p, const void* q);

// Copies the m values of the row of the point at x (Find_Result_Point with side) of the
// result table into out and derives its values at the top of the rail. Returns the index.
int Pick_Point_Results_32(const Nachweis_Record_32* record, int n, int m, int side, double x,
                          const double* xs, const double* table, double* out, FILE* trace);

// Fills T_p, T_s, v_top, w_top, phi_top (indices 14 to 18) of a point row at x.
void Derive_Point_Values_32(const Nachweis_Record_32* record, double x, double* row);

// Gives every extreme store of the first 11 x span_count result points its start value:
// maxima -1e10, minima +1e10, magnitudes and utilisation 0.
void Start_Extreme_Stores_32(Nachweis_Record_32* record);
// Rail-top values of a deflection run at point k.
void Store_Deflection_Extremes_32(Nachweis_Record_32* record, int k, const double* row);
// Rail-top values and the forces V_m .. T_s of a stress run at point k, combination 0 (LK H)
// or 1 (LK HZ).
void Store_Stress_Run_Extremes_32(Nachweis_Record_32* record, int k, int combination,
                                  const double* row);

// The local stresses of the eccentric wheel load on the web for the panel length a (cm): for
// load groups B4 to B6 the eccentricity moment and bending stress of every axle; B1 to B3 set
// them to 0. *largest receives the largest bending stress (kN/cm²). Returns 0.
int Calc_Wheel_Load_Introduction(Nachweis_Record_32* record, double a, double* largest);

// rail_height, rail_width (cm) and rail_torsion_constant (cm⁴) of the rail type. Returns 0.
int Rail_Properties_32(Nachweis_Record_32* record);

// Torsion constant of a rectangle a x b; 0 when the longer side is not positive.
double Rect_Torsion_Constant(double a, double b);
