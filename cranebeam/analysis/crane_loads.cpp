#include "cranebeam/analysis/crane_loads.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "cranebeam/analysis/girder_section.h"
#include "cranebeam/analysis/runway_check.h"
#include "cranebeam/beam/beam_model.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

// What the factored girder was built from; a run whose girder differs builds it again.
struct Girder_Key {
  int span_count, support_start, support_end, warping;
  double span_length[kMaxSpans_32];
  double A, Iy, Iz, It, Iw;
};

bool g_reference = false;
bool g_key_valid = false;
Girder_Key g_key;
std::vector<double> g_point_x, g_point_values;
int g_points = 0;
long g_stress_passes = 0;
int g_axle_loaded[kMaxAxles_32];  // 1 when the last Apply_Crane_Loads put the axle's load on

Girder_Key Key_Of(const Nachweis_Record_32* r) {
  Girder_Key k;
  memset(&k, 0, sizeof k);
  k.span_count = r->span_count < kMaxSpans_32 ? +r->span_count : kMaxSpans_32;
  k.support_start = r->support_start;
  k.support_end = r->support_end;
  k.warping = r->warping_restraint;
  for (int i = 0; i < k.span_count; ++i) k.span_length[i] = r->span_length[i];
  k.A = r->section.A, k.Iy = r->section.Iy, k.Iz = r->section.Iz;
  k.It = r->section.It, k.Iw = r->section.Iw;
  return k;
}

double Girder_Length(const Girder_Key& k) {
  double L = 0;
  for (int i = 0; i < k.span_count; ++i) L += k.span_length[i];
  return L;
}

// 1. to 4. of the girder model: sections and supports at the given stiffness.
void Build_Girder_Model(const Nachweis_Record_32* record, const Girder_Key& k, double factor) {
  const double L = Girder_Length(k);
  New_Beam_Model(27, L);
  double springs[kBeamComponents];
  Set_Support_Springs(record, k.support_start, springs);
  double x0 = 0;
  for (int i = 0; i < k.span_count; ++i) {
    const double l = k.span_length[i];
    for (int j = 0; j < 10; ++j) {
      Beam_Section_Input s;
      Clear_Beam_Section_Input(&s);
      s.x0 = x0 + j * l / 10;
      s.x1 = x0 + (j + 1) * l / 10;
      s.E = kGirder_E_32 * factor;
      s.G = kGirder_G_32 * factor;
      s.A0 = s.A1 = k.A * 1e-4;
      s.I1_0 = s.I1_1 = k.Iy * 1e-8;
      s.I2_0 = s.I2_1 = k.Iz * 1e-8;
      s.It0 = s.It1 = k.It * 1e-8;
      s.Iw0 = s.Iw1 = k.Iw * 1e-12;
      Set_Beam_Section(&s);
    }
    Set_Beam_Node_Springs(x0, springs);
    Set_Support_Springs(record, kSupportPinned_32, springs);
    x0 += l;
  }
  Set_Support_Springs(record, k.support_end, springs);
  Set_Beam_Node_Springs(L, springs);
}

// The permanent load g (kN/m) on every span.
void Add_Permanent_Load(const Nachweis_Record_32* record, double g) {
  double x0 = 0;
  double values[kBeamComponents] = {};
  values[2] = g;
  for (int i = 0; i < record->span_count && i < kMaxSpans_32; ++i) {
    const double l = record->span_length[i];
    Add_Beam_Line_Load(1, x0, x0 + l, values, values);
    x0 += l;
  }
}

// The permanent load that stands on the factored girder as its only line loads, left there by
// the last run that started with it: g_kept_permanent while the model's line loads are as that
// run left them (the stamp unchanged since).
bool g_kept_permanent = false;
double g_kept_g = 0;
long g_kept_stamp = -1;

