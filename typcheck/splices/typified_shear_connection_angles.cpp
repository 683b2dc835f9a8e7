// Typified shear connection with angle cleats (series IW and IWH): the bolt group in the legs
// on the secondary beam (two shear planes, eccentric by the marking dimension) and the bolt
// lines in the legs on the main beam (one shear plane each), after DIN 18800-1.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/oli/error_list.h"
#include "common/steel/buckling.h"
#include "typcheck/splices/bolt_distance_search.h"
#include "typcheck/splices/typified_bolt_tables.h"
#include "typcheck/splices/typified_connection_texts.h"
#include "typcheck/splices/typified_shear_connection.h"
#include "typcheck/splices/typified_shear_connection_work.h"

namespace {

constexpr double kToMm = 10.0;
constexpr int kMaxBolts = 10;              // bolts per line
constexpr double kNoEdge = 100.0;          // a distance without an edge or neighbour, cm
constexpr double kFitTolerance = 0.001;    // cm
constexpr double kHeightTolerance = 0.1;   // cm
constexpr double kEqualLegs = 0.01;        // cm
constexpr double kWebEdgeAllowance = 1.0;  // the bolt line stands w - 1 cm from the web's end
constexpr double kBeyondCapacity = 0.999;  // force taken when no bolt count suffices
constexpr double kNoResistanceYet = 10000.0;
constexpr double kBearingLimit = 0.0;      // the raise of preloaded bolts always applies

constexpr char kTooLittleHeight[] =
    "Achtung, die am Querträger verfügbare Anschlußhöhe ist zu gering!\n Vorhandene "
    "Anschlußhöhe h1 = %4.1f cm \n";
constexpr char kHeightForOneBolt[] = "erf. Anschlußhöhe für 1 Schraube M%2.0f : %4.1f cm.";
constexpr char kHeightForBolts[] =
    "erf. Anschlußhöhe für %d Schrauben M%2.0f übereinander: %4.1f cm.\n Ungleichschenkl. "
    "Winkel wählen!";
constexpr const auto& kNotCarriedShear = kTypifiedAnglesNotCarriedShear;
constexpr const auto& kNotCarriedWeb = kTypifiedAnglesNotCarriedWeb;
constexpr const auto& kNotCarriedAngles = kTypifiedAnglesNotCarriedAngles;
constexpr char kMainBeamTooLow[] =
    "Die Querträgerhöhe %5.1f cm ist größer als die verfügbare Anschlußhöhe von %5.1f cm \n";
constexpr char kNoLineDistance[] =
    "Wurzelmaß w2 im Winkel ungültig: kein Abstand der beiden Schraubenreihen";

// Distances of the bearing cases of the secondary beam's web.
enum Distance { kEdgeless, kPitch, kWebEdge, kEdgeOrNotch, kVerticalEdge, kLineDistance };
// When a bearing case is computed and when it may govern.
enum Taken { kAlways, kSeveralBolts, kOnlyWithSeveralBolts };

// The bearing cases of a bolt in the secondary beam's web (Calc_Bolt_Bearing_Resistance_Preload:
// the edge bolt with e1, the inner bolt with e).
// Invariant: case k stands at index k - 1; cases 1..3 belong to one bolt line, 4..7 to two.
struct Bearing_Case {
  int lines;
  const char* label;
  Bearing_Bolt kind;
  Distance e, e1, e2, e3;
  Taken taken;
};
constexpr Bearing_Case kBearingCases[7] = {
    {1, "vertikaler Rand", Bearing_Bolt::edge, kEdgeless, kWebEdge, kEdgeOrNotch, kPitch,
     kAlways},
    {1, "horizontaler Rand", Bearing_Bolt::edge, kPitch, kEdgeOrNotch, kWebEdge, kEdgeless,
     kAlways},
    {1, "vertik. Schraubenabstand", Bearing_Bolt::inner, kPitch, kVerticalEdge, kWebEdge,
     kEdgeless, kAlways},
    {2, "vertikaler Rand", Bearing_Bolt::edge, kLineDistance, kWebEdge, kEdgeOrNotch, kPitch,
     kSeveralBolts},
    {2, "horiz. Schraubenabstand", Bearing_Bolt::inner, kLineDistance, kWebEdge, kEdgeOrNotch,
     kPitch, kSeveralBolts},
    {2, "horizontaler Rand", Bearing_Bolt::edge, kPitch, kVerticalEdge, kWebEdge, kLineDistance,
     kAlways},
    {2, "vertik. Schraubenabstand", Bearing_Bolt::inner, kPitch, kVerticalEdge, kWebEdge,
     kLineDistance, kOnlyWithSeveralBolts},
};

// Layout of the leg on the secondary beam (cm).
struct Angle_Layout {
  double e1, p, w, w2, g;
  int lines;
  double a_r;
  int n_start;
  double e_w, e_h, e_v;
  bool notched;
};

// One bolt count of the leg on the secondary beam.
struct Bolt_Count {
  double R_min = 0.0;
  double V_l_QT_web = 0.0;
  double V_l_angles = 0.0;
  int m = 0;  // bolts in the leg
  double I_p = 0.0, x = 0.0, z = 0.0, e_vg = 0.0;
  double V_R = 0.0;
};

double Distance_Of(Distance which, const Angle_Layout& L) {
  switch (which) {
    case kPitch: return L.p;
    case kWebEdge: return L.e_h;
    case kEdgeOrNotch: return L.notched ? L.e_v : kNoEdge;
    case kVerticalEdge: return L.e_v;
    case kLineDistance: return L.a_r;
    default: return kNoEdge;
  }
}

// Steps 1-5 for n bolts per line: bearing in the web and in the angles, shear, and the
// resistance V_R(n) of the eccentric group. Sets the governing bolt check, the bearing case and
// its label and the α_l of every case computed.
Bolt_Count One_Bolt_Count(const Nachweis_Record_23& record, const Shear_Connection_Work_23& w,
                          const Angle_Layout& L, int n, double V_a2, int* bearing_case) {
  Shear_Connection_Flags_23& flags = g_shear_connection_flags_23;
  const Bolt_Part& bolts = record.bolts;
  Bolt_Count c;

  // 1. no resistance yet, no governing case, no α_l
  c.R_min = kNoResistanceYet;
  *bearing_case = 0;
  for (double& alpha : flags.bearing_alpha) alpha = 0.0;

  // 2. bearing in the secondary beam's web; of equal values the earlier case stays governing
  for (int k = 0; k < 7; ++k) {
    const Bearing_Case& bc = kBearingCases[k];
    if (bc.lines != L.lines) continue;
    if (bc.taken == kOnlyWithSeveralBolts && n <= 1) continue;
    double V_l = 0.0;
    Calc_Bolt_Bearing_Resistance_Preload(&bolts, w.fyk_QT, w.gamma_M, bc.kind, w.s_QT,
                                         Distance_Of(bc.e, L), Distance_Of(bc.e1, L),
                                         Distance_Of(bc.e2, L), Distance_Of(bc.e3, L),
                                         kBearingLimit, &V_l, &flags.bearing_alpha[k + 1]);
    if (bc.taken != kAlways && n <= 1) continue;
    if (V_l < c.R_min) {
      c.R_min = V_l;
      flags.governing_bolt_check = 2;
      *bearing_case = k + 1;
      flags.bearing_label = bc.label;
    }
  }
  c.V_l_QT_web = c.R_min;

  // 3. bearing in the two angle legs on the secondary beam (thickness 2 t_W)
  const double t = 2.0 * w.t_W;
  auto angle_bearing = [&](Bearing_Bolt bolt, double e_main, double e_a, double e_b) {
    double V_l = 0.0;
    Calc_Bolt_Bearing_Resistance(&bolts, w.fyk_3, w.gamma_M, bolt, t, e_main, e_a, e_b,
                                 kBearingLimit, &V_l);
    return V_l;
  };
  double angles;
  if (L.lines == 1) {
    // a single line has no neighbour across a force along it: the nearer of heel and toe is
    // its edge e2, and no pitch e3 limits it
    const double e_2 = std::fmin(L.w, L.e_w);
    angles = std::min({angle_bearing(Bearing_Bolt::edge, L.e1, e_2, kNoEdge),
                       angle_bearing(Bearing_Bolt::inner, L.p, e_2, kNoEdge),
                       angle_bearing(Bearing_Bolt::edge, L.w, L.e1, L.p)});
  } else {
    angles = angle_bearing(Bearing_Bolt::edge, L.e1, L.w, L.a_r);
    if (n > 1) angles = std::min(angles, angle_bearing(Bearing_Bolt::edge, L.p, L.w, L.a_r));
    angles = std::min(angles, angle_bearing(Bearing_Bolt::edge, L.w, L.e1, L.p));
  }
  c.V_l_angles = angles;
  if (angles < c.R_min) {
    c.R_min = angles;
    flags.governing_bolt_check = 3;
  }

  // 4. shear, two shear planes
  if (V_a2 < c.R_min) {
    c.R_min = V_a2;
    flags.governing_bolt_check = 1;
  }

  // 5. the bolt group, loaded at the lever e_v,g from the main beam's web
  c.m = L.lines * n;
  c.I_p = c.m * ((L.lines * L.lines - 1) * L.a_r * L.a_r + (n * n - 1) * L.p * L.p) / 12.0;
  c.x = 0.5 * (L.lines - 1) * L.a_r;
  c.z = 0.5 * (n - 1) * L.p;
  c.e_vg = L.w + c.x;
  if (c.I_p > 0.0) {
    const double vertical = 1.0 / c.m + c.e_vg * c.x / c.I_p;
    const double horizontal = c.e_vg * c.z / c.I_p;
    c.V_R = c.R_min / std::sqrt(vertical * vertical + horizontal * horizontal);
  }
  return c;
}

// What the steps of Check_Angle_Cleats_23 hand on to each other (cm, kN). Invariant: a step
// reads only what the steps before it filled; c is the chosen bolt count's evaluation.
struct Angle_Cleat_Steps {
  bool basis_1 = false;  // design basis 1: the beam's zul Q, not the force
  double V_a2 = 0.0;     // shear of one bolt in two shear planes
  Typified_Angle_Values table{};
  char designation[kDesignationSize_23] = {};
  Angle_Layout L{};
  int bearing_case = 0;
  int n = 0;             // bolts per line
  double V_use = 0.0;    // the force of basis 1 when no count carries the target
  Bolt_Count c;
  double M_b = 0.0, S_V = 0.0, S_Mv = 0.0, S_Mh = 0.0, S_max = 0.0;
  double bolt_utilisation = 0.0;
};

}  // namespace

