#include "beamjoint/design/angle_design_16.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "beamjoint/design/design_guards_16.h"
#include "common/frame/frame_context.h"
#include "common/oli/error_list.h"
#include "common/steel/bolt_part.h"
#include "common/steel/steel_grades.h"
#include "common/steel_variants/bolt_bearing_variants.h"
#include "common/steel_variants/material5_part.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/splices/bolt_distance_search.h"

namespace {

using Results = Angle_Connection_Results;

// Every per-side value of the results, so that a side can be cleared and checked as a whole.
constexpr float (Results::*kSideValues[])[2] = {
    &Results::v_r_notch,   &Results::v_r_web,      &Results::delta_v,
    &Results::v_r_beam,    &Results::v_end_weld,   &Results::m_angle,
    &Results::a_req_2,     &Results::a_2,          &Results::sigma_w2,
    &Results::a_req_1,     &Results::a_1,          &Results::sigma_w1,
    &Results::l_w1,        &Results::a_req_3,      &Results::a_3,
    &Results::sigma_w3,    &Results::bolt_utilisation, &Results::v_r_bolt,
    &Results::contact_area_req, &Results::sum_h_unit, &Results::sum_v_unit,
    &Results::w3_mm,       &Results::s_d,          &Results::v_r_bolt_out,
    &Results::t_s,         &Results::h_1,          &Results::area,
    &Results::s_y,         &Results::i_y,          &Results::z_o,
    &Results::z_u,         &Results::s_y1,         &Results::sigma_o,
    &Results::tau_max,     &Results::sigma_1,      &Results::tau_1,
    &Results::sigma_v,     &Results::t_w_mm,       &Results::contact_force,
    &Results::s_ah_d,      &Results::s_av_d,       &Results::w1,
    &Results::w2,          &Results::v_a_r_d,      &Results::v_lh_r_d,
    &Results::v_lw_r_d,    &Results::v_r_angle_1,  &Results::v_r_angle_2,
};
constexpr int32_t (Results::*kSideCodes[])[2] = {
    &Results::bolt_governing, &Results::notch_governing, &Results::angle_1_governing,
    &Results::offset_moment, &Results::s_d_bolt,
};

void Clear_Side(Results* res, int i) {
  for (auto field : kSideValues) (res->*field)[i] = 0.0f;
  for (auto field : kSideCodes) (res->*field)[i] = 0;
  memset(res->input_flags[i], 0, sizeof res->input_flags[i]);
  res->heights[i + 1] = 0.0;
}

bool Side_Is_Finite(const Results& res, int i) {
  for (auto field : kSideValues)
    if (!std::isfinite((res.*field)[i])) return false;
  return std::isfinite(res.max_utilisation) && std::isfinite(res.sigma_w_rd) &&
         std::isfinite(res.heights[0]) && std::isfinite(res.heights[i + 1]);
}

const char* Side_Name(int side) { return side == 1 ? "Linke Trägerseite" : "Rechte Trägerseite"; }

// Notch depth and length of a side in cm; taken as 0 without a notch.
double Notch_Depth(const Notch_Block_16& notch) { return notch.type > 0 ? notch.e_o * 0.1 : 0.0; }
double Notch_Length(const Notch_Block_16& notch) { return notch.type > 0 ? notch.a * 0.1 : 0.0; }

// Depth of the angle top below the top of the main beam (cm): h_o + ü, plus e_o when notched.
double Angle_Top_Depth(const Notch_Block_16& notch) {
  return notch.h_o * 0.1 + notch.ue * 0.1 + Notch_Depth(notch);
}

// The main material entry in the five-grade form that the bearing routine reads.
Material5_Part Bearing_Material(const Material_Entry& entry) {
  Material5_Part m{};
  m.grade = entry.grade;
  m.fy = entry.fy;
  m.fu = entry.spare1;
  m.fy_thick = entry.fy_thick;
  m.E = entry.E;
  m.G = entry.G;
  return m;
}

// A distance across the force where there is no edge or no neighbouring bolt (cm): far beyond
// 3.0 d_L, so that it never reduces α_l.
constexpr double kNothingAcross = 100.0;

// Bearing resistance of the governing bolt of the side's row of n bolts after DIN 18800-1
// El. 805: the top bolt by the edge form with its distance end_distance (cm) in the force
// direction, the inner bolts by the pitch form with the pitch e; across the force the edge
// distance e_a (e2) and the spacing e_b (e3), cm, in this order.
double Bearing_Resistance(const Nachweis_Record_16& r, const Material5_Part& material,
                          double thickness, double end_distance, double e_a, double e_b) {
  double v = 0.0;
  Calc_Bolt_Row_Bearing_Resistance_NT16(&r.bolts, &material, r.gamma_m, r.bolt_layout.n,
                                        thickness, end_distance, r.bolt_layout.e * 0.1, e_a,
                                        e_b, 0.0, 0.0, 0.0, &v);
  return v;
}

}  // namespace

