// The foundation calculation: every load combination of the record through the stability
// checks and the reinforced-concrete design of the footing, keeping each check's governing
// combination in the record's results.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "colbase/foundation/bearing_capacity.h"
#include "colbase/foundation/footing_bending.h"
#include "colbase/foundation/foundation_checks.h"
#include "colbase/foundation/foundation_report.h"
#include "colbase/frame/column_base_record.h"
#include "colbase/frame/message_routing.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNear_Zero = 1e-5;
constexpr double kUnbounded = 1e100;
constexpr int kBearing_Steps = 500;
constexpr double kBearing_Tolerance = 0.005;
constexpr int kTube_Section = 6;  // the column-base record's section kind of a round tube

double Radians(double degrees) { return degrees * kPi / 180.0; }

bool Has_Horizontal_Load(const double set[kSet_Values]) {
  return std::fabs(set[kSet_H_x]) >= kNear_Zero || std::fabs(set[kSet_H_y]) >= kNear_Zero;
}

// The part r of a value a is plausible when it has a's sign and not more than its magnitude.
bool Plausible_Part(double a, double r) { return a >= 0.0 ? (r >= 0.0 && r <= a) : (r >= a && r <= 0.0); }

// A combination whose load factor is not above 0 reaches the foundation as zero sets (the
// start-up cannot divide by it): it is refused, never designed.
bool Load_Factor_Refused(int k) {
  const Column_Base_Loads& loads = g_column_base_record.loads;
  return !(loads.gamma_G > 0.0) || !(loads.gamma_F[k] > 0.0);
}

// The sets of one combination on their way into the base joint.
struct Combination_Sets {
  double permanent[kSet_Values];  // in the base joint
  double variable[kSet_Values];
  double total[kSet_Values];
  double permanent_W[kSet_Values];  // with the weight of footing and soil cover
  double total_W[kSet_Values];
  double first_order[kSet_Values];  // total with the weight, the column's first-order moments
};

// --- bearing capacity ---------------------------------------------------------------------------

// The bearing check of one reference in one direction.
struct Bearing_Run {
  Bearing_Result result;
  int not_converged;
};

// Reference "Last": the safety is iterated, the passive earth pressure divided by it.
Bearing_Run Run_Bearing_By_Load(const Foundation_Record& record, const Foundation_Geometry_Part& geometry,
                                int kind, const double set[kSet_Values], double E_p, double width) {
  const Foundation_Material_Part& m = record.material;
  const double delta = Radians(std::fabs(m.delta));
  Bearing_Run run = {};
  double eta = record.options.eta_p_required;
  for (int step = 1;; ++step) {
    const double E_pv = std::sin(delta) * E_p / eta * width, E_ph = std::cos(delta) * E_p / eta * width;
    run.result = Calc_Bearing_Capacity(geometry, kind, set, 1.0, 1.0, eta, m.phi, m.c, m.t_f, m.gamma_1,
                                       m.gamma_2, record.options.din_v_4017_inclination, E_ph, E_pv);
    if (run.result.failure != kBearing_Verified) return run;
    const double next = run.result.eta_p;
    if (std::fabs(next - eta) <= kBearing_Tolerance) return run;
    if (step >= kBearing_Steps) {
      run.not_converged = 1;
      return run;
    }
    eta = next;
  }
}

// Reference "Scherbeiwerte": once, with the partial factors on the shear parameters.
Bearing_Run Run_Bearing_By_Shear(const Foundation_Record& record, const Foundation_Geometry_Part& geometry,
                                 int kind, const double set[kSet_Values], double E_p, double width) {
  const Foundation_Material_Part& m = record.material;
  const Foundation_Option_Part& o = record.options;
  const double delta = Radians(std::fabs(m.delta));
  Bearing_Run run = {};
  run.result = Calc_Bearing_Capacity(geometry, kind, set, o.eta_r, o.eta_c, 1.0, m.phi, m.c, m.t_f, m.gamma_1,
                                     m.gamma_2, o.din_v_4017_inclination, std::cos(delta) * E_p * width,
                                     std::sin(delta) * E_p * width);
  return run;
}

using Bearing_Runner = Bearing_Run (*)(const Foundation_Record&, const Foundation_Geometry_Part&, int,
                                       const double[kSet_Values], double, double);

