// The loads part of the shear connections (angle cleats, proof type 2; unstiffened beam
// connection, 22; typified shear connection, 23): γ_M and the design shear force V_d (kN).
// Each record holds the two in its own byte-packed loads part; these work on the values, so that
// no pointer into a packed record is handed on.
#pragma once

#include <cmath>
#include <cstdio>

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
  const int count = fscanf(file, " %f %f", &g, &v);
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