// 1.-2. shear of one bolt in two shear planes, and the series by strength class with the
// designation that takes the bolt diameter from its fourth place.
static void Choose_Series_23(const Nachweis_Record_23* record, const Shear_Connection_Work_23& w,
                             Angle_Cleat_Steps* steps) {
  Angle_Cleat_Steps& v = *steps;
  const Bolt_Part& bolts = record->bolts;

  // 1. shear of one bolt in two shear planes
  g_shear_connection_flags_23.governing_bolt_check = 0;
  v.V_a2 = 0.0;
  Calc_Bolt_Shear_Resistance(&bolts, w.gamma_M, 2, &v.V_a2);

  // 2. series by strength class, the designation with the bolt diameter from its fourth place
  Get_Typified_Angle_Values(w.size, w.bolt_class, &v.table);
  snprintf(v.designation, sizeof v.designation, "%s", w.bolt_class < 2 ? "IW 16 12" : "IWH16 12");
  const int diameter = static_cast<int>(bolts.d + 0.1);
  snprintf(v.designation + 3, sizeof v.designation - 3, "%d", diameter);
}

// 3. layout of the leg on the secondary beam; an angle outside the series keeps its own gauge
// lines. Returns 0, or the status of the line that two bolt lines at no distance stop with.
static int Lay_Out_Leg_23(const Shear_Connection_Work_23& w, Angle_Cleat_Steps* steps) {
  Angle_Cleat_Steps& v = *steps;
  const Typified_Angle_Values& table = v.table;
  Angle_Layout& L = v.L;

  L.e1 = table.e1;
  L.p = table.p;
  L.w = table.w;
  L.w2 = table.w2;
  L.g = 2.0 * table.w_HT + w.s_QT;
  if (w.not_typified != 0) {
    L.w = w.w1;
    if (w.w2 != 0.0) L.w2 = w.w2 - w.w1;
  }
  if (std::fabs(w.L1 - w.L2) < kEqualLegs) {
    L.lines = 1;
    L.a_r = 0.0;
    L.n_start = 2;
  } else {
    L.lines = 2;
    L.a_r = L.w2;
    L.n_start = 1;
    // two bolt lines at no distance form no bolt group
    if (!(L.a_r > 0.0)) return Write_ERR_Line(w.error_file, 1, kNoLineDistance);
  }
  L.notched = w.notch_type > 0;
  L.e_w = w.L1 - L.w;
  L.e_h = L.w - kWebEdgeAllowance;
  L.e_v = w.notch_type == 2 || w.notch_type == 4
              ? 0.5 * (w.h_eff - (L.n_start - 1) * L.p) + w.u
              : L.e1;
  return 0;
}