// One reference in both directions (or once across the resultant horizontal load); the
// governing run with its direction code.
Foundation_Bearing_Block Run_Bearing_Reference(const Foundation_Record& record,
                                               const Foundation_Geometry_Part& geometry, int kind,
                                               const double set[kSet_Values], double E_p,
                                               Bearing_Runner runner, int method) {
  Foundation_Bearing_Block block = {};
  block.method = method;
  const double b_x = geometry.b_x, b_y = geometry.b_y;
  Bearing_Run chosen = {};
  if (record.options.din_v_4017_inclination == 1) {
    const double H_x = set[kSet_H_x], H_y = set[kSet_H_y];
    const double omega = std::fabs(H_x) < kNear_Zero ? kPi / 2.0 : std::atan(std::fabs(H_y) / std::fabs(H_x));
    chosen = runner(record, geometry, kind, set, E_p, std::sin(omega) * b_x + std::cos(omega) * b_y);
    block.direction = 0;
  } else {
    double in_x[kSet_Values], in_y[kSet_Values];
    std::copy(set, set + kSet_Values, in_x);
    std::copy(set, set + kSet_Values, in_y);
    in_x[kSet_H_y] = 0.0;
    in_y[kSet_H_x] = 0.0;
    const Bearing_Run x = runner(record, geometry, kind, in_x, E_p, b_y);
    if (x.result.failure != kBearing_Verified) {
      chosen = x;
      block.direction = 1;
    } else {
      const Bearing_Run y = runner(record, geometry, kind, in_y, E_p, b_x);
      const bool x_governs = y.result.failure == kBearing_Verified &&
                             (x.result.eta_p <= y.result.eta_p || (method == 1 && x.not_converged == 1));
      chosen = x_governs ? x : y;
      block.direction = x_governs ? 1 : 2;
    }
  }
  block.result = chosen.result;
  block.not_converged = chosen.not_converged;
  const double required = record.options.eta_p_required;
  block.ratio = method == 1 ? (required > 0.0 ? chosen.result.eta_p / required : 0.0) : chosen.result.eta_p;
  block.verdict = chosen.result.failure == kBearing_Verified && block.ratio > 1.0 ? 1 : 0;
  return block;
}

// The bearing check of one combination by the reference option 21 asks for.
Foundation_Bearing_Block Check_Bearing(const Foundation_Record& record, const Foundation_Geometry_Part& geometry,
                                       int kind, const double set[kSet_Values]) {
  const Foundation_Material_Part& m = record.material;
  // 1. Passive earth pressure per metre.
  const double e_p = (0.5 * m.gamma_1 * m.t_f * m.t_f * m.K_pgh + m.c * m.t_f * m.K_pch) *
                     record.options.bearing_earth_share / 100.0;
  const double E_p = e_p / std::cos(Radians(m.delta));
  // 2.-5. The references and the choice between them.
  const int reference = record.options.bearing_reference;
  if (reference == 2) return Run_Bearing_Reference(record, geometry, kind, set, E_p, Run_Bearing_By_Shear, 2);
  const Foundation_Bearing_Block by_load =
      Run_Bearing_Reference(record, geometry, kind, set, E_p, Run_Bearing_By_Load, 1);
  if (reference == 1 && by_load.not_converged == 0) return by_load;
  Foundation_Bearing_Block by_shear = Run_Bearing_Reference(record, geometry, kind, set, E_p, Run_Bearing_By_Shear, 2);
  if (by_load.not_converged == 1) {
    by_shear.not_converged = 1;
    return by_shear;
  }
  return by_load.ratio >= by_shear.ratio ? by_load : by_shear;
}

// --- bending and punching -----------------------------------------------------------------------