// Starts a run: the fast path keeps (or builds and factors) the characteristic girder and
// clears its loads; the reference builds a new model at the run's stiffness. A permanent load
// g other than 0 is put on first (a run that puts on the same g as the run before keeps its
// line loads, the same loads in the same order). false when the girder cannot be factored.
bool Start_Girder_Run(const Nachweis_Record_32* record, double stiffness_factor, double g = 0) {
  const Girder_Key k = Key_Of(record);
  const bool keep =
      g_kept_permanent && g != 0 && g == g_kept_g && g_kept_stamp == Beam_Line_Load_Stamp();
  g_kept_permanent = false;
  if (g_reference) {
    Build_Girder_Model(record, k, stiffness_factor);
    if (g != 0) Add_Permanent_Load(record, g);
    return true;
  }
  if (g_key_valid && memcmp(&k, &g_key, sizeof k) == 0 && Beam_Model_Is_Factored()) {
    if (keep) {
      Clear_Beam_Point_Loads();
    } else {
      Clear_Beam_Loads();
      if (g != 0) Add_Permanent_Load(record, g);
    }
    g_kept_permanent = g != 0;
    g_kept_g = g;
    g_kept_stamp = Beam_Line_Load_Stamp();
    return true;
  }
  g_key_valid = false;
  Build_Girder_Model(record, k, 1.0);
  if (Factor_Beam_Model() == 0) return false;
  g_key = k;
  g_key_valid = true;
  if (g != 0) Add_Permanent_Load(record, g);
  g_kept_permanent = g != 0;
  g_kept_g = g;
  g_kept_stamp = Beam_Line_Load_Stamp();
  return true;
}

int Add_Load(double x, const double values[kBeamComponents]) {
  return g_reference ? Add_Beam_Point_Load(1, x, values)
                     : Add_Beam_Element_Point_Load(1, x, values);
}

// What a run keeps of the point results of its solve.
constexpr int kNoPoints = 0;     // none: the run reads the support results
constexpr int kAllPoints = 1;    // the whole table
constexpr int kPointPlaces = 2;  // the places; values read point by point until Complete_Points

bool g_values_pending = false;  // g_point_x holds the places, the values are still the model's
double g_pending_scale = 1.0;

// The point values of the current solve into g_point_values, displacements times scale.
bool Copy_Point_Values(double scale) {
  const double *x = nullptr, *values = nullptr;
  int points = 0, cases = 0, per = 0;
  if (Get_Beam_Point_Results(&x, &values, &points, &cases, &per) == 0 || per != 2 * 7)
    return false;
  g_point_x.assign(x, x + points);
  g_point_values.assign(values, values + static_cast<size_t>(points) * per);
  if (scale != 1.0)
    for (int p = 0; p < points; ++p)
      for (int j = 0; j < 7; ++j) g_point_values[static_cast<size_t>(p) * per + j] *= scale;
  g_points = points;
  return true;
}

// 6. Solves and keeps a copy of the point results of load case 1 (what = kAllPoints); the
// displacements of a run at stiffness 1/factor of the factored model are scaled by 1/factor.
bool Finish_Girder_Run(double length, double stiffness_factor, int what = kAllPoints) {
  g_points = 0;
  g_values_pending = false;
  const int solved = g_reference ? Solve_Beam_Model(1, length) : Solve_Beam_Loads(length);
  if (solved == 0) return false;
  const double scale = g_reference ? 1.0 : 1.0 / stiffness_factor;
  if (what == kNoPoints) return true;
  if (what == kAllPoints) return Copy_Point_Values(scale);
  const double* x = nullptr;
  int points = 0;
  if (Get_Beam_Point_Places(&x, &points) == 0) return false;
  g_point_x.assign(x, x + points);
  g_points = points;
  g_values_pending = true;
  g_pending_scale = scale;
  return true;
}

// The kPointValues_32 values of point p of the run, as the table holds them.
void Girder_Point_Row(int p, double* out) {
  if (!g_values_pending) {
    for (int j = 0; j < kPointValues_32; ++j)
      out[j] = g_point_values[static_cast<size_t>(p) * kPointValues_32 + j];
    return;
  }
  double values[2 * kBeamComponents];
  Get_Beam_Point_Values(p, 0, values);
  for (int j = 0; j < kPointValues_32; ++j) out[j] = j < 7 ? values[j] * g_pending_scale : values[j];
}

// The whole table of a run that kept the places only. false when it cannot be read.
bool Complete_Points() {
  if (!g_values_pending) return true;
  g_values_pending = false;
  g_points = 0;
  return Copy_Point_Values(g_pending_scale);
}