// 4. the smallest layout must fit the height of the connection. Returns 0, or the status of the
// lines that say by how much it does not.
static int Check_Smallest_Layout_23(const Nachweis_Record_23* record,
                                    const Shear_Connection_Work_23& w,
                                    const Angle_Cleat_Steps& v) {
  const Angle_Layout& L = v.L;
  const Bolt_Part& bolts = record->bolts;
  FILE* error_file = w.error_file;

  const double h_req = (L.n_start - 1) * L.p + 2.0 * L.e1;
  if (h_req > w.h_eff + kFitTolerance) {
    Write_ERR_Line_Fmt(error_file, 1, kTooLittleHeight, w.h_eff);
    if (L.n_start == 1) {
      return Write_ERR_Line_Fmt(error_file, 1, kHeightForOneBolt, static_cast<double>(bolts.d),
                                h_req);
    }
    return Write_ERR_Line_Fmt(error_file, 1, kHeightForBolts, L.n_start,
                              static_cast<double>(bolts.d), h_req);
  }
  return 0;
}

// Search (phase 0) and selection of the bolt count: V_R(n) for every count that fits, then the
// first count that carries the force (basis 0) or the beam's zul Q (basis 1); none: the largest
// count that fits, with just under its capacity.
static void Choose_Bolt_Count_23(const Nachweis_Record_23* record,
                                 const Shear_Connection_Work_23& w, Angle_Cleat_Steps* steps) {
  Angle_Cleat_Steps& v = *steps;
  const Angle_Layout& L = v.L;

  // Search (phase 0): V_R(n) for every bolt count that fits.
  double V_R[kMaxBolts + 1] = {};
  int n_last = L.n_start;
  for (int n = L.n_start; n <= kMaxBolts && (n - 1) * L.p + 2.0 * L.e1 <= w.h_eff + kFitTolerance;
       ++n) {
    V_R[n] = One_Bolt_Count(*record, w, L, n, v.V_a2, &v.bearing_case).V_R;
    n_last = n;
  }

  // Selection: the first count that carries the force (basis 0) or the beam's zul Q (basis 1);
  // none: the largest count that fits, with just under its capacity.
  const double target = v.basis_1 ? w.zul_Q_c : w.V;
  int n = 0;
  for (int k = L.n_start; k <= n_last; ++k) {
    if (V_R[k] > target) {
      n = k;
      break;
    }
  }
  v.V_use = target;
  if (n == 0) {
    n = n_last;
    v.V_use = kBeyondCapacity * V_R[n_last];
  }
  v.n = n;
}

