// Pinned column base with low section: the design check of the concrete pressure, the base
// plate, the fillet weld between column and plate and the friction transfer of the horizontal
// force.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "common/frame/frame_context.h"
#include "common/oli/error_list.h"
#include "common/steel/buckling.h"
#include "common/steel/fillet_weld.h"
#include "common/steel/profile_file.h"
#include "common/steel/steel_grades.h"
#include "common/steel/tables.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/columnbases/base_plate_strip.h"
#include "typcheck/columnbases/column_base_profiles.h"
#include "typcheck/columnbases/concrete_grades.h"
#include "typcheck/columnbases/column_base_welds.h"
#include "typcheck/columnbases/low_column_base.h"
#include "typcheck/finite_results.h"

namespace {

// mm to cm and N/mm² to kN/cm², and back.
constexpr double kToCm = 0.1;
constexpr double kToMm = 10.0;

constexpr double kFrictionFactor = 0.5 * 2.0 / 3.0;  // μ_d = 0.5 over γ = 1.5
constexpr double kUserWeldFactor = 0.6;       // α_w of two user-defined steels
constexpr double kWeldGradeThickness = 40.0;  // mm, the yield strength of the weld's grade
constexpr double kWeldStep = 0.1;             // mm
constexpr double kWeldTolerance = 1e-6;       // mm, the thicknesses count in tenths
constexpr double kLargestWeld = 10.0 * kLargestWeldThickness;  // mm, where the search gives up
constexpr double kPlateGrowth = 1.01;
constexpr int kPlateGrowthSteps = 101;
constexpr double kThickPlate = 4.0;   // cm, above it the reduced yield strength applies
constexpr double kTooThick = 8.0;     // cm
constexpr double kRoundTubeFactor = 1.0 / 5.33;
constexpr double kProjectionTolerance = 1.001;

constexpr char kBadRecord[] = "Querschnittsart oder Betongüte unzulässig";
constexpr char kNoLoad[] = "keine Belastung";
constexpr char kTension[] = " Zugkraft nicht zugelassen";  // the wording of the pocket foundation
constexpr char kNoGammaM[] = "Materialsicherheitbeiwert gM <= 0";
constexpr char kNoGammaB[] = "Materialsicherheitbeiwert gM Beton <= 0";
constexpr char kNoStrength[] = "Streckgrenze <= 0; Stahlsorte wählen!";
constexpr char kProfileRefused[] = "Profiltyp nicht zugelassen";
constexpr char kProfileUnknown[] = "Profil nicht bekannt";
constexpr char kNoB1[] = "Breite b1 <= 0";
constexpr char kNoT1[] = "Dicke t1 <= 0";
constexpr char kNoB3[] = "Breite b3 <= 0";
constexpr char kNoT3[] = "Dicke t3 <= 0";
constexpr char kPlateTooSmall[] = "Fußplatte kann Kraft nicht aufnehmen";
constexpr char kNoFriction[] = "Horizontalkraft kann nicht über Reibung aufgenommen werden";
constexpr char kTooThickBox[] = " Achtung, die erf. Fußplattendicke wird zu groß (t > 80 mm)!";

// Panel coefficients of an open section over x = (b1/2) / h_s, descending.
constexpr int kOpenPanelRows = 14;
constexpr double kOpenPanelX[kOpenPanelRows] = {1.5, 1.4, 1.3, 1.2, 1.1, 1.0, 0.9,
                                                0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.25};
constexpr double kOpenPanelK1[kOpenPanelRows] = {12.1, 11.3, 10.5, 9.8, 9.1, 8.5, 7.9,
                                                 7.4,  7.1,  6.8,  6.8, 7.1, 8.1, 9.0};
constexpr double kOpenPanelK2[kOpenPanelRows] = {13.1, 12.5, 12.1, 11.7, 11.5, 11.4, 11.5,
                                                 12.0, 13.0, 15.2, 19.4, 29.4, 60.2, 105.0};
// Panel coefficient of a rectangular hollow section over x = H / b, ascending.
constexpr int kHollowPanelRows = 15;
constexpr double kHollowPanelX[kHollowPanelRows] = {1.0, 1.05, 1.1, 1.15, 1.2, 1.25, 1.3, 1.35,
                                                    1.4, 1.45, 1.5, 1.55, 1.6, 1.8,  2.0};
constexpr double kHollowPanelK[kHollowPanelRows] = {27.2, 25.8, 24.6, 23.7, 22.9, 22.3, 21.8, 21.4,
                                                    21.0, 20.7, 20.5, 20.4, 20.3, 20.3, 20.8};

// A value usable as a divisor: positive (not a number fails too).
bool Positive(double value) { return value > 0.0; }

float F(double value) { return static_cast<float>(value); }

// A length to write back into the record (mm): the new one when the float field can hold it,
// else the old.
float Stored_Length(float old_mm, double mm) {
  return std::isfinite(mm) && std::fabs(mm) <= FLT_MAX ? F(mm) : old_mm;
}

// The working geometry of the column (cm): depth H along the plate length, flange distance
// h_s, width B across it, and the width that stands for the section when the plate has none.
struct Column_Geometry {
  double H, h_s, B, section_width;
};

// The plate stress of a moment M (kNcm/cm) on a plate of thickness t (cm).
double Plate_Stress(double M, double alpha_pl, double t) { return 6.0 * M / (alpha_pl * t * t); }

}  // namespace

