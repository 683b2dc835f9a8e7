// Stateless design functions after DIN 18800-2 (flexural and lateral-torsional buckling,
// moment coefficients) and DIN 18800-1 (width-to-thickness limits of plate parts), and small
// numeric helpers (utilisation ratio, running maximum, rounding of weld thicknesses).
//
// Buckling curves are 0..3 for a..d. Stresses handed between these functions are in kN/cm²
// with compression negative; f_y,k is in N/mm².
#pragma once

constexpr int kCurveA = 0;
constexpr int kCurveB = 1;
constexpr int kCurveC = 2;
constexpr int kCurveD = 3;

// Section shape codes shared with the profile-shape lookup; a negative code marks a welded
// section (only -1 has a rule of its own).
constexpr int kShapeI = 1;
constexpr int kShapeT = 2;
constexpr int kShapeChannel = 3;
constexpr int kShapeAngle = 4;
constexpr int kShapeCircularHollow = 6;
constexpr int kShapeRectangularHollow = 7;

// Plate kinds of Calc_Plate_Slenderness_Limit.
constexpr int kPlateFreeEdgeAtPoint1 = 0;  // outstand plate, free edge at the first stress point
constexpr int kPlateFreeEdgeAtPoint2 = 1;  // outstand plate, free edge at the second point
constexpr int kPlateInternal = 2;          // supported at both edges
// Design methods f.
constexpr int kElasticElastic = 0;
constexpr int kElasticPlastic = 1;
constexpr int kPlasticPlastic = 2;

// Utilisation stored for a check against a resistance of practically zero or less: such a
// check has failed.
constexpr float kFailedUtilisation = 999.0f;

// Flexural-buckling reduction factor κ, DIN 18800-2 El. 304: 1 for λ̄ <= 0.2;
// k = 0.5 (1 + α (λ̄ − 0.2) + λ̄² + k_add), κ = 1 / (k + sqrt(k² − λ̄²)) for λ̄ <= 3.0;
// κ = 1 / (λ̄ (λ̄ + α)) above. α = 0.21, 0.34, 0.49, 0.76 for curve 0..3 (a curve outside
// 0..3 is taken as curve d). k_add: an extra term of the caller (0 for the plain formula).
// Writes *kappa. Returns 0.
int Calc_Kappa(int curve, double lambda, double k_add, double* kappa);

// Lateral-torsional buckling reduction factor after DIN 18800-2:
// κ_M = (1 / (1 + λ̄_M^(2n)))^(1/n) for λ̄_M > 0.4, else 1. The two spare arguments are not
// read. Writes *kappa_M. Returns 0.
int Calc_Kappa_M(double n, double lambda_M, double spare1, double spare2, double* kappa_M);

// Buckling curves of a section by DIN 18800-2 Table 5: the curve perpendicular to y, to z and
// a third one equal to the second. shape 1 rolled I (by h/b and the flange thickness t in cm),
// -1 welded I, ±2, ±3, ±4 curve c, ±6, ±7 curve a; any other shape leaves the outputs as they
// were. Returns 0.
int Get_Buckling_Curve(int shape, double h, double b, double t, int* curve_y, int* curve_z,
                       int* curve_3);

// Governing end moment and end-moment ratio ψ = other / governing (clipped to -1..1). Both
// below 0.1 in magnitude, or one exactly 0: both results 0. Returns 0.
int Calc_Moment_Ratio_Psi(double M1, double M2, double* M_gov, double* psi);

// Moment coefficients β_m and β_M after DIN 18800-2 (β_M of Table 11) from the end moments
// M_A, M_B and the mid-span moment M_m (kNcm or kNm, any one unit), η (for β_m >= 1 − 1/η)
// and load_kind 1 for a distributed transverse load (β_M,Q = 1.3), else a concentrated one
// (1.4). Writes *beta_m, *beta_M. Returns 0; or 1 with β_M = -1 after the message box
// "Fehler bei der Berechnung von BetaM" when the moments fit no sign case (not a number).
int Calc_Beta_M(double M_A, double M_m, double M_B, double eta, int load_kind, double* beta_m,
                double* beta_M);

// Width-to-thickness limit b/t of one plate part after DIN 18800-1 (grenz b/t): from the edge
// stresses sigma1, sigma2 (kN/cm², compression negative), f_y,k (N/mm²), γ_M, the plate kind
// and the method f. Lowers *limit to the new value when it is smaller, never raises it.
void Calc_Plate_Slenderness_Limit(int kind, double f_y_k, double sigma1, double sigma2,
                                  double gamma_M, double* limit, int f);

// Width-to-thickness check of a section for one load case: the actual ratios bt1..bt3 of its
// plate parts (flange 1, web, flange 2) and the limits, lowering lim1..lim3 (which the caller
// sets to 1000 before a series of load cases). f_y,k N/mm²; r root radius or weld size, plate
// dimensions in cm; N kN; M_y, M_z kNcm; A cm²; W_y1, W_z, W_y2 cm³ (0: not given). `spare` is
// not read. Shapes 1, 2, 3, 4, 6, 7; any other shape gives bt = 0 and limits of at most 1000.
void Check_Section_Width_Thickness(int shape, double f_y_k, double gamma_M, double r, double b1,
                                   double t1, double b2, double t2, double h, double s, double N,
                                   double M_y, double M_z, double A, double W_y1, double W_z,
                                   double W_y2, double spare, double* bt1, double* bt2,
                                   double* bt3, double* lim1, double* lim2, double* lim3, int f);

// The largest absolute value of six (0 for six zeros).
double Max_Abs_Of_Six(double a, double b, double c, double d, double e, double f);

// Utilisation r = |a / b| of an action a against a resistance b; raises *max2 and then *max1
// to r when r is larger (r and max1 may be the same place). A resistance of 0.0001 or less,
// or a ratio that is not a number, is a failed check: r = kFailedUtilisation, which raises
// both maxima. Returns 0, or 1 for such a failed check.
int Calc_Utilisation_Ratio(float a, float* r, float b, float* max1, float* max2);

// Raises *max to v when it is smaller (stored single precision).
void Update_Maximum(double v, float* max);

// Rounds a weld thickness x (cm) up to a multiple of 0.05 after cutting it to tenths:
// n = x × 10 truncated, raised to the next multiple of 5; y = n × 0.1. Ceil_To_Half_Min also
// raises n to at least 15 (y >= 1.5).
void Ceil_To_Half(double x, double* y);
void Ceil_To_Half_Min(double x, double* y);
