// Ideal (elastic) buckling values of the member of the lateral-torsional-buckling checks after
// DIN 18800-2: flexural, torsional and flexural-torsional buckling loads, the ideal slenderness
// of flexural-torsional buckling and the ideal lateral-torsional buckling moment.
//
// Units: lengths cm, areas cm², second moments cm⁴, warping constant cm⁶, forces kN, moments
// kNcm; E and G in N/mm² (hence the factor 0.1 to kN/cm² in the loads).
#pragma once

#include "typcheck/stability/section_values.h"

// Set when the last run of a flexural-torsional or lateral-torsional check found the torsional
// buckling load governing; shared by the lateral-torsional-buckling proof types (7, 8, 9), read
// by their lists right after their own run.
extern int Torsional_Buckling_Governs;

// Status of Calc_Lambda_Vi and Calc_BDK_Radii.
constexpr int kIdealValuesNotReal = 1;

// Calc_BDK_Radii: the radii of gyration and the torsion term that the ideal values take from
// the section block: i_y² = I_y/A, i_z² = I_z/A, i_p² = i_y² + i_z², i_M² = i_p² + z_M²,
// c² = (I_omega/(β_0 L)² + 0.039 I_T) (β_z L)² / I_z.
//   block        in   section values (A, I_y, I_z, I_T, I_omega, z_M)
//   L            in   member length, cm
//   beta_0       in   warping restraint coefficient of the buckling length (β_0 L)
//   beta_z       in   buckling length coefficient about z
//   i_y2 .. c2   out  i_y², i_z², i_p², i_M², c² (cm²)
// Returns 0; kIdealValuesNotReal (outputs 0) when A, I_z, β_0 L or β_z L is not positive.
int Calc_BDK_Radii(const BDK_Section_Values* block, double L, double beta_0, double beta_z,
                   double* i_y2, double* i_z2, double* i_p2, double* i_M2, double* c2);

// Calc_Nki_Theta: torsional buckling load
// N_ki,θ = (π² E I_omega / (10 (β s)²) + 0.1 G I_T) / i_M², kN.
//   E, G in N/mm²; I_T cm⁴; I_omega cm⁶; s cm and β (buckling length β s); i_M2 cm².
// β s and i_M² must be positive (the caller has checked length, coefficients and section).
double Calc_Nki_Theta(double E, double G, double I_T, double I_omega, double s, double beta,
                      double i_M2);

// Calc_BDK_Ideal_Values: ideal values of the member, in this order:
//   1. s_y = β_y L, or L/(n_y + 1) with n_y >= 1 intermediate supports (β_y then not applied);
//      s_z likewise from β_z, n_z;
//   2. N_ki,y = 0.1 π² E I_y / s_y², N_ki,z = 0.1 π² E I_z / s_z²; N_min the smaller;
//   3. N_ki,z0 = 0.1 π² E I_z / (β_z L)² (without intermediate supports, for the moment);
//   4. N_ki,θ = Calc_Nki_Theta(E, G, I_T, I_omega, L, β_z, i_M²);
//   5. N_ki,Vi = π² E A / (10 λ_Vi²) for λ_Vi > 0.001, else 999.9 (no flexural-torsional
//      buckling, e.g. hollow sections);
//   6. N_ki = N_min; N_ki = N_ki,Vi and flag = 1 when 0.99 N_min > N_ki,Vi (else flag 0);
//   7. M_min, M_max: the smaller and the larger of M_1, M_2 (signed);
//   8. ζ by kind: 0 -> 1.00, 1 -> 1.12, 2 -> 1.35, >= 3 -> 1.77 - 0.77 ψ (ψ of the end moments,
//      Calc_Moment_Ratio_Psi);
//   9. a = r_y/3 - z_M - 0.5 β_z² z_p; M_ki = ζ N_ki,z0 (sqrt(a² + c²) - a).
// Arguments (in unless marked out; lengths cm, moments kNcm, forces kN):
//   n_y, n_z      intermediate lateral supports (0: none)
//   kind          moment shape (0 constant moment; proof type 7 passes 0)
//   E             N/mm²
//   I_y, I_z      cm⁴
//   L             member length
//   beta_y, beta_z  buckling length coefficients
//   c2            c² of Calc_BDK_Radii, cm²
//   z_p           height of the transverse load's point of action above the centroid
//   z_M, r_y      shear centre and Wagner integral of the section block
//   M_1, M_2      end moments
//   N_ki_y, N_ki_z  out flexural buckling loads
//   M_ki          out ideal lateral-torsional buckling moment
//   M_min, M_max  out
//   N_ki_theta    out torsional buckling load
//   I_T, I_omega  cm⁴, cm⁶
//   G             N/mm²
//   i_M2          cm²
//   A             cm²
//   lambda_Vi     slenderness of flexural-torsional buckling (Calc_Lambda_Vi; 0: none)
//   N_ki_Vi       out flexural-torsional buckling load
//   flag          out 1 when flexural-torsional buckling governs N_ki, else 0
//   N_ki          out governing buckling load
//   N_ki_z0       out
// L, the coefficients and i_M² must be positive (the caller has checked them). No status.
void Calc_BDK_Ideal_Values(int n_y, int n_z, int kind, double E, double I_y, double I_z,
                           double L, double beta_y, double beta_z, double c2, double z_p,
                           double z_M, double r_y, double M_1, double M_2, double* N_ki_y,
                           double* N_ki_z, double* M_ki, double* M_min, double* M_max,
                           double* N_ki_theta, double I_T, double I_omega, double G,
                           double i_M2, double A, double lambda_Vi, double* N_ki_Vi, int* flag,
                           double* N_ki, double* N_ki_z0);

