// Test support of the pocket foundation: an HE280B column of S235 and a check run that returns
// the error lines.
#pragma once

#include <cstdio>
#include <string>

#include "tests/support/temp_files.h"
#include "typcheck/columnbases/pocket_foundation.h"

// The defaults with S235 (as the steel-grade sheet leaves it), the method, the concrete grade
// with γ_B and the loads N_d, V_d (kN) and M_d (kNm).
inline Nachweis_Record_26 Pocket_Column(int method, int grade, float gamma_B, float N, float V, float M) {
  Nachweis_Record_26 r = kDefault_Nachweis_Record_26;
  r.material.mode = 1;
  r.material.main = {5, 240.0f, 0.0f, 215.0f, 210000.0f, 81000.0f, 0.0f, ""};
  r.material.entry1 = r.material.main;
  r.geometry.method = method;
  r.geometry.concrete = grade;
  r.geometry.gamma_B = gamma_B;
  r.loads = {1.1f, N, V, M};
  return r;
}

// Runs Nachweis_26 with an error file; *lines gets what it wrote (may be null).
inline int Check_Pocket(Nachweis_Record_26* r, std::string* lines = nullptr) {
  FILE* err = tmpfile();
  const int status = Nachweis_26(r, err, nullptr);
  const std::string text = Contents(err);
  fclose(err);
  if (lines != nullptr) *lines = text;
  return status;
}