// Phase 1 and 6.: the chosen count once more; a force that no count carries is reported, and
// the check goes on with the largest count.
static void Check_Chosen_Count_23(const Nachweis_Record_23* record,
                                  const Shear_Connection_Work_23& w, Angle_Cleat_Steps* steps) {
  Angle_Cleat_Steps& v = *steps;
  FILE* error_file = w.error_file;

  // Phase 1: the chosen count once more.
  v.c = One_Bolt_Count(*record, w, v.L, v.n, v.V_a2, &v.bearing_case);
  const Bolt_Count& c = v.c;

  // 6. a force that no count carries is reported; the check goes on with the largest count
  if (!v.basis_1 && Utilisation_23(w.V, c.V_R) > 1.0) {
    switch (g_shear_connection_flags_23.governing_bolt_check) {
      case 1: Write_ERR_Line_Fmt(error_file, 1, kNotCarriedShear, w.V, c.V_R); break;
      case 2: Write_ERR_Line_Fmt(error_file, 1, kNotCarriedWeb, w.V, c.V_R); break;
      case 3: Write_ERR_Line_Fmt(error_file, 1, kNotCarriedAngles, w.V, c.V_R); break;
      default: break;
    }
  }
}

// 7.-8. bolt forces of the group, and the designation: bolt lines at the seventh place, bolts
// per line from the eighth.
static void Bolt_Forces_23(Nachweis_Record_23* record, const Shear_Connection_Work_23& w,
                           Angle_Cleat_Steps* steps) {
  Angle_Cleat_Steps& v = *steps;
  const Bolt_Count& c = v.c;

  // 7. bolt forces of the group
  const double V_force = v.basis_1 ? v.V_use : w.V;
  v.M_b = std::fabs(V_force * c.e_vg);
  v.S_V = V_force / c.m;
  v.S_Mv = c.I_p > 0.0 ? v.M_b * c.x / c.I_p : 0.0;
  v.S_Mh = c.I_p > 0.0 ? v.M_b * c.z / c.I_p : 0.0;
  v.S_max = std::sqrt((v.S_V + v.S_Mv) * (v.S_V + v.S_Mv) + v.S_Mh * v.S_Mh);
  v.bolt_utilisation = Utilisation_23(v.S_max, c.R_min);

  // 8. designation: bolt lines at the seventh place, bolts per line from the eighth
  char* designation = v.designation;
  designation[5] = ' ';
  snprintf(designation + 6, sizeof v.designation - 6, "%d", v.L.lines);
  snprintf(designation + 7, sizeof v.designation - 7, "%d", v.n);
  snprintf(record->results.iw_designation, sizeof record->results.iw_designation, "%s",
           designation);
}

