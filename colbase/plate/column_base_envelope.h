// The envelope of the load combinations (Column_Base_Envelope, colbase/frame/column_base_results.h):
// its start before the first combination, the fold of one combination into it, the check that a
// combination's values are finite numbers, and the copy of the envelope into the result block
// that the writers print as the governing values.
//
// Four groups are described field by field by a table below: the per-anchor values, the closed
// weld designs, the wall lines of the line-wise weld design and the shear key. The start, the
// fold, the finiteness check and the copy walk these tables. Invariant of every table: it lists
// each field of its group exactly once (the static_asserts under it), so a field added to a group
// without its row does not build. What is not a rule of one field stays written out in
// Fold_Into_Envelope: the plate moment with its shear force, the interaction values of one
// element, the sliding pair, and the values copied from the first combination.
#pragma once

#include <cstddef>
#include <iterator>

#include "colbase/frame/column_base_results.h"

// How the values of the combinations fold into the kept value. A new value replaces the kept one
// only when it is strictly beyond it, so on a tie the earlier combination stays.
enum Envelope_Fold {
  kFold_Max,              // the largest value
  kFold_Min,              // the smallest value
  kFold_Magnitude,        // the value of largest magnitude, with its sign
  kFold_Least_Magnitude,  // the value of smallest magnitude, with its sign
};

// A field that carries no governing combination number.
constexpr int kNo_Number = -1;

// One field of a result block that the envelope keeps in a block of the same type: Member is
// double for a block of single values (closed welds, shear key), double[kWeld_Max_Lines] for the
// wall lines. number is the slot of the governing combination number the field sets when its
// value governs (the slots of each group are named beside its table), or kNo_Number.
template <class Block, class Member>
struct Envelope_Field {
  Member Block::*field;
  Envelope_Fold fold;
  double start;  // the value before the first combination
  int number;
  const char* name;
};

// One per-anchor value: its array in the combination's results and in the envelope.
struct Anchor_Envelope_Field {
  float (Column_Base_Combination_Result::*value)[kColumn_Base_Anchor_Slots];
  float (Column_Base_Anchor_Envelope::*kept)[kColumn_Base_Anchor_Slots];
  Envelope_Fold fold;
  float start;
  const char* name;
};

// Whether the rows of a table name pairwise different fields (get gives a row's field).
template <class Row, std::size_t N, class Get>
constexpr bool Envelope_Fields_Distinct(const Row (&rows)[N], Get get) {
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = i + 1; j < N; ++j)
      if (get(rows[i]) == get(rows[j])) return false;
  return true;
}

// 1. per anchor, anchors 0 .. anchor_count - 1 of a combination: the largest tension is the
//    smallest (most negative) force. The governing block takes all of them from the combination
//    of the anchor's largest utilisation (Envelope_As_Combination).
inline constexpr Anchor_Envelope_Field kAnchor_Envelope_Fields[] = {
    {&Column_Base_Combination_Result::anchor_force, &Column_Base_Anchor_Envelope::anchor_force, kFold_Min, 1.0e8f,
     "anchor_force"},
    {&Column_Base_Combination_Result::Z_Rd, &Column_Base_Anchor_Envelope::Z_Rd, kFold_Max, 0.0f, "Z_Rd"},
    {&Column_Base_Combination_Result::utilisation, &Column_Base_Anchor_Envelope::utilisation, kFold_Max, 0.0f,
     "utilisation"},
};
static_assert(sizeof(Column_Base_Anchor_Envelope) ==
                  std::size(kAnchor_Envelope_Fields) * sizeof(float[kColumn_Base_Anchor_Slots]),
              "every per-anchor value of the envelope has its row");
static_assert(Envelope_Fields_Distinct(kAnchor_Envelope_Fields, [](const auto& row) { return row.kept; }) &&
              Envelope_Fields_Distinct(kAnchor_Envelope_Fields, [](const auto& row) { return row.value; }));