// The bending design of one combination; returns the static heights of the x bars (h_1) and the
// y bars (h_2) of this combination.
void Design_Bending(const Foundation_Record& record, const Foundation_Geometry_Part& geometry, int kind,
                    const Combination_Sets& sets, int k, Foundation_Result_Part* results, double* h_1_out,
                    double* h_2_out) {
  const Foundation_Header& header = record.header;
  const Foundation_Material_Part& m = record.material;
  // 1. The design set.
  double design[kSet_Values];
  Factor_Load_Sets(sets.permanent, sets.variable, header.gamma_G, header.gamma_Q, design);
  if (kind == kFoundation_Column_Fixed) design[kSet_M_x] = design[kSet_M_y] = 0.0;
  // 2. The slab moments; a larger one governs.
  const int faces = record.options.bending_sections == 0 ? 1 : 0;
  const Footing_Moments M = Footing_Design_Moments(kind, geometry.b_x, geometry.b_y, geometry.c_x, geometry.c_y,
                                                   geometry.a_x, geometry.a_y, design, faces, nullptr);
  const bool x_rose = M.M_y > results->bending_x.M;
  const bool y_rose = M.M_x > results->bending_y.M;
  // 3. Static heights: the larger moment gets the outer layer.
  const double d = geometry.d;
  const bool y_outer = std::fabs(M.M_x) > std::fabs(M.M_y);
  const double h_1 = y_outer ? d - geometry.h_su2 : d - geometry.h_su1;
  const double h_2 = y_outer ? d - geometry.h_su1 : d - geometry.h_su2;
  // 4. The strips whose moment rose.
  const double f_c = m.beta_R * 1000.0, f_y = m.beta_S * 1000.0;
  struct Direction {
    bool rose;
    double M, h, b;
    Foundation_Bending_Block* block;
  };
  const Direction directions[2] = {{x_rose, M.M_y, h_1, geometry.b_y, &results->bending_x},
                                   {y_rose, M.M_x, h_2, geometry.b_x, &results->bending_y}};
  for (const Direction& dir : directions) {
    if (!dir.rose) continue;
    const Footing_Strip_Design strip = Design_Footing_Strip_Areas(d, dir.h, dir.b, f_c, f_y, 0.0, dir.M);
    Foundation_Bending_Block& b = *dir.block;
    b.M = dir.M;
    b.combination = k + 1;
    b.static_height = dir.h;
    b.code = strip.code;
    b.A_su = strip.A_su * 10000.0;
    b.A_so = strip.A_so * 10000.0;
    b.A_sum = b.A_su + b.A_so;
    if (strip.designed == 0 && results->bending_failed_combination == 0) results->bending_failed_combination = k + 1;
  }
  *h_1_out = h_1;
  *h_2_out = h_2;
}

void Check_Punching(const Foundation_Record& record, const Foundation_Geometry_Part& geometry, int kind,
                    const double permanent[kSet_Values], const double variable[kSet_Values], double h_1,
                    double h_2, int k, Foundation_Result_Part* results) {
  const Foundation_Header& header = record.header;
  const int method = record.options.punching_method;
  // 1. The design loads at the top of the footing.
  double G[kSet_Values], Q[kSet_Values], design[kSet_Values];
  Move_To_Base_Joint(permanent, geometry.a_x, geometry.a_y, 0.0, G);
  Move_To_Base_Joint(variable, geometry.a_x, geometry.a_y, 0.0, Q);
  Factor_Load_Sets(G, Q, header.gamma_G, header.gamma_Q, design);
  const double A_s_x = results->bending_x.A_su, A_s_y = results->bending_y.A_su;
  Punching_Result r;
  if (header.punching_rule == 1) {
    // The header's rule: the critical section at h_m around the column, with the bottom
    // reinforcement per metre of width; no extra load, factor 1 on the shear force.
    r = Check_Punching_Erection(kind, geometry, h_1, h_2, design, 0.0, 1.0, record.material, A_s_x / geometry.b_y,
                                A_s_y / geometry.b_x, header.gamma_RC);
  } else {
    // 2.-6. The round section.
    r = Calc_Punching(kind, geometry, (h_1 + h_2) / 2.0, design, record.material);
  }
  r.combination = k + 1;
  // 7. The shear check of option 14 unless the soil takes the whole punching load.
  if (r.erection == 0 && r.state != 3 && r.tau_r > 0.0) {
    if (method == 2) {
      Check_Punching_399(&r, geometry, design, record.material, A_s_x, A_s_y, header.gamma_RC,
                         record.options.kappa_d);
    } else {
      Check_Punching_DIN1045(&r, geometry, design, record.material, A_s_x, A_s_y, header.gamma_RC,
                             method == 1 ? 1 : 0);
    }
  }
  // 8. The smallest measure governs; ties go to the later combination.
  if (r.measure_1 <= results->punching.measure_1) results->punching = r;
}