// After phase 1: 1. the admissible force of basis 1, 2. the bolt utilisation, 3. the results of
// the leg on the secondary beam.
static void Store_Leg_Results_23(Nachweis_Record_23* record, const Shear_Connection_Work_23& w,
                                 const Angle_Cleat_Steps& v) {
  Results_Part_23& out = record->results;
  const Angle_Layout& L = v.L;
  const Bolt_Count& c = v.c;
  const int n = v.n;

  if (v.basis_1) {
    const double value = std::min(w.zul_Q_c, c.V_R);
    out.V_used = To_Record(value);
    out.beam_utilisation = To_Record(Utilisation_23(value, w.zul_Q_c));
    Raise_Eta_Max(&out, out.beam_utilisation);
  }
  Raise_Eta_Max(&out, v.bolt_utilisation);
  out.e1 = To_Record(L.e1 * kToMm);
  out.p = To_Record(L.p * kToMm);
  out.p_angle = To_Record(L.p * kToMm);
  out.w = To_Record(L.w * kToMm);
  out.a_r = To_Record(L.a_r * kToMm);
  out.g = To_Record(L.g * kToMm);
  out.h_wi = To_Record(((n - 1) * L.p + 2.0 * L.e1) * kToMm);
  out.M_b = To_Record(v.M_b);
  out.R_min = To_Record(c.R_min);
  out.V_a_double = To_Record(v.V_a2);
  out.V_l_QT_web = To_Record(c.V_l_QT_web);
  out.V_l_angles = To_Record(c.V_l_angles);
  out.S_max = To_Record(v.S_max);
  out.bolt_lines = L.lines;
  out.n = n;
  out.V_R = To_Record(c.V_R);
  out.I_p = To_Record(c.I_p);
  out.S_V = To_Record(v.S_V);
  out.S_Mv = To_Record(v.S_Mv);
  out.S_Mh = To_Record(v.S_Mh);
  out.bearing_case = v.bearing_case;
}