// 2. the closed weld designs (sections I, box and tube), in the order of Weld_Design_Result. The
//    thicknesses carry their combination: slot 0 is welds_combination[0] (a_1), slot 1
//    welds_combination[1] (a_2).
using Closed_Weld_Field = Envelope_Field<Weld_Design_Result, double>;
inline constexpr Closed_Weld_Field kClosed_Weld_Envelope_Fields[] = {
    {&Weld_Design_Result::a_1, kFold_Max, 0.0, 0, "a_1"},
    {&Weld_Design_Result::a_2, kFold_Max, 0.0, 1, "a_2"},
    {&Weld_Design_Result::a_1_max, kFold_Min, 1.0e100, kNo_Number, "a_1_max"},
    {&Weld_Design_Result::a_2_max, kFold_Min, 1.0e100, kNo_Number, "a_2_max"},
    {&Weld_Design_Result::sigma_perp_1, kFold_Magnitude, 0.0, kNo_Number, "sigma_perp_1"},
    {&Weld_Design_Result::tau_1, kFold_Magnitude, 0.0, kNo_Number, "tau_1"},
    {&Weld_Design_Result::sigma_v_1, kFold_Max, 0.0, kNo_Number, "sigma_v_1"},
    {&Weld_Design_Result::sigma_perp_2, kFold_Magnitude, 0.0, kNo_Number, "sigma_perp_2"},
    {&Weld_Design_Result::tau_2, kFold_Magnitude, 0.0, kNo_Number, "tau_2"},
    {&Weld_Design_Result::sigma_v_2, kFold_Max, 0.0, kNo_Number, "sigma_v_2"},
};
static_assert(sizeof(Weld_Design_Result) == std::size(kClosed_Weld_Envelope_Fields) * sizeof(double),
              "every value of the closed weld design has its row");
static_assert(Envelope_Fields_Distinct(kClosed_Weld_Envelope_Fields, [](const auto& row) { return row.field; }));

// 3. the wall lines of the line-wise weld design, each line by itself, in the order of
//    Weld_Line_Result. The thickness carries its combination: slot 0 is the line's
//    weld_lines_combination[i].
using Weld_Line_Field = Envelope_Field<Weld_Line_Result, double[kWeld_Max_Lines]>;
inline constexpr Weld_Line_Field kWeld_Line_Envelope_Fields[] = {
    {&Weld_Line_Result::a, kFold_Max, 0.0, 0, "a"},
    {&Weld_Line_Result::a_max, kFold_Min, 1.0e100, kNo_Number, "a_max"},
    {&Weld_Line_Result::sigma_perp, kFold_Magnitude, 0.0, kNo_Number, "sigma_perp"},
    {&Weld_Line_Result::tau, kFold_Magnitude, 0.0, kNo_Number, "tau"},
    {&Weld_Line_Result::sigma_v, kFold_Max, 0.0, kNo_Number, "sigma_v"},
};
static_assert(sizeof(Weld_Line_Result) == std::size(kWeld_Line_Envelope_Fields) * sizeof(double[kWeld_Max_Lines]),
              "every value of a wall line has its row");
static_assert(Envelope_Fields_Distinct(kWeld_Line_Envelope_Fields, [](const auto& row) { return row.field; }));

