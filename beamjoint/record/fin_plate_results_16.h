// The result block of the design of the fin plate (base type 3) in the record's result part;
// written only by that design and read by its output list. Never stored in the input file.
//
// Invariant: single precision as stored; lengths in cm unless the name ends in _mm, forces in
// kN, moments in kNcm, stresses in kN/cm². Every value the design stores after a finished run
// is finite. Utilisation cases: 1 bending, 2 shear, 3 torsion, 4 shear plus torsion of the
// plate, 5 web shear of the secondary beam, 6 bolt shear, 7 bearing in the web, 8 bearing in
// the plate.
#pragma once

#include <stdint.h>

#pragma pack(push, 1)

struct Fin_Plate_Results {
  float v_d;             // |V|
  float dims[8];         // h_HT, s_HT, b_HT, h, b, t, s, r of the beams
  int32_t bolt_columns;  // n_x
  int32_t bolt_rows;     // n_z
  float e_x_mm;          // column spacing
  float e_mm;            // row spacing
  float e_end_mm;        // last column to the free end of the plate
  float e_1_mm;          // first row below the top edge
  float v_l_min;         // smallest bearing resistance of the eight cases
  float v_r_web_bolt;    // min(V_a,R,d, bearing resistance in the web)
  float a_net;           // net area of the plate
  float w_y_net;         // net section modulus of the plate
  float w_t;             // torsional section modulus of the plate
  float m_y;             // bending moment at the net section
  float m_t;             // torsional moment
  float m_weld;          // |V|·e_S at the weld
  float sigma_b;
  float tau_v;
  float tau_t;
  float tau_sum;
  float s_max;           // largest bolt force
  float v_a_r_d;         // shear resistance of one bolt, one shear plane
  float v_lt_r_d;        // bearing resistance in the web of the secondary beam
  float v_lf_r_d;        // bearing resistance in the plate
  float u_m;
  float u_q;
  float u_t;
  float u_tau;
  float u_bolt;
  float u_bear_web;
  float u_bear_plate;
  float u_bolt_web;      // s_max / v_r_web_bolt
  float u_max;
  float a_w_area;        // weld area for a_req
  float w_wt;            // weld section modulus for torsion for a_req
  float sigma_wv;
  float sigma_wt;
  float sigma_w;
  float u_weld;
  float a_req;           // weld thicknesses, mm
  float a_min;
  float a_max;
  float a_w;             // chosen
  int32_t net_column;    // bolt column of the checked net section, from the beam end
  int32_t plate_case;    // governing bearing case 5..8 in the plate
  int32_t stress_governing;  // 1..5
  int32_t governing;         // 1..8, the case of u_max
  int32_t bearing_flags[9];  // [0] 1 on any distance problem; [1..8] the codes of the cases
};

#pragma pack(pop)
