// Stress points of the section engine's model and the stresses of a set of internal forces at
// them. The engine prepares, once per model, eight coefficients per point (one per internal
// force); a stress calculation is then a weighted sum per point with its extremes.
//
// Internal forces (double, in this order everywhere): N, Vy, Vz (kN), Mx St. Venant torsion,
// My, Mz (kNcm), Mw warping torsion moment (kNcm), B bimoment (kNcm2). Stresses in kN/cm2.
//
// Points of the thin-walled model: line j (0-based, in the order of the flat model), station
// k = 0..10 from node A, point 33*j + 3*k + r with r = 0 on the centre line, r = 1 on the face
// at +t/2 along the left normal of A -> E, r = 2 on the face at -t/2. Closed-form sections
// have four points (solid section modes) or two.
#pragma once

constexpr int kMax_Stress_Points = 3300;
constexpr int kMax_Stress_Stations = 1100;

// Invariant: point_count <= kMax_Stress_Points and only the first point_count entries of the
// coefficient and result tables are meaningful; all zero after Reset_Section_Stress_Tables,
// with cos_alpha 1 and sin_alpha 0.
struct Section_Stress_Points {
  int line_count;     // lines of the thin-walled model, 0 for closed-form points
  int station_count;  // 11 per line, 1 for closed-form points
  int point_count;    // 33 per line, 4 or 2 for closed-form points
  double alpha;       // principal angle of the model (radians)
  double cos_alpha, sin_alpha;
  double station_q_vy[kMax_Stress_Stations];  // negated unit shear flows per line and station
  double station_q_vz[kMax_Stress_Stations];
  double station_q_omega[kMax_Stress_Stations];
  double c_N[kMax_Stress_Points], c_My[kMax_Stress_Points], c_Mz[kMax_Stress_Points];
  double c_B[kMax_Stress_Points], c_Vy[kMax_Stress_Points], c_Vz[kMax_Stress_Points];
  double c_Mx[kMax_Stress_Points], c_Mw[kMax_Stress_Points];
  double sigma[kMax_Stress_Points], tau[kMax_Stress_Points], sigma_v[kMax_Stress_Points];
};

// Extremes of the last stress calculation with their 0-based point indices; all 0 when there
// are no points or no valid model.
struct Section_Stress_Extremes {
  double sigma_min, sigma_max, tau_min, tau_max, sigma_v_min, sigma_v_max;
  double sigma_abs_max, tau_abs_max, sigma_v_abs_max;
  int sigma_min_point, sigma_max_point, tau_min_point, tau_max_point, sigma_v_min_point,
      sigma_v_max_point, sigma_abs_max_point, tau_abs_max_point, sigma_v_abs_max_point;
};

extern Section_Stress_Points g_Section_Stress_Points;
extern Section_Stress_Extremes g_Section_Stress_Extremes;

// Stresses of the forces at every point, by the stress system Section_Model_Mode of the model:
// 1, 3 forces as given; 2 shear forces and moments turned into the principal axes; 4 forces of
// the first bending plane resolved into the principal axes (when |alpha| > 0.001); 5 solid
// section, |Mx| and the resultant shear force on Vz; 6 the turn of 2, then as 5; 0 (no valid
// model) or any other mode: zero forces. Fills the sigma, tau and sigma_v tables and the
// extremes (a tie keeps the first point; a tie of |min| and |max| goes to the maximum).
// Returns 0.
int Calc_Section_Point_Stresses(double N, double Vy, double Vz, double Mx, double My, double Mz,
                                double Mw, double B);
// The same with Mw = 0.
int Calc_Section_Point_Stresses_No_Mw(double N, double Vy, double Vz, double Mx, double My,
                                      double Mz, double B);

// Section_Model_Mode = 0, every count, table, alpha and extreme 0, cos_alpha 1, sin_alpha 0.
void Reset_Section_Stress_Tables();

// Transforms the eight forces in place as Calc_Section_Point_Stresses does for modes 1, 2, 3,
// 5 and 6, with c and s from `angle`; mode 4 and any mode outside 1..6 set all eight to 0.
// Returns 1.
int Transform_Section_Forces(double* N, double* Vy, double* Vz, double* Mx, double* My,
                             double* Mz, double* Mw, double* B, double angle, int mode);

// Carries forces from a reference system into the section's: first the turn by `angle` (of
// the shear forces and moments), then the moments of N about the moved axes (My += N*(f - b),
// Mz -= N*(e - a), B -= N*c), then the bimoment and warping moment of the moments and shear
// forces about the shear-centre offsets (h - b, g - a). `unused` is not read. N and Mx never
// change. Returns 0.
int Move_Section_Forces(double unused, double a, double b, double c, double angle, double e,
                        double f, double g, double h, double* N, double* Vy, double* Vz,
                        double* Mx, double* My, double* Mz, double* Mw, double* B);
// Undoes Move_Section_Forces with the same arguments exactly. Returns 0.
int Move_Section_Forces_Back(double unused, double a, double b, double c, double angle, double e,
                             double f, double g, double h, double* N, double* Vy, double* Vz,
                             double* Mx, double* My, double* Mz, double* Mw, double* B);

// Fills the thin-walled points of the analysed model (the flat model and DWQB_Results).
// Returns 0, or 10 when the line results of a line are not available.
int Fill_Thin_Walled_Stress_Points();
// Fills the closed-form points (and the section values of DWQB_Results) from the values
// val0..val16 of a closed-form or given section for the stress system `mode`: four points for
// modes 1, 2, 5, 6, two points otherwise.
void Fill_Closed_Form_Stress_Points(const float values[], int mode);
