// The result block of the design of the typified angle cleats (base type 1) in the record's result part;
// written only by that design and read by its output list. Never stored in the input file.
//
// Invariant: kN, cm and kNcm unless a name ends in _mm; texts are terminated within their
// fields. The fields after n_v are the design's notes for the output list.
#pragma once

#include <stdint.h>

constexpr int kAngleIwDesignationSize = 40;
constexpr int kAngleIwDesignation2Size = 20;

// Governing kinds of a bolt's resistance.
constexpr int kIwBoltShear = 1;        // bolt shear
constexpr int kIwBearingBeamWeb = 2;   // bearing in the web of the secondary (or main) beam
constexpr int kIwBearingAngles = 3;    // bearing in the angles

#pragma pack(push, 1)

struct Angle_IW_Results {
  char designation[kAngleIwDesignationSize];      // "IW 16 23" or "nicht typisiert"
  char designation_2[kAngleIwDesignation2Size];   // "nicht typisiert" for a pair off the series
  int32_t sketch_code;                            // notch type * 100 + 23
  float h_1, area, s_y, i_y;                      // notch section
  float v_d;                                      // |V|
  float v_r_notch;                                // resistance of the beam end
  float v_r_group;                                // |V|, or 0.999 of the capacity of the count taken
  float max_utilisation;
  float u_qt;                                     // S_d / V_R,d, secondary-beam side
  float u_notch;                                  // |V| / v_r_notch
  float dims[8];                                  // h_HT, s_HT, b_HT, h, b, t, s, r
  float offset_moment;                            // M = |V e_s|
  int32_t columns, bolts_per_column;
  float e_1_mm, p_mm, w_1_mm, e_x_table_mm;       // layout values, rounded column spacing
  float e_z_mm, first_row_mm;                     // pitch used, first row below the angle top
  float s_d;                                      // largest bolt force, secondary-beam side
  float e_x_mm;                                   // column spacing used, 0 with one column
  float l_mm, h_mm, w_t_mm;                       // angle length, h_eff, 2 w_t + s
  float capacity;                                 // capacity of the final count, first pass
  float v_r_d_qt;                                 // per-bolt resistance, secondary-beam side
  float v_a_r_d;                                  // bolt shear, two shear planes
  float v_l_ht, v_a_ht;                           // bearing in the main-beam web; shear, one plane
  float v_r_d_ht;                                 // per-bolt resistance, main-beam side
  float x_rot;                                    // rotation parameter, 1/cm
  float v_r_ht, u_ht;                             // resistance and utilisation, main-beam side
  float z_o, z_u, s_y1, sigma_o, tau_max, sigma_1, tau_1, sigma_v;
  float v_lw_ht;                                  // bearing in the outstanding leg of one angle
  float v_a_qt, v_lq_qt, v_lw_qt;                 // secondary-beam side: shear, web, angles
  float n_h, n_v;                                 // main-beam side: Σ across, v_r_ht again
  int32_t qt_governing;                           // kIwBoltShear .. kIwBearingAngles
  int32_t ht_governing;                           // the same for the main-beam side
  int32_t notch_governing;                        // kBeamEndShear_16 .. kBeamEndEquivalent_16
  int32_t edge_notes;                             // 1 first column close to the beam end,
                                                  // 2 close to the end of the leg (bits)
};

#pragma pack(pop)