void Clear_Axle_State(Nachweis_Record_32* record) {
  memset(&record->axles, 0, sizeof record->axles);
}

// True when two positions name the same node of the beam model (its grid of 1 mm, one unit
// of tolerance); in double, so that no place overflows the grid.
bool Same_Grid_Point(double a, double b) {
  const double ga = trunc((a + 0.00001) * 1000.0);
  const double gb = trunc((b + 0.00001) * 1000.0);
  return fabs(ga - gb) <= 1;
}

bool Trace_On(FILE* trace) { return trace != nullptr && getenv("ZORB_TEST") != nullptr; }

// The length of the span that holds x; 0 off the spans.
double Span_Length_At(const Nachweis_Record_32* record, double x) {
  for (int i = 0; i < record->span_count && i < kMaxSpans_32; ++i) {
    const double xi = record->span_node_x[i], l = record->span_length[i];
    if (xi - 0.0001 <= x && x <= xi + l + 0.0001) return l;
  }
  return 0;
}

// kRunTwistBeyondTheory_32 when a point of the run's table twists by more than kMaxTwist_32,
// else kRunDeflectionBeyondTheory_32 when one deflects by more than kMaxDeflectionRatio_32 of
// its span, else 0.
int Beyond_Small_Rotations(const Nachweis_Record_32* record) {
  for (int p = 0; p < g_points; ++p)
    if (fabs(g_point_values[static_cast<size_t>(p) * kPointValues_32 + 3]) > kMaxTwist_32)
      return kRunTwistBeyondTheory_32;
  for (int p = 0; p < g_points; ++p) {
    const double* v = &g_point_values[static_cast<size_t>(p) * kPointValues_32];
    const double limit = kMaxDeflectionRatio_32 * Span_Length_At(record, g_point_x[p]);
    if (fabs(v[1]) > limit || fabs(v[2]) > limit) return kRunDeflectionBeyondTheory_32;
  }
  return 0;
}

}  // namespace

int Build_Axle_Load_Table(Nachweis_Record_32* record) {
  Crane_Part& c = record->crane;
  Axle_Load_Table_32& t = c.table;
  const int n = c.axle_count < kMaxAxles_32 ? +c.axle_count : kMaxAxles_32;
  // 1.
  t.directions_minus_1 = -1;
  for (int s = 0; s < kAxleSlots_32; ++s) t.skew_force[s] = t.skew_distance[s] = 0;
  double a = 0;
  for (int k = 0; k + 1 < n; ++k) a += c.axle_distance[k];
  int b = 0, count_s = 0, count_m = 0;
  // 2., 3.
  for (int d = 0; d < 2; ++d) {
    if (!(d == 0 ? c.dir1_on : c.dir2_on)) continue;
    const int skew_axle = d == 0 ? c.skew_axle_1 : c.skew_axle_2;
    const float skew = d == 0 ? c.skew_force_1 : c.skew_force_2;
    if (skew_axle >= 0 && skew_axle < n) {
      t.skew_force[b + skew_axle] = skew;
      t.skew_distance[b + skew_axle] = d == 0 ? c.skew_distance_1 : c.skew_distance_2;
    }
    for (int k = 0; k < n; ++k) {
      t.max_r[b + k] = d == 0 ? c.max_r_1[k] : c.max_r_2[k];
      t.min_r[b + k] = d == 0 ? c.min_r_1[k] : c.min_r_2[k];
      t.h_s[b + k] = d == 0 ? c.h_s_1[k] : c.h_s_2[k];
      t.h_m[b + k] = d == 0 ? c.h_m_1[k] : c.h_m_2[k];
      if (t.skew_force[b + k] != 0) ++count_s;
      if (t.h_s[b + k] != 0) ++count_s;
      if (t.h_m[b + k] != 0) ++count_m;
    }
    t.directions_minus_1 += 1;
    b = 10;
  }
  // 4.
  const double L = record->girder_length;
  const double e = c.buffer_left_on ? a + c.buffer_left_distance : 0;
  const double d = c.buffer_right_on ? L - c.buffer_right_distance : L + a;
  const double tol = L * 0.00001;
  double s = 0;
  for (int k = 0; k < n; ++k) {
    t.first_position[k] = static_cast<float>(fmax(e - s, 0.0) - tol);
    t.last_position[k] = static_cast<float>(fmin(d - s, L) + tol);
    s += c.axle_distance[k];
  }
  // 5.
  t.horizontal_s_flag = count_s > 0 ? 1 : 0;
  t.horizontal_m_flag = count_m > 0 ? 1 : 0;
  return 0;
}