// --- the combinations ---------------------------------------------------------------------------

void Init_Results(Foundation_Result_Part* r) {
  *r = Foundation_Result_Part{};
  r->bearing.ratio = kUnbounded;
  r->bearing.result.eta_p = kUnbounded;
  r->sliding.eta_g = kUnbounded;
  r->punching.measure_1 = kUnbounded;
  r->soil.found = 1;
}

void Check_Load_Plausibility(const Foundation_Record& record) {
  const Foundation_Option_Part& o = record.options;
  const Foundation_Load_Part& l = record.loads;
  char text[300];
  for (int i = 0; i < l.count && i < kMax_Foundation_Combinations; ++i) {
    const double* total = l.total[i];
    const double* permanent = l.permanent[i];
    const int k = i + 1;
    // 1. The first-order moments as parts of the second-order ones.
    if ((o.soil_pressure_check != 0 || o.stability_checks != 0) &&
        (!Plausible_Part(total[kSet_M_x], l.first_order[i][0]) || !Plausible_Part(total[kSet_M_y], l.first_order[i][1]))) {
      snprintf(text, sizeof text,
               "Warnung: Momentenanteil Th.I.O. betragsmäßig größer als Moment Th.II.O\n oder mit verkertem "
               "Vorzeichen\n in Lastkombination %d !\n",
               k);
      Route_Message(text);
    }
    // 2. The permanent set as a part of the total set.
    if (o.overturning_check != 0) {
      bool plausible = total[kSet_N] < 0.0 || (permanent[kSet_N] >= 0.0 && permanent[kSet_N] <= total[kSet_N]);
      for (int v = kSet_H_x; v < kSet_Values; ++v) plausible = plausible && Plausible_Part(total[v], permanent[v]);
      if (!plausible) {
        snprintf(text, sizeof text,
                 "Warnung: Schnittgrößen aus ständiger Last betragsmäßig größer als Schnittgrößen aus "
                 "Gesamtlast\n oder mit unterschiedlichem Vorzeichen\n in Lastkombination %d !\n",
                 k);
        Route_Message(text);
      }
    }
    // 3. Horizontal loads that relieve the moment in the base joint.
    if (total[kSet_H_x] * total[kSet_M_y] < 0.0) {
      snprintf(text, sizeof text,
               "Warnung: Bezüglich des resultierenden Momentes My in der Bodenfuge\n wirkt Hx aus LK %d günstig!\n", k);
      Route_Message(text);
    }
    if (total[kSet_H_y] * total[kSet_M_x] > 0.0) {
      snprintf(text, sizeof text,
               "Warnung: Bezüglich des resultierenden Momentes Mx in der Bodenfuge\n wirkt Hy aus LK %d günstig!\n", k);
      Route_Message(text);
    }
    if (o.overturning_check != 0) {
      if (permanent[kSet_H_x] * permanent[kSet_M_y] < 0.0)
        Route_Message("Warnung: Bezüglich des resultierenden Momentes My in der Bodenfuge\n wirkt Hx aus ständiger "
                      "Last günstig!\n");
      if (permanent[kSet_H_y] * permanent[kSet_M_x] > 0.0)
        Route_Message("Warnung: Bezüglich des resultierenden Momentes Mx in der Bodenfuge\n wirkt Hy aus ständiger "
                      "Last günstig!\n");
    }
  }
}

void Derive_Permanent_Loads(Foundation_Record* record) {
  Foundation_Load_Part& l = record->loads;
  l.h_a = std::max(0.0, record->material.t_f - record->geometry.d);
  record->geometry.t_f_copy = record->material.t_f;
  for (int i = 0; i < l.count && i < kMax_Foundation_Combinations; ++i) {
    if (record->options.overturning_check == 0) std::copy(l.total[i], l.total[i] + kSet_Values, l.permanent[i]);
    for (int v = 0; v < kSet_Values; ++v) l.variable[i][v] = l.total[i][v] - l.permanent[i][v];
  }
}

