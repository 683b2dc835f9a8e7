// Proof type 15, internal interfaces between the design check, the output list and its
// graphic pages: the unit factors of the load table, the utilisation of one working row,
// the body and the stress table of the list, and the graphic pages (section description,
// geometric values, line diagrams of unit and extreme results).
#pragma once

#include <stdio.h>

#include "typcheck/thinwall/thin_walled_stress.h"

// Unit factors of a load table's unit system. Invariant: forces to kN, moments to kNcm,
// bimoments to kNcm², section lengths from cm to the unit's length; the moment factor is the
// force factor times the unit's length in cm, the bimoment factor the force factor times its
// square. Unit systems outside 0..4 take the factors of 0 ("kN,m ").
struct Unit_Factors_15 {
  double force, moment, bimoment, length;
};
Unit_Factors_15 Get_Unit_Factors_15(int unit_system);

// 1 when an axes field of the load table means the m,n system (the forces are rotated into
// the principal axes by the check): 1, and 0, the value of the default record, which the
// loads sheet labels "m,n" as well. 2 and every other value: already principal axes.
int Axes_Are_m_n_15(int axes);

// 1 when the section analysis of the last Nachweis_15 succeeded (g_imported_section, the
// solver results and g_coefficients_15 then describe the record's section), even when the
// check then stopped at an input error of the material or the safety factor (return 1); 0
// otherwise. The section picture can draw the section on this, before gamma_M is entered.
int Section_Analysed_15();

// Utilisation of working row `row` (0..63) from the row's extreme stresses as the check left
// them: the largest of |σ|/σR,d, |τ|/τR,d and |σv|/limit, limit = σv,R,d when |σ| > 0.8·σR,d
// and 1.1·σv,R,d otherwise (DIN 18800-1, elastic-elastic). A strength of 0.0001 kN/cm² or less
// gives the failed-check value of Calc_Utilisation_Ratio. Reads results only.
float Row_Utilisation_15(const Results_Part_15& results, int row);

// The body of the list (the writer passes n = 1): library mask, section heading and type,
// the graphic pages chosen by the list layout, and, with load cases, the stress table with
// the verdict and the extreme diagrams. Nothing without a file. Reads the record, the solver
// results and g_point_results_15 of the last check.
void Write_OLI_Body_15(FILE* list, Nachweis_Record_15* record, int n);

// The table block: material data, reference of the forces, one double line per load case and
// the envelope rows. Returns the largest utilisation of the printed rows in *max_utilisation
// and raises the stored row utilisations to the recomputed ones. Nothing without a file or
// for n < 1.
void Write_OLI_Stress_Table_15(Nachweis_Record_15* record, FILE* list, double* max_utilisation,
                               int n);

// Graphic pages, see thin_walled_graphics.cpp. Kinds of the line diagrams: 1 unit shear flow
// of Qm, 2 of Qn, 3 circulating flow of Mt, 4 shear stress of Qm, 5 of Qn, 6 edge shear stress
// of Mt, 7 warping ordinates, -1 extreme normal stress, -2 extreme shear stress, -3 extreme
// comparison stress, -4 extreme utilisation.
void Write_OLI_Nodes_Lines(FILE* list);
void Write_OLI_Section_Values(FILE* list);
void Write_OLI_Value_Label(FILE* list, double x, double y, const char* label,
                           const char* value_format, const char* unit, int exponent,
                           double value);
void Write_OLI_Line_Results(FILE* list, int kind);
double Write_OLI_Line_Diagrams(FILE* list, int kind, double size);
void Write_OLI_Line_Tables(FILE* list, int kind);

// The scale value of a line-diagram kind (the value its table is scaled by, and the value the
// diagram draws one box unit long): see Write_OLI_Line_Tables.
double Line_Scale_Value_15(int kind);