int Set_Support_Springs(const Nachweis_Record_32* record, int type,
                        double springs[kBeamComponents]) {
  for (int i = 0; i < kBeamComponents; ++i) springs[i] = i >= 7 ? -1 : 0;
  if (type == kSupportFixed_32) springs[4] = springs[5] = -1;
  if (type == kSupportFixed_32 || type == kSupportPinned_32) {
    springs[0] = springs[1] = springs[2] = springs[3] = -1;
    if (record->warping_restraint == 1) springs[6] = -1;
  } else {
    springs[0] = -1;
  }
  return 3 - type;
}

double Wheel_Load_Lever_At(const Nachweis_Record_32* record, double x) {
  for (int i = 0; i < record->span_count && i < kMaxSpans_32; ++i) {
    const double xi = record->span_node_x[i];
    if (xi <= x && x <= xi + record->span_length[i])
      return (record->rail_height + record->section.shear_centre_depth) * 0.01;
  }
  return 0;
}

double Bow_Imperfection_At(Nachweis_Record_32* record, double x) {
  if (record->imperfection_i0 == 0) return 0;
  if (fabs(record->imperfection_i0) < 1) record->imperfection_i0 = 1;
  for (int i = 0; i < record->span_count && i < kMaxSpans_32; ++i) {
    const double xi = record->span_node_x[i], xe = record->span_node_x[i + 1];
    if (xi <= x && x <= xe) {
      const double l = xe - xi;
      return sin(3.141592654 * (x - xi) / l) * Imperfection_Factor_1(record->imperfection_factor_1) *
             Imperfection_Factor_2(record->imperfection_factor_2) * l / record->imperfection_i0;
    }
  }
  return 0;
}

int Find_Result_Point(int n, int side, double x, const double* xs) {
  const double delta = 0.0001;
  // the first point not before x - delta, by halving (the list ascends; a place that is no
  // number is before none: i = n)
  int i = 0;
  for (int count = n; count > 0;) {
    const int half = count / 2;
    if (!(x - delta <= xs[i + half])) {
      i += half + 1;
      count -= half + 1;
    } else {
      count = half;
    }
  }
  if (i >= n) return n - 1;
  if (i == 0) return 0;
  if (side == 1) return fabs(x - xs[i]) < fabs(x - xs[i - 1]) ? i : i - 1;
  while (i < n - 1 && xs[i + 1] <= x + delta) ++i;
  return fabs(x - xs[i]) <= fabs(x - xs[i - 1]) ? i : i - 1;
}

double Crane_Load_Factor_32(int factor_mode, int code, int characteristic) {
  if (factor_mode == 0 || characteristic) return 1.0;
  return code % 1000 == 1 ? 1.5 : 1.35;
}