double Choose_Weld_Thickness_16(double a_req_mm) {
  return std::max(3.0, trunc(a_req_mm + 0.99));
}

double First_Bolt_Distance_16(const Nachweis_Record_16* record, int side) {
  const double e_1 = record->bolt_layout.e_1 * 0.1;
  const double m_1 = Angle_Top_Depth(record->left_notch);
  const double m_2 = Angle_Top_Depth(record->right_notch);
  switch (record->bolt_layout.reference) {
    case 1: return side == 1 ? e_1 : e_1 + m_1 - m_2;
    case 2: return side == 1 ? e_1 - m_1 + m_2 : e_1;
    default: return e_1 - (side == 1 ? m_1 : m_2);
  }
}

void Search_Rotation_Parameter_16(int n, double w3, const double z[], double* x) {
  Search_Bolt_Distance_Sum(n, w3, z, x);
}

void Calc_Angle_Section_16(int mode, double a, double s_g, double h_w, double t_w, double f_y_k,
                           double gamma_m, double* v_r, int* governing) {
  const double f_y_d = f_y_k / gamma_m;
  const double tau_r_d = f_y_d / sqrt(3.0);
  *v_r = (2.0 / 3.0) * tau_r_d * t_w * h_w;
  *governing = 1;
  const double lever = s_g + a;
  if (mode != 1 || !(lever > 0.0)) return;
  const double bending = f_y_d * t_w * h_w * h_w / (6.0 * lever);
  if (bending < *v_r) {
    *v_r = bending;
    *governing = 2;
  }
}