// The column's footprint on the footing: the extents in x and in y (m) of the column's outer
// outline as the base-plate calculation placed it on the plate (cm). The section model keeps the
// walls' centre lines with their thicknesses: each wall covers the strip of half its thickness to
// either side of its line, so the footprint of a rolled or welded I section is h by b, not the
// distance of the flanges' centre lines. Without wall lines the nodes alone give the extents. The
// record's footprint is the base plate, which spreads the load over more than the column does:
// the slab's cantilever moments and the punching load start at the column's faces. Without a
// stored outline c_x and c_y stay; so does a direction in which the outline has no extent, which
// would leave the punching check a column of no size. Returns 1 when an outline was stored.
int Take_Column_Outline(const Column_Base_FE_Geometry& fe, double* c_x, double* c_y) {
  const int n = std::clamp(fe.node_count, 0, kColumn_Base_Max_Nodes);
  if (n == 0) return 0;
  double x_min = fe.node_x[0], x_max = x_min, y_min = fe.node_y[0], y_max = y_min;
  auto cover = [&](double x, double y) {
    x_min = std::min(x_min, x);
    x_max = std::max(x_max, x);
    y_min = std::min(y_min, y);
    y_max = std::max(y_max, y);
  };
  for (int i = 0; i < n; ++i) cover(fe.node_x[i], fe.node_y[i]);
  const int lines = std::clamp(fe.line_count, 0, kColumn_Base_Max_Nodes);
  for (int k = 0; k < lines; ++k) {
    const int a = fe.line_start[k], b = fe.line_end[k];
    if (a < 0 || a >= n || b < 0 || b >= n) continue;
    const double dx = static_cast<double>(fe.node_x[b]) - fe.node_x[a];
    const double dy = static_cast<double>(fe.node_y[b]) - fe.node_y[a];
    const double length = std::hypot(dx, dy);
    if (!(length > 0.0)) continue;
    // the wall's faces: half the thickness along the line's normal
    const double n_x = -dy / length * fe.thickness[k] / 2.0, n_y = dx / length * fe.thickness[k] / 2.0;
    for (const int end : {a, b})
      for (const double side : {-1.0, 1.0}) cover(fe.node_x[end] + side * n_x, fe.node_y[end] + side * n_y);
  }
  const double extent_x = (x_max - x_min) / 100.0;
  const double extent_y = (y_max - y_min) / 100.0;
  if (extent_x >= kNear_Zero) *c_x = extent_x;
  if (extent_y >= kNear_Zero) *c_y = extent_y;
  return 1;
}