int Apply_Crane_Loads(Nachweis_Record_32* record, int* treated, double x1, int code,
                      double work[kBeamComponents], double length, int slot_offset,
                      int factor_mode, int characteristic, FILE* trace) {
  const Crane_Part& c = record->crane;
  const Axle_Load_Table_32& t = c.table;
  Axle_Iteration_32& ax = record->axles;
  const bool tracing = Trace_On(trace);
  // 1.
  const int minr = code / 1000, f = code % 1000;
  const double phi = characteristic ? 1.0 : c.dynamic_factor;
  // 2. the horizontal family and its direction; factor mode 0 clears the iteration state
  const double lfakt = Crane_Load_Factor_32(factor_mode, code, characteristic);
  double hfakt = 0;
  int family = 0;
  if (factor_mode == 0 ? f > 10 : f != 1) {
    family = f < 31 ? 20 : 40;
    hfakt = f - family == 1 ? -1.0 : 1.0;
  }
  if (factor_mode == 0) Clear_Axle_State(record);
  if (tracing)
    fprintf(trace, "   typ = %d, minr = %d, fall = %d, fall0 = %d, lfakt = %.2f, hfakt = %.2f\n",
            factor_mode, minr, f, family, lfakt, hfakt);
  // 3.
  const double xlo = -length * 0.000001, xhi = length + length * 0.000001;
  // 4.
  const int n = c.axle_count < kMaxAxles_32 ? +c.axle_count : kMaxAxles_32;
  int added = 0;
  double x = x1;
  for (int k = 0; k < n; ++k) {
    const int s = slot_offset + k;
    const double e = Wheel_Load_Lever_At(record, x);
    const double ey = e * sin(ax.th[k]), ez = e * cos(ax.th[k]);
    double H = 0;
    if (family == 20 || family == 40) {
      H = t.h_s[s] + (family == 40 ? t.h_m[s] : 0);
      if (tracing) fprintf(trace, "   %d: Horizontallast H = %.4f\n", k + 1, H);
      H *= hfakt * lfakt;
    }
    if (t.skew_force[s] != 0) {
      const double xs = static_cast<float>(x + t.skew_distance[s]);
      const double S = t.skew_force[s];
      for (int i = 0; i < kBeamComponents; ++i) work[i] = 0;
      work[1] = hfakt * S * lfakt;
      work[3] = lfakt * hfakt * S * ez;
      if (xlo <= xs && xs <= xhi) {
        added += Add_Load(xs, work) == 1;
        if (tracing)
          fprintf(trace, " S-LAST Achse %d bei x = %.2f: H=%.2f, V=%.2f, T=%.2f\n", k + 1, xs,
                  work[1], 0.0, work[3]);
      } else if (tracing) {
        fprintf(trace, " S-LAST Achse %d bei x = %.2f: ausserhalb\n", k + 1, xs);
      }
    }
    const double R = minr == 1 ? t.min_r[s] : t.max_r[s];
    const double V = R * phi * lfakt;
    // the torque about the shear centre: H at the rail top, V at its lateral lever from the
    // imperfection (away from the centre line) and the twist; the deflection acts through the
    // girder's moment (Lateral_Torsional_Loads_32)
    const double sgn = ax.fy[k] < 0 ? -1.0 : 1.0;
    const double dMT = V * (sgn * ax.v0[k] + ey);
    double T = H * ez + dMT;
    if (tracing) {
      fprintf(trace, "   ik = %d: v0 = %.3f, fy = %.3f, th = %.3f, hkry = %.4f, hkrz = %.4f\n", k,
              ax.v0[k] * 1000, ax.fy[k] * 1000, ax.th[k] * 1000, ey, ez);
      fprintf(trace, "   Achse %d bei x = %.2f: H=%.2f, V=%.2f, T=%.2f\n", k + 1, x, H, V, T);
      fprintf(trace, "   delta MT = %.4f\n", dMT);
    }
    if (c.load_group > 2) {
      const double dMG = record->results.eccentricity_moment[k];
      T = T < 0 ? T - dMG : T + dMG;
      if (tracing) fprintf(trace, "   delta MG = %.4f\n", dMG);
    }
    for (int i = 0; i < kBeamComponents; ++i) work[i] = 0;
    work[1] = H;
    work[2] = V;
    work[3] = T;
    g_axle_loaded[k] = 0;
    if (t.first_position[k] <= x && x <= t.last_position[k]) {
      g_axle_loaded[k] = Add_Load(x, work) == 1 ? 1 : 0;
      added += g_axle_loaded[k];
      if (tracing)
        fprintf(trace, " R-LAST Achse %d bei x = %.2f: H=%.2f, V=%.2f, T=%.2f\n", k + 1, x, H, V, T);
    } else if (tracing) {
      fprintf(trace, " R-LAST Achse %d bei x = %.2f: ausserhalb\n", k + 1, x);
    }
    ax.x[k] = x;
    x -= k < kMaxAxles_32 ? (slot_offset == 0 ? c.axle_distance[k] : c.slot_distance_2[k]) : 0;
  }
  // 5.
  if (added == 0) {
    for (int i = 0; i < kBeamComponents; ++i) work[i] = 0;
    Add_Load(0, work);
  }
  *treated = n;
  return 0;
}

