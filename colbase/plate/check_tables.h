// The check texts of one load combination (or of the governing values over all combinations)
// in the column-base output list: the column-to-plate welds, the concrete pressure with the
// plate stresses and the anchor forces, and the shear key or, without one, the sliding check.
// Each check that is not met is written in bold and adds one problem line, beginning with the
// combination number, to the problem list, whose length decides the verdict of the list.
//
// Units of the results: cm, kN, kNcm, kN/cm²; lengths are printed in mm.
#pragma once

#include <stdio.h>

#include "colbase/frame/column_base_record.h"

// The problem lines of one output list. Invariant: count <= kCapacity; every text is terminated
// within its 130 bytes (a longer one is cut) and ends with its own line end.
struct Problem_List {
  static constexpr int kCapacity = 1000;
  static constexpr int kSize = 130;
  char text[kCapacity][kSize];
  int count;
};
// Appends the formatted line; dropped when the list is full or null.
void Add_Problem(Problem_List* list, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The closed cells of the column section as its last solver run left them: their number and, per wall
// line, its cell value (0 for a wall that belongs to no closed cell).
struct Column_Cells {
  int count;
  float line_value[kWeld_Max_Lines];
};
Column_Cells Column_Cells_Of_Solver();

// Where the governing values come from: per check the combination (1-based, 0 when none) whose
// values the governing block prints, each group of a comparison from one combination, so that a
// comparison stress stands beside the stresses it is formed from. Welds and wall lines by the
// comparison stress (the all-round weld of a tube by the larger of its two), the anchors by
// their utilisation, the plate moment with its shear force, the plate's interaction, the
// friction by H_d,res / H_R,d, the shear key's bearing pressures, flange, connection section and
// weld by their stress compared; the single pressure values each by its own maximum.
struct Envelope_Sources {
  int weld[2];
  int weld_line[kWeld_Max_Lines];
  int bedded_area, p_max, sigma_B_mean, share_over_B, share_over_BT;
  int max_m, max_q, interaction;
  int anchor[kColumn_Base_Anchor_Slots];
  int friction;
  int key_Bx, key_By, key_flange, key_connection, key_weld;
};
Envelope_Sources Get_Envelope_Sources(const Column_Base_Record* record);

// The governing values as one result block, so that the writers treat them like a combination:
// the envelope's values, and where it keeps none those of the first combination (steel
// strengths, concrete modulus, key strengths); a shear force is present when it is in any
// combination; the key status is the first failure status (1 to 3) of any combination. The
// stresses of a comparison are those of its source combination (Get_Envelope_Sources).
Column_Base_Combination_Result Envelope_As_Combination(const Column_Base_Record* record);

// The three writers. k is the combination number 1..n, or 0 for the governing values (every
// printed value underlined, no "siehe LK", each value or comparison followed by the combination
// it comes from, "(LK n)"). Problem lines go to problems (none when null).
void Write_OLI_Weld_Checks(FILE* oli, const Column_Base_Record* record, const Column_Cells& cells,
                           const Column_Base_Combination_Result& result, int k, Problem_List* problems);
void Write_OLI_Pressure_Checks(FILE* oli, const Column_Base_Record* record,
                               const Column_Base_Combination_Result& result, int k, Problem_List* problems);
void Write_OLI_Shear_Checks(FILE* oli, const Column_Base_Record* record,
                            const Column_Base_Combination_Result& result, int k, Problem_List* problems);