// 4. the secondary beam must fit the clear web of the main beam. Returns 0, or the status of
// the line that says it does not.
static int Check_Main_Beam_Height_23(const Shear_Connection_Work_23& w) {
  if (w.hw_HT + kHeightTolerance < w.h_1) {
    return Write_ERR_Line_Fmt(w.error_file, 1, kMainBeamTooLow, w.h_1, w.hw_HT);
  }
  return 0;
}

// 5. the legs on the main beam: n bolts in each, one shear plane; bearing at the gauge g, and
// the bolt line turning about its rotation pole.
static void Check_Main_Beam_Legs_23(Nachweis_Record_23* record, const Shear_Connection_Work_23& w,
                                    const Angle_Cleat_Steps& v) {
  Results_Part_23& out = record->results;
  Shear_Connection_Flags_23& flags = g_shear_connection_flags_23;
  const Bolt_Part& bolts = record->bolts;
  const Angle_Layout& L = v.L;
  const Bolt_Count& c = v.c;
  const int n = v.n;
  const double V_a2 = v.V_a2;

  double V_lH = 0.0;
  if (n == 1) {
    Calc_Bolt_Bearing_Resistance(&bolts, w.fyk_HT, w.gamma_M, Bearing_Bolt::edge, w.s_HT,
                                 0.5 * w.h_HT, L.w, L.g, kBearingLimit, &V_lH);
  } else {
    Calc_Bolt_Bearing_Resistance(&bolts, w.fyk_HT, w.gamma_M, Bearing_Bolt::inner, w.s_HT, L.p, L.w,
                                 L.g, kBearingLimit, &V_lH);
  }
  double V_lW = 0.0;
  // one angle's leg holds a single line: the other angle's line, g away, is not in it
  Calc_Bolt_Row_Bearing_Resistance(&bolts, w.fyk_3, w.gamma_M, n, w.t_W, L.e1, L.p, L.w,
                                   kNoEdge, kBearingLimit, &V_lW);
  double R_HT = 0.5 * V_a2;
  flags.governing_main_beam_check = 1;
  if (V_lH < R_HT) {
    R_HT = V_lH;
    flags.governing_main_beam_check = 2;
  }
  if (V_lW < R_HT) {
    R_HT = V_lW;
    flags.governing_main_beam_check = 3;
  }
  // rotation pole of the bolt line, the load at the lever w from the first bolt
  double heights[kMaxBolts];
  heights[0] = L.w;
  for (int j = 1; j < n; ++j) heights[j] = heights[j - 1] + L.p;
  double x = 0.0;
  Minimize_Bolt_Distance_Sum(n, L.w, heights, &x);
  double N_V = 0.0;
  double N_H = 0.0;
  for (int j = 0; j < n; ++j) {
    const double lever = 1.0 - L.w * x;
    const double d_j = std::sqrt(x * x * heights[j] * heights[j] + lever * lever);
    N_V += 2.0 * R_HT * lever / d_j;
    N_H += R_HT * x * heights[j] / d_j;
  }
  // The force counts by its magnitude whatever its sign; legs without resistance never pass.
  const double action = v.basis_1 ? c.V_R : std::fabs(static_cast<double>(record->loads.V_d));
  Raise_Eta_Max(&out, Utilisation_23(action, N_V));
  out.x = To_Record(x);
  out.V_lH = To_Record(V_lH);
  out.V_l_angle_HT = To_Record(V_lW);
  out.R_HT = To_Record(R_HT);
  out.V_a_single = To_Record(0.5 * V_a2);
  out.N_V = To_Record(N_V);
  out.N_V_copy = To_Record(N_V);
  out.N_H = To_Record(N_H);
  out.V_R = To_Record(c.V_R);
}

