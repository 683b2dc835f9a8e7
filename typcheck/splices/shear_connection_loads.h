// The loads part of the shear connections (angle cleats, proof type 2; unstiffened beam
// connection, 22; typified shear connection, 23): γ_M and the design shear force V_d (kN), and
// the loads sheet that edits them. Each record holds the two in its own byte-packed loads part;
// these work on the values, so that no pointer into a packed record is handed on.
#pragma once

#include <cmath>
#include <cstdio>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/oli/error_list.h"

// 0 when both values are finite, else 1.
inline int Check_Shear_Loads(float gamma_M, float V_d) {
  return std::isfinite(gamma_M) && std::isfinite(V_d) ? 0 : 1;
}

// Writes "%.2f %.2f\n". Returns 0, or 102 after the "Schreibfehler !!!" box.
inline int Write_Shear_Loads(FILE* file, float gamma_M, float V_d) {
  const int printed = fprintf(file, "%.2f %.2f\n", gamma_M, V_d);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

// Reads the two values into *gamma_M and *V_d; what was read before a value failed is stored.
// Returns 0; 101 after the "Lesefehler !!!" box when a value cannot be read; 103 after the
// "Datenfehler !!!" box when Check_Shear_Loads fails.
inline int Read_Shear_Loads(FILE* file, float* gamma_M, float* V_d) {
  float g = 0.0f;
  float v = 0.0f;
  const int count = Scan_Input(file, " %f %f", &g, &v);
  if (count >= 1) *gamma_M = g;
  if (count >= 2) *V_d = v;
  if (count != 2) return Show_Read_Error();
  if (Check_Shear_Loads(*gamma_M, *V_d) != 0) return Show_Data_Error();
  return 0;
}

// Set_Loads of a loads part with the fields gamma_M and V_d (angle cleats, typified connection):
// stores both values and returns Check_Shear_Loads of them, which is the part's own check.
template <typename Loads>
int Set_Shear_Loads_Part(Loads* loads, float gamma_M, float V_d) {
  loads->gamma_M = gamma_M;
  loads->V_d = V_d;
  return Check_Shear_Loads(gamma_M, V_d);
}

// Read_Shear_Loads on a loads part with the fields gamma_M and V_d (angle cleats, typified
// connection): read into locals, since the part is byte-packed, and stored as read.
template <typename Loads>
int Read_Shear_Loads_Part(FILE* file, Loads* loads) {
  float gamma_M = loads->gamma_M;
  float V_d = loads->V_d;
  const int status = Read_Shear_Loads(file, &gamma_M, &V_d);
  loads->gamma_M = gamma_M;
  loads->V_d = V_d;
  return status;
}

// Where a proof type puts the elements of its loads sheet. The three sheets hold the same
// elements a few pixels apart. Invariant: pixels; x from the sheet's left edge, dy below the top
// of the row of fields (30 below the sheet's top); the force label and Cancel stand at x 8, the
// help button at x 160.
struct Shear_Loads_Sheet {
  const char* help;        // help topic
  int force_x;             // the V_d field ("%8.2f")
  int unit_x;              // its unit "kN"
  int separator_x;         // the vertical line between the two fields
  int gamma_label_x;       // the label γ_M
  int gamma_x;             // its field ("%5.2f")
  int buttons_dy;          // Cancel and OK
  int help_dy;             // the help button
  int ok_x;                // OK
  bool special_labels;     // the two labels drawn as special texts, else as plain sheet texts
  bool pointer_on_cancel;  // the mouse pointer starts on Cancel
};

// The loads sheet "BELASTUNG" with the corners (x1, y1) and (x2, y2) on the screen: one row with
// the shear force V_d (kN) left and γ_M right of a separator, below it Cancel (event 3), help and
// OK (event 1). The fields open with *gamma_M and *V_d; the values are not tested. Returns 0
// after OK with the entered values stored there (single precision), 1 after Cancel (both
// unchanged). The sheet is undefined in either case.
int Edit_Shear_Loads(const Shear_Loads_Sheet& layout, int x1, int y1, int x2, int y2,
                     float* gamma_M, float* V_d);
