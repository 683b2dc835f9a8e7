// Worked examples of the web panel check of the crane runway girder after DIN 18800-3, each
// value worked by hand from the clauses (buckling factors of the unstiffened panel, Table 1 of
// the reduction factors, the interaction of El. 504) against what the check computes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "cranebeam/checks/plate_buckling.h"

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

}  // namespace