// Calc_Lambda_Vi: ideal slenderness λ_Vi of flexural-torsional buckling after DIN 18800-2
// for the buckling length s: k = 0.093 (s²/(β_0 L)² - 1); S = c² + i_M² + e (r_y - 2 z_M);
// Q = i_p² + k (e - z_M)² + e (r_y - e); the ratio f = N_ki,z / N_ki,Vi is the root of
// c² f² - S f + Q = 0, f = S/(2c²) (1 + w) for S > 0 and S/(2c²) (1 - w) for S <= 0 with
// w = sqrt(1 - 4 c² Q / S²); λ_Vi = (s / i_z) sqrt(f).
//   s          in   buckling length, cm
//   beta_0_L   in   β_0 L, cm
//   c2, i_M2, i_p2, i_z2  in  c², i_M², i_p², i_z² (Calc_BDK_Radii), cm²
//   e          in   distance of the axial force's point of action along z, cm
//   r_y, z_M   in   Wagner integral and shear centre of the section block, cm
//   lambda_Vi  out  λ_Vi; 0 on failure
// Returns 0; kIdealValuesNotReal when there is no real positive root: c² or S zero (or not a
// number), 1 - 4 c² Q / S² negative, f not positive, or s, β_0 L or i_z² not positive. The
// root then fails for an eccentric force, or for a monosymmetric section whose buckling
// length exceeds about 3.4 β_0 L (k > 1); the caller stops with an error line.
int Calc_Lambda_Vi(double s, double beta_0_L, double c2, double i_M2, double i_p2, double i_z2,
                   double e, double r_y, double z_M, double* lambda_Vi);

// Calc_Zeta_Mki_Kindmann: moment coefficient ζ and ideal moment for two end moments and a
// transverse load, read from tables of ζ over x (the larger end moment over the moment of the
// transverse load) for the end-moment ratios ψ = 0, 0.5 and 1 (after Kindmann):
//   1. M_2 becomes the end moment of larger magnitude; ψ = |M_1/M_2| (1 for |M_2| <= 0.001);
//   2. shape class 0 when |M_1| < 0.25 |M_2|, 2 when |M_1| > 0.75 |M_2|, else 1;
//   3. M_q = M_F - (M_1 + M_2)/2; M_abs the largest of |M_F|, |M_1|, |M_2|;
//   4. x = |M_2/M_q|, read linearly for x <= 1 and in 1/x above; |M_q| < 1: x = 101 (last
//      column);
//   5. ζ interpolated between the rows over ψ; the moment takes 1.0 for a ζ that is not
//      positive;
//   6. M_ki = ζ N_ki,z sqrt(c²) for x > 100, else ζ N_ki,z (sqrt(c² + 0.16 ζ² z_p²) + 0.4 ζ z_p);
//      for M_q != 0 it is referred to the largest moment: M_ki |M_abs / M_q|.
//   M_1, M_2, M_F  in   end moments and largest field moment, kNcm
//   N_ki_z         in   flexural buckling load about z, kN
//   c2             in   c², cm²;  z_p in  height of the load's point of action, cm
//   M_ki           out  kNcm;  zeta, zeta2 out  ζ (both the same value)
//   shape_class    out  0, 1, 2;  x out;  M_q out kNcm
// Returns 0.
int Calc_Zeta_Mki_Kindmann(double M_1, double M_2, double M_F, double N_ki_z, double c2,
                           double z_p, double* M_ki, double* zeta, double* zeta2,
                           int* shape_class, double* x, double* M_q);