void Lateral_Torsional_Loads_32(const double* x, const double* rows, int count, double EIz,
                                double* lateral, double* torque) {
  double slope_left = 0;
  for (int i = 0; i < count; ++i) {
    const double* r = rows + static_cast<size_t>(i) * kPointValues_32;
    const double My_phi = r[11] * r[3];
    double slope_right = 0, half = 0;
    if (i + 1 < count) {
      const double* n = r + kPointValues_32;
      const double dx = x[i + 1] - x[i];
      slope_right = dx > 0 ? (n[11] * n[3] - My_phi) / dx : 0;
      half += dx / 2;
    }
    if (i > 0) half += (x[i] - x[i - 1]) / 2;
    lateral[i] = -(slope_right - slope_left);
    torque[i] = EIz > 0 ? -r[11] * r[12] / EIz * half : 0;
    slope_left = slope_right;
  }
}

namespace {

// The equivalent loads of the last pass of a second-order run, put on by the next one.
std::vector<double> g_equivalent_x, g_equivalent_lateral, g_equivalent_torque;

// The state of the last pass at the tenth points of the spans (the nodes of the girder model)
// and at the loaded axles, in ascending x, the same places in the fast and the reference model,
// and from it the equivalent loads of the next pass.
void Form_Equivalent_Loads(const Nachweis_Record_32* record, double factor) {
  static std::vector<double> xs, rows;
  xs.clear();
  rows.clear();
  const Axle_Iteration_32& ax = record->axles;
  const int n = record->crane.axle_count < kMaxAxles_32 ? +record->crane.axle_count : kMaxAxles_32;
  const double scale = g_reference ? 1.0 : 1.0 / factor;
  double at[2 * kBeamComponents];
  auto add = [&](double x) {
    size_t i = xs.size();
    while (i > 0 && xs[i - 1] > x) --i;
    if ((i > 0 && fabs(xs[i - 1] - x) < 1e-9) || Get_Beam_State_At(x, 0, at) != 1) return;
    at[3] *= scale;
    xs.insert(xs.begin() + static_cast<long>(i), x);
    rows.insert(rows.begin() + static_cast<long>(i) * kPointValues_32, at, at + kPointValues_32);
  };
  // the spans that hold a loaded axle and their neighbours; beyond them M_y, v and phi die away
  const Girder_Key k = Key_Of(record);
  bool near[kMaxSpans_32] = {};
  double x0 = 0;
  for (int i = 0; i < k.span_count; ++i) {
    for (int a = 0; a < n; ++a)
      if (g_axle_loaded[a] && x0 <= ax.x[a] && ax.x[a] <= x0 + k.span_length[i])
        for (int j = i - 1; j <= i + 1; ++j)
          if (j >= 0 && j < k.span_count) near[j] = true;
    x0 += k.span_length[i];
  }
  x0 = 0;
  for (int i = 0; i < k.span_count; ++i) {
    if (near[i])
      for (int j = 0; j <= 10; ++j) add(x0 + j * k.span_length[i] / 10);
    x0 += k.span_length[i];
  }
  for (int a = 0; a < n; ++a)
    if (g_axle_loaded[a]) add(ax.x[a]);
  const int count = static_cast<int>(xs.size());
  g_equivalent_x = xs;
  g_equivalent_lateral.assign(count, 0.0);
  g_equivalent_torque.assign(count, 0.0);
  const double EIz = kGirder_E_32 * factor * record->section.Iz * 1e-8;
  Lateral_Torsional_Loads_32(xs.data(), rows.data(), count, EIz, g_equivalent_lateral.data(),
                             g_equivalent_torque.data());
}

// Puts the equivalent loads of the last pass on the current model (load case 1).
void Add_Equivalent_Loads() {
  double work[kBeamComponents] = {};
  for (size_t i = 0; i < g_equivalent_x.size(); ++i) {
    if (g_equivalent_lateral[i] == 0 && g_equivalent_torque[i] == 0) continue;
    work[1] = g_equivalent_lateral[i];
    work[3] = g_equivalent_torque[i];
    Add_Load(g_equivalent_x[i], work);
  }
}

}  // namespace

