// The envelope of the load combinations: start, fold, finiteness check and copy, the four groups
// by their tables.
#include "colbase/plate/column_base_envelope.h"

#include <algorithm>
#include <cmath>

#include "common/oli/error_list.h"

namespace {

// Whether value replaces kept under fold (strictly beyond it: a tie keeps the earlier one).
bool Governs(Envelope_Fold fold, double value, double kept) {
  switch (fold) {
    case kFold_Max:
      return value > kept;
    case kFold_Min:
      return value < kept;
    case kFold_Magnitude:
      return std::fabs(value) > std::fabs(kept);
    case kFold_Least_Magnitude:
      return std::fabs(value) < std::fabs(kept);
  }
  return false;
}

// Folds one value; when it governs it sets the combination number of its slot among numbers (the
// group's number fields by slot) to number.
template <class Value>
void Fold_Value(Value& kept, Value value, Envelope_Fold fold, int slot, int* const numbers[], int number) {
  if (!Governs(fold, value, kept)) return;
  kept = value;
  if (slot != kNo_Number) *numbers[slot] = number;
}

// A block of single values (closed welds, shear key) by its table.
template <class Block, std::size_t N>
void Fold_Block(Block& kept, const Block& value, const Envelope_Field<Block, double> (&fields)[N],
                int* const numbers[], int number) {
  for (const auto& f : fields) Fold_Value(kept.*f.field, value.*f.field, f.fold, f.number, numbers, number);
}

template <class Block, std::size_t N>
bool Block_Finite(const Block& block, const Envelope_Field<Block, double> (&fields)[N]) {
  for (const auto& f : fields)
    if (!std::isfinite(block.*f.field)) return false;
  return true;
}

}  // namespace

void Reset_Envelope(Column_Base_Envelope& e) {
  e = {};
  e.bedded_area = -1.0f;  // so that a combination without pressure (A_d = 0) governs it
  for (const auto& f : kAnchor_Envelope_Fields) std::fill_n(e.anchors.*f.kept, kColumn_Base_Anchor_Slots, f.start);
  for (const auto& f : kClosed_Weld_Envelope_Fields) e.welds.*f.field = f.start;
  for (const auto& f : kWeld_Line_Envelope_Fields) std::fill_n(e.weld_lines.*f.field, kWeld_Max_Lines, f.start);
  for (const auto& f : kShear_Key_Envelope_Fields) e.shear_key.*f.field = f.start;
}

void Fold_Into_Envelope(Column_Base_Envelope& e, const Column_Base_Combination_Result& cr, int number,
                        bool closed_welds, bool line_welds, int line_count) {
  // 1. the pressure and the plate stresses, each by its largest value
  e.bedded_area = std::max(e.bedded_area, cr.bedded_area);
  e.p_max = std::max(e.p_max, cr.p_max);
  e.sigma_B_mean = std::max(e.sigma_B_mean, cr.sigma_B_mean);
  e.share_over_B = std::max(e.share_over_B, cr.share_over_B);
  e.share_over_BT = std::max(e.share_over_BT, cr.share_over_BT);
  e.sigma_plate_M = std::max(e.sigma_plate_M, cr.sigma_plate_M);
  e.sigma_plate_Q = std::max(e.sigma_plate_Q, cr.sigma_plate_Q);
  e.max_q = std::max(e.max_q, cr.max_q);
  // 2. the largest plate moment keeps the shear force of its element, and the largest
  //    interaction stress the moment, shear force and moment of resistance it was formed from:
  //    values of one element, not each by itself
  if (cr.max_m > e.max_m) {
    e.max_m = cr.max_m;
    e.q_at_max_m = cr.q_at_max_m;
  }
  if (cr.sigma_gov > e.sigma_gov) {
    e.m_gov = cr.m_gov;
    e.q_gov = cr.q_gov;
    e.w_red_gov = cr.w_red_gov;
    e.sigma_gov = cr.sigma_gov;
  }
  // 3. the four groups by their tables, each number field by its slot as named at the table
  const int anchors = std::min(cr.anchor_count, kColumn_Base_Anchor_Slots);
  for (int i = 0; i < anchors; ++i)
    for (const auto& f : kAnchor_Envelope_Fields)
      Fold_Value((e.anchors.*f.kept)[i], (cr.*f.value)[i], f.fold, kNo_Number, nullptr, number);
  if (closed_welds) {
    int* const numbers[] = {&e.welds_combination[0], &e.welds_combination[1]};
    Fold_Block(e.welds, cr.welds, kClosed_Weld_Envelope_Fields, numbers, number);
  }
  if (line_welds) {
    for (int i = 0; i < line_count && i < kWeld_Max_Lines; ++i) {
      int* const numbers[] = {&e.weld_lines_combination[i]};
      for (const auto& f : kWeld_Line_Envelope_Fields)
        Fold_Value((e.weld_lines.*f.field)[i], (cr.weld_lines.*f.field)[i], f.fold, f.number, numbers, number);
    }
  }
  int* const key_numbers[] = {&e.shear_key_length_combination, &e.shear_key_weld_combination};
  Fold_Block(e.shear_key, cr.shear_key, kShear_Key_Envelope_Fields, key_numbers, number);
  // 4. sliding: the pair of the largest ratio H_d,res / H_R,d, the two of one combination
  const double ratio = cr.H_R_d != 0.0 ? cr.H_d_res / cr.H_R_d : 0.0;
  const double kept = e.H_R_d != 0.0 ? e.H_d_res / e.H_R_d : -1.0;
  if (ratio > kept) {
    e.H_d_res = cr.H_d_res;
    e.H_R_d = cr.H_R_d;
  }
}