// 4. the shear key, in the order of Shear_Key_Result: every value by its magnitude, the weld's
//    limit by the smallest. The key length and the weld thickness carry their combination: slot
//    0 is shear_key_length_combination, slot 1 shear_key_weld_combination.
using Shear_Key_Field = Envelope_Field<Shear_Key_Result, double>;
inline constexpr Shear_Key_Field kShear_Key_Envelope_Fields[] = {
    {&Shear_Key_Result::l, kFold_Magnitude, 0.0, 0, "l"},
    {&Shear_Key_Result::sigma_Bx, kFold_Magnitude, 0.0, kNo_Number, "sigma_Bx"},
    {&Shear_Key_Result::sigma_By, kFold_Magnitude, 0.0, kNo_Number, "sigma_By"},
    {&Shear_Key_Result::M_y, kFold_Magnitude, 0.0, kNo_Number, "M_y"},
    {&Shear_Key_Result::M_z, kFold_Magnitude, 0.0, kNo_Number, "M_z"},
    {&Shear_Key_Result::sigma, kFold_Magnitude, 0.0, kNo_Number, "sigma"},
    {&Shear_Key_Result::tau, kFold_Magnitude, 0.0, kNo_Number, "tau"},
    {&Shear_Key_Result::sigma_v, kFold_Magnitude, 0.0, kNo_Number, "sigma_v"},
    {&Shear_Key_Result::m_Fl, kFold_Magnitude, 0.0, kNo_Number, "m_Fl"},
    {&Shear_Key_Result::sigma_Fl, kFold_Magnitude, 0.0, kNo_Number, "sigma_Fl"},
    {&Shear_Key_Result::tau_Fl, kFold_Magnitude, 0.0, kNo_Number, "tau_Fl"},
    {&Shear_Key_Result::sigma_v_Fl, kFold_Magnitude, 0.0, kNo_Number, "sigma_v_Fl"},
    {&Shear_Key_Result::a, kFold_Magnitude, 0.0, 1, "a"},
    {&Shear_Key_Result::a_max, kFold_Least_Magnitude, 1.0e100, kNo_Number, "a_max"},
    {&Shear_Key_Result::sigma_w_1, kFold_Magnitude, 0.0, kNo_Number, "sigma_w_1"},
    {&Shear_Key_Result::tau_w_1, kFold_Magnitude, 0.0, kNo_Number, "tau_w_1"},
    {&Shear_Key_Result::sigma_v_w_1, kFold_Magnitude, 0.0, kNo_Number, "sigma_v_w_1"},
    {&Shear_Key_Result::sigma_w_2, kFold_Magnitude, 0.0, kNo_Number, "sigma_w_2"},
    {&Shear_Key_Result::tau_w_2, kFold_Magnitude, 0.0, kNo_Number, "tau_w_2"},
    {&Shear_Key_Result::sigma_v_w_2, kFold_Magnitude, 0.0, kNo_Number, "sigma_v_w_2"},
};
static_assert(sizeof(Shear_Key_Result) == std::size(kShear_Key_Envelope_Fields) * sizeof(double),
              "every value of the shear key has its row");
static_assert(Envelope_Fields_Distinct(kShear_Key_Envelope_Fields, [](const auto& row) { return row.field; }));

// The envelope before the first combination: every value 0 and every combination number 0,
// except the start values of the tables and the bedded area, which starts at -1.0 so that a
// combination without pressure (A_d = 0) still governs it. e written.
void Reset_Envelope(Column_Base_Envelope& e);

// Folds the results cr of the combination numbered number (1-based) into e (read and written):
// the tables' fields by their rules, the anchors 0 .. cr.anchor_count - 1, the closed welds only
// when closed_welds (sections I, box, tube), the wall lines 0 .. line_count - 1 only when
// line_welds (the line-wise design ran); the shear key always.
void Fold_Into_Envelope(Column_Base_Envelope& e, const Column_Base_Combination_Result& cr, int number,
                        bool closed_welds, bool line_welds, int line_count);

// Whether every value of cr that the list prints is a finite number: the single values, the
// per-anchor values and the anchors' shear values of anchors 0 .. anchor_count - 1, and every
// field of the closed weld, wall line and shear key blocks. Values within the single-precision
// range (a plate of 3.4e38 mm, a factor of 1e-45) can make a stress, a moment of resistance or a
// utilisation overflow; such a result is no check.
bool Combination_Finite(const Column_Base_Combination_Result& cr, int anchor_count);

// The envelope's four groups into *r (written), the block the writers print as the governing
// values: the per-anchor values of every anchor slot, the closed weld, wall line and shear key
// blocks whole.
void Copy_Envelope_Groups(const Column_Base_Envelope& e, Column_Base_Combination_Result* r);

// Every per-anchor value of anchor i (0-based, below kColumn_Base_Anchor_Slots) of source into
// *r (written), so that the values of one anchor row come from one combination.
void Copy_Anchor_Values(const Column_Base_Combination_Result& source, int i, Column_Base_Combination_Result* r);