int Calc_DULA_Stresses(Nachweis_Record_32* record, int code, int modus, int characteristic,
                       float x1, int slot_offset, FILE* trace) {
  const bool tracing = Trace_On(trace);
  if (tracing)
    fprintf(trace, " \n ********** DULA: Kranstellung bei %.2f, fall = %d, modus = %d *********\n",
            x1, code, modus);
  // 1.
  const int limit = modus == 1 ? 20 : 1;
  const double gamma = record->crane.gamma_m;
  const double factor = characteristic || gamma <= 0 ? 1.0 : 1.0 / gamma;
  const double g = modus == 1 ? record->crane.permanent_load_used * (characteristic ? 1.0 : 1.35) : 0;
  Clear_Axle_State(record);
  Axle_Iteration_32& ax = record->axles;
  const double L = Girder_Length(Key_Of(record));
  bool converged = modus != 1;
  g_equivalent_x.clear();
  for (int i = 0; i < limit; ++i) {
    if (tracing) fprintf(trace, " ********** ITERATION %d **********\n", i);
    // 2.
    if (!Start_Girder_Run(record, factor, g)) return kRunFailed_32;
    int treated = 0;
    double work[kBeamComponents];
    Apply_Crane_Loads(record, &treated, x1, code, work, L, slot_offset, code, characteristic, trace);
    Add_Equivalent_Loads();
    // an iteration reads the points under the axles; the last keeps the whole table
    if (!Finish_Girder_Run(L, factor, modus == 1 ? kPointPlaces : kAllPoints)) return kRunFailed_32;
    ++g_stress_passes;
    if (modus != 1) break;
    // 3.
    for (int k = 0; k < treated; ++k) {
      const int p = Find_Result_Point(g_points, 1, ax.x[k], g_point_x.data());
      double point_row[kPointValues_32];
      const double* row = point_row;
      double xp = g_point_x[p];
      double at[kPointValues_32];
      if (!g_reference && g_axle_loaded[k] && !Same_Grid_Point(ax.x[k], xp) &&
          Get_Beam_State_At(ax.x[k], 0, at) == 1) {
        // a loaded axle stands on a node of its own in the reference model (unless it lies
        // within a grid unit of a node, which takes the load); the fast model reads the
        // element there (and the result point is not read)
        xp = ax.x[k];
        row = at;
        at[1] *= 1.0 / factor;
        at[3] *= 1.0 / factor;
      } else {
        Girder_Point_Row(p, point_row);
      }
      ax.fy[k] = row[1];
      ax.th[k] = row[3];
      if (i == 1) ax.v0[k] = Bow_Imperfection_At(record, xp);
      if (tracing)
        fprintf(trace, " neu %d: v0 = %.3f, fy = %.3f, th = %.3f\n", k, ax.v0[k] * 1000,
                ax.fy[k] * 1000, ax.th[k] * 1000);
    }
    // 4. a value that is not finite never converges: the system is unstable
    bool changed = false;
    for (int k = 0; k < treated; ++k) {
      const double cur[2] = {ax.fy[k], ax.th[k]}, prev[2] = {ax.fy_prev[k], ax.th_prev[k]};
      for (int j = 0; j < 2; ++j) {
        if (!isfinite(cur[j])) {
          Complete_Points();
          return kRunFailed_32;
        }
        const double m = fmax(fabs(cur[j]), 0.000001);
        if (fabs(cur[j] - prev[j]) * 100 / m > 0.2) changed = true;
      }
    }
    if (!changed && i > 1) {
      converged = true;
      break;
    }
    Form_Equivalent_Loads(record, factor);
    for (int k = 0; k < treated; ++k) {
      ax.x_prev[k] = ax.x[k];
      ax.fy_prev[k] = ax.fy[k];
      ax.th_prev[k] = ax.th[k];
    }
  }
  if (!Complete_Points()) return kRunFailed_32;
  // a converged run beyond the small rotations of the elements is no equilibrium state
  if (converged && modus == 1) {
    const int beyond = Beyond_Small_Rotations(record);
    if (beyond != 0) return beyond;
  }
  // 5. the lateral moment and shear are those of the twisted section already: the equivalent
  // lateral load bends the girder by -M_y phi
  // 6.
  return converged ? 0 : kRunFailed_32;
}

