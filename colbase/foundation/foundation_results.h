// The result blocks of the foundation calculation: each check's governing load combination
// (1-based, 0 when none governs) with the values the output list prints. Units as in the record:
// m, kN, kNm, kN/m² for soil pressures; punching stresses in MN/m², reinforcement in cm², ratios
// in percent.
#pragma once

#include <cstdint>

constexpr int kFoundation_Set_Values = 5;  // N, H_x, H_y, M_x, M_y

// The bearing capacity of one load set in one direction (see bearing_capacity.h). On a failure
// flag other than 0, V_b and eta_p are 0 and the values computed before the failure are kept.
struct Bearing_Result {
  double N_b0, N_d0, N_c0;   // bearing factors
  double i_b, i_d, i_c;      // inclination factors
  double nu_b, nu_d, nu_c;   // shape factors
  double b_red, a_red;       // reduced widths b' <= a'
  double b_x_red, b_y_red;   // the reduced widths in the footing's axes
  double A_red;              // A' = b_x' b_y'
  double E_ph, E_pv;         // mobilised passive earth pressure
  double H, V;               // reduced horizontal and vertical load
  double delta;              // load inclination, degrees
  double V_b;
  double eta_p;
  int32_t failure;
  int32_t inclination;       // 1: delta > phi_d with cohesion
};

// The two core areas of the overturning check.
struct Core_Area_Result {
  double ratio_1;   // e_x/b_x + e_y/b_y under permanent load and weight
  double ratio_2;   // (e_x/b_x)² + (e_y/b_y)² under total load and weight
  int32_t verdict_1;  // 1: ratio_1 <= 1/6
  int32_t verdict_2;  // 1: ratio_2 <= 1/9
};

// Soil pressure. found 0: the pressure could not be determined (no strain plane with a gaping
// joint, or the resultant outside the footing); sigma_max then carries no number.
struct Soil_Pressure_Result {
  int32_t combination;
  double A_red;           // A' (not set with the gaping joint)
  double sigma_max;
  double eccentricity;    // e_x/b_x + e_y/b_y
  double factor;          // sigma_max b_x b_y / N
  int32_t verdict;        // 1 verified
  int32_t found;
};

// Sliding. cohesion 1: undrained soil (pore-water overpressure), the base resistance is A' c_u;
// 0: drained soil, N tan delta. no_resistance 1: undrained with c_u = 0, the base offers no
// resistance and the check cannot be made (verdict 0, eta_g not a result).
struct Sliding_Result {
  int32_t combination;
  double e_pr;
  double b_omega;
  double H_s;
  double A_red;
  double eta_g;
  int32_t verdict;  // 1: eta_g >= eta_g,erf
  double V;         // vertical load in the base joint, kN
  double H_res;     // resultant horizontal load, kN
  int32_t cohesion;
  int32_t no_resistance;
};

// The governing bearing check.
struct Foundation_Bearing_Block {
  int32_t combination;
  Bearing_Result result;
  double ratio;           // the safety over the required one (method 1) or V_b / V (method 2)
  int32_t verdict;        // 1: ratio > 1
  int32_t method;         // 1 reference "Last", 2 reference "Scherbeiwerte"
  int32_t direction;      // 1 x, 2 y, 0 in the direction of the resultant
  int32_t not_converged;  // 1: the iteration of reference "Last" ran out of steps
};

// The bending design of one bar direction.
struct Foundation_Bending_Block {
  double M;               // the governing slab moment
  int32_t combination;
  double static_height;
  double A_su;            // bottom (tension) reinforcement, cm²; 0 without a valid design
  double A_so;            // top (compression) reinforcement, cm²
  double A_sum;
  int32_t code;           // the section design's code; > 0 no valid design
};

struct Punching_Result {
  int32_t combination;
  int32_t state;          // 1 reduced round section, 2 full round section, 3 the whole footing
  double N_d;             // design load on the column
  double Q_b;             // soil force inside the shear cone
  double u;               // perimeter of the round section, m
  double tau_r;
  double N_d_minus_Q_b;
  double d_st;
  double h_m;
  double d_r, d_k;
  double mu_g;            // reinforcement ratio of the bending design, percent
  double mu_max;
  double limit_1;         // without shear reinforcement
  double measure_1;       // limit_1 / tau_r (1e100 for tau_r <= 0)
  double limit_2;         // with shear reinforcement
  double measure_2;
  int32_t verdict_1;      // no shear reinforcement needed
  double mu_req;
  double A_s_extra;       // additional longitudinal reinforcement of each direction, cm²
  double A_s_r;           // shear reinforcement, cm²
  int32_t verdict_2;      // the second limit kept
  double beta;            // eccentricity factor (rule 2)
  // The shear stress the first limit is compared with: 1.4 tau_r under an eccentric load with
  // the DIN 1045 rule (raised 1), else tau_r.
  double tau_compared;
  int32_t raised;
  // The punching rule of the header: the critical section at h_m around the column. tau_r and
  // limit_1 hold v and v_1 as stresses (divided by h_m), mu_g and mu_req the ratios in percent,
  // u the reduced perimeter u_red, Q_b the soil force inside the section, A_s_r the links and
  // limit_2 the bound 1.6 v_1 up to which shear reinforcement can take the load.
  int32_t erection;       // 1: the result of the header's punching rule
  double u_full;          // perimeter of the whole critical section, m
  double A_crit;          // area of the whole critical section, m²
  double A_in;            // its area inside the footing, m²
  double k;               // thickness factor
  double v, v_1;          // shear force per metre of perimeter and its limit, kN/m
  double A_s_r_60;        // shear reinforcement as bars bent up at 60°, cm²
  double A_s_r_45;        // the same at 45°, cm²
};

struct Foundation_Result_Part {
  double W[kFoundation_Set_Values];  // weight of footing and soil cover as a load set
  int32_t lift_off;                  // 1: a combination lifts the footing
  int32_t lift_off_combination;      // the last such combination
  double lift_off_N;                 // its vertical force in the base joint, without the weight
  int32_t horizontal_loads;          // 1: some combination has a horizontal load
  int32_t refused_combination;       // first combination refused for a load factor <= 0
  int32_t core_combination_1;
  int32_t core_combination_2;
  Core_Area_Result core;
  Soil_Pressure_Result soil;
  Foundation_Bearing_Block bearing;
  Sliding_Result sliding;
  Foundation_Bending_Block bending_x;  // bars in x, moment M_y
  Foundation_Bending_Block bending_y;  // bars in y, moment M_x
  Punching_Result punching;
  int32_t bending_failed_combination;  // first combination whose strip design failed
};