// 6. design basis 1: the notched section under the force the connection carries.
static void Check_Notched_Section_23(Nachweis_Record_23* record,
                                     const Shear_Connection_Work_23& w,
                                     const Angle_Cleat_Steps& v) {
  Results_Part_23& out = record->results;
  const Bolt_Count& c = v.c;

  out.M_s = To_Record(std::min(c.V_R, w.zul_Q_c) * w.e_M);
  if (c.V_R <= w.zul_Q_c) {
    if (w.notch_type == 0) {
      out.tau_max = out.sigma_o = out.sigma_1 = out.tau_1 = out.sigma_v = 0.0f;
    } else {
      const double V = c.V_R;
      const double I = out.I;
      const double z_o = out.z_o;
      const double z_u = out.z_u;
      const bool t_section = w.notch_type == 1 || w.notch_type == 3;
      const double sigma_o = V * w.e_M * z_o / I;
      const double tau_max = V * z_o * z_o / (2.0 * I);
      const double tau_1 = t_section ? V * out.S_y1 / (I * w.s_QT) : 0.0;
      const double sigma_1 = V * w.e_M * (z_u - w.t_QT) / I;
      out.sigma_o = To_Record(sigma_o);
      out.tau_max = To_Record(tau_max);
      out.tau_1 = To_Record(tau_1);
      out.sigma_1 = To_Record(sigma_1);
      out.sigma_v = To_Record(std::sqrt(sigma_1 * sigma_1 + 3.0 * tau_1 * tau_1));
    }
  }
}

int Check_Angle_Cleats_23(Nachweis_Record_23* record, Shear_Connection_Work_23* w) {
  Angle_Cleat_Steps v;
  v.basis_1 = w->design_basis == kBasisMaximumForce_23;

  // 1.-2. shear of one bolt, series and designation
  Choose_Series_23(record, *w, &v);
  // 3. layout; 4. the smallest layout must fit the height of the connection
  int status = Lay_Out_Leg_23(*w, &v);
  if (status != 0) return status;
  status = Check_Smallest_Layout_23(record, *w, v);
  if (status != 0) return status;
  // Search (phase 0) and selection, phase 1 and 6. the chosen count
  Choose_Bolt_Count_23(record, *w, &v);
  Check_Chosen_Count_23(record, *w, &v);
  // 7. bolt forces, 8. designation
  Bolt_Forces_23(record, *w, &v);
  // After phase 1: the results of the leg on the secondary beam
  Store_Leg_Results_23(record, *w, v);
  // 4. the secondary beam must fit the clear web of the main beam
  status = Check_Main_Beam_Height_23(*w);
  if (status != 0) return status;
  // 5. the legs on the main beam
  Check_Main_Beam_Legs_23(record, *w, v);
  // 6. design basis 1: the notched section
  if (v.basis_1) Check_Notched_Section_23(record, *w, v);
  return 0;
}
