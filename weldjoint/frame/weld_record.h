// The record of the welded end-plate connection (proof type 27) and the program-wide working
// values of its weld layout: the weld-dimension table, the two layout flags, the series letter
// handed to the profile database and the five dimensions of the current profile.
//
// Units: lengths in mm, forces in kN, moments in kNm, stresses in N/mm² unless a field says
// otherwise; the result part holds section values in cm, cm², cm³, cm⁴ (see the weld check).
#pragma once

#include <stdint.h>
#include <stdio.h>

#include "common/steel/steel_grades.h"

// Profile kinds as the record stores them; dialogs, drawing and check use kind + 1 (1 to 8).
enum Weld_Profile_Kind_27 : int32_t {
  kKind_I_27 = 0,        // "Doppel-T"
  kKind_MSH_27 = 1,      // rectangular hollow section
  kKind_U_27 = 2,
  kKind_T_27 = 3,
  kKind_Angle_27 = 4,    // "Winkel"
  kKind_Tube_27 = 5,     // "Rundrohr"
  kKind_Flat_27 = 6,     // "Flachstahl"
  kKind_Round_27 = 7,    // "Rundstahl"
};
constexpr int kProfile_Kinds_27 = 8;
constexpr int kWelds_27 = 8;
constexpr int kGrade_User_27 = kSpecialMaterial;  // "benutzerdefiniert"

// One weld layout. Invariant: lw and aw are indexed 1 to 8 (slot 0 unused, kept 0); name is
// terminated within its 50 bytes. The aux fields are derived and never stored in the input file.
struct Weld_Layout_Block {
  int32_t profile_kind;      // 0..7, see Weld_Profile_Kind_27 (taken unchanged from the file)
  int32_t rolled;            // 1 rolled profile from the database, else plate girder / dimensions
  char name[50];
  float h, b, tf, tw, r;     // profile dimensions
  int32_t weld_arrangement;  // 1 "Einzelnähte", 2 "umlaufend"
  int32_t end_craters;       // 1 present, 2 none
  int32_t calc_mode;         // 0 "Nachweis", 1 "Bemessung"
  float plate_thickness;     // t_p of the end plate
  float layout_aux_1;        // (b - tw - 2 r) / 2
  float layout_aux_2;        // h - 2 tf - 2 r (T section: h - tf - r)
  float aw_start;            // a_w entered for the whole connection
  float lw[kWelds_27 + 1];   // l_w1 .. l_w8 in [1..8]
  float aw[kWelds_27 + 1];   // a_w1 .. a_w8 in [1..8]
  float layout_aux_3[kWelds_27];  // available (default) lengths of the eight welds
};

// The component. Invariant: the two names are terminated within their fields; profile_name is
// blank-padded to 16 characters when it comes from the profile database. The record is zero at
// start; the default image is copied over it only when an input file cannot be read.
struct Nachweis_Record_27 {
  // 1. head, not stored; the last three belong to the profile input of the geometry dialog
  int32_t head_0;
  int32_t profile_state_a;
  int32_t profile_state_b;
  int32_t profile_state_c;
  // 2.-4. profile
  char profile_name[17];
  char profile_name_2[33];
  double dim_h, dim_b, dim_tf, dim_tw, dim_r;
  // 5.-6. materials
  int32_t grade_profile;  // Steel_Grade row of the choice list, or kGrade_User_27
  int32_t grade_weld;
  float E_profile_user, fy_profile_user, fy40_profile_user;
  float E_weld_user, fy_weld_user, alpha_w_user;
  // 7. material block, carried but unused
  float material_block[6];
  char material_grade_name_1[21];
  char material_grade_name_2[21];
  // 8. loads
  float gamma_M;
  float N_d;              // kN, negative is compression
  float Vz_d, Vy_d;       // kN
  float Mz_d, My_d, Mx_d; // kNm
  float contact_percent;  // share of a compressive N_d transferred by contact, %
  // 9.-10. weld layouts: working copy and saved copy
  Weld_Layout_Block layout;
  Weld_Layout_Block layout_saved;
  // 11. results, written by the weld check, read by the output list and the drawing
  float A;
  float I_y, I_z;
  float I_T;
  float W_y_closed_form;
  float W_z;
  float W_y, W_y_bottom;
  float W_z_pos, W_z_neg;
  float W_T;
  float torsion_factor_I, torsion_factor_W;
  float t_f, t_w;  // mm
  float alpha_axes, y_s, z_s;
  float S_y, S_z, S_flange, S_root;
  float sigma_R_d, tau_R_d;
  float sigma_max, sigma_min, tau_max, tau_T, sigma_v;
  float tau_w_max_y, tau_w_max_z;
  float tau_yw_max_y, tau_yw_max_z, tau_zw_max_y, tau_zw_max_z;
  float sigma_vw_max_y, sigma_vw_max_z;
  float point_sigma_max[2], point_sigma_min[2], point_tau_max[2], point_sigma_v[2];
  float util_sigma, util_tau, util_sigma_v;
  float aw;  // mm
  float l_w;
  float sum_l_w;
  float y_w, z_w;
  float A_w;
  float I_yw, I_zw, I_yzw;
  float W_yw, W_zw;
  float I_web_w;
  float W_Tw, I_Tw;
  float I_eta_w, I_zeta_w;
  float alpha_axes_w;
  float y_sw, z_sw;
  float S_web_w[2];
  float sigma_w_R_d, alpha_w;
  float sigma_w_max_y, sigma_w_max_z, sigma_w_min_y, sigma_w_min_z;
  float sigma_w_max, sigma_w_min, sigma_vw_max, tau_w_max, tau_Tw, tau_yw_max, tau_zw_max;
  float util_w_sigma, util_w_tau, util_w_v;
  float f_y;
  float f_y_weld;
  float A_tau_yw, A_tau_zw;
};