int Calc_Notch_Section_16(Nachweis_Record_16* record, int side, int notch_type, double a,
                          double e_o, double gap_and_angle, double h, double t, double s,
                          double b, double f_y_k, double gamma_m, double* v_r) {
  Results& res = record->results.angles;
  const int i = side - 1;
  const double V = fabs(side == 1 ? record->v_left : record->v_right);
  const double f_y_d = f_y_k / gamma_m;
  const double tau_r_d = f_y_d / sqrt(3.0);
  const double K = gap_and_angle + a;
  *v_r = 0.0;
  res.notch_governing[i] = 0;

  // type 0: the unnotched web
  if (notch_type < 1 || notch_type > 4) {
    *v_r = 0.9 * tau_r_d * (h - t) * s;
    return 0;
  }
  double h_1 = 0.0;
  switch (notch_type) {
    case 1: h_1 = h - e_o - 0.85; break;  // the drilled hole d = 17 mm at the corner
    case 2: h_1 = h - 2.0 * e_o - 1.7; break;
    case 3: h_1 = h - e_o; break;
    default: h_1 = h - 2.0 * e_o; break;
  }
  double A = 0.0, S_y = 0.0, z_o = 0.0, I = 0.0, z_u = 0.0, S_y1 = 0.0;
  double sigma_o = 0.0, tau_max = 0.0, sigma_1 = 0.0, tau_1 = 0.0, sigma_v = 0.0;
  if (notch_type == 1 || notch_type == 3) {
    // a T section: the web of height h_1 - t above the bottom flange b x t
    A = b * t + s * (h_1 - t);
    S_y = b * t * (h_1 - t / 2.0) + s * (h_1 - t) * (h_1 - t) / 2.0;
    z_o = A > 0.0 ? S_y / A : 0.0;
    I = b * t * (h_1 - t / 2.0) * (h_1 - t / 2.0) + s * pow(h_1 - t, 3) / 3.0 + b * pow(t, 3) / 12.0 -
        A * z_o * z_o;
    z_u = h_1 - z_o;
    S_y1 = b * t * (z_u - t / 2.0);
    if (!(A > 0.0) || !(I > 0.0) || !(z_o > 0.0) || !(s > 0.0) || !(K > 0.0)) return 1;
    tau_max = V * z_o * z_o / (2.0 * I);
    sigma_o = V * K * z_o / I;
    sigma_1 = V * K * (z_u - t) / I;
    tau_1 = V * S_y1 / (I * s);
    sigma_v = sqrt(sigma_1 * sigma_1 + 3.0 * tau_1 * tau_1);
    // the smallest of the base value and the three limits; a limit replaces the current value
    // only when it is strictly smaller
    double v = (h - t) * s * f_y_k / sqrt(3.0);
    int governing = 0;
    const double by_shear = 2.0 * I * tau_r_d / (z_o * z_o);
    const double by_bending = f_y_d * I / (z_o * K);
    const double k_sigma = K * (z_u - t) / I;
    const double k_tau = S_y1 / (I * s);
    const double by_equivalent = f_y_d / sqrt(k_sigma * k_sigma + 3.0 * k_tau * k_tau);
    if (by_shear < v) v = by_shear, governing = 2;
    if (by_bending < v) v = by_bending, governing = 3;
    if (by_equivalent < v) v = by_equivalent, governing = 4;
    *v_r = v;
    res.notch_governing[i] = governing;
  } else {
    // the rectangle s x h_1 between the two notches
    A = s * h_1;
    z_o = z_u = h_1 / 2.0;
    I = s * pow(h_1, 3) / 12.0;
    if (!(A > 0.0) || !(I > 0.0) || !(K > 0.0)) return 1;
    *v_r = std::min((2.0 / 3.0) * tau_r_d * A, f_y_d * s * h_1 * h_1 / (6.0 * K));
    sigma_o = V * K * z_o / I;
    tau_max = 1.5 * V / A;
  }
  res.h_1[i] = static_cast<float>(h_1);
  res.area[i] = static_cast<float>(A);
  res.s_y[i] = static_cast<float>(S_y);
  res.i_y[i] = static_cast<float>(I);
  res.z_o[i] = static_cast<float>(z_o);
  res.z_u[i] = static_cast<float>(z_u);
  res.s_y1[i] = static_cast<float>(S_y1);
  res.sigma_o[i] = static_cast<float>(sigma_o);
  res.tau_max[i] = static_cast<float>(tau_max);
  res.sigma_1[i] = static_cast<float>(sigma_1);
  res.tau_1[i] = static_cast<float>(tau_1);
  res.sigma_v[i] = static_cast<float>(sigma_v);
  return 0;
}

