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

// The rows of the table. A new grade is a row of kSteelGrades (steel_grades.cpp) and this count;
// the dialogs' choice lists below follow from it.
constexpr int kSteelGradeCount = 14;  // rows 0..13

// The number input files store for the special material ("Sondermaterial", user values, no
// row). It is part of the file format and stays 14 whatever the table holds: it is not the row
// count, even though the two are equal today. Code that asks "has this grade a row?" compares
// with kSteelGradeCount; code that asks "is this the special material?" with this number.
constexpr int kSpecialMaterial = 14;
// A row numbered 14 would be read as the special material: a fifteenth grade needs a number of
// its own past 14 and a mapping of numbers to rows, which input files written so far allow.
static_assert(kSteelGradeCount <= kSpecialMaterial, "grade number 14 is the special material");

// The choice list of the material dialogs: the grades from kFirstChoiceGrade to the last row
// (rows 0..4 are old numbers, renumbered on reading), then, where a dialog offers it, one entry
// for the special material ("benutzerdefiniert").
constexpr int kFirstChoiceGrade = 5;
constexpr int kLastChoiceGrade = kSteelGradeCount - 1;                      // 13
constexpr int kChoiceGradeCount = kLastChoiceGrade - kFirstChoiceGrade + 1;  // 9
constexpr int kSpecialChoiceIndex = kChoiceGradeCount;  // list index of the special material
constexpr int kChoiceListLength = kChoiceGradeCount + 1;  // the grades and the special entry

// The row of `grade` for a number with a row; row 0 for any other number (the special material
// and invalid ones included).
const Steel_Grade& Get_Steel_Grade(int grade);
double Get_Steel_E(int grade);
double Get_Steel_G(int grade);
// f_y,k for the thickness t (mm): fy_thick when t > 40 mm, else fy (40 gives fy).
double Get_Steel_Fy(int grade, double t);
double Get_Steel_Fy_Thick(int grade);
double Get_Steel_Weld_Factor(int grade);
// The row's name (a constant text; callers must not change it).
const char* Get_Steel_Grade_Name(int grade);
