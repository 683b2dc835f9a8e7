// The steel grades of DIN 18800-1 (Table 1) and of the later grade names, as a compiled table,
// with read-only access functions.
#pragma once

// One steel grade.
// Invariant: number equals the row index; strengths in N/mm²; fy applies up to t_limit (mm),
// fy_thick above it.
struct Steel_Grade {
  int number;
  const char* name;  // display name
  double E;          // modulus of elasticity, N/mm²
  double G;          // shear modulus, N/mm²
  double nu;         // Poisson's ratio
  double alpha_T;    // thermal expansion, 1/K
  double fy;         // f_y,k up to t_limit
  double fy_thick;   // f_y,k above t_limit
  double t_limit;    // mm
  double t_limit2;   // second thickness limit, mm
  double fu;         // f_u,k
  double alpha_w;    // weld factor α_w
};

constexpr int kSteelGradeCount = 14;  // rows 0..13
constexpr int kSpecialMaterial = 14;  // "Sondermaterial": user values, no row
constexpr int kFirstChoiceGrade = 5;  // rows 0..4 are old numbers, renumbered on reading
constexpr int kChoiceGradeCount = 9;  // grades 5..13 in the dialogs' list

// The row of `grade` for 0..13; row 0 for any other number (14 and invalid ones included).
const Steel_Grade& Get_Steel_Grade(int grade);
double Get_Steel_E(int grade);
double Get_Steel_G(int grade);
// f_y,k for the thickness t (mm): fy_thick when t > 40 mm, else fy (40 gives fy).
double Get_Steel_Fy(int grade, double t);
double Get_Steel_Fy_Thick(int grade);
double Get_Steel_Weld_Factor(int grade);
// The row's name (a constant text; callers must not change it).
const char* Get_Steel_Grade_Name(int grade);