void Open_Section_Panel_Coefficients(double x, double* k1, double* k2) {
  *k1 = *k2 = 0.0;
  Interpolate_Table(kOpenPanelK1, kOpenPanelX, kOpenPanelRows, x, k1);
  Interpolate_Table(kOpenPanelK2, kOpenPanelX, kOpenPanelRows, x, k2);
}

double Hollow_Section_Panel_Coefficient(double x) {
  double k = 0.0;
  Interpolate_Table(kHollowPanelK, kHollowPanelX, kHollowPanelRows, x, &k);
  return k;
}

void Low_Base_Weld_Limits(int shape, double t1, double t3, double* a_w_min, double* a_w_max) {
  const bool open = shape == kColumnShapeOpen;
  const double t_max = open ? std::max(t1, t3) : t1;
  const double t_min = open ? std::min(t1, t3) : t1;
  *a_w_min = Least_Fillet_Weld_Thickness(10.0 * t_max);
  *a_w_max = 7.0 * t_min;
}

static int Run_Checks_4(Nachweis_Record_4* record, FILE* error_file, FILE*) {
  // 1. no trace in this check
  g_frame.trace = 0;
  Results_Part_4& out = record->results;
  float max_utilisation = 0.0f;  // the packed record's field is not aligned
  out.max_utilisation = max_utilisation;
  Geometry_Part_4 g = record->geometry;
  const Loads_Part_4 loads = record->loads;
  const Material_Entry column = record->material.entry1;
  const Material_Entry plate = record->material.entry2;

  // 0. a record the record check refuses (the driver never hands one on) has no working
  //    geometry and no concrete row
  if (Check_Geometry_4(&g) != 0) return Write_ERR_Line(error_file, 1, kBadRecord);

  // 2. a rolled section takes its plates from the profile database
  float P[kProfileValueCount] = {};
  bool known = true;
  if (g.kind == 1) {
    char name[kProfileNameLength + 1];
    snprintf(name, sizeof name, "%s", g.Profile_Name);
    char code[5] = "";
    Read_Profile_Values(name, P, code);
    known = code[0] != 'E' && code[0] != '\0';
    if (known) {
      double fields[4];
      Column_Profile_Fields(Column_Section_Shape(g.Profile_Name), P, fields);
      g.b1 = F(fields[0]);
      g.t1 = F(fields[1]);
      g.b3 = F(fields[2]);
      g.t3 = F(fields[3]);
      record->geometry = g;
    }
  }

  // 3. input, every test evaluated; the materials before anything is divided by them
  const int grade = g.concrete_grade;
  const double gamma_prime = Concrete_Gamma_Prime(grade, g.gamma_B);
  const double N_d = loads.N_d, V_d = loads.V_d, gamma_M = loads.gamma_M;
  int status = 0;
  if (N_d <= 0.0 && V_d <= 0.0) status = Write_ERR_Line(error_file, 1, kNoLoad);
  if (N_d < 0.0) status = Write_ERR_Line(error_file, 1, kTension);
  if (!Positive(gamma_M)) status = Write_ERR_Line(error_file, 1, kNoGammaM);
  if (!Positive(gamma_prime)) status = Write_ERR_Line(error_file, 1, kNoGammaB);
  if (!Positive(column.fy) || !Positive(plate.fy) || !Positive(plate.fy_thick))
    status = Write_ERR_Line(error_file, 1, kNoStrength);
  if (status != 0) return 1;

  // 4. yield strengths (kN/cm²); the weld takes the lower of the two grades
  const double t_given = kToCm * g.t;
  const double fy_column = kToCm * column.fy;
  double fy_plate = kToCm * (t_given > kThickPlate ? plate.fy_thick : plate.fy);
  const int weld_grade = std::min(column.grade, plate.grade);

  // 5. shape of the section by its name
  const int shape = Column_Section_Shape(g.Profile_Name);
  out.shape = shape;
  if (!Column_Shape_Admitted(shape)) return Write_ERR_Line(error_file, 1, kProfileRefused);

  // 6. the section exists
  const double b1 = kToCm * g.b1, t1 = kToCm * g.t1, b3 = kToCm * g.b3, t3 = kToCm * g.t3;
  if (g.kind == 1 && !known) return Write_ERR_Line(error_file, 1, Profile_Failure_Text(kProfileUnknown));
  if (g.kind == 2) {
    if (b1 <= 0.0) status = Write_ERR_Line(error_file, 1, kNoB1);
    if (t1 <= 0.0) status = Write_ERR_Line(error_file, 1, kNoT1);
    if (shape == kColumnShapeOpen && b3 <= 0.0) status = Write_ERR_Line(error_file, 1, kNoB3);
    if (t3 <= 0.0) status = Write_ERR_Line(error_file, 1, kNoT3);
    if (status != 0) return 1;
  }

  // 7. working geometry
  Column_Geometry c{};
  if (g.kind == 1) c = {P[kPvHeight], P[kPvHeight] - P[kPvFlangeThickness], P[kPvWidth], P[kPvWidth]};
  else c = {b3 + 2.0 * t1, b3 + t1, b1, b1};
  if (shape == kColumnShapeRoundTube) c = {b1, b1 - t1, b1, b1 - t1};
  if (shape == kColumnShapeRectHollow) c.h_s = c.H - t1;

  // 8. plate size: a length of 0 is sized, a width of 0 takes the section's
  double a = kToCm * g.a;
  const bool size_length = a < 0.001;
  a = std::max(a, c.H);
  const double d = g.d > 0.0f ? kToCm * g.d : c.section_width;

  // 9. concrete; an open section's plate grows until the concrete carries the force
  const double strength = Concrete_Grade_Table[grade].strength;
  const double sigma_R = Allowable_Concrete_Pressure(grade, g.gamma_B);
  if (shape == kColumnShapeOpen) {
    double u = N_d * gamma_prime / (a * d * strength);
    if (u > 1.01 && size_length) {
      int steps = 0;
      while (u >= 1.0) {
        if (steps == kPlateGrowthSteps) return Write_ERR_Line(error_file, 1, kPlateTooSmall);
        a *= kPlateGrowth;
        u = N_d * gamma_prime / (a * d * strength);
        ++steps;
      }
    }
    a = std::floor(a + 0.5);  // whole centimetres, halves up
  }
  // the projections of the plate as it is now: a sized plate that grew beyond the section
  // carries its cantilever too
  const bool beyond_length = kProjectionTolerance * c.H < a;
  const bool beyond_width = kProjectionTolerance * c.B < d;
  out.projection = (beyond_width ? 1 : 0) + (beyond_length ? 2 : 0);

  // 10. concrete pressure
  const double sigma_c = N_d / (a * d);
  Update_Maximum(Concrete_Utilisation(sigma_c, grade, g.gamma_B), &max_utilisation);
  out.max_utilisation = max_utilisation;
  out.plate_length = F(kToMm * a);
  out.plate_width = F(kToMm * d);
  out.sigma_c = F(sigma_c);
  out.sigma_c_R = F(sigma_R);

  // 11. plate moments (kNcm per cm)
  double m1 = 0.0, m2 = 0.0, m_hollow = 0.0;
  double M = 0.0;
  if (shape == kColumnShapeOpen) {
    double k1 = 0.0, k2 = 0.0;
    Open_Section_Panel_Coefficients(0.5 * b1 / c.h_s, &k1, &k2);
    m1 = sigma_c * c.h_s * 0.5 * b1 / k1;
    m2 = sigma_c * c.h_s * 0.5 * b1 / k2;
    M = std::max(std::fabs(m1), std::fabs(m2));
  }
  const double c3 = shape == kColumnShapeRectHollow ? 0.5 * (a - b3 + t1) : 0.5 * (a - c.h_s);
  const double c4 = shape == kColumnShapeOpen          ? 0.5 * (d - b1)
                    : shape == kColumnShapeRectHollow ? 0.5 * (d - b1 + t1)
                                                      : 0.5 * (d - c.section_width);
  const double m3 = beyond_length ? 0.5 * sigma_c * c3 * c3 : 0.0;
  const double m4 = beyond_width ? 0.5 * sigma_c * c4 * c4 : 0.0;
  if (shape == kColumnShapeRectHollow)
    m_hollow = sigma_c * c.H * c.B / std::fabs(Hollow_Section_Panel_Coefficient(c.H / c.B));
  if (shape == kColumnShapeRoundTube) m_hollow = sigma_c * 0.25 * c.H * c.H * kRoundTubeFactor;
  if (shape != kColumnShapeOpen) M = m_hollow;
  M = std::max({M, std::fabs(m3), std::fabs(m4)});

  // 12. plate thickness, with the reduced yield strength above 40 mm
  // method 1 "el - pl" takes the plate strip's shape factor, limited to 1.25 (El. 755)
  const double alpha_pl = g.method == 1 ? kPlateStripShapeFactor : 1.0;
  double t_req = std::sqrt(6.0 * M * gamma_M / (alpha_pl * fy_plate));
  int thick = t_given > kThickPlate ? 1 : 0;
  if (t_req > kThickPlate) {
    fy_plate = kToCm * plate.fy_thick;
    t_req = std::sqrt(6.0 * M * gamma_M / (alpha_pl * fy_plate));
    thick = 1;
  }
  const double t_req_rounded = Ceil_To_Tenth(t_req);
  const double t_chosen = 5.0 * std::floor((kToMm * t_req + 5.01) / 5.0);  // mm
  out.too_thick = 0;
  if (t_req_rounded > kTooThick) {
    PrintMessage_(kTooThickBox);
    out.too_thick = 1;
  }

  // 13. plate stress with the given thickness, or the chosen one
  const double t_used = t_given > 0.1 ? t_given : kToCm * t_chosen;
  const double sigma_plate = Plate_Stress(M, alpha_pl, t_used);
  Update_Maximum(sigma_plate * gamma_M / fy_plate, &max_utilisation);
  out.max_utilisation = max_utilisation;
  out.M = F(M);
  out.t_req = F(kToMm * t_req_rounded);
  out.t_given = g.t;
  out.sigma_plate = F(sigma_plate);
  out.f_y_d = F(kToCm * plate.fy / gamma_M);
  out.f_y_d_thick = F(kToCm * plate.fy_thick / gamma_M);
  out.thick_plate = thick;
  out.t_chosen = F(t_chosen);
  out.m1 = F(m1);
  out.m2 = F(m2);
  out.m3 = F(m3);
  out.m4 = F(m4);
  out.m_hollow = F(m_hollow);

  // 14. weld resistance (N/mm²)
  double alpha_w = kUserWeldFactor;
  double sigma_w_R_d = 0.0;
  if (weld_grade == kSpecialMaterial) {
    sigma_w_R_d = kUserWeldFactor * std::min(fy_column, fy_plate) * kToMm / gamma_M;
  } else {
    alpha_w = Get_Steel_Weld_Factor(weld_grade);
    sigma_w_R_d = alpha_w * Get_Steel_Fy(weld_grade, kWeldGradeThickness) / gamma_M;
  }

  // 15. admissible weld thicknesses (mm), 16. weld length (cm)
  double a_w_min = 0.0, a_w_max = 0.0;
  Low_Base_Weld_Limits(shape, t1, t3, &a_w_min, &a_w_max);
  double L_w = M_PI * c.H;
  if (shape == kColumnShapeOpen) L_w = 4.0 * b1 + 2.0 * b3 + 4.0 * t1 - 2.0 * t3;
  if (shape == kColumnShapeRectHollow) L_w = 2.0 * (c.H + c.B);

  // 17. the thinnest weld from a_w,min whose comparison stress keeps within the resistance;
  //     the search ends at a_w,max (or at 30 mm, the thickest weld at all)
  const double N_w = N_d * (1.0 - loads.contact_share / 100.0);
  const double a_last = std::min(a_w_max, kLargestWeld) + kWeldTolerance;
  double a_w = a_w_min, A_w = 0.0, A_w_V = 0.0, sigma_w = 0.0, tau_w = 0.0, sigma_w_v = 0.0;
  double weld_utilisation = 0.0;
  bool too_weak = false;
  for (int step = 1;; ++step) {
    A_w = L_w * a_w / 10.0;
    A_w_V = shape == kColumnShapeOpen          ? 2.0 * b3 * a_w / 10.0
            : shape == kColumnShapeRectHollow ? 2.0 * c.H * a_w / 10.0
                                              : L_w * a_w / 10.0;
    sigma_w = 10.0 * N_w / A_w;
    tau_w = shape == kColumnShapeRoundTube ? 10.0 * V_d / (0.5 * A_w_V) : 10.0 * V_d / A_w_V;
    sigma_w_v = std::sqrt(sigma_w * sigma_w + tau_w * tau_w);
    weld_utilisation = sigma_w_v / sigma_w_R_d;
    if (weld_utilisation <= 1.0) break;
    const double next = a_w_min + step * kWeldStep;
    if (next > a_last) {
      too_weak = true;  // the last one tried stays
      break;
    }
    a_w = next;
  }
  // a weld thicker than a_w,max is inadmissible, also when a_w,min already lies above it
  if (a_w > a_w_max + kWeldTolerance) too_weak = true;
  out.alpha_w = F(alpha_w);
  out.sigma_w_R_d = F(sigma_w_R_d);
  out.a_w_min = F(a_w_min);
  out.a_w_max = F(a_w_max);
  out.L_w = F(L_w);
  out.a_w = F(a_w);
  out.A_w = F(A_w);
  out.A_w_V = F(A_w_V);
  out.sigma_w = F(sigma_w);
  out.tau_w = F(tau_w);
  out.sigma_w_v = F(sigma_w_v);
  out.weld_utilisation = F(weld_utilisation);
  out.weld_too_weak = too_weak ? 1.0f : 0.0f;

  // 18. friction; without a compressive force nothing is carried by it
  const double V_R_d = N_d * kFrictionFactor;
  double friction = 0.0;
  if (V_d != 0.0) friction = V_R_d > 0.0 ? std::fabs(V_d) / V_R_d : kFailedUtilisation;
  if (friction > 1.0) status = Write_ERR_Line(error_file, 1, kNoFriction);
  out.friction_ratio = F(friction);
  Update_Maximum(friction, &max_utilisation);
  out.max_utilisation = max_utilisation;

  // 19. the plate as used goes back into the record
  g.a = Stored_Length(g.a, kToMm * a);
  if (kToMm * d > g.d) g.d = Stored_Length(g.d, kToMm * d);
  record->geometry = g;
  return status;
}

