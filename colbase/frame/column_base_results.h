// The results of the column-base calculation as the column-base record keeps them: the column
// section in the plate system, three section values, one result block per load combination and
// the governing values over all combinations. The calculation (colbase/plate/column_base_calc.h)
// writes them; the output list and the foundation design read them after it returned 0. None of
// them goes to the input file.
//
// Units: cm, kN, kNcm, kN/cm²; plate moments and shear forces per cm of plate width (kNcm/cm,
// kN/cm); the plate sizes of a combination in mm as the record gives them.
#pragma once

#include "colbase/plate/column_weld_design.h"
#include "colbase/plate/shear_key_design.h"

constexpr int kColumn_Base_Max_Nodes = 50;      // nodes and wall lines of the FE geometry
constexpr int kColumn_Base_Result_Slots = 10;   // one result block per load combination
constexpr int kColumn_Base_Anchor_Slots = 60;   // the record's anchor capacity
constexpr int kAnchor_Shear_Values = 4;

// The column section as the plate model sees it. Invariant: node_count and line_count within
// 0..50; line_start and line_end index the nodes (from 0); coordinates from the plate corner
// (the plate's a/2 and b/2 added) in the plate's FE system.
struct Column_Base_FE_Geometry {
  int node_count;
  int line_count;
  float node_x[kColumn_Base_Max_Nodes];
  float node_y[kColumn_Base_Max_Nodes];
  float thickness[kColumn_Base_Max_Nodes];
  int line_start[kColumn_Base_Max_Nodes];
  int line_end[kColumn_Base_Max_Nodes];
};

// Section values of the column section as its solver leaves them (cm⁴, cm⁴, cm²). Nothing in
// the output reads them.
struct Column_Base_Section_Values {
  float I_2;
  float I_1;
  float A;
};

// The results of one load combination. Anchor arrays hold the record's anchors in order; an
// anchor force is negative in tension and 0 without tension.
struct Column_Base_Combination_Result {
  // 1. the plate
  int anchor_count;
  float b, a;                  // plate width and length, mm
  // 2., 3. concrete pressure and its limits
  float p_max;                 // largest element pressure
  float zul_sigma_B;           // beta_R / gamma_c
  float zul_sigma_BT;          // allowed partial-area pressure
  // 4. plate stresses from the largest principal moment and the largest shear force
  float sigma_plate_M;         // 6 M / t²
  float sigma_plate_Q;         // 1.5 Q / t
  // 5. the governing element of the moment-shear interaction
  float m_gov, q_gov, w_red_gov, sigma_gov;
  // 6. steel strengths
  float sigma_Rd_column, sigma_Rd_plate, tau_Rd_plate;
  // 7. the bedded area
  float sigma_B_mean;          // mean pressure over the bedded area
  float bedded_area;           // A_d, cm²; 0 when nothing presses
  float share_over_B;          // per cent of A_d above zul sigma_B
  float share_over_BT;         // per cent of A_d above zul sigma_B,T
  // 8. anchors and plate forces
  float anchor_force[kColumn_Base_Anchor_Slots];   // Z_d
  float max_m;                 // largest principal plate moment
  float q_at_max_m;            // shear force in the element of max_m
  float max_q;                 // largest shear force
  float Z_Rd[kColumn_Base_Anchor_Slots];
  float utilisation[kColumn_Base_Anchor_Slots];    // |Z_d / Z_R,d|
  // 9. per anchor: bending resistance V_b (kN), shear stiffness k_a, 6 d and 8 d (m); zeros
  //    for an anchor in tension
  double anchor_shear[kColumn_Base_Anchor_Slots][kAnchor_Shear_Values];
  // 10.
  float E_concrete;
  // 11. the shear key
  double shear_key_f_yd;       // f_y,k / gamma_M of the key steel
  double shear_key_weld_strength;
  int shear_present;           // 0 when both horizontal forces vanish
  int shear_key_status;        // status of the key design (colbase/plate/shear_key_design.h)
  Shear_Key_Result shear_key;
  // 12. sliding
  double H_d_res;              // resultant horizontal force
  double H_R_d;                // friction resistance 0.5 D / gamma_g
  // 13., 14. the column-to-plate welds: the line-wise design (sections other than I, box and
  //    tube) and the closed designs, with the status of whichever ran (1 when the welds of a
  //    section of two or more closed cells cannot be designed)
  Weld_Line_Result weld_lines;
  Weld_Design_Result welds;
  int weld_status;
};

// The governing values per anchor over all combinations, anchor i at index i: the largest
// tension (the smallest force, from 1.0e8), the largest resistance and utilisation. Every field
// is one array over the anchor slots, each with its rule in the envelope's table
// (colbase/plate/column_base_envelope.h), which the build checks.
struct Column_Base_Anchor_Envelope {
  float anchor_force[kColumn_Base_Anchor_Slots];
  float Z_Rd[kColumn_Base_Anchor_Slots];
  float utilisation[kColumn_Base_Anchor_Slots];
};

// The governing values over all combinations. Reset at the start of every calculation; the
// "combination" fields are 1-based numbers of the governing combination (0 before any).
struct Column_Base_Envelope {
  // copied from the first combination after the loop
  int anchor_count;
  float zul_sigma_B, zul_sigma_BT;
  float sigma_Rd_plate, tau_Rd_plate;
  // the column weld's strength
  double alpha_w, sigma_wRd;
  // largest values (bedded area from -1.0)
  float bedded_area, p_max, sigma_B_mean, share_over_B, share_over_BT;
  float sigma_plate_M, sigma_plate_Q;
  float max_m, q_at_max_m, max_q;
  // the interaction values of the combination with the largest interaction stress
  float m_gov, q_gov, w_red_gov, sigma_gov;
  // per anchor (the four groups from here to the shear key fold by the tables of
  // colbase/plate/column_base_envelope.h)
  Column_Base_Anchor_Envelope anchors;
  // the closed weld designs: thicknesses by maximum, their limits by minimum (from 1.0e100),
  // comparison stresses by maximum, the others by largest magnitude with their sign
  Weld_Design_Result welds;
  int welds_combination[2];    // governing combination of a_1 and a_2
  // per wall line: a by maximum, a_max by minimum (from 1.0e100), sigma_perp and tau by largest
  // magnitude with sign, sigma_v by maximum
  Weld_Line_Result weld_lines;
  int weld_lines_combination[kWeld_Max_Lines];
  // the shear key: every value by largest magnitude with its sign, a_max by smallest (from
  // 1.0e100); the key length and the weld thickness with their governing combination
  Shear_Key_Result shear_key;
  int shear_key_length_combination;
  int shear_key_weld_combination;
  // sliding: the pair of the combination with the largest H_d,res / H_R,d
  double H_d_res, H_R_d;
};

// The result part of the column-base record.
struct Column_Base_Results {
  Column_Base_FE_Geometry fe_geometry;
  Column_Base_Section_Values section_values;
  Column_Base_Combination_Result combinations[kColumn_Base_Result_Slots];
  Column_Base_Envelope envelope;
};
