// The member section of the lateral-torsional-buckling checks as every one of them forms it from
// its record: the section values of a typified or rolled section, its standard buckling curves,
// and the steel-grade sheet with those curves.
#pragma once

#include <stdio.h>

#include "common/steel/material_part.h"
#include "typcheck/stability/section_values.h"

// Status of Form_Member_Section.
constexpr int kMemberProfileUnknown = 1;  // the rolled profile is not in the profile file
constexpr int kMemberProfileRefused = 2;  // the rolled profile has a shape no check handles
constexpr int kMemberSectionFailed = 3;   // the section values cannot be formed

// Error lines of the checks of these members.
constexpr char kMemberNoBucklingLength[] = "Knicklängenbeiwert oder Wölbeinspannungsgrad <= 0";
constexpr char kMemberNoLambdaVi[] =
    "Biegedrillknicken: keine reelle Verzweigungslast;\n Lastangriff e und Knicklänge prüfen!";

// Check_Member_Steel: the steel of the member's first explicit material entry. A yield strength
// (t <= 40 mm or above) of zero or less writes " Streckgrenze <= 0; Stahlsorte wählen!", an E
// or G of zero or less " E-Modul oder Schubmodul <= 0; Stahlsorte wählen!" (code 1 each; the
// default records have no steel, and every value of a check divides by these).
//   error_file  in/out  the check's error file (null: nothing written)
//   steel       in      the material entry
// Returns 1 when a line was written (the check must stop), else 0.
int Check_Member_Steel(FILE* error_file, const Material_Entry* steel);

// Write_Member_Section_Error: the error line (code 1) of a failed Form_Member_Section:
// "Profil nicht bekannt", "Profil nicht zugelassen" or "Querschnittswerte nicht berechenbar;
// Abmessungen prüfen!". Returns 1 (the check stops).
int Write_Member_Section_Error(FILE* error_file, int status);

// Form_Member_Section: the section values of a member.
//   type         in   Section_Type 1..7 (typcheck/stability/typified_sections.h)
//   name         in   profile name (read for type 5 only; blank-padded or not)
//   b1 .. t3     in   plates of a typified section, cm
//   block        out  the 32 section values
//   shape        out  the profile's shape code for type 5, else the type
//   root_radius  out  the profile's root radius (cm) for type 5, else 0
// Returns 0; kMemberProfileUnknown, kMemberProfileRefused or kMemberSectionFailed (block then
// holds no value of an earlier section).
int Form_Member_Section(int type, const char* name, double b1, double t1, double b2, double t2,
                        double b3, double t3, BDK_Section_Values* block, int* shape,
                        double* root_radius);

// Form_Member_Section_Reported: Form_Member_Section for a design check, a failure reported as
// its line in the error file with code 1: "Profil nicht bekannt", "Profil nicht zugelassen" or
// the line of section values that cannot be formed. Arguments as Form_Member_Section, and
//   error_file  in/out  the check's error file (null: nothing written)
// Returns 0; 1 after the line (the check must stop).
int Form_Member_Section_Reported(FILE* error_file, int type, const char* name, double b1, double t1,
                                 double b2, double t2, double b3, double t3,
                                 BDK_Section_Values* block, int* shape, double* root_radius);

// Get_Section_Buckling_Curves: the curves (0..3 = a..d, DIN 18800-2 Table 5) about y, about z
// and of flexural-torsional buckling of a formed section: Get_Buckling_Curve with the shape
// (negated for every type but the rolled one: a welded section), h_F, b1 and t1 of the block.
// Outputs of a shape without a rule keep their values.
void Get_Section_Buckling_Curves(int type, int shape, const BDK_Section_Values* block,
                                 int* curve_y, int* curve_z, int* curve_T);

// Dialog_Steel_Grade_Section: the steel-grade sheet with the buckling curves, its standard
// curves those of the member's section (plates in mm). A section that cannot be formed shows
// curve b about y and c about z. Returns what Dialog_Steel_Grade_Buckling returns (1 after OK).
int Dialog_Steel_Grade_Section(Material_Part* part, int type, const char* name, float b1,
                               float t1, float b2, float t2, float b3, float t3);

// Read_Member_Line: the member line of the input files of these checks, four numbers (L, β_y,
// β_z, β_0) and then, in newer files, the two counts of intermediate supports. The rest of the
// line after the four numbers is read to its end, and its first text_length characters are
// scanned for two counts; anything but two counts reads as none (n_y = n_z = 0).
//   file         in   the input file, at the member line
//   values       out  the numbers read, in order (those not read keep their values)
//   n_y, n_z     out  the support counts
//   text_length  in   how many characters after the numbers may hold the counts
// Returns how many of the four numbers were read (4 for a sound line).
int Read_Member_Line(FILE* file, float values[4], int* n_y, int* n_z, int text_length);

// The letter 'a'..'d' of a buckling curve 0..3; any other curve is taken as curve d by the
// κ formula and shown so.
char Buckling_Curve_Letter(int curve);

// Buckling length of one axis: L / (n + 1) with n >= 1 intermediate supports (the factor is
// then not applied), else β L. Units of L.
double Member_Buckling_Length(double L, double beta, int n);

// What the OK of a member's geometry sheet accepts of its factors.
struct Member_Factor_Limits {
  double lower;          // β_0, β_y and β_z below this are refused
  double beta_0_upper;   // β_0 above this is refused
  const char* range_end;  // ends the range text of the β_y and β_z boxes ("" or " <= 1.0")
};

// Refuse_Member_Factors: the tests of a geometry sheet's OK on the factors of a member, in this
// order, the first that fails showing its box: β_0 within the limits ("Unzulässiger Eingabewert
// für β0 ..."); β_y, then β_z not below the lower limit; intermediate supports about z, then
// about y only with a buckling-length factor within 0.01 of 1 ("Zwischenstützungen nz sind nur
// sinnvoll für Knicklängenbeiwert = 1 !").
//   beta_0, beta_y, beta_z  in  the factors of the sheet
//   n_y, n_z                in  the counts of intermediate supports (Member_Support_Count)
//   limits                  in  what the proof type accepts
// Returns 0 when the factors are accepted; 1 after a box (the sheet stays open).
int Refuse_Member_Factors(double beta_0, double beta_y, double beta_z, int n_y, int n_z,
                          const Member_Factor_Limits* limits);