// The five dimensions of the current profile (mm), written by the profile sheets and the
// geometry dialog, read by the weld layout rules and the default weld lengths.
struct Profile_Dimensions_27 {
  double h, r, b, tf, tw;
};

// Slots of Weld_Dimension_Table: thicknesses 0..7 and lengths 8..15 in the seam order of the
// weld-group computation (not the numbering 1 to 8 of the layout).
constexpr int kWeld_Table_Slots_27 = 16;
constexpr int kAw_Slot_Of_Weld_27[kWelds_27 + 1] = {-1, 6, 4, 5, 2, 3, 0, 1, 7};
constexpr int kLw_Slot_Of_Weld_27[kWelds_27 + 1] = {-1, 14, 13, 12, 11, 10, 9, 8, 15};
extern double Weld_Dimension_Table[kWeld_Table_Slots_27];
inline double& Weld_Dimension_Table_Slot(int slot) { return Weld_Dimension_Table[slot]; }

// Thickness and length of weld k (1 to 8, the layout's numbering) in Weld_Dimension_Table.
inline double& Weld_Table_Aw(int k) { return Weld_Dimension_Table_Slot(kAw_Slot_Of_Weld_27[k]); }
inline double& Weld_Table_Lw(int k) { return Weld_Dimension_Table_Slot(kLw_Slot_Of_Weld_27[k]); }

extern Nachweis_Record_27 g_nachweis_record_27;
extern int Rolled_Profile_Flag;
extern int All_Round_Welds_Flag;
extern char Profile_Series_Letter;
extern Profile_Dimensions_27 Profile_Dimensions;

// The built-in default image: an IPEA400 with grades 6 and 7 and the loads 60, 150, 100 kN and
// 45, 25, 1.5 kNm (γ_M 1.1, 75 % contact); both weld layouts and the results are zero.
extern const Nachweis_Record_27 kDefault_Record_27;

// Writes the input file's twelve lines (version line "V1.1/2002", then kind, rolled flag,
// names and dimensions, loads, materials, calculation mode, plate thickness, arrangement and
// craters, a_w, the eight weld lengths and thicknesses of layout_saved) to an open text file.
// Returns 0 when every line was written, 1 when the stream reports a failure.
int Write_Record_27(FILE* file, const Nachweis_Record_27* record);
// Reads an input file from its start into record: 1 when every value was read, 0 at the first
// step that fails (the fields read so far stay). Values are free-format numbers after the
// version line; kinds, grades and arrangements are taken unchanged. The names stand between
// guillemets; «» is an empty name, longer names are cut to 16 and 32 characters. On success
// layout equals layout_saved and Profile_Series_Letter is the first character of profile_name.
int Read_Record_27(FILE* file, Nachweis_Record_27* record);
