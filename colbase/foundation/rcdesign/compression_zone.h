// Compression-zone design of a section for a moment with an axial force, along the strain
// domains of DIN 1045: the tension steel at its limit with the concrete edge between 0 and eps_cu
// (domain 2), the concrete edge at eps_cu with the steel between its limit and a lower design
// limit (domain 3), and beyond that a couple of tension and compression reinforcement.
// Strains in per mille throughout; moduli per per mille (Es_pm = Es·0.001).
#pragma once

#include <cstdint>

#include "colbase/foundation/rcdesign/rc_section_design.h"

constexpr int kRC_Max_Group_Bars = 64;

// A copy of the concrete outline of an RC_Design_Record (same meaning and units).
struct Design_Section {
  int32_t n_strips;
  double h;
  double beta_R;
  double f_ct;
  double z_top[kRC_Max_Strips];
  double z_bot[kRC_Max_Strips];
  double z_ref;
  double b_top[kRC_Max_Strips];
  double b_bot[kRC_Max_Strips];
  double b_slope[kRC_Max_Strips];
  double b_at_z0[kRC_Max_Strips];
};

// Reinforcement bars of one material, 1 to 64 of them, filled in order up to bar_A_max each.
struct Steel_Group {
  int32_t n_bars;
  double fy;
  double Es_pm;
  double k;
  double bar_z[kRC_Max_Group_Bars];
  double bar_A_max[kRC_Max_Group_Bars];
};

// Strain limits in per mille; eps_su_pm is the limit of the tension steel and eps_lim2_pm the
// lowest tension-steel strain allowed with the concrete edge at eps_cu_pm.
struct Design_Strain_Limits {
  double eps_ct_pm;
  double eps_cu_pm;
  double eps_c1_pm;
  double eps_su_pm;
  double eps_lim2_pm;
  double n_parab;
};

// The design state: strain at the compressed edge, strain at the tension group, and the area of
// every bar of each group.
struct Design_Output {
  double eps_edge_pm;
  double eps_steel_pm;
  double A_group2[kRC_Max_Group_Bars];
  double A_group1[kRC_Max_Group_Bars];
};

// Designs the groups for N (kN) and M (kNm about z_ref), factored by gamma. M > 0 compresses the
// top and puts group 2 in tension; M < 0 is the mirror (bottom compressed, group 1 in tension).
// The fixed bars take the material of the group being designed. Returns 1 on success (also for
// |M| < 0.001: nothing designed, output all zero), -1 on success with a compression couple,
// 0 on failure (degenerate bracket, no convergence, bar capacities exceeded, couple incomplete).
int32_t Design_Compression_Zone(const Design_Section& section, const Steel_Group& group1,
                                const Steel_Group& group2, const Design_Strain_Limits& limits, double N,
                                double M, double gamma, int32_t n_fixed, const double A_fixed[],
                                const double z_fixed[], Design_Output* output);

// For the strain line through (z_1, eps_1) and (z_2, eps_2) (per mille): the area of `group`
// that with the fixed bars carries the steel force -F_rest left by the concrete (in *area), and
// the moment about z = 0 of the steel forces of group and fixed bars (returned).
double Calc_Group_Area(const Steel_Group& group, const Design_Strain_Limits& limits, double F_rest,
                       double eps_1, double eps_2, double z_1, double z_2, double* area, int32_t n_fixed,
                       const double A_fixed[], const double z_fixed[]);

// Lays `area` on the group's bars in order (at most bar_A_max each) into A_group2 (selector 1)
// or A_group1 (selector 0) and stores the two strains. Returns 1 when the area fits, 0 when the
// rest had to be added to the last bar beyond its bar_A_max.
int32_t Store_Group_Area(Design_Output* output, const Steel_Group& group, int32_t selector, double area,
                         double eps_edge_pm, double eps_steel_pm);

// Sets both strains and the used area slots of both groups to 0.
void Clear_Design_Output(Design_Output* output, const Steel_Group& group1, const Steel_Group& group2);

// The compression couple for the remaining moment dM: equal forces in tension and compression
// bars (ideally plastic stresses on the strain line through (z_1, eps_1), (z_2, eps_2)) until
// their lever covers dM. Add_Steel_Couple: group 2 in tension, dM > 0; the mirrored one: group 1
// in tension, dM < 0. Return -1 when dM is covered, 0 when the bars' capacities run out first
// (or a bar meant for compression is not compressed).
int32_t Add_Steel_Couple(Design_Output* output, const Steel_Group& group1, const Steel_Group& group2,
                         double dM, double eps_1, double eps_2, double z_1, double z_2);
int32_t Add_Steel_Couple_Mirrored(Design_Output* output, const Steel_Group& group1,
                                  const Steel_Group& group2, double dM, double eps_1, double eps_2,
                                  double z_1, double z_2);