bool Combination_Finite(const Column_Base_Combination_Result& cr, int anchor_count) {
  if (!All_Finite({cr.p_max, cr.zul_sigma_B, cr.zul_sigma_BT, cr.sigma_plate_M, cr.sigma_plate_Q, cr.m_gov,
                   cr.q_gov, cr.w_red_gov, cr.sigma_gov, cr.sigma_Rd_column, cr.sigma_Rd_plate, cr.tau_Rd_plate,
                   cr.sigma_B_mean, cr.bedded_area, cr.share_over_B, cr.share_over_BT, cr.max_m, cr.q_at_max_m,
                   cr.max_q, cr.E_concrete, cr.shear_key_f_yd, cr.shear_key_weld_strength, cr.H_d_res, cr.H_R_d}))
    return false;
  for (int i = 0; i < anchor_count && i < kColumn_Base_Anchor_Slots; ++i) {
    for (const auto& f : kAnchor_Envelope_Fields)
      if (!std::isfinite((cr.*f.value)[i])) return false;
    // the anchor's shear values: no envelope value, kept per combination only
    for (double value : cr.anchor_shear[i])
      if (!std::isfinite(value)) return false;
  }
  for (const auto& f : kWeld_Line_Envelope_Fields)
    for (double value : cr.weld_lines.*f.field)
      if (!std::isfinite(value)) return false;
  return Block_Finite(cr.shear_key, kShear_Key_Envelope_Fields) && Block_Finite(cr.welds, kClosed_Weld_Envelope_Fields);
}

void Copy_Envelope_Groups(const Column_Base_Envelope& e, Column_Base_Combination_Result* r) {
  for (const auto& f : kAnchor_Envelope_Fields)
    std::copy_n(e.anchors.*f.kept, kColumn_Base_Anchor_Slots, r->*f.value);
  for (const auto& f : kClosed_Weld_Envelope_Fields) r->welds.*f.field = e.welds.*f.field;
  for (const auto& f : kWeld_Line_Envelope_Fields)
    std::copy_n(e.weld_lines.*f.field, kWeld_Max_Lines, r->weld_lines.*f.field);
  for (const auto& f : kShear_Key_Envelope_Fields) r->shear_key.*f.field = e.shear_key.*f.field;
}

void Copy_Anchor_Values(const Column_Base_Combination_Result& source, int i, Column_Base_Combination_Result* r) {
  for (const auto& f : kAnchor_Envelope_Fields) (r->*f.value)[i] = (source.*f.value)[i];
}