int Calc_DULA_Reactions(Nachweis_Record_32* record, int kind, float x1, int slot_offset,
                        int code, FILE* trace) {
  const double L = Girder_Length(Key_Of(record));
  if (!Start_Girder_Run(record, 1.0)) return kRunFailed_32;
  if (kind == 0) {
    Add_Permanent_Load(record, record->crane.permanent_load_used);
    double work[kBeamComponents] = {};
    Add_Load(0, work);  // the load case exists also without permanent load
  } else {
    const float phi = record->crane.dynamic_factor;
    record->crane.dynamic_factor = static_cast<float>(phi - 0.1);
    int treated = 0;
    double work[kBeamComponents];
    Apply_Crane_Loads(record, &treated, x1, code, work, L, slot_offset, 0, 0, trace);
    record->crane.dynamic_factor = phi;
  }
  return Finish_Girder_Run(L, 1.0, kNoPoints) ? 0 : kRunFailed_32;
}

namespace {

// The solve of a fatigue run (see Calc_DULA_Fatigue); false when it fails.
bool Fatigue_Run(Nachweis_Record_32* record, int kind, float x1, int slot_offset, int code,
                 FILE* trace) {
  const double L = Girder_Length(Key_Of(record));
  if (!Start_Girder_Run(record, 1.0)) return false;
  double work[kBeamComponents] = {};
  if (kind == 0) {
    Add_Permanent_Load(record, record->crane.permanent_load_used);
    Add_Load(0, work);  // the load case exists also without permanent load
  } else {
    // a linear run: the state of an earlier second-order run must not enter the torques.
    // Factor mode 0: the stress ranges come from the crane loads times the dynamic factor,
    // with the partial factors 1.0, not from the design loads of LK H
    Clear_Axle_State(record);
    int treated = 0;
    Apply_Crane_Loads(record, &treated, x1, code, work, L, slot_offset, 0, 0, trace);
  }
  if (!Finish_Girder_Run(L, 1.0)) return false;
  const double *xs = nullptr, *values = nullptr;
  int points = 0, cases = 0, per = 0;
  Get_Beam_Point_Results(&xs, &values, &points, &cases, &per);
  return Check_Fatigue_Load_Case_32(cases, code, kind, x1) != 0;
}

}  // namespace

int Calc_DULA_Fatigue(Nachweis_Record_32* record, int kind, float x1, int side, double x,
                      double* rows, int slot_offset, int code, FILE* trace) {
  return Calc_DULA_Fatigue_Rows(record, kind, x1, 1, &side, &x, rows, slot_offset, code, trace);
}

int Calc_DULA_Fatigue_Rows(Nachweis_Record_32* record, int kind, float x1, int count,
                           const int* sides, const double* x, double* rows, int slot_offset,
                           int code, FILE* trace) {
  if (!Fatigue_Run(record, kind, x1, slot_offset, code, trace)) return kRunFailed_32;
  for (int i = 0; i < count; ++i)
    Pick_Point_Results_32(record, g_points, kPointValues_32, sides[i], x[i], g_point_x.data(),
                          g_point_values.data(), rows + static_cast<size_t>(i) * kPointRowValues_32,
                          trace);
  return 0;
}

int Check_Fatigue_Load_Case_32(int load_cases, int code, int kind, float x1) {
  if (load_cases >= 1) return 1;
  char text[64];
  snprintf(text, sizeof text, "HZ(%d): typ = %d xkr1 = %.3f", code, kind, x1);
  PrintMessage_(text);
  return 0;
}

long Girder_Stress_Pass_Count_32() { return g_stress_passes; }

int Get_Girder_Point_Results_32(const double** x, const double** values, int* points) {
  *x = g_points > 0 ? g_point_x.data() : nullptr;
  *values = g_points > 0 ? g_point_values.data() : nullptr;
  *points = g_points;
  return g_points > 0 ? 1 : 0;
}

void Set_Girder_Reference_Model_32(int on) {
  g_reference = on != 0;
  g_key_valid = false;
  g_kept_permanent = false;
}

void Invalidate_Girder_Model_32() {
  g_key_valid = false;
  g_kept_permanent = false;
}