namespace {

// True when every number of the record (geometry, loads and results) is finite and not larger
// than `largest`, the plate's area in mm² that the list prints too.
bool Record_Within_4(const Nachweis_Record_4& r, double largest) {
  const float plate_area = r.results.plate_length * r.results.plate_width;
  return Results_Within({
      plate_area,
      r.geometry.b1,
      r.geometry.t1,
      r.geometry.b3,
      r.geometry.t3,
      r.geometry.a,
      r.geometry.d,
      r.geometry.t,
      r.geometry.gamma_B,
      r.loads.gamma_M,
      r.loads.N_d,
      r.loads.V_d,
      r.loads.contact_share,
      r.results.plate_length,
      r.results.plate_width,
      r.results.sigma_c,
      r.results.sigma_c_R,
      r.results.M,
      r.results.t_req,
      r.results.t_given,
      r.results.sigma_plate,
      r.results.f_y_d,
      r.results.a_w,
      r.results.friction_ratio,
      r.results.max_utilisation,
      r.results.a_w_min,
      r.results.a_w_max,
      r.results.f_y_d_thick,
      r.results.t_chosen,
      r.results.m1,
      r.results.m2,
      r.results.m3,
      r.results.m4,
      r.results.m_hollow,
      r.results.alpha_w,
      r.results.L_w,
      r.results.A_w,
      r.results.A_w_V,
      r.results.sigma_w,
      r.results.tau_w,
      r.results.sigma_w_v,
      r.results.sigma_w_R_d,
      r.results.weld_too_weak,
      r.results.weld_utilisation}, largest);
}

}  // namespace

// The design check; a result that came out infinite or not a number (a partial factor of 1e-45,
// a length of 3.4e38) stops it with an error line instead of a verdict.
int Nachweis_4(Nachweis_Record_4* record, FILE* error_file, FILE* trace_file) {
  return Check_With_Printable_Results(record, error_file, trace_file, Run_Checks_4, Record_Within_4);
}