int Nachweis_16_Winkel_Seite(Nachweis_Record_16* record, int side, const double dims[15],
                             FILE* error_file, FILE* /*trace_file*/) {
  Nachweis_Record_16& r = *record;
  Results& res = r.results.angles;
  const int i = side == 1 ? 0 : 1;
  const Cleat_Block_16& cleat = side == 1 ? r.left_cleat : r.right_cleat;
  const Notch_Block_16& notch = side == 1 ? r.left_notch : r.right_notch;
  int* flags = res.input_flags[i];

  // 1. the side's results and flag groups
  Clear_Side(&res, i);

  // 2. angle: leg a (w1) on the secondary beam, leg b (w2) on the main beam
  const double w1 = cleat.a * 0.1;
  const double w2 = cleat.b * 0.1;
  const double t_w = cleat.s * 0.1;
  double w3 = cleat.w_b * 0.1;
  if (cleat.a == cleat.b) w3 = cleat.w_a1 * 0.1;
  if (cleat.w_a1 <= 0.0) w3 = w2 / 2.0;

  // 3. material
  Material_Entry& entry = r.material.main;
  const int grade = entry.grade;
  snprintf(entry.name, sizeof entry.name, "%s",
           grade >= 0 && grade <= 13 ? Get_Steel_Grade_Name(grade) : "Sondermaterial");
  const double gamma_m = r.gamma_m;
  const double f_y_k = entry.fy * 0.1;
  if (Check_Design_Material_16(gamma_m, f_y_k, error_file) != 0) return 1;
  const double f_y_d = f_y_k / gamma_m;
  const double tau_r_d = f_y_d / sqrt(3.0);
  const double sigma_w_r_d = Get_Steel_Weld_Factor(grade) * f_y_d;
  res.sigma_w_rd = static_cast<float>(sigma_w_r_d);

  // 4. side data
  const double V = fabs(side == 1 ? r.v_left : r.v_right);
  const int type = notch.type;
  const double e_o = Notch_Depth(notch);
  const double a = Notch_Length(notch);
  const double s_g = notch.s * 0.1;
  const double h_w = cleat.l * 0.1;
  if (!(h_w > 0.0))
    return Write_ERR_Line_Fmt(error_file, 1, "%s: Winkellänge h╬\\w╬r <= 0; bitte einen Wert größer als 0 eingeben!",
                              Side_Name(side));

  // 5. first bolt below the angle top; distance and spacing flags, notch length
  const int n = r.bolt_layout.n;
  const double e = r.bolt_layout.e * 0.1;
  const double e_1 = First_Bolt_Distance_16(&r, side);
  const double d = r.bolts.d * 0.1;
  const double h_HT = dims[0], b_HT = dims[3], s_HT = dims[6], t_HT = dims[9];
  const double h = dims[side], b = dims[3 + side], s = dims[6 + side], t = dims[9 + side];
  if (e_1 < 1.2 * d) flags[kFlagEdgeDistance_16] = 1;
  if (n >= 2 && e < 2.2 * d) flags[kFlagBoltSpacing_16] = 1;
  if (type > 0 && s_g + a - 0.1 < (b_HT - s_HT) / 2.0) flags[kFlagNotchLength_16] = 1;

  // 6. fit of the remaining beam between the main-beam flanges
  const double h_c = h_HT - 2.0 * t_HT;
  res.heights[0] = h_c;
  double h_r = h;
  if (type == 1 || type == 3) h_r = h - e_o;
  if (type == 2 || type == 4) h_r = h - 2.0 * e_o;
  if (h_c < h_r) {
    flags[kFlagNotFitting_16] = 1;
    res.heights[side] = h_r;
  }

  // 7. the angle leg against the notch
  if (w1 - a - s_g <= 0.0) {
    char text[160];
    snprintf(text, sizeof text,
             "Achtung, der Winkelschenkel ist kürzer als die Ausklinkung!\n w1 = %5.1f mm    a+s = %5.1f mm",
             w1 * 10.0, (a + s_g) * 10.0);
    PrintMessage_(text);
    flags[kFlagShortLeg_16] = -1;
  }

  // 8. section 1-1 of the secondary beam
  double v_r_notch = 0.0;
  if (Calc_Notch_Section_16(&r, side, type, a, e_o, s_g + t_w, h, t, s, b, f_y_k, gamma_m,
                            &v_r_notch) != 0)
    return Write_ERR_Line_Fmt(error_file, 1,
                              "%s: Querschnitt der Ausklinkung ohne Fläche oder Trägheitsmoment; Ausklinkung prüfen!",
                              Side_Name(side));

  // 9. load sharing between the beam end and the angles
  const double v_r_web = h_w * s * tau_r_d;
  const double v_r_beam = std::min(v_r_notch, v_r_web);
  const double v_as = std::min(v_r_beam, V);
  double delta_v = std::max(V - v_r_beam, 0.0);
  const double offset_moment = (a + s_g) * delta_v;

  // 10. end weld 3 along h_w (two welds: 10/2 turns cm into mm)
  const double a_req_3 = 5.0 * v_as / (h_w * sigma_w_r_d);
  const double a_3 = Choose_Weld_Thickness_16(a_req_3);
  const double sigma_w3 = 5.0 * v_as / (h_w * a_3);

  // 11. a gap wider than the angle leaves no end weld: the angles carry the whole shear
  if (s_g > t_w) delta_v = V;

  // 12. weld 2, vertical along h_w
  const double a_req_2 = 5.0 * delta_v / (h_w * sigma_w_r_d);
  const double a_2 = Choose_Weld_Thickness_16(a_req_2);
  const double sigma_w2 = 5.0 * delta_v / (h_w * a_2);
  const double t_min = std::min(t_w, s) * 10.0;
  int violations = 0;
  if (0.7 * t_min < a_2) ++violations;

  // 13. weld 1, horizontal, under the moment of the load share
  double l_w1 = w1 - a - s_g;
  if (l_w1 <= 0.0) l_w1 = w1 - s_g;
  if (!(l_w1 > 0.0))
    return Write_ERR_Line_Fmt(error_file, 1, "%s: Länge der Kehlnaht 1 <= 0; Winkelschenkel w1 größer als s wählen!",
                              Side_Name(side));
  const double M = fabs(delta_v * w1);
  const double a_req_1 = 5.0 * M / (h_w * l_w1 * sigma_w_r_d);
  const double a_1 = Choose_Weld_Thickness_16(a_req_1);
  const double sigma_w1 = 5.0 * M / (h_w * l_w1 * a_1);
  if (0.7 * t_min < a_1) ++violations;
  flags[kFlagWeldSizes_16] = violations;
  if (violations != 0)
    PrintMessage_(" Achtung, unzulässige Schweißnahtdicke am Winkelschenkel!\n  Es ist ein Winkel mit längerem Schenkel erforderlich.");

  // 14. both angles at section 1-1 (legs on the secondary beam) and 2-2 (on the main beam)
  double v_angle_1 = 0.0, v_angle_2 = 0.0;
  int angle_1_governing = 1, angle_2_governing = 1;
  Calc_Angle_Section_16(1, a, s_g, h_w, t_w, f_y_k, gamma_m, &v_angle_1, &angle_1_governing);
  Calc_Angle_Section_16(2, a, s_g, h_w, t_w, f_y_k, gamma_m, &v_angle_2, &angle_2_governing);

  // 15. one bolt: shear; bearing in the main-beam web (its top bolt with half the beam height
  //     as end distance) and in the angle (its top bolt with the distance of step 5). Across
  //     the force the web has no free edge; it takes w3 as edge distance and 2 w3 as spacing
  //     to the other angle's bolt, which stays on the safe side. In the angle's leg the only
  //     free edge across the force is its tip, w2 - w3 from the bolt: the heel runs into the
  //     other leg, and the leg holds no second bolt line.
  double v_a_r_d = 0.0;
  Calc_Bolt_Shear_Resistance(&r.bolts, gamma_m, 1, &v_a_r_d);
  const Material5_Part bearing_material = Bearing_Material(entry);
  const double v_lh_r_d = Bearing_Resistance(r, bearing_material, s_HT, h_HT / 2.0, w3, 2.0 * w3);
  const double v_lw_r_d =
      Bearing_Resistance(r, bearing_material, t_w, e_1, w2 - w3, kNothingAcross);
  double v_r_d = v_a_r_d;
  int bolt_governing = 1;
  if (v_lh_r_d < v_r_d) v_r_d = v_lh_r_d, bolt_governing = 2;
  if (v_lw_r_d < v_r_d) v_r_d = v_lw_r_d, bolt_governing = 3;

  // 16. bolt group about its instantaneous centre: every bolt carries V_R,d
  const int bolts = std::max(n, 0);
  std::vector<double> z(bolts);
  for (int j = 0; j < bolts; ++j) z[j] = j == 0 ? e_1 : z[j - 1] + e;
  double x = 0.0;
  if (v_r_d > 0.01) Search_Rotation_Parameter_16(bolts, w3, z.data(), &x);
  double sum_h = 0.0, sum_v = 0.0, largest = -1.0, h_max = 0.0, v_max = 0.0;
  int bolt_max = 0;
  for (int j = 0; j < bolts; ++j) {
    const double lever = 1.0 - w3 * x;
    const double D = sqrt(lever * lever + x * x * z[j] * z[j]);
    const double H_j = v_r_d * x * z[j] / D;
    const double V_j = v_r_d * lever / D;
    sum_h += H_j;
    sum_v += V_j;
    // every bolt carries V_R,d: forces that differ only by rounding are a tie, which the
    // upper bolt wins
    const double force = sqrt(H_j * H_j + V_j * V_j);
    if (force > largest * (1.0 + 1e-9)) largest = force, h_max = H_j, v_max = V_j, bolt_max = j + 1;
  }

  // 17. utilisation of the most loaded bolt, half the shear on each angle
  const double k = sum_v >= 0.01 ? (V / 2.0) / sum_v : 10.0;
  const double contact_force = k * sum_h;

  // 18. the side's values
  auto put = [&](float(Results::*field)[2], double value) {
    (res.*field)[i] = static_cast<float>(value);
  };
  put(&Results::v_r_notch, v_r_notch);
  put(&Results::v_r_web, v_r_web);
  put(&Results::delta_v, delta_v);
  put(&Results::v_r_beam, v_r_beam);
  put(&Results::v_end_weld, v_as);
  put(&Results::m_angle, M);
  put(&Results::a_req_2, a_req_2);
  put(&Results::a_2, a_2);
  put(&Results::sigma_w2, sigma_w2);
  put(&Results::a_req_1, a_req_1);
  put(&Results::a_1, a_1);
  put(&Results::sigma_w1, sigma_w1);
  put(&Results::l_w1, l_w1);
  put(&Results::a_req_3, a_req_3);
  put(&Results::a_3, a_3);
  put(&Results::sigma_w3, sigma_w3);
  put(&Results::bolt_utilisation, k);
  put(&Results::v_r_bolt, v_r_d);
  put(&Results::contact_area_req, contact_force / f_y_k);
  put(&Results::sum_h_unit, sum_h);
  put(&Results::sum_v_unit, sum_v);
  put(&Results::w3_mm, w3 * 10.0);
  put(&Results::s_d, k * v_r_d);
  put(&Results::v_r_bolt_out, v_r_d);
  put(&Results::t_s, s);
  put(&Results::t_w_mm, t_w * 10.0);
  put(&Results::contact_force, contact_force);
  put(&Results::s_ah_d, k * h_max);
  put(&Results::s_av_d, k * v_max);
  put(&Results::w1, w1);
  put(&Results::w2, w2);
  put(&Results::v_a_r_d, v_a_r_d);
  put(&Results::v_lh_r_d, v_lh_r_d);
  put(&Results::v_lw_r_d, v_lw_r_d);
  put(&Results::v_r_angle_1, 2.0 * v_angle_1);
  put(&Results::v_r_angle_2, 2.0 * v_angle_2);
  res.bolt_governing[i] = bolt_governing;
  res.angle_1_governing[i] = angle_1_governing;
  res.s_d_bolt[i] = bolt_max;
  res.offset_moment[i] = static_cast<int32_t>(std::clamp(offset_moment, -2.0e9, 2.0e9));
  res.bolt_count = n;
  if (k > res.max_utilisation) res.max_utilisation = static_cast<float>(k);

  // a value that no list can print stops the check
  if (!Side_Is_Finite(res, i))
    return Write_ERR_Not_Finite(error_file, 1, Side_Name(side));
  return 0;
}

