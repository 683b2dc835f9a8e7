// End-plate frame corner: the two designs of the end-plate connection that the corner's design
// check (Nachweis_13) hands the end plate to, once the corner forces are known.
//
// Units: lengths cm, forces kN, moments kNcm. Both designs switch the process-wide trace
// switch off when they start, so that the weld designs after them write no trace lines.
#pragma once

#include <stdio.h>

#include "common/steel/profile_file.h"
#include "typcheck/framecorners/end_plate_frame_corner_state.h"

struct Nachweis_Record_13;

// Number of connection forces handed to an end-plate design (the size of NT13_Forces).
constexpr int kEndPlateForceCount_13 = kForceCount_13;

// Design_End_Plate_Typified_13: the typified IH connection (rolled rafter, bolt pattern and
// plate from the connection tables), moment and shear capacities, column flange rules.
//   record       in/out  the corner; results go into its result part
//   t_K          in/out  end-plate thickness, cm; 0 or less: taken from the table; receives the
//                        thickness the design settles on
//   t1s, b1s     in      column flange thickness and width, cm
//   t3s, b3s     in      column web thickness and web depth between the flanges, cm
//   F            in      the ten connection forces at the column face (see Nachweis_13)
//   error_file   in      error list of the run; trace_file may be null
//   rafter_type  in      not used (the rafter of a typified connection is rolled)
//   column_type  in      1 rolled (values from the profile file), 2 welded from plates
// Returns 0, or the positive code of the error line that stopped it.
int Design_End_Plate_Typified_13(Nachweis_Record_13* record, double* t_K, double t1s, double b1s,
                                 double t3s, double b3s, const double F[kForceCount_13],
                                 FILE* error_file, FILE* trace_file, int rafter_type,
                                 int column_type);

// Design_End_Plate_General_13: the general bolt pattern (rows laid out from the record's
// overhangs and bolt distances), its resistances, and the plate thickened in 1 mm steps until
// both moment capacities suffice or the plate reaches its largest thickness.
//   record         in/out  the corner; corrected bolt distances and results go into it
//   rafter_values  in      rafter section in the layout of a profile record's values, cm
//                          units: kPvHeight, kPvWidth, kPvWebThickness, kPvFlangeThickness,
//                          kPvArea, kPvI1 (I_y), kPvW1Lower (W_el,y), kPvWplY, kPvRootRadius
//   t_K            in/out  end-plate thickness, cm; 0 or less: to be designed; receives the
//                          thickness of the last evaluation
//   t1s, b1s, t3s, b3s, r_s  in  column flange thickness, flange width, web thickness, web
//                          depth between the flanges, root radius, cm
//   F              in      the ten connection forces at the column face (see Nachweis_13)
//   error_file     in      error list of the run; trace_file may be null
//   rafter_type, column_type  in  1 rolled section, 2 welded from plates
// Returns 0, or the positive code of the error line that stopped it.
int Design_End_Plate_General_13(Nachweis_Record_13* record,
                                const float rafter_values[kProfileValueCount], double* t_K,
                                double t1s, double b1s, double t3s, double b3s, double r_s,
                                const double F[kForceCount_13], FILE* error_file,
                                FILE* trace_file, int rafter_type, int column_type);