void Check_Foundation(int kind, Foundation_Record* record) {
  const Foundation_Option_Part& o = record->options;
  const Foundation_Load_Part& l = record->loads;
  Foundation_Result_Part& results = record->results;
  // 1. The geometry of the run: a copy with the column centre, the column's outline as the
  // footprint and, for a wall with conditions, no eccentricity; the record's geometry stays as
  // entered. Without a column outline stored by the base-plate calculation the footprint c_x,
  // c_y stays.
  Foundation_Geometry_Part geometry = record->geometry;
  const Column_Base_Block& block = g_column_base_record.block;
  geometry.a_x -= block.dx / 1000.0;
  geometry.a_y -= block.dy / 1000.0;
  // A tube stands on a circle: its punching cone starts at the diameter (DIN 1045 22.5.1.1,
  // d_st = diameter of a round column), not at the 1.13 times larger one of the enclosing square.
  if (Take_Column_Outline(g_column_base_record.results.fe_geometry, &geometry.c_x, &geometry.c_y) == 1 &&
      block.section_kind == kTube_Section) {
    geometry.column_shape = 1;
    geometry.column_diameter = std::max(geometry.c_x, geometry.c_y);
  }
  if (kind == kFoundation_Strip) {
    bool walled = false;
    for (const int c : geometry.wall_conditions) walled = walled || c != 0;
    if (walled) geometry.a_x = geometry.a_y = 0.0;
  }
  // 2. The weight and the initial results.
  Init_Results(&results);
  Calc_Foundation_Weight(geometry, kind, record->material, results.W);
  const double lever = block.t_F / 1000.0 + geometry.d;
  // 3. The combinations in input order.
  for (int i = 0; i < l.count && i < kMax_Foundation_Combinations; ++i) {
    const int k = i + 1;
    if (Load_Factor_Refused(i)) {
      if (results.refused_combination == 0) results.refused_combination = k;
      continue;
    }
    // 3.1-3.3 The sets in the base joint and with the weight.
    Combination_Sets s;
    Move_To_Base_Joint(l.permanent[i], geometry.a_x, geometry.a_y, lever, s.permanent);
    Move_To_Base_Joint(l.variable[i], geometry.a_x, geometry.a_y, lever, s.variable);
    Move_To_Base_Joint(l.total[i], geometry.a_x, geometry.a_y, lever, s.total);
    Add_Load_Sets(s.permanent, results.W, s.permanent_W);
    Add_Load_Sets(s.total, results.W, s.total_W);
    // 3.4 Lift-off; the checks still run.
    if (s.total[kSet_N] + results.W[kSet_N] < 0.0) {
      results.lift_off = 1;
      results.lift_off_combination = k;
      results.lift_off_N = s.total[kSet_N];
    }
    // 3.5 Overturning: the larger ratio governs, ties the later combination.
    if (o.overturning_check != 0) {
      const Core_Area_Result core = Check_Core_Area(geometry, s.permanent_W, s.total_W);
      if (core.ratio_1 >= results.core.ratio_1) {
        results.core.ratio_1 = core.ratio_1;
        results.core.verdict_1 = core.verdict_1;
        results.core_combination_1 = k;
      }
      if (core.ratio_2 >= results.core.ratio_2) {
        results.core.ratio_2 = core.ratio_2;
        results.core.verdict_2 = core.verdict_2;
        results.core_combination_2 = k;
      }
    }
    // 3.6 The first-order set.
    std::copy(s.total_W, s.total_W + kSet_Values, s.first_order);
    s.first_order[kSet_M_x] -= l.total[i][kSet_M_x] - l.first_order[i][0];
    s.first_order[kSet_M_y] -= l.total[i][kSet_M_y] - l.first_order[i][1];
    // 3.7 Soil pressure: a larger pressure governs, ties the earlier combination; the first
    // combination whose pressure cannot be determined governs for good.
    if (o.soil_pressure_check != 0) {
      Soil_Pressure_Result soil = Calc_Soil_Pressure(geometry, record->material, s.first_order, o.gaping_joint_solver);
      if (kind == kFoundation_Strip) soil.sigma_max *= geometry.b_y;
      soil.combination = k;
      if (results.soil.found == 1 && (soil.found == 0 || soil.sigma_max > results.soil.sigma_max ||
                                      results.soil.combination == 0))
        results.soil = soil;
    }
    // 3.8 Bearing capacity: a smaller ratio or a failure governs, ties the earlier combination.
    if (o.stability_checks != 0) {
      Foundation_Bearing_Block bearing = Check_Bearing(*record, geometry, kind, s.first_order);
      bearing.combination = k;
      if (bearing.ratio < results.bearing.ratio || bearing.result.failure != kBearing_Verified ||
          results.bearing.combination == 0)
        results.bearing = bearing;
    }
    // 3.9 Sliding, for combinations with a horizontal load.
    if (Has_Horizontal_Load(l.total[i])) results.horizontal_loads = 1;
    if (o.sliding_check != 0 && Has_Horizontal_Load(l.total[i])) {
      Sliding_Result sliding = Calc_Sliding(geometry, record->material, s.total_W, o.sliding_earth_share,
                                            o.sliding_with_cohesion, o.eta_g_required);
      sliding.combination = k;
      if (sliding.eta_g < results.sliding.eta_g || results.sliding.combination == 0) results.sliding = sliding;
    }
    // 3.10 Bending, then punching.
    double h_1 = 0.0, h_2 = 0.0;
    Design_Bending(*record, geometry, kind, s, i, &results, &h_1, &h_2);
    if (o.punching_method != 3)
      Check_Punching(*record, geometry, kind, l.permanent[i], l.variable[i], h_1, h_2, i, &results);
  }
}

}  // namespace

int Calc_Foundation(int kind, Foundation_Record* record, FILE* error_file) {
  (void)error_file;
  Derive_Permanent_Loads(record);
  Check_Load_Plausibility(*record);
  Check_Foundation(kind, record);
  return 1;
}
