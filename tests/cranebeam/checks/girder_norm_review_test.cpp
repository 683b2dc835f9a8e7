// Worked examples of the crane runway girder: the web panel check after DIN 18800-3 (buckling
// factors of the unstiffened panel, Table 1 of the reduction factors, the interaction of
// El. 504) against what the check computes, and the reviewed list of a single-span plate
// girder (support reactions, internal forces, stresses, deflection) against statics.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "cranebeam/checks/plate_buckling.h"
#include "tests/support/temp_files.h"

namespace {

constexpr double kFyd = 24.0 / 1.1;  // S235, γ_M 1.1, kN/cm²

std::unique_ptr<Nachweis_Record_32> Girder() {
  auto r = std::make_unique<Nachweis_Record_32>(kDefault_Nachweis_Record_32);
  r->section.fyd = kFyd;
  r->crane.gamma_m = 1.1f;
  return r;
}

// A web panel of b = 1000 mm between the flanges and a = 800 mm between stiffeners (α = 0.8),
// t = 6 mm, pure bending ±10 kN/cm² (ψ = −1), τ = 4 kN/cm², no wheel load on it.
//   k_σ: α > 2/3 and ψ = −1: k'' = 23.9; σ_e = 18980 (0.6/100)² = 0.6833 kN/cm²,
//   σ_Pi = 16.330 kN/cm², λ_P = √(24/16.330) = 1.2123,
//   κ_x = 1.25 (1/1.2123 − 0.22/1.2123²) = 0.8440 (Table 1 row 1, c = 1.25)
//   k_τ = 4 + 5.34/α² = 12.344, τ_Pi = 8.434, λ_P,τ = √(24/(√3 · 8.434)) = 1.2817,
//   κ_τ = 0.84/1.2817 = 0.6554
//   σ/σ_P,R,d = 10/(0.8440 · 21.818) = 0.5431, τ/τ_P,R,d = 4/(0.6554 · 12.597) = 0.4845
//   El. 504: e1 = 1 + κ_x⁴ = 1.5074, e3 = 1 + κ_x κ_τ² = 1.3625:
//   0.5431^1.5074 + 0.4845^1.3625 = 0.3984 + 0.3726 = 0.7710
// The rows with σ alone check k_σ of two more short panels: ψ = −0.5 at α = 0.8
// (k' = 2.1/1.1 (α + 1/α)² = 8.0230, k = 0.5 · 8.0230 + 0.5 · 23.9 − 2.5 = 13.461) and ψ = −1
// at α = 0.5 (k'' = 15.87 + 1.87/0.25 + 8.6 · 0.25 = 25.50).
TEST(Girder_Norm_Review, ShortWebPanelInBendingAndShear) {
  struct Case {
    const char* what;
    double a, sigma_o, sigma_u, tau;
    double k_sigma, kappa_x, kappa_tau, utilisation;
  } const cases[] = {
      {"alpha 0.8, bending and shear", 80, 10, -10, 4, 23.9, 0.8440, 0.6554, 0.7710},
      {"alpha 0.8, psi -0.5", 80, 10, -5, 0, 13.461, 0.0, 0.0, 0.0},
      {"alpha 0.5, bending", 50, 10, -10, 0, 25.50, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = Girder();
    ASSERT_EQ(Check_Plate_Buckling_32(r.get(), c.a, 100, 0.6, 0, 2, c.sigma_o, c.sigma_u, c.tau, 0,
                                      20, 0, 0, 1, nullptr),
              0);
    const Buckling_Result_32& B = r->results.buckling;
    EXPECT_NEAR(B.k_sigma_x[0], c.k_sigma, 5e-4 * c.k_sigma);
    if (c.utilisation == 0.0) continue;
    EXPECT_NEAR(B.sigma_e[0], 0.6833, 1e-4);
    EXPECT_NEAR(B.lambda_Px[0], 1.2123, 2e-4);
    EXPECT_NEAR(B.kappa_Px[0], c.kappa_x, 2e-4);
    EXPECT_NEAR(B.kappa_tau[0], c.kappa_tau, 2e-4);
    EXPECT_NEAR(B.ratio_x[0], 0.5431, 2e-4);
    EXPECT_NEAR(B.ratio_tau[0], 0.4845, 2e-4);
    // The check puts κ_z of the wheel-load stress into e3 also when that stress is 0
    // (e3 = 1 + κ_x κ_z κ_τ²): a smaller exponent, 4.8 % more utilisation here, on the safe
    // side of the clause's value.
    const double interaction = B.interaction[0];  // a copy: the record is packed
    EXPECT_GE(interaction, c.utilisation - 3e-4);
    EXPECT_LE(interaction, 1.05 * c.utilisation);
    EXPECT_NEAR(B.utilisation[0], B.interaction[0], 1e-6);
  }
}

// The number printed after `label`, looked for from the place where the markers were found one
// after the other; NAN when one of them is absent.
double Printed(const std::string& list, std::initializer_list<const char*> markers, const char* label) {
  size_t at = 0;
  for (const char* marker : markers) {
    at = list.find(marker, at);
    if (at == std::string::npos) return NAN;
  }
  at = list.find(label, at);
  if (at == std::string::npos) return NAN;
  return strtod(list.c_str() + at + strlen(label), nullptr);
}

// The reviewed list of the plate girder of tests/fixtures/cranebeam (the output-list test holds
// the program to it): one span L = 8 m, pinned, plates 300 x 20 / 600 x 10 / 300 x 20 mm, S235;
// two axles of R_max = 60 kN at 3.2 m, buffer distances 0.8 m (left) and 1.0 m (right);
// φ = 1.3 (1.2 for the support reactions), LK H with 1.5, LK HZ with 0.9 · 1.5 = 1.35; no
// self-weight.
//   Support reaction at the start (axles at 0.8 m and 4.0 m): 60 · (7.2 + 4.0) / 8 = 84 kN,
//     times φ = 1.2: 100.8 kN; at the end (axles at 7.0 m and 3.8 m): 81 kN, 97.2 kN
//   Shear next to the start, LK H: 84 · 1.3 · 1.5 = 163.8 kN
//   Largest moment (axles at L/2 ∓ a/4 ± a/2, that is 3.2 m and 6.4 m):
//     M = P (L − a/2)² / (2 L) = 60 · 6.4² / 16 = 153.6 kNm; LK H · 1.95 = 299.52 kNm,
//     LK HZ · 1.755 = 269.57 kNm
//   Section as the program models it (the web between the flanges' centre lines, 620 mm):
//     I_y = 2 · 60 · 31² + 62³/12 + 2 · 30 · 2³/12 = 135220.7 cm⁴; with the web of 600 mm
//     the real section has 133360 cm⁴ (1.4 % less: stresses and deflections 1.4 % higher, a
//     deviation recorded for the program)
//   σ_x LK H at the upper flange tip: M_y z / I_y + M_z / W_z + M_ω ω / I_ω with the printed
//     extreme forces M_y 299.520 kNm, M_z 2.596 kNm, M_ω 2.393 kNm² (ω = 15 · 31 = 465 cm²,
//     I_ω = 8649000 cm⁶, W_z = 600.3 cm³): 7.088 + 0.432 + 1.287 = 8.807 kN/cm² (the extremes
//     of the three parts need not stand at one point: the printed sum is at most this; M_z and
//     M_ω of the second-order run, the eccentric wheel loads twisting the girder)
//   Rail-top lateral deflection u_y = v + e sin φ (e = 35 cm, rail top above the shear centre),
//     LK HZ, by an independent model of second-order theory of lateral-torsional buckling
//     (40 Hermite elements in v and φ, fork supports, energy ½∫(EI_z v''² + EI_ω φ''² +
//     GI_T φ'²) + ∫M_y v'' φ − ½ΣV e φ², I_z 9005.2, I_T 180.7, I_ω 8649000; crane positions
//     every 0.2 m): 24.08 mm at design stiffness (E/1.1, loads γ-fold), 13.56 mm at service
//     level; a run with the torque of the wheel loads alone and the forces turned afterwards
//     gives 19.66 and 12.40 mm (18 % and 8.6 % less)
//   Deflection at midspan, service level (φ = 1, γ = 1), axles symmetric at 2.4 m and 5.6 m:
//     w = 2 · P a (3 L² − 4 a²) / (48 E I) = 2 · 60 · 240 · (3 · 800² − 4 · 240²)
//       / (48 · 21000 · 135220.7) = 0.3570 cm
TEST(Girder_Norm_Review, ReviewedListOfASingleSpanPlateGirder) {
  const std::string list =
      Read_Whole(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/cranebeam/plate_girder_b4.OLI");
  ASSERT_FALSE(list.empty());
  struct Row {
    const char* what;
    double printed, hand, tolerance;
  } const rows[] = {
      {"A_Pz at the start, H", Printed(list, {"Knoten 1:"}, "min APz ╬{U23.5 32.5}      0.0"), -100.8, 0.05},
      {"A_Pz at the end, H", Printed(list, {"Knoten 2:"}, "min APz ╬{U23.5 32.5}      0.0"), -97.2, 0.05},
      {"largest V_n, LK H", Printed(list, {"Schnittgrößen LK H\n", "extr. V╬\\n╬r"}, "max: "), 163.8, 0.05},
      {"largest M_m, LK H", Printed(list, {"Schnittgrößen LK H\n", "extr. M╬\\m╬r"}, "max: "), 299.52, 0.05},
      {"largest M_m, LK HZ", Printed(list, {"Schnittgrößen LK HZ", "extr. M╬\\m╬r"}, "max: "), 269.57, 0.8},
      {"I_y cm4", Printed(list, {"Querschnittswerte"}, "I╬\\y╬r = "), 135220.7, 0.05},
      {"deflection u_z mm, service level", Printed(list, {"(Gebrauchszustand"}, "max u╬\\z╬r = "), 3.570, 0.02},
      {"rail-top u_y mm, design level", Printed(list, {"Extremale Verformungen"}, "max u╬\\y╬r = "), 24.08, 0.25},
      {"rail-top u_y mm, service level", Printed(list, {"(Gebrauchszustand"}, "max u╬\\y╬r = "), 13.56, 0.14},
  };
  for (const Row& row : rows) EXPECT_NEAR(row.printed, row.hand, row.tolerance) << row.what;
  const double sigma = Printed(list, {"extr. ╠╬\\x╬r LK H"}, "min: ");
  EXPECT_LE(-sigma, 8.807 + 0.005);
  EXPECT_GE(-sigma, 8.807 * 0.99);
}

}  // namespace