int Nachweis_16_Winkel_Allgemein(Nachweis_Record_16* record, FILE* error_file, FILE* trace_file) {
  Nachweis_Record_16& r = *record;
  g_frame.trace = 0;
  r.results.angles = Angle_Connection_Results{};

  // the beam dimensions in cm; a side that the arrangement excludes stays zero
  const bool left = r.arrangement != kRightOnly_16;
  const bool right = r.arrangement != kLeftOnly_16;
  const Beam_Block_16* beams[3] = {&r.main_beam, left ? &r.left_beam : nullptr,
                                   right ? &r.right_beam : nullptr};
  double dims[15] = {};
  for (int k = 0; k < 3; ++k) {
    if (beams[k] == nullptr) continue;
    dims[k] = beams[k]->h * 0.1;
    dims[3 + k] = beams[k]->b * 0.1;
    dims[6 + k] = beams[k]->s * 0.1;
    dims[9 + k] = beams[k]->t * 0.1;
    dims[12 + k] = beams[k]->r * 0.1;
  }
  if (left && Nachweis_16_Winkel_Seite(record, 1, dims, error_file, trace_file) != 0) return 1;
  if (right && Nachweis_16_Winkel_Seite(record, 2, dims, error_file, trace_file) != 0) return 1;
  return 0;
}